/*
 * Defines Reachability's destructor out of line, with the default behaviour.
 */
#include "core/reachability.h"

namespace vajeh {

Reachability::~Reachability() = default;

}  // namespace vajeh
