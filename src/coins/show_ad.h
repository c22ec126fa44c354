#pragma once
// The rewarded-video flow: 20 coins for an advertisement watched to the end,
// within the free-coin allowance (coins/free_coin_limit_manager.h).
//
// One flow lives per run on an object that survives scene loads (a later
// scene's copy removes its own object). Its first start in a run configures
// the world's RewardAds service, prepares the one rewarded placement and
// registers the listener; later starts leave the service alone.
//
// Show refuses with an alert when the internet is not reachable or the
// allowance is used up; otherwise it waits up to 7 s of frame time for an
// advertisement, with the scene's "LoadingAD" indicator shown, and shows it.
// The player is told nothing when none became ready. When the advertisement
// closes, the reward is credited (coin panel hidden, 20 coins, alert, the
// allowance counted) or the player is told it was not watched to the end.
#include <string>

#include "core/services/reward_ads.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class World;
}

namespace vajeh {

class ShowAd : public engine::Cloneable<ShowAd, engine::Behaviour> {
 public:
  static constexpr int kRewardCoins = 20;
  static constexpr float kLoadTimeoutSeconds = 7.0f;

  // The single live flow, or null (also once its world has ended).
  static ShowAd* Instance();
  // The listener registered with `world`'s service, or null before the
  // first start of a flow in that world.
  static RewardAdsListener* staticListener(const engine::World& world);

  ShowAd() = default;
  // A copy starts with no indicator bound and is not the live flow.
  ShowAd(const ShowAd& other) : Cloneable(other) {}

  void Awake() override;
  void Start() override;

  void Show();
  engine::Routine ShowWithTimeout(float seconds);
  bool HasInternet() const;
  // Binds the first child of the active "LoadingAD" object, unless the bound
  // one still lives.
  void TryFindLoadingAd();
  engine::Object* loadingAd() const { return loadingAd_.get(); }

  // The service's events, in `world`.
  static void OnRewardedClosed(engine::World& world, const RewardResult& reward);
  static void OnRewardedLoaded(engine::World& world, const std::string& placementId);
  static void OnError(engine::World& world, const RewardAdsError& args);

  static void ShowNativeAlertStatic(engine::World& world, const std::string& title,
                                    const std::string& message);

 private:
  void SetUpService();
  void SetIndicatorActive(bool active);

  engine::Ref<engine::Object> loadingAd_;
  bool duplicate_ = false;
};

}  // namespace vajeh
