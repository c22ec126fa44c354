#pragma once
// The game's own rewarded-video service for builds without an advertising SDK
// (the desktop). Prepare loads an "advertisement" in kLoadSeconds of frame
// time; Show puts a full-screen advertisement panel above every scene (it
// survives scene loads) with a kWatchSeconds countdown and a close button.
// Closing it before the countdown ends reports the reward as not earned,
// afterwards as earned; then the next advertisement starts loading.
//
// The service steps with its world through a small behaviour on a surviving
// object, and delivers every event from that behaviour's frame update. The
// service must be created with its world and may end before or after it.
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/services/reward_ads.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace vajeh {

class StandinAdsDriver;

class StandinAds : public RewardAds {
 public:
  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kWatchSeconds = 5.0f;

  explicit StandinAds(engine::World& world);
  ~StandinAds() override;
  StandinAds(const StandinAds&) = delete;
  StandinAds& operator=(const StandinAds&) = delete;

  void Configure(const std::string& appId) override;
  void Prepare(const std::string& placementId) override;
  void SetListener(std::shared_ptr<RewardAdsListener> listener) override;
  bool IsLoaded(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;

  // The shown advertisement panel (root "Advertisement" with the children
  // "Countdown" and "CloseButton"), or null.
  engine::Object* panel() const { return panel_.get(); }
  // Closes the shown advertisement, as its close button does.
  void Close();

  // One step of the service; its driver calls it every frame.
  void Tick();

 private:
  // Well under a frame: the wake-up lands in the frame after this one.
  static constexpr float kEventWakeSeconds = 0.001f;

  void StartLoading();
  void WakeIn(float seconds);
  void BuildPanel();
  void RefreshCountdown();
  void Queue(std::function<void(RewardAdsListener&)> event);

  engine::World& world_;
  engine::Ref<engine::Object> host_;
  engine::Ref<engine::Object> panel_;
  engine::Ref<engine::Object> countdown_;
  std::shared_ptr<RewardAdsListener> listener_;
  std::set<std::string> placements_;
  std::string appId_;
  std::string shownPlacement_;
  bool loading_ = false;
  bool loaded_ = false;
  double loadDoneAt_ = 0;
  double shownAt_ = 0;
  std::deque<std::function<void(RewardAdsListener&)>> events_;
};

}  // namespace vajeh
