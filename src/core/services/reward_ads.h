#pragma once
// The rewarded-video advertising service as the game uses it. One service
// serves the whole run; the app provides it as world.Service<RewardAds>().
//
// The service raises its events on the main thread, during a frame (it
// queues them and delivers them from its frame update), never from inside
// the call that caused them.
#include <functional>
#include <memory>
#include <string>

namespace vajeh {

// What the service reports when a rewarded advertisement is closed.
struct RewardResult {
  std::string placementId;
  bool earned = false;  // watched long enough for the reward
};

struct RewardAdsError {
  std::string placementId;
  std::string reason;
};

// The three events; a handler left empty is not called.
struct RewardAdsListener {
  std::function<void(const RewardAdsError&)> onError;
  std::function<void(const std::string& placementId)> onRewardedLoaded;
  std::function<void(const RewardResult&)> onRewardedClosed;
};

class RewardAds {
 public:
  virtual ~RewardAds();
  // Identifies the app; first, once per run.
  virtual void Configure(const std::string& appId) = 0;
  // Starts getting a rewarded advertisement for the placement ready. The
  // game asks once; keeping one ready afterwards is the service's business.
  virtual void Prepare(const std::string& placementId) = 0;
  // Replaces the listener; the service keeps it alive.
  virtual void SetListener(std::shared_ptr<RewardAdsListener> listener) = 0;
  // True when an advertisement for the placement can be shown now.
  virtual bool IsLoaded(const std::string& placementId) const = 0;
  // Shows the ready advertisement full screen; closing it raises
  // onRewardedClosed. Without a ready advertisement it raises onError.
  virtual void Show(const std::string& placementId) = 0;
};

}  // namespace vajeh
