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

// Closes one thing, the topmost first: a dialog of the world's alert service,
// else the shown marked panel drawn over the others. True when something closed.
bool CloseTopOnEscape(engine::World& world);

}  // namespace vajeh
