#pragma once
// Alerts as the game's own modal panels, for runs without an Android activity
// (desktop and headless). The dialogs live on a holder object in the layer
// that survives scene loads, kept above everything else there: each one is a
// full-screen overlay that swallows presses meant for the screen behind it, a
// panel with the title (left out when empty), the wrapping message and one
// "باشه" button that closes that dialog.
//
// Nothing waits on a dialog: ShowNativeAlert returns at once and the game goes
// on. Dialogs stack; only the top one is shown and takes presses, and closing
// it shows the one below.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/alerts.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace vajeh {

class ModalAlerts : public AlertService {
 public:
  static constexpr const char* kOkLabel = "باشه";

  explicit ModalAlerts(engine::World& world);
  // Takes its dialogs down when the world is still there.
  ~ModalAlerts() override;
  ModalAlerts(const ModalAlerts&) = delete;
  ModalAlerts& operator=(const ModalAlerts&) = delete;

  void ShowNativeAlert(const std::string& title, const std::string& message) override;

  // Title and message of every open dialog, bottom to top.
  std::vector<std::pair<std::string, std::string>> Shown() const;
  // Closes the top dialog as its button would; false when none is open.
  bool CloseTop();
  bool CloseTopDialog() override { return CloseTop(); }
  // The top dialog's object, or null.
  engine::Object* TopDialog() const;

 private:
  struct Dialog {
    engine::Ref<engine::Object> root;
    std::string title;
    std::string message;
  };

  engine::Object& Holder();
  engine::Object& BuildDialog(engine::Object& holder, const std::string& title,
                              const std::string& message);
  void Close(const engine::Object* dialog);
  void PruneGone();
  void ShowOnlyTop();

  engine::World& world_;
  engine::Ref<engine::Object> holder_;
  std::vector<Dialog> open_;
};

}  // namespace vajeh
