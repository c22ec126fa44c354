/*
 * Runs a level from its start to its win. Start settles the letter pool, writes it on the buttons
 * and builds empty answer slots; after that, taps drive everything. A tap swaps a slot for a
 * placed letter and hides its button, a return undoes both, and each of the two ends in CheckWin.
 * Placed letters carry a LetterFill record that remembers the way back, and questions about the
 * answer mostly go through a fresh Board rather than raw children. A match opens the win panel,
 * where the unlock and the coins are settled before the celebration is told of them.
 */
#include "puzzle/level.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "coins/coin_change.h"
#include "coins/coin_manager.h"
#include "core/alphabet.h"
#include "core/level_number.h"
#include "core/pref_keys.h"
#include "core/text.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/world.h"
#include "puzzle/answer_feedback.h"
#include "puzzle/board.h"
#include "puzzle/hint_hooks.h"
#include "puzzle/letter_fill.h"
#include "puzzle/win_celebration.h"

namespace vajeh {

// A note of a win left by an earlier version is taken up by this amount.
static_assert(Level::kFirstWinCoins == kCoinsOfAWin);

LevelHintHooks::~LevelHintHooks() = default;

namespace {

// The hint controller is a behaviour that also implements the hooks.
LevelHintHooks* FindHintHooks(engine::World& world) {
  return world.FindComponent<LevelHintHooks>();
}

// Every letter of the answer except the spaces between words, in order.
std::vector<std::string> AnswerLetters(const std::string& answer) {
  std::vector<std::string> letters = SplitLetters(answer);
  std::erase(letters, std::string(" "));
  return letters;
}

std::string Join(const std::vector<std::string>& letters) {
  std::string text;
  for (const auto& letter : letters) text += letter;
  return text;
}

// Pieces between single spaces; doubled, leading and trailing spaces give
// empty pieces.
std::vector<std::string> SplitWords(const std::string& answer) {
  // Starting with one empty word means an empty answer still gives one row. "ab  c" gives "ab", ""
  // and "c". Going byte by byte doesn't cut a letter, because in UTF-8 the space byte never occurs
  // inside a longer character.
  std::vector<std::string> words(1);
  for (char c : answer) {
    if (c == ' ')
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

engine::Label* FirstLabel(const engine::Object& object) {
  return object.GetComponentInChildren<engine::Label>();
}

}  // namespace

void Level::Start() {
  soundPlayer = FindSoundPlayer(world());
  // The steps below use these five without checking them again, so a missing one ends the start
  // here, before any button is bound.
  if (!letters || !answerObject || !wordTemplate || !letterEmptyTemplate || !letterFillTemplate) {
    world().log().Error("Level: letters parent, answer parent or a template is not set in scene " +
                        world().activeSceneName());
    return;
  }
  CheckPreviousWin();
  // The pool has to exist before it is written on the buttons, and the answer rows before the
  // clear button is judged by them.
  GenerateLetters();
  AssignLettersToUI();
  BuildAnswerUI();
  SetupLetterButtons();
  UpdateClearButton();
  SetupWinPanel();
}

void Level::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(soundPlayer);
  map.Remap(hintPanel);
  map.Remap(winPanel);
  map.Remap(answerText);
  map.Remap(reasonText);
  map.Remap(letters);
  map.Remap(answerObject);
  map.Remap(wordTemplate);
  map.Remap(letterEmptyTemplate);
  map.Remap(letterFillTemplate);
  map.Remap(clearButton);
}

void Level::CheckPreviousWin() {
  std::string key = UnlockedLevelKey(world().activeSceneName());
  if (!world().prefs().HasKey(key)) return;
  world().log().Info("قبلاً مرحله " + std::to_string(world().prefs().GetInt(key, 0)) + " باز شده");
}

void Level::GenerateLetters() {
  finalLetters.clear();
  const std::string& scene = world().activeSceneName();
  std::string key = LettersKey(scene);
  if (world().prefs().HasKey(key)) {
    std::vector<std::string> stored = SplitLetters(world().prefs().GetString(key));
    // A fitting pool is taken as stored, order included, so the letters stand where they stood on
    // the last visit and no random draw is used.
    if (StoredPoolFits(stored)) {
      finalLetters = std::move(stored);
      return;
    }
    // The pack changed after the pool was stored; keeping it would leave the
    // level impossible to spell.
    world().log().Warning(
        "حروف ذخیره‌شده‌ی مرحله " + scene + " (" + key +
        ") با دکمه‌ها یا جواب این مرحله جور نیست؛ حروف تازه چیده و ذخیره شد و "
        "راهنمایی‌های خریده‌شده‌ی این مرحله پاک شد");
    DrawLetters();
    // The hint record names positions of the old pool and answer: on the new
    // letters it would remove or take the wrong buttons.
    if (LevelHintHooks* hints = FindHintHooks(world())) hints->ResetHints();
    return;
  }
  DrawLetters();
}

bool Level::StoredPoolFits(const std::vector<std::string>& stored) const {
  size_t buttons = static_cast<size_t>(letters->childCount());
  if (stored.size() < buttons) return false;
  std::vector<std::string> needed = AnswerLetters(answer);
  // Only the first pool letters are shown; a pool drawn for an answer longer
  // than the buttons is the answer itself and is checked whole.
  size_t shown = std::min(stored.size(), std::max(buttons, needed.size()));
  // Counts how often each letter is still needed. If the answer needs a letter twice and the shown
  // pool has it once, its count ends at 1 and the pool is refused. Spare copies push a count below
  // zero, which is why the test is <= 0 and not == 0.
  std::map<std::string, int> missing;
  for (const auto& letter : needed) ++missing[letter];
  for (size_t i = 0; i < shown; ++i)
    if (auto it = missing.find(stored[i]); it != missing.end()) --it->second;
  return std::all_of(missing.begin(), missing.end(),
                     [](const auto& entry) { return entry.second <= 0; });
}

void Level::DrawLetters() {
  engine::Random& random = world().random();
  std::vector<std::string> answerLetters = AnswerLetters(answer);
  // The answer letters go in first and are not trimmed. With 12 buttons and a 14-letter answer the
  // pool has 14 entries and none of the filler steps below adds anything.
  finalLetters = answerLetters;
  size_t target = static_cast<size_t>(letters->childCount());

  const std::vector<std::string>& alphabet = AlphabetLetters();
  // Letters of the answer are left out, so the filler taken from here neither repeats an answer
  // letter nor adds a spare copy of one.
  std::vector<std::string> candidates;
  for (const auto& letter : alphabet)
    if (std::find(answerLetters.begin(), answerLetters.end(), letter) == answerLetters.end())
      candidates.push_back(letter);
  // The maker's decoys come first and take no draw, so a level without them
  // draws exactly as before; each one leaves the candidates, keeping every
  // filler distinct.
  for (const std::string& decoy : SplitLetters(decoys)) {
    auto it = std::find(candidates.begin(), candidates.end(), decoy);
    // A decoy is passed over when the pool is full, when the answer already has that letter, when
    // it was listed twice, or when the alphabet lacks it.
    if (finalLetters.size() >= target || it == candidates.end()) continue;
    finalLetters.push_back(decoy);
    candidates.erase(it);
  }
  while (finalLetters.size() < target && !candidates.empty()) {
    int i = random.Range(0, static_cast<int>(candidates.size()));
    finalLetters.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
  }
  // Reached with room left only when the candidates have run out. These draws come from the whole
  // alphabet, so letters may repeat here.
  while (finalLetters.size() < target)
    finalLetters.push_back(
        alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(alphabet.size())))]);

  int length = static_cast<int>(finalLetters.size());
  // Mixes the answer letters, which stood at the front, with the filler. Each place swaps with
  // itself or a later one, so a letter may also stay where it is.
  for (int i = 0; i < length; ++i) {
    int j = random.Range(i, length);
    std::swap(finalLetters[static_cast<size_t>(i)], finalLetters[static_cast<size_t>(j)]);
  }
  // Stored after the mixing, so a later visit gets the shuffled order back. The letters are joined
  // without a separator and SplitLetters cuts them apart again.
  world().prefs().SetString(LettersKey(world().activeSceneName()), Join(finalLetters));
  world().prefs().Save();
}

