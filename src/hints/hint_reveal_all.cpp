// Reveal all: every open answer position gets its letter for good; the pool
// keeps its buttons.
#include <algorithm>

#include "core/services/alerts.h"
#include "hints/hint.h"
#include "hints/hint_screen.h"
#include "puzzle/letter_fill.h"

namespace vajeh {

void Hint::RevealAllLetters() {
  // A removal waiting for its 0.02 s pays when it is done: a purchase now
  // could leave it unpaid.
  if (removalUnderWay_) return;
  if (hasRevealedAll) {
    ShowNativeAlert(world(), "ℹ️ راهنمایی", "نمایش همه حروف قبلاً استفاده شده!");
    return;
  }
  // Comes before CheckCoins, which on a shortage would send the player to the coin panel for a
  // hint with nothing to show.
  if (!HasOpenPosition()) {
    ShowNativeAlert(
        world(), "ℹ️ راهنمایی",
        "همه‌ی حروف جواب از قبل نمایش داده شده‌اند.");
    return;
  }
  if (!CheckCoins(revealAllCost, "برای نمایش همه " + std::to_string(revealAllCost) + " سکه لازمه!"))
    return;
  if (level) level->ClearAllFilledLetters();
  Invoke(0.02f, [this] { ApplyRevealAllLetters(); });
  // Recorded and paid before the letters appear. If the game closes during the 0.02 s,
  // CheckAndShowHintStatus puts them in at the next start.
  hasRevealedAll = true;
  SaveHintStateAndPay(revealAllCost);
  HideHintPanel();
}

bool Hint::HasOpenPosition() const {
  if (!level || !level->GetAnswerParent()) return false;
  std::vector<std::string> answer = hints::NormalizedAnswer(level->GetAnswer());
  hints::AnswerReading reading = hints::ReadAnswer(Board::Read(*level));
  size_t count = std::min(answer.size(), reading.positions.size());
  for (size_t k = 0; k < count; ++k)
    if (reading.texts[k].empty() || reading.positions[k]->GetComponent<LetterFill>()) return true;
  return false;
}

void Hint::ApplyRevealAllLetters() {
  if (!level) return;
  level->ClearAllFilledLetters();
  std::vector<std::string> answer = hints::NormalizedAnswer(level->GetAnswer());
  hints::AnswerReading reading = hints::ReadAnswer(Board::Read(*level));
  if (reading.positions.empty()) return;
  size_t count = std::min(answer.size(), reading.positions.size());
  int filled = 0;
  for (size_t k = 0; k < count; ++k) {
    if (!reading.texts[k].empty()) continue;
    if (PutRevealedLetter(*reading.positions[k], answer[k])) ++filled;
  }
  if (filled > 0) level->CheckWin();
}

}  // namespace vajeh
