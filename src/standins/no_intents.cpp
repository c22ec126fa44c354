/*
 * Launching throws without reading the intent, so callers must catch IntentError.
 */
#include "standins/no_intents.h"

namespace vajeh {

void NoIntents::StartActivity(const AndroidIntent&) { throw IntentError(kNoIntentsFailure); }

}  // namespace vajeh
