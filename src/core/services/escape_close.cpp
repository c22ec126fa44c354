#include "core/services/escape_close.h"

#include "core/services/alerts.h"
#include "engine/object.h"
#include "engine/world.h"

namespace vajeh {

ClosesOnEscape& CloseOnEscape(engine::Object& panel, std::function<void()> close) {
  auto& marker = panel.AddComponent<ClosesOnEscape>();
  marker.close = std::move(close);
  return marker;
}

bool CloseTopOnEscape(engine::World& world) {
  if (auto* alerts = world.Service<AlertService>(); alerts && alerts->CloseTopDialog()) return true;
  // Tree order is draw order: the last shown panel found is the one on top.
  std::vector<ClosesOnEscape*> open = world.FindComponents<ClosesOnEscape>();
  if (open.empty()) return false;
  ClosesOnEscape* top = open.back();
  if (top->close) {
    auto close = top->close;
    close();
  } else {
    top->object().SetActive(false);
  }
  return true;
}

}  // namespace vajeh
