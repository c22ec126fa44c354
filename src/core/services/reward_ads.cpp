/*
 * Holds the interface's only non-pure member, its destructor, defined out of line.
 */
#include "core/services/reward_ads.h"

namespace vajeh {

RewardAds::~RewardAds() = default;

}  // namespace vajeh
