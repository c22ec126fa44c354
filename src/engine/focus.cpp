/*
 * Decides which button the keyboard acts on, working from the world's present state at each call
 * instead of keeping a list. The remembered button is tested again whenever it is read, so one
 * that becomes hidden or covered stops counting without being told. Move and Set choose the
 * target; Press clicks it, then repairs the focus if the click took the button away.
 */
#include "engine/focus.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {
namespace {

// Centres closer than this in height stand in one row.
constexpr float kRowTolerance = 60;

bool Reachable(const World& world, Button& button) {
  const Object& object = button.object();
  return button.enabled() && button.interactable && object.activeInHierarchy() &&
         world.ButtonAt(object.WorldCenter()) == &button;
}

}  // namespace

std::vector<Button*> Focus::Candidates() const {
  std::vector<Button*> buttons;
  for (Button* button : world_.FindComponents<Button>())
    if (Reachable(world_, *button)) buttons.push_back(button);
  auto centre = [](Button* b) { return b->object().WorldCenter(); };
  // Height grows upwards, so the larger y comes first.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [&](Button* a, Button* b) { return centre(a).y > centre(b).y; });
  // Rows from the top, each from the right.
  for (size_t start = 0; start < buttons.size();) {
    size_t end = start + 1;
    // Measured from the row's topmost button, not the previous one: heights 300, 250 and 230 give
    // the row 300, 250 and a new row at 230, since 300 - 230 is 70.
    while (end < buttons.size() &&
           centre(buttons[start]).y - centre(buttons[end]).y < kRowTolerance)
      ++end;
    std::stable_sort(buttons.begin() + static_cast<std::ptrdiff_t>(start),
                     buttons.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](Button* a, Button* b) { return centre(a).x > centre(b).x; });
    start = end;
  }
  return buttons;
}

Button* Focus::focused() const {
  Button* button = focused_.get();
  // `focused_` is kept when the test fails, so a button covered for a while has the focus again
  // once uncovered.
  return button && Reachable(world_, *button) ? button : nullptr;
}

Button* Focus::First(const std::vector<Button*>& candidates) const {
  for (Button* button : candidates)
    if (button->startsFocus) return button;
  return candidates.empty() ? nullptr : candidates.front();
}

void Focus::Move(FocusMove move) {
  keyboardPlayer_ = true;
  if (ringHidden_ && focused()) {
    // The first key shows the ring where the focus already is.
    ringHidden_ = false;
    return;
  }
  ringHidden_ = false;
  std::vector<Button*> candidates = Candidates();
  if (candidates.empty()) {
    focused_.reset();
    return;
  }
  Button* current = focused();
  if (!current) {
    focused_ = First(candidates);
    return;
  }
  const int count = static_cast<int>(candidates.size());
  const int at = static_cast<int>(std::find(candidates.begin(), candidates.end(), current) -
                                  candidates.begin());
  if (move == FocusMove::Next || move == FocusMove::Previous) {
    // Adding count - 1 steps back without a negative remainder: of 5 buttons, from 0, (0 + 4) % 5
    // is 4, the last.
    const int step = move == FocusMove::Next ? 1 : count - 1;
    focused_ = candidates[static_cast<size_t>((at + step) % count)];
    return;
  }
  // The nearest button that way, counting a step across twice as far as a
  // step along.
  const Vec2 from = current->object().WorldCenter();
  Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::infinity();
  for (Button* candidate : candidates) {
    if (candidate == current) continue;
    const Vec2 d = candidate->object().WorldCenter() - from;
    float along = 0, across = 0;
    switch (move) {
      case FocusMove::Left:
        along = -d.x, across = d.y;
        break;
      case FocusMove::Right:
        along = d.x, across = d.y;
        break;
      case FocusMove::Up:
        along = d.y, across = d.x;
        break;
      default:
        along = -d.y, across = d.x;
        break;
    }
    // Skips buttons level with this one or behind it.
    if (along < 1) continue;
    // Going right, a button 100 along and 40 across costs 180 and loses to one 150 straight ahead.
    const float cost = along + 2 * std::fabs(across);
    if (cost < bestCost) bestCost = cost, best = candidate;
  }
  // With nothing that way the focus stays put; arrows do not wrap round as Next and Previous do.
  if (best) focused_ = best;
}

bool Focus::Press() {
  Button* button = focused();
  if (!button) return false;
  keyboardPlayer_ = true;
  // Taken before the click, which may remove buttons and with them the pressed one's place in the
  // order.
  const std::vector<Button*> before = Candidates();
  // A Clear during the click changes the count, which tells a deliberate clearing from a lost
  // button.
  const int clears = clears_;
  button->Click();
  // Still there, or the click put the focus where it wanted it (or away).
  if (!focused() && clears == clears_) HandOn(*button, before);
  return true;
}

void Focus::HandOn(Button& pressed, const std::vector<Button*>& before) {
  // `pressed` may be gone: it is only compared, never touched.
  const auto at = std::find(before.begin(), before.end(), &pressed);
  const std::vector<Button*> now = Candidates();
  auto stillThere = [&](Button* b) { return std::find(now.begin(), now.end(), b) != now.end(); };
  // If `pressed` is not in the list this loop is skipped and the next one walks the whole list
  // from its end.
  for (auto next = at == before.end() ? before.end() : at + 1; next != before.end(); ++next)
    if (stillThere(*next)) return void(focused_ = *next);
  for (auto back = at; back != before.begin();)
    if (stillThere(*--back)) return void(focused_ = *back);
  focused_ = First(now);
}

void Focus::Set(Button& button) {
  if (!Reachable(world_, button)) return;
  // Set from a click made by Press shows the ring, as Press has already marked the player as a
  // keyboard user.
  ringHidden_ = !keyboardPlayer_;
  focused_ = &button;
}

}  // namespace engine
