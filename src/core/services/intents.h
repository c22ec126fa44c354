#pragma once
// Android activities started by intent (the stores' review pages). Reached
// through World::Service<IntentLauncher>(); on desktop the launcher always
// fails, and the callers fall back to a web page.

#include <stdexcept>
#include <string>
#include <vector>

namespace vajeh {

// An intent with an action, a data URI and an optional target package; no
// flags and no extras.
struct AndroidIntent {
  std::string action;
  std::string dataUri;
  std::string targetPackage;  // empty: any app that handles the intent
  bool operator==(const AndroidIntent&) const = default;
};

// A failure to start an activity; what() is the failure's full text.
class IntentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IntentLauncher {
 public:
  virtual ~IntentLauncher() = default;
  // Starts an activity with `intent` from the current activity. Throws
  // IntentError when there is no activity, no app handles the intent or the
  // start is refused.
  virtual void StartActivity(const AndroidIntent& intent) = 0;
};

// Keeps every intent it was handed; fails with `failure` when that is set.
// For tests.
class RecordingIntentLauncher : public IntentLauncher {
 public:
  void StartActivity(const AndroidIntent& intent) override {
    started.push_back(intent);
    if (!failure.empty()) throw IntentError(failure);
  }
  std::vector<AndroidIntent> started;
  std::string failure;
};

}  // namespace vajeh
