#pragma once
// The game's single instances and what they keep for one run of the app, in
// one place.
//
// Four controllers serve the whole run, each found the same way everywhere:
//   CoinManager::Instance()           the coin wallet (coins/coin_manager.h)
//   ShowAd::Instance()                the rewarded-ad flow (coins/show_ad.h)
//   FreeCoinLimitManager::Instance()  the free-coin limiter
//                                     (coins/free_coin_limit_manager.h)
//   FindSoundPlayer(world)            the sound-effect player, found by class
//                                     (core/services/sound_player.h)
// Every scene may carry a copy of each, so the game can start on any scene.
// The first copy lives on, on the layer that survives scene loads; a copy
// brought by a later scene removes itself in the frame it was made, and is
// never the one returned. A step that needs an absent instance is skipped
// (a win without a wallet unlocks the level and credits nothing).
//
// An instance pointer ends with its object. What must last for the run
// whatever happens to the object, and must not leak into the next run when
// tests build one world after another at the same address, is kept here,
// one record per run (core/per_world.h), and nowhere else.

#include <memory>

#include "core/services/reward_ads.h"
#include "engine/world.h"

namespace vajeh {

struct CoinRunState {
  // Set by the ad flow when it sets up the rewarded-video service: the
  // listener the service calls back. Its presence means the service is set
  // up for this run, so a later flow does not set it up again.
  std::shared_ptr<RewardAdsListener> adsListener;
  // Set by the free-coin limiter when it registers for scene-load notices,
  // which it does once a run.
  bool limiterListensForScenes = false;
};

// This run's record, made empty on first use; it ends with the run.
CoinRunState& RunStateOf(const engine::World& world);
// This run's record, or null when nothing has made one yet.
CoinRunState* FindRunState(const engine::World& world);

}  // namespace vajeh