void Level::AssignLettersToUI() {
  // Stops at the shorter of the two lists: pool letters beyond the last button are not shown, and
  // a child without a label is passed over while its pool letter stays unused.
  for (int i = 0; i < letters->childCount() && i < static_cast<int>(finalLetters.size()); ++i)
    if (engine::Label* label = FirstLabel(letters->child(i)))
      label->text = finalLetters[static_cast<size_t>(i)];
}

void Level::BuildAnswerUI() {
  // Walking from the last child down keeps the remaining indexes valid whether a removed row
  // leaves its parent now or at the end of the frame.
  for (int i = answerObject->childCount() - 1; i >= 0; --i) world().Remove(answerObject->child(i));
  for (const std::string& word : SplitWords(answer)) {
    engine::Object& row = world().Instantiate(*wordTemplate, *answerObject);
    // One slot per letter as SplitLetters counts them, not per byte, so a four-letter Persian word
    // gets four slots.
    for (size_t n = SplitLetters(word).size(); n > 0; --n)
      world().Instantiate(*letterEmptyTemplate, row);
  }
}

void Level::SetupLetterButtons() {
  engine::Ref<Level> self(this);
  for (int i = 0; i < letters->childCount(); ++i) {
    engine::Object& child = letters->child(i);
    auto* button = child.GetComponent<engine::Button>();
    if (!button) continue;
    // Dropping the old listeners first means a second call doesn't leave a button bound twice,
    // which would place two letters on one tap.
    button->RemoveAllListeners();
    engine::Ref<engine::Object> letterButton(&child);
    // The listener outlives this call, so it holds Refs and tests both on each tap instead of
    // keeping plain pointers to a level or button that may be gone.
    button->AddListener([self, letterButton] {
      if (self && letterButton) self->OnLetterClicked(*letterButton);
    });
  }
}

