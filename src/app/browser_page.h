#pragma once
// The game in the page: the shared frame loop driven by the browser's
// animation frames, drawing only when what it shows changed. With nothing
// to do for a while the page stops asking for frames until the player acts
// or a timer falls due, so an idle page costs nothing.
#include <functional>

#include "platform/web/browser_frontend.h"

namespace engine {
class World;
}

namespace vajeh::web {

// Hands the loop to the browser and returns at once; the game runs on after
// main returns. `afterTurn` runs after every turn (saves to keep). Both
// `world` and `frontend` must live as long as the page.
void RunInBrowser(engine::World& world, BrowserFrontend& frontend, std::function<void()> afterTurn);

// Where a canvas point of the world lies on the page, in CSS pixels from the
// canvas's top-left corner; false before the first frame.
bool CanvasPointOnPage(engine::Vec2 point, float& pageX, float& pageY);

}  // namespace vajeh::web
