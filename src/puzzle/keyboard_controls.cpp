#include "puzzle/keyboard_controls.h"

#include "core/services/escape_close.h"
#include "core/text.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "puzzle/board.h"
#include "puzzle/letter_fill.h"
#include "puzzle/level.h"

namespace vajeh {
namespace {

// A button a finger could press now: shown, and not under an open panel or
// dialog (typing must not reach through a panel any more than a tap does).
engine::Button* ShownButtonWithLetter(const Board& board, const std::string& typed) {
  std::string wanted = NormalizeChar(typed);
  if (wanted.empty()) return nullptr;
  for (const Board::Tile& tile : board.pool) {
    engine::Object& child = *tile.object;
    if (!child.activeInHierarchy()) continue;
    auto* button = child.GetComponent<engine::Button>();
    auto* label = child.GetComponentInChildren<engine::Label>();
    if (!button || !button->interactable || !label || NormalizeChar(label->text) != wanted)
      continue;
    if (child.world().ButtonAt(child.WorldCenter()) != button) continue;
    return button;
  }
  return nullptr;
}

}  // namespace

void KeyboardControls::OnEnable() {
  engine::Ref<KeyboardControls> self(this);
  world().SetTextListener([self](const std::string& text) {
    if (self) self->OnText(text);
  });
  world().SetKeyListener([self](engine::Key key) {
    if (!self) return;
    if (key == engine::Key::Backspace) self->OnBackspace();
    if (key == engine::Key::Escape) CloseTopOnEscape(self->world());
  });
}

void KeyboardControls::OnDisable() {
  world().SetTextListener(nullptr);
  world().SetKeyListener(nullptr);
}

void KeyboardControls::RemapReferences(const engine::InstantiateMap& map) { map.Remap(level); }

void KeyboardControls::OnText(const std::string& text) {
  if (!level || !level->GetLettersParent()) return;
  // Read afresh for each letter: the one before may have used a button.
  for (const std::string& letter : SplitLetters(text))
    if (engine::Button* button = ShownButtonWithLetter(Board::Read(*level), letter))
      button->Click();
}

void KeyboardControls::OnBackspace() {
  if (!level || level->isWin) return;
  if (LetterFill* last = level->LastPlacedLetter()) {
    // Return first, then sound, the order a tap on the letter itself gives.
    last->OnClick();
    last->PlayLetterSound();
  }
}

}  // namespace vajeh