engine::Object* Level::GetFirstEmpty() const {
  const Board board = Board::Read(nullptr, answerObject.get());
  const Board::Cell* empty = board.FirstEmpty();
  // The board is a local copy, but the pointer handed back is to the scene object itself and not
  // to the board's cell, so it stays usable after the return.
  return empty ? empty->object : nullptr;
}

void Level::OnLetterClicked(engine::Object& letterButton) {
  PlayLetterSound();
  const Board board = Board::Read(nullptr, answerObject.get());
  const Board::Cell* empty = board.FirstEmpty();
  // Nothing has been changed up to here, so a tap on a full board ends with the sound and leaves
  // the button where it is.
  if (!empty || !letterFillTemplate || !letterEmptyTemplate) return;
  engine::Object* slot = empty->object;
  engine::Label* shown = FirstLabel(letterButton);
  std::string letter = shown ? shown->text : std::string();

  engine::Object& row = *slot->parent();
  // Counted on the board, without the slots other taps of this frame have
  // already taken, so the letter finds its way back to its own slot.
  int position = empty->column;
  engine::Object& fill = world().Instantiate(*letterFillTemplate, row);
  // The new letter takes the slot's sibling index while the slot is still in the row, so the
  // letter is spelled at the place the slot had.
  fill.SetSiblingIndex(slot->siblingIndex());
  if (engine::Label* label = FirstLabel(fill)) label->text = letter;

  engine::Object* placeholder = nullptr;
  if (engine::Object* parent = letterButton.parent()) {
    int letterPosition = letterButton.siblingIndex();
    placeholder = &world().Instantiate(*letterEmptyTemplate, *parent);
    // The placeholder takes the button's sibling index to hold its place among the letters. The
    // button itself stays a child and is only hidden, so it can be shown again.
    placeholder->SetSiblingIndex(letterPosition);
  }
  auto& record = fill.AddComponent<LetterFill>();
  record.Init(*this, letterButton, row, position, placeholder);
  // Records whose letters have been destroyed test false as Refs. Clearing them on each placement
  // keeps the list from growing as letters go back and forth.
  std::erase_if(placedInOrder_, [](const engine::Ref<LetterFill>& r) { return !r; });
  placedInOrder_.emplace_back(&record);

  // The slot goes and the button hides before the win test, so CheckWin reads the board with the
  // new letter in and its slot out.
  world().Remove(*slot);
  letterButton.SetActive(false);
  CheckWin();
  UpdateClearButton();
}

