#include "platform/android/android_alerts.h"

namespace vajeh {

AndroidActivity::~AndroidActivity() = default;
AndroidAlertDialog::~AndroidAlertDialog() = default;
AndroidAlertDialogBuilder::~AndroidAlertDialogBuilder() = default;
AndroidBridge::~AndroidBridge() = default;

void AndroidAlerts::ShowNativeAlert(const std::string& title, const std::string& message) {
  std::shared_ptr<AndroidActivity> activity;
  std::string error;
  if (!bridge_.CurrentActivity(&activity, &error) || !activity) {
    log_.Info(kErrorPrefix + (error.empty() ? std::string("no current activity") : error));
    return;
  }
  // The task owns copies of everything it reads; nothing changes them after
  // the hand-over, so the UI thread needs no lock. It does not touch the log,
  // which belongs to the main thread.
  AndroidBridge& bridge = bridge_;
  auto task = [&bridge, activity, title, message] {
    std::unique_ptr<AndroidAlertDialogBuilder> builder = bridge.NewAlertDialogBuilder(*activity);
    if (!builder) return;
    builder->SetTitle(title);
    builder->SetMessage(message);
    builder->SetPositiveButton(kOkLabel);
    if (std::unique_ptr<AndroidAlertDialog> dialog = builder->Create()) dialog->Show();
  };
  if (!bridge_.RunOnUiThread(*activity, std::move(task), &error))
    log_.Info(kErrorPrefix +
              (error.empty() ? std::string("could not reach the UI thread") : error));
}

}  // namespace vajeh
