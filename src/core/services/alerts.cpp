/*
 * Passes an alert to the world's AlertService, or logs its title and message as a warning when the
 * world has none.
 */
#include "core/services/alerts.h"

#include "engine/log.h"

namespace vajeh {

AlertService::~AlertService() = default;

void ShowNativeAlert(engine::World& world, const std::string& title, const std::string& message) {
  if (AlertService* alerts = world.Service<AlertService>()) {
    alerts->ShowNativeAlert(title, message);
    return;
  }
  world.log().Warning("No alert service; alert not shown: " + title + " | " + message);
}

}  // namespace vajeh
