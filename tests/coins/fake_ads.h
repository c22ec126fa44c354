#pragma once
// A scripted rewarded-video service: IsLoaded answers from `loaded` (or from
// `isLoadedScript` when set), Show only counts, and the test closes the
// shown advertisement with the result it wants, as the service would during
// a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/reward_ads.h"

namespace vajeh::testing {

class FakeAds : public RewardAds {
 public:
  void Configure(const std::string& appId) override { configured.push_back(appId); }
  void Prepare(const std::string& placementId) override { prepared.push_back(placementId); }
  void SetListener(std::shared_ptr<RewardAdsListener> l) override {
    listener = std::move(l);
    ++listenersSet;
  }
  bool IsLoaded(const std::string& placementId) const override {
    ++isLoadedCalls;
    lastAskedPlacement = placementId;
    return isLoadedScript ? isLoadedScript() : loaded;
  }
  void Show(const std::string& placementId) override { shown.push_back(placementId); }

  // Raises the closed event for the shown advertisement.
  void Close(bool earned) {
    if (listener && listener->onRewardedClosed)
      listener->onRewardedClosed({shown.empty() ? "" : shown.back(), earned});
  }

  bool loaded = false;
  std::function<bool()> isLoadedScript;
  std::vector<std::string> configured;
  std::vector<std::string> prepared;
  std::vector<std::string> shown;
  int listenersSet = 0;
  mutable int isLoadedCalls = 0;
  mutable std::string lastAskedPlacement;
  std::shared_ptr<RewardAdsListener> listener;
};

}  // namespace vajeh::testing
