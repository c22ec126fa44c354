#pragma once
// Alerts as native Android dialogs. The Android build implements AndroidBridge
// over JNI (the current activity from the engine's player class,
// runOnUiThread, android.app.AlertDialog$Builder); desktop and headless runs
// have no activity and use ModalAlerts instead.
#include <functional>
#include <memory>
#include <string>

#include "core/services/alerts.h"
#include "engine/log.h"

namespace vajeh {

// An activity reference held from the call until the dialog is built.
class AndroidActivity {
 public:
  virtual ~AndroidActivity();
};

class AndroidAlertDialog {
 public:
  virtual ~AndroidAlertDialog();
  virtual void Show() = 0;
};

// android.app.AlertDialog$Builder, used on the UI thread only.
class AndroidAlertDialogBuilder {
 public:
  virtual ~AndroidAlertDialogBuilder();
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetMessage(const std::string& message) = 0;
  // A button without a click listener: tapping it only closes the dialog.
  virtual void SetPositiveButton(const std::string& label) = 0;
  virtual std::unique_ptr<AndroidAlertDialog> Create() = 0;
};

// Texts cross as UTF-8 and reach Java unchanged (as UTF-16).
class AndroidBridge {
 public:
  virtual ~AndroidBridge();
  // The app's current activity. False with `*error` set when there is none
  // or the bridge fails; the bridge releases its own handles either way.
  virtual bool CurrentActivity(std::shared_ptr<AndroidActivity>* activity, std::string* error) = 0;
  // Hands `task` to the activity's UI thread and returns at once. False with
  // `*error` set when it could not be handed over.
  virtual bool RunOnUiThread(AndroidActivity& activity, std::function<void()> task,
                             std::string* error) = 0;
  // On the UI thread: a new builder for the activity; null when it cannot be made.
  virtual std::unique_ptr<AndroidAlertDialogBuilder> NewAlertDialogBuilder(
      AndroidActivity& activity) = 0;
};

class AndroidAlerts : public AlertService {
 public:
  static constexpr const char* kOkLabel = "باشه";
  static constexpr const char* kErrorPrefix = "ANDROID ALERT ERROR: ";

  // Both must outlive this service, the bridge also every task handed over.
  AndroidAlerts(AndroidBridge& bridge, engine::Log& log) : bridge_(bridge), log_(log) {}

  // On the calling thread: take the activity and hand the dialog over; a
  // failure there is logged as "ANDROID ALERT ERROR: <message>" and nothing
  // is shown. On the UI thread: title, message, the "باشه" button, create, show.
  void ShowNativeAlert(const std::string& title, const std::string& message) override;

 private:
  AndroidBridge& bridge_;
  engine::Log& log_;
};

}  // namespace vajeh
