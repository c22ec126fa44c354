#pragma once
// The intent launcher of desktop and headless runs: there is no Android
// activity, so every start fails and the caller takes its web fallback.

#include "core/services/intents.h"

namespace vajeh {

inline constexpr const char* kNoIntentsFailure = "no Android activity on this desktop";

class NoIntents : public IntentLauncher {
 public:
  // Always throws IntentError(kNoIntentsFailure).
  void StartActivity(const AndroidIntent& intent) override;
};

}  // namespace vajeh