void Level::OnFillClicked(engine::Object& fill, engine::Object* letterButton, engine::Object* row,
                          int position, engine::Object* placeholder) {
  if (row && letterEmptyTemplate) {
    // The position counts places on the board, while SetSiblingIndex needs a child index. The two
    // can differ while objects removed this frame are still children, so the position is
    // translated first.
    int index = ChildIndexOfPosition(*row, position);
    world().Instantiate(*letterEmptyTemplate, *row).SetSiblingIndex(index);
  }
  if (placeholder) world().Remove(*placeholder);
  // A letter whose button is gone reports -1 to the hint controller in place of a pool position.
  int letterPosition = letterButton ? PoolPosition(*letterButton) : -1;
  if (letterButton) letterButton->SetActive(true);
  world().Remove(fill);
  if (LevelHintHooks* hints = FindHintHooks(world())) hints->OnLetterReturned(letterPosition);
  CheckWin();
  // UpdateClearButton looks at the rows' children directly, and the letter removed above can still
  // be among them this frame. Asked at once, it could find that record and leave the button shown.
  Invoke(0.01f, [this] { UpdateClearButton(); });
}

int Level::PoolPosition(const engine::Object& letterButton) const {
  return Board::Read(*this).PoolPosition(letterButton);
}

LetterFill* Level::LastPlacedLetter() const {
  const Board board = Board::Read(nullptr, answerObject.get());
  // Searches from the newest record back. A live Ref isn't enough: the board must also name this
  // record for its object, which rules out a letter that is returning this frame but not yet
  // destroyed.
  for (auto it = placedInOrder_.rbegin(); it != placedInOrder_.rend(); ++it)
    if (*it && board.PlacedRecord((*it)->object()) == it->get()) return it->get();
  return nullptr;
}

void Level::CheckWin() {
  // Once won, later placements and returns no longer test, so the panel, the unlock and the coins
  // are not gone through a second time.
  if (isWin || !answerObject) return;
  // The board, not the row's children: a letter on its way back to its
  // button this frame is no longer on it.
  const Board board = Board::Read(nullptr, answerObject.get());
  const std::string spelled = board.Spelled();
  if (Normalize(spelled) != Normalize(answer)) {
    // Every slot taken and still no match: the screen tells the player.
    if (!spelled.empty() && !board.FirstEmpty())
      if (auto* listener = world().FindComponent<WrongAnswerListener>())
        listener->OnWrongAnswer(spelled);
    return;
  }
  world().log().Info("WIN 🎉");
  isWin = true;
  ShowWinPanel();
}

void Level::ClearAllFilledLetters() {
  // The records are collected as Refs before any letter is returned, because returning one changes
  // the rows. The walk goes from the end of the answer to its start, whatever order the letters
  // were placed in. Letters a hint revealed have no record and stay.
  std::vector<engine::Ref<LetterFill>> placed;
  for (const Board::Cell& cell : Board::Read(nullptr, answerObject.get()).cells)
    if (cell.record) placed.emplace_back(cell.record);
  for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    if (*it) (*it)->OnClick();
  if (clearButton) clearButton->SetActive(false);
}

