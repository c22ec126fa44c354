#include "platform/web/back_button.h"

#include <emscripten.h>

#include <utility>

namespace vajeh::web {
namespace {

std::function<bool()> goBack;

// Browsers skip entries a page pushed before the player acted on it, so the
// page's entry goes on at the player's touches and keys (when it is not on
// already).
EM_JS(void, WatchHistory, (), {
  var ours = function() { return !!(history.state && history.state.vajeh); };
  var arm = function() {
    if (!ours()) history.pushState({vajeh : true}, "");
  };
  [ "pointerdown", "touchstart", "keydown" ].forEach(
      function(kind) { window.addEventListener(kind, arm, true); });
  window.addEventListener(
      "popstate", function() {
        if (ours()) return;
        if (_vajeh_back()) {
          arm();
          if (Module.vajehWake) Module.vajehWake();
        } else {
          history.back();
        }
      });
});

}  // namespace

void FollowBackButton(std::function<bool()> back) {
  goBack = std::move(back);
  WatchHistory();
}

}  // namespace vajeh::web

extern "C" EMSCRIPTEN_KEEPALIVE bool vajeh_back() {
  return vajeh::web::goBack && vajeh::web::goBack();
}
