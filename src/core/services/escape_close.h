#pragma once
// What the Escape key (a phone's back button) closes: the dialog on top, or
// else the topmost shown panel that is marked to close on Escape.
#include <functional>

#include "engine/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vajeh {

// Marks a panel. `close` is how the panel closes itself (its controller's
// close operation, with its sound and stored flags); empty: hide the panel.
struct ClosesOnEscape : engine::Cloneable<ClosesOnEscape> {
  std::function<void()> close;
};

ClosesOnEscape& CloseOnEscape(engine::Object& panel, std::function<void()> close = {});

// Marks a screen's way back (the level select back to the menu, a level back
// to the level select), taken when Escape finds nothing open to close.
struct GoesBackOnEscape : engine::Cloneable<GoesBackOnEscape> {
  std::function<void()> back;
};

GoesBackOnEscape& GoBackOnEscape(engine::Object& screen, std::function<void()> back);

// Closes one thing, the topmost first: a dialog of the world's alert service,
// else the shown marked panel drawn over the others; with nothing open, takes
// the screen's way back. True when something happened.
bool CloseTopOnEscape(engine::World& world);

}  // namespace vajeh