void Level::UpdateClearButton() {
  bool found = false;
  if (answerObject) {
    for (int r = 0; r < answerObject->childCount() && !found; ++r) {
      engine::Object& row = answerObject->child(r);
      // Looks for the record and not the tag, so a row holding only letters revealed by hints
      // doesn't bring up the clear button.
      for (int i = 0; i < row.childCount() && !found; ++i)
        found = row.child(i).GetComponent<LetterFill>() != nullptr;
    }
  }
  if (clearButton) clearButton->SetActive(found);
}

void Level::SetupWinPanel() {
  if (!winPanel) return;
  winPanel->SetActive(false);
  // A child found by this name replaces whatever the field held, even with null when it has no
  // label; with no such child the field is left alone.
  if (engine::Object* child = winPanel->FindChild("AnswerText"))
    answerText = child->GetComponent<engine::Label>();
  if (engine::Object* child = winPanel->FindChild("ReasonText"))
    reasonText = child->GetComponent<engine::Label>();
}

void Level::ShowWinPanel() {
  PlayWinSound();
  if (!winPanel) return;
  // Must come before Celebrate, since it sets coinsCredited_. The labels are also written first,
  // because the celebration may draw a title over the answer. Without a win panel the win ends at
  // the sound, with no unlock and no coins.
  SaveUnlockedLevel();
  winPanel->SetActive(true);
  if (answerText) answerText->text = answer;
  if (reasonText) reasonText->text = reason;
  if (auto* celebration = winPanel->GetComponent<WinCelebration>())
    celebration->Celebrate({coinsCredited_, CoinManager::Instance()});
  Invoke(0.1f, [this] { ResetHintsDelayed(); });
}

void Level::SaveUnlockedLevel() {
  const std::string& scene = world().activeSceneName();
  std::optional<int> number = ParseLevelNumber(scene);
  // The level after the largest integer has no number to unlock.
  if (!number || *number == std::numeric_limits<int>::max()) return;
  int next = *number + 1;
  engine::PreferenceStore& prefs = world().prefs();
  const std::string highestKey(kHighestUnlockedLevel);
  // Winning level 5 gives next = 6. If the highest unlocked level is already 6 or more, this is a
  // replay or an earlier level: nothing is written and coinsCredited_ stays 0, so the panel shows
  // no coin line.
  if (prefs.GetInt(highestKey, 0) >= next) return;
  prefs.SetInt(highestKey, next);
  prefs.SetInt(UnlockedLevelKey(scene), next);
  // The unlock and its coins are saved as one step by the wallet; without
  // one there are only the preferences.
  if (CoinManager::Instance())
    CreditFirstWinCoins();
  else
    prefs.Save();
  world().log().Info("✅ مرحله " + std::to_string(next) + " باز شد!");
}

void Level::CreditFirstWinCoins() {
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) return;
  wallet->AddCoins(kFirstWinCoins);
  // Kept for ShowWinPanel, which passes it on; only this line raises it from 0.
  coinsCredited_ = kFirstWinCoins;
  world().log().Info("🪙 " + std::to_string(kFirstWinCoins) + " سکه اضافه شد!");
}

void Level::ResetHintsDelayed() {
  if (LevelHintHooks* hints = FindHintHooks(world())) hints->ResetHints();
}

void Level::ShowHintPanel() {
  PlayButtonSound();
  if (hintPanel) hintPanel->SetActive(true);
}

void Level::HideHintPanel() {
  PlayButtonSound();
  if (hintPanel) hintPanel->SetActive(false);
}

void Level::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

void Level::PlayLetterSound() {
  if (soundPlayer) soundPlayer->PlayLetterClick();
}

void Level::PlayWinSound() {
  if (soundPlayer) soundPlayer->PlayWin();
}

}  // namespace vajeh
