/*
 * Opening a link writes one info line holding the address unaltered.
 */
#include "standins/log_link_opener.h"

namespace vajeh {

void LogLinkOpener::Open(const std::string& url) { log_.Info("Open link: " + url); }

}  // namespace vajeh
