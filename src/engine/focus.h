#pragma once
// Keyboard focus: which button Enter or Space presses, moved with Tab,
// Shift+Tab and the arrow keys. Only buttons a tap at their centre would
// reach take focus, so an open panel or dialog keeps the focus inside it as
// it keeps taps, and a hidden or covered button loses it. Reading order is
// a Persian reader's: rows from the top, each row from the right.
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {

class World;
class Object;

enum class FocusMove { Next, Previous, Left, Right, Up, Down };

class Focus {
 public:
  explicit Focus(World& world) : world_(world) {}

  // The buttons that can take focus now, in reading order.
  std::vector<Button*> Candidates() const;
  // The focused button, if it can still take focus.
  Button* focused() const;
  // Whether the player moved the focus since it was last lost: the ring
  // shows only for a player who uses the keyboard.
  bool shown() const { return focused() != nullptr; }

  // With nothing focused, any move focuses the screen's first control (a
  // button marked `startsFocus`, else the first in reading order).
  void Move(FocusMove move);
  // Clicks the focused button; false when none is focused.
  bool Press();
  void Clear() { focused_ = nullptr; }

 private:
  Button* First(const std::vector<Button*>& candidates) const;
  World& world_;
  Ref<Button> focused_;
};

}  // namespace engine
