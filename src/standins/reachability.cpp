/*
 * Answers from the stored flag alone, so SetReachable affects the next call.
 */
#include "standins/reachability.h"

namespace vajeh {

bool FixedReachability::Reachable() const { return reachable_; }

}  // namespace vajeh
