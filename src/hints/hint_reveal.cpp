// Reveal a chosen letter: the player picks an answer position in the letter
// picker and gets its letter for good, in dark green; the pool gives up one
// button showing that letter.
#include <algorithm>

#include "core/art.h"
#include "core/index_list.h"
#include "core/services/alerts.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hints/hint.h"
#include "hints/hint_screen.h"
#include "puzzle/letter_fill.h"

namespace vajeh {

void Hint::ShowLetterSelect() {
  if (letterSelect) {
    // Shown again while open: hide first so the picker copies the rows afresh.
    if (letterSelect->activeSelf()) letterSelect->SetActive(false);
    letterSelect->SetActive(true);
  }
  isLetterSelectOpen = true;
  SaveHintState();
  HideHintPanel();
}

void Hint::RevealLetter(int index) {
  if (removalUnderWay_) return;  // as for reveal-all: the removal pays first
  if (!CheckCoins(revealRandomCost,
                  "برای نمایش حرف " + std::to_string(revealRandomCost) + " سکه لازمه!"))
    return;
  if (!level) return;
  std::vector<std::string> answer = hints::NormalizedAnswer(level->GetAnswer());
  hints::AnswerReading reading = hints::ReadAnswer(Board::Read(*level));
  // An answer with characters NormalizeChar folds away can have fewer
  // positions than letters; such an index has no slot to fill.
  int limit = static_cast<int>(std::min(answer.size(), reading.positions.size()));
  if (index < 0 || index >= limit) {
    ShowNativeAlert(world(), "خطا", "ایندکس نامعتبر است!");
    return;
  }
  std::vector<int> revealed = RevealedIndexes();
  if (std::find(revealed.begin(), revealed.end(), index) != revealed.end()) {
    ShowNativeAlert(world(), "ℹ️ راهنمایی", "این حرف قبلاً نمایش داده شده یا پر است!");
    return;
  }
  engine::Object& position = *reading.positions[static_cast<size_t>(index)];
  auto* fill = position.GetComponent<LetterFill>();
  // A letter shown there that the player did not place came from a hint
  // (reveal-all keeps no positions): buying it again would change nothing.
  if (!fill && !reading.texts[static_cast<size_t>(index)].empty()) {
    ShowNativeAlert(world(), "ℹ️ راهنمایی", "این حرف قبلاً نمایش داده شده یا پر است!");
    return;
  }
  revealed.push_back(index);
  revealedIndexesString = IntListToString(revealed);

  if (fill) fill->OnClick();

  std::string joined;
  for (size_t i = 0; i < revealed.size(); ++i)
    joined += (i ? ", " : "") + std::to_string(revealed[i]);
  world().log().Info("revealedIndexes: [" + joined + "]");

  isLetterSelectOpen = false;
  revealedRandomCountTotal += revealRandomCount;
  ApplyRevealLetters();
  SaveHintStateAndPay(revealRandomCost);
  HideHintPanel();
}

engine::Label* Hint::PutRevealedLetter(engine::Object& slot, const std::string& letter) {
  engine::Object& placed = hints::ReplaceWithCopy(*level->GetLetterFillTemplate(), slot);
  engine::Label* label = hints::FirstLabelAnyState(placed);
  if (!label) return nullptr;
  label->text = letter;
  label->color = art::kRevealed;
  return label;
}

void Hint::ApplyRevealLetters() {
  if (!level) return;
  std::vector<std::string> answer = hints::NormalizedAnswer(level->GetAnswer());
  engine::Object* letters = level->GetLettersParent();
  for (int k : RevealedIndexes()) {
    // Read afresh for each position: a damaged record may name one twice.
    hints::AnswerReading reading = hints::ReadAnswer(Board::Read(*level));
    if (k < 0 || k >= static_cast<int>(answer.size()) ||
        k >= static_cast<int>(reading.positions.size()))
      continue;
    if (!reading.texts[static_cast<size_t>(k)].empty()) continue;
    const std::string& c = answer[static_cast<size_t>(k)];
    if (!PutRevealedLetter(*reading.positions[static_cast<size_t>(k)], c)) continue;
    if (!letters || TakeButtonShowing(*letters, c)) continue;
    // Every button of c is out, its letter placed by the player elsewhere in
    // the answer: the answer would show c twice with one button for it, and
    // sending the placed one back would make a second button. That letter
    // goes back first and its button is the one taken.
    if (LetterFill* placed = PlacedLetterShowing(c)) {
      placed->OnClick();
      TakeButtonShowing(*letters, c);
    }
  }
  level->CheckWin();
}

bool Hint::TakeButtonShowing(engine::Object& letters, const std::string& letter) {
  for (const Board::Tile& tile : Board::Read(&letters, nullptr).pool) {
    // Gaps ("EmptyLetter") and placeholders ("LetterEmpty") show no letter;
    // the comparison is exact, as the pool shows it.
    if (!tile.shown || tile.kind != Board::TileKind::LetterButton || tile.letter != letter)
      continue;
    hints::ReplaceWithCopy(*level->GetLetterEmptyTemplate(), *tile.object);
    return true;
  }
  return false;
}

LetterFill* Hint::PlacedLetterShowing(const std::string& letter) const {
  hints::AnswerReading reading = hints::ReadAnswer(Board::Read(*level));
  for (engine::Object* position : reading.positions) {
    auto* fill = position->GetComponent<LetterFill>();
    engine::Label* label = fill ? hints::FirstLabelAnyState(*position) : nullptr;
    if (label && label->text == letter) return fill;
  }
  return nullptr;
}

}  // namespace vajeh
