/*
 * Holds the interface's only non-pure member, its destructor, defined out of line.
 */
#include "core/services/reachability.h"

namespace vajeh {

Reachability::~Reachability() = default;

}  // namespace vajeh
