/*
 * Attaches Escape markers to panels and screens, and acts on one of them per call to
 * CloseTopOnEscape. Open panels come before a screen's way back.
 */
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

GoesBackOnEscape& GoBackOnEscape(engine::Object& screen, std::function<void()> back) {
  auto& marker = screen.AddComponent<GoesBackOnEscape>();
  marker.back = std::move(back);
  return marker;
}

bool CloseTopOnEscape(engine::World& world) {
  if (auto* alerts = world.Service<AlertService>(); alerts && alerts->CloseTopDialog()) return true;
  // Tree order is draw order: the last shown panel found is the one on top.
  std::vector<ClosesOnEscape*> open = world.FindComponents<ClosesOnEscape>();
  if (open.empty()) {
    GoesBackOnEscape* way = world.FindComponent<GoesBackOnEscape>();
    if (!way || !way->back) return false;
    // Runs a copy, because going back may destroy the marker and the function stored in it.
    auto back = way->back;
    back();
    return true;
  }
  ClosesOnEscape* top = open.back();
  if (top->close) {
    // Copied for the same reason: closing may remove the panel while its function is still
    // running.
    auto close = top->close;
    close();
  } else {
    // No close function was given, so the panel is hidden but stays in the world.
    top->object().SetActive(false);
  }
  return true;
}

}  // namespace vajeh
