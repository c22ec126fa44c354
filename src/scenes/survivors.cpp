#include "scenes/survivors.h"

#include "coins/coin_wallet_view.h"
#include "coins/free_coin_limit_manager.h"
#include "coins/show_ad.h"
#include "engine/world.h"

namespace vajeh {

void AddSurvivors(engine::World& world) {
  CreateCoinWallet(world);
  // The limiter does not keep itself alive across loads; the ad flow does,
  // so the two share an object.
  engine::Object& adFlow = world.Create("AdFlow");
  adFlow.AddComponent<ShowAd>();
  adFlow.AddComponent<FreeCoinLimitManager>();
}

}  // namespace vajeh
