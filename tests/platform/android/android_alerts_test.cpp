/*
 * Checks how AndroidAlerts::ShowNativeAlert drives the Android bridge: which calls it makes at
 * once, which wait for the UI thread, and what it logs when a step fails. The fake bridge, builder
 * and dialog all append to the bridge's one `calls` list, so a test can compare the order of calls
 * across the three objects. A test shows an alert, runs the queued tasks with RunUiThread, then
 * reads `calls` and the log.
 */
#include "platform/android/android_alerts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vajeh {
namespace {

// Stands in for the JNI bridge: records every Android call and keeps handed
// over tasks until the test runs the "UI thread".
class FakeBridge : public AndroidBridge {
 public:
  bool CurrentActivity(std::shared_ptr<AndroidActivity>* activity, std::string* error) override {
    calls.push_back("currentActivity");
    if (!hasActivity) {
      *error = "java.lang.NullPointerException: no current activity";
      return false;
    }
    *activity = std::make_shared<AndroidActivity>();
    return true;
  }
  bool RunOnUiThread(AndroidActivity&, std::function<void()> task, std::string* error) override {
    calls.push_back("runOnUiThread");
    // A refused task is dropped rather than queued, so a later RunUiThread has nothing to run for
    // it.
    if (!uiThreadReachable) {
      *error = "bridge error";
      return false;
    }
    uiTasks.push_back(std::move(task));
    return true;
  }
  // Defined further down, because it creates a FakeBuilder, which is declared after this class and
  // itself needs FakeBridge.
  std::unique_ptr<AndroidAlertDialogBuilder> NewAlertDialogBuilder(AndroidActivity&) override;
  void RunUiThread() {
    // The tasks move to a local list first, so one that queues another does not change the vector
    // being looped over; the new task waits for the next RunUiThread.
    auto tasks = std::move(uiTasks);
    uiTasks.clear();
    for (auto& task : tasks) task();
  }

  bool hasActivity = true;
  bool uiThreadReachable = true;
  std::vector<std::string> calls;
  std::vector<std::function<void()>> uiTasks;
};

class FakeDialog : public AndroidAlertDialog {
 public:
  explicit FakeDialog(FakeBridge& bridge) : bridge_(bridge) {}
  void Show() override { bridge_.calls.push_back("show"); }

 private:
  // Not owned: the bridge has to outlive each dialog and builder that records into it.
  FakeBridge& bridge_;
};

class FakeBuilder : public AndroidAlertDialogBuilder {
 public:
  explicit FakeBuilder(FakeBridge& bridge) : bridge_(bridge) {}
  void SetTitle(const std::string& title) override { bridge_.calls.push_back("setTitle:" + title); }
  void SetMessage(const std::string& message) override {
    bridge_.calls.push_back("setMessage:" + message);
  }
  void SetPositiveButton(const std::string& label) override {
    bridge_.calls.push_back("setPositiveButton:" + label);
  }
  std::unique_ptr<AndroidAlertDialog> Create() override {
    bridge_.calls.push_back("create");
    return std::make_unique<FakeDialog>(bridge_);
  }

 private:
  FakeBridge& bridge_;
};

std::unique_ptr<AndroidAlertDialogBuilder> FakeBridge::NewAlertDialogBuilder(AndroidActivity&) {
  calls.push_back("new AlertDialog$Builder");
  return std::make_unique<FakeBuilder>(*this);
}

TEST(AndroidAlerts, BuildsTheDialogOnTheUiThreadInOrder) {
  FakeBridge bridge;
  engine::Log log;
  AndroidAlerts alerts(bridge, log);
  alerts.ShowNativeAlert("تبریک 🎉", "۲۰ سکه اضافه شد!");
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{"currentActivity", "runOnUiThread"}))
      << "the call returns before the dialog is built";
  bridge.RunUiThread();
  // The test passes only a title and a message; the button label "باشه" comes from AndroidAlerts
  // itself.
  EXPECT_EQ(bridge.calls,
            (std::vector<std::string>{"currentActivity", "runOnUiThread", "new AlertDialog$Builder",
                                      "setTitle:تبریک 🎉", "setMessage:۲۰ سکه اضافه شد!",
                                      "setPositiveButton:باشه", "create", "show"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(AndroidAlerts, TwoCallsBuildTwoDialogs) {
  FakeBridge bridge;
  engine::Log log;
  AndroidAlerts alerts(bridge, log);
  alerts.ShowNativeAlert("", "یک");
  alerts.ShowNativeAlert("", "دو");
  bridge.RunUiThread();
  std::vector<std::string> messages;
  // Keeps three of the calls made for each dialog. "setTitle:" is compared whole, so it matches
  // only an empty title, which shows that the title is still set when it is empty.
  for (const auto& call : bridge.calls)
    if (call.starts_with("setMessage:") || call == "show" || call == "setTitle:")
      messages.push_back(call);
  EXPECT_EQ(messages, (std::vector<std::string>{"setTitle:", "setMessage:یک", "show",
                                                "setTitle:", "setMessage:دو", "show"}));
}

TEST(AndroidAlerts, FailureOnTheCallingThreadIsLoggedAndShowsNothing) {
  struct Case {
    const char* what;
    bool hasActivity;
    bool uiThreadReachable;
    std::string line;
  };
  // Each case breaks one step, and the expected line is the prefix followed by the error text the
  // fake bridge gives for that step.
  const Case cases[] = {
      {"no activity", false, true,
       "ANDROID ALERT ERROR: java.lang.NullPointerException: no current activity"},
      {"bridge error", true, false, "ANDROID ALERT ERROR: bridge error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeBridge bridge;
    bridge.hasActivity = c.hasActivity;
    bridge.uiThreadReachable = c.uiThreadReachable;
    engine::Log log;
    AndroidAlerts alerts(bridge, log);
    alerts.ShowNativeAlert("عنوان", "پیام");
    // Runs whatever was queued despite the failure; without this, the check for "show" below would
    // pass even if a task had been left behind.
    bridge.RunUiThread();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, c.line);
    for (const auto& call : bridge.calls) EXPECT_NE(call, "show");
  }
}

}  // namespace
}  // namespace vajeh
