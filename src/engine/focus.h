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
  bool shown() const { return !ringHidden_ && focused() != nullptr; }
  // The button the ring is drawn around, if any.
  Button* ringed() const { return shown() ? focused() : nullptr; }

  // With nothing focused, any move focuses the screen's first control (a
  // button marked `startsFocus`, else the first in reading order).
  void Move(FocusMove move);
  // Clicks the focused button; false when none is focused. A press that
  // takes the button away (a letter placed, a panel opened over it) hands
  // the focus on, so the ring never vanishes under a keyboard player: to
  // whatever the click focused (unless it cleared the focus), else to the
  // next button in reading order
  // that is still there (the one before it, after the last), else to the
  // first control of what now lies on top.
  bool Press();
  // Focuses `button` (if it can take focus now): a panel that opens puts the
  // keyboard on its main button, which Enter then presses. Its ring shows
  // for a player whose last move was a focus key; after a tap, from the next
  // focus key on.
  void Set(Button& button);
  // Takes the focus away (a tap, a screen on its way out); a click that
  // clears it is obeyed by Press.
  void Clear() {
    focused_ = nullptr;
    ringHidden_ = false;
    ++clears_;
  }
  // A finger or the mouse went down: the focus goes, and a panel that opens
  // later focuses its main button without a ring.
  void PointerUsed() {
    Clear();
    keyboardPlayer_ = false;
  }

 private:
  Button* First(const std::vector<Button*>& candidates) const;
  void HandOn(Button& pressed, const std::vector<Button*>& before);
  World& world_;
  Ref<Button> focused_;
  int clears_ = 0;
  bool ringHidden_ = false;
  bool keyboardPlayer_ = false;  // a focus key came after the last tap
};

}  // namespace engine
