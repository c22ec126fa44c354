/*
 * Animates letters by comparing the board of this frame with what was remembered from earlier
 * ones. Update reads the board once and hands it to two watchers, one for letters in the answer
 * rows and one for buttons in the pool. Each deals with what has gone, drops those entries, then
 * records what is there now. Positions and looks are stored while the objects stand, since they
 * can't be asked for once an object has gone.
 */
#include "puzzle/letter_motion.h"

#include <algorithm>

#include "core/access_settings.h"
#include "core/art.h"
#include "core/motion.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "puzzle/board.h"
#include "puzzle/letter_fill.h"
#include "puzzle/level.h"

namespace vajeh {
namespace {

constexpr float kFlightSeconds = 0.15f;

// Placeholders and gaps share the letters parent, and this check keeps children without a button
// out of the watch.
bool IsLetterButton(const engine::Object& child) {
  return child.GetComponent<engine::Button>() != nullptr;
}

std::string LetterOf(const engine::Object& object) {
  auto* label = object.GetComponentInChildren<engine::Label>(true);
  return label ? label->text : std::string();
}

// A letter awaiting removal is not on the board, so it counts as gone before its object is
// destroyed.
bool OnBoard(const Board& board, const engine::Object& letter) {
  return std::any_of(board.cells.begin(), board.cells.end(),
                     [&](const Board::Cell& cell) { return cell.object == &letter; });
}

}  // namespace

void LetterMotion::Update() {
  if (!level || !level->started() || !level->GetAnswerParent() || !level->GetLettersParent())
    return;
  // The first look only learns the screen: what a level opens with (letters
  // a hint revealed earlier, buttons it removed) stands still.
  const Board board = Board::Read(*level);
  // `watching_` is still false on the first pass that gets this far, so both watchers record
  // without playing anything.
  WatchPlaced(board, watching_);
  WatchButtons(board, watching_);
  watching_ = true;
}

void LetterMotion::WatchPlaced(const Board& board, bool animate) {
  const bool quiet = ReduceMotion(world());
  // Letters that went: their buttons fly back from where they stood.
  for (Placed& entry : placed_) {
    if (entry.letter && OnBoard(board, *entry.letter)) continue;
    // A letter without a recorded button, or whose button is still hidden, goes without a flight.
    if (animate && entry.button && entry.button->activeSelf())
      motion::Play(
          *entry.button, "Return",
          quiet ? motion::FadeIn(kFlightSeconds) : motion::FlyFrom(entry.centre, kFlightSeconds));
    // Marks the entry for the erase after the loop, which leaves the list unchanged while it is
    // being walked.
    entry.letter = nullptr;
  }
  std::erase_if(placed_, [](const Placed& entry) { return !entry.letter; });

  for (const Board::Cell& cell : board.cells) {
    if (!cell.placed) continue;
    engine::Object& child = *cell.object;
    auto known = std::find_if(placed_.begin(), placed_.end(),
                              [&](const Placed& entry) { return entry.letter.get() == &child; });
    if (known != placed_.end()) {
      // Refreshed on each look, so a later return starts from where the letter last stood, even if
      // its row has shifted.
      known->centre = child.WorldCenter();
      continue;
    }
    engine::Object* button = cell.record ? cell.record->originalLetter.get() : nullptr;
    // Recorded even when nothing is to be animated; otherwise the next frame would take the letter
    // for a new arrival.
    placed_.push_back({&child, button, child.WorldCenter()});
    if (!animate) continue;
    if (quiet)
      motion::Play(child, "Arrive", motion::FadeIn(kFlightSeconds));
    else if (button)
      motion::Play(child, "Arrive", motion::FlyFrom(button->WorldCenter(), kFlightSeconds));
    else
      motion::Play(child, "Arrive", motion::PopIn());
  }
}

void LetterMotion::WatchButtons(const Board& board, bool animate) {
  // Goes by whether the object still exists, not by whether it is shown: a button hidden because
  // its letter is placed keeps its entry and gets no ghost. The ghosts are made before the erase,
  // as the entries hold what they draw.
  for (const Shown& entry : buttons_)
    if (!entry.button && animate) FadeOutGhost(entry);
  std::erase_if(buttons_, [](const Shown& entry) { return !entry.button; });

  for (const Board::Tile& tile : board.pool) {
    engine::Object& child = *tile.object;
    if (!IsLetterButton(child)) continue;
    auto known = std::find_if(buttons_.begin(), buttons_.end(),
                              [&](const Shown& entry) { return entry.button.get() == &child; });
    // Adding an entry can move the others in memory, so this reference must not be kept beyond the
    // current tile.
    Shown& entry =
        known != buttons_.end() ? *known : buttons_.emplace_back(Shown{&child, {}, {}, {}});
    // Only while shown: a hidden button's place is its placeholder's.
    if (child.activeSelf()) {
      entry.centre = child.WorldCenter();
      entry.size = child.size();
      entry.letter = LetterOf(child);
    }
  }
}

void LetterMotion::FadeOutGhost(const Shown& gone) {
  engine::Object* letters = level->GetLettersParent();
  engine::Object* screen = letters ? letters->parent() : nullptr;
  if (!screen) return;
  engine::Object& ghost = world().Create("FadingLetter", screen);
  // Just above the letters, under every panel.
  ghost.SetSiblingIndex(letters->siblingIndex() + 1);
  ghost.rect.sizeDelta = gone.size;
  ghost.SetWorldPosition(gone.centre);
  auto& tile = ghost.AddComponent<engine::Picture>();
  tile.sprite = art::Builtin(art::kLetterTile);
  tile.cornerRadius = 18;
  // Keeps the fading tile from catching presses meant for what lies beneath it.
  tile.raycastTarget = false;
  engine::Object& text = world().Create("Text", &ghost);
  // Anchors at opposite corners with no extra size stretch the text over the whole tile.
  text.rect.anchorMin = {0, 0};
  text.rect.anchorMax = {1, 1};
  text.rect.sizeDelta = {0, 0};
  auto& label = text.AddComponent<engine::Label>();
  label.text = gone.letter;
  label.fontSize = 68;
  label.bold = true;
  label.color = art::kText;
  constexpr float kFadeSeconds = 0.3f;
  motion::Play(ghost, "Fade", motion::FadeOut(kFadeSeconds));
  // The screen may be torn down before the fade ends, so the task holds a reference it can test
  // instead of a bare pointer.
  engine::Ref<engine::Object> drawn(&ghost);
  Invoke(kFadeSeconds, [this, drawn] {
    if (drawn) world().Remove(*drawn);
  });
}

void LetterMotion::RemapReferences(const engine::InstantiateMap& map) { map.Remap(level); }

}  // namespace vajeh
