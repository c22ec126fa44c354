#include "coins/reward_ads.h"

namespace vajeh {

RewardAds::~RewardAds() = default;

}  // namespace vajeh
