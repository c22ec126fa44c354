#pragma once
// The level screen: the letter pool on the letter buttons, the answer rows,
// placing and returning letters, the win test and what follows a win.
//
// Screen model the hints also work on:
//   letters       children are the letter buttons, in pool order at start;
//                 later also letter placeholders (copies of
//                 letterEmptyTemplate standing where a used button was) and
//                 gap objects named "EmptyLetter".
//   answerObject  children are the word rows, first word first; a row's
//                 children are answer slots (copies of letterEmptyTemplate)
//                 and placed letters (copies of letterFillTemplate, tagged
//                 "LetterFill"). A placed letter the player can take back
//                 carries a LetterFill record; one a hint revealed does not.
// "First", "next" always mean sibling order (rows in order, then children in
// order), never the right-to-left arrangement on screen.

#include <string>
#include <string_view>
#include <vector>

#include "core/index_list.h"
#include "core/services/sound_player.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class LetterFill;

inline constexpr const char* kLetterFillTag = "LetterFill";

class Level : public engine::Cloneable<Level, engine::Behaviour> {
 public:
  engine::Ref<SoundPlayer> soundPlayer;             // looked up at start
  engine::Ref<engine::Object> hintPanel;            // authored, may be absent
  std::string answer;                               // authored: words separated by single spaces
  std::string reason;                               // authored: shown on the win panel
  std::string decoys;                               // authored: filler offered before drawn ones
  engine::Ref<engine::Object> winPanel;             // authored, may be absent; hidden at start
  engine::Ref<engine::Label> answerText;            // found at start under winPanel
  engine::Ref<engine::Label> reasonText;            // found at start under winPanel
  engine::Ref<engine::Object> letters;              // authored: the letters parent
  engine::Ref<engine::Object> answerObject;         // authored: the answer parent
  engine::Ref<engine::Object> wordTemplate;         // authored
  engine::Ref<engine::Object> letterEmptyTemplate;  // authored
  engine::Ref<engine::Object> letterFillTemplate;   // authored, tagged "LetterFill", with a Button
  engine::Ref<engine::Object> clearButton;          // authored, may be absent
  std::vector<std::string> finalLetters;            // the pool, one letter per entry
  bool isWin = false;

  // Runs before the hint controller's start-up, which needs the built screen.
  int ExecutionOrder() const override { return -10; }
  // The start sequence: sound player, CheckPreviousWin, GenerateLetters,
  // AssignLettersToUI, BuildAnswerUI, SetupLetterButtons, UpdateClearButton,
  // SetupWinPanel.
  void Start() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

  // Logs "قبلاً مرحله <n> باز شده" when this level was won before.
  void CheckPreviousWin();
  // Restores the stored pool or, on a first visit, draws one (answer letters,
  // then the decoys, then distinct drawn filler, shuffled) and stores it under
  // "Letters_" + scene
  // name. A stored pool that is shorter than the letters parent's children or
  // lacks a letter the answer needs is drawn anew and stored, with a warning.
  void GenerateLetters();
  // Writes pool letter i on the first label under letters child i.
  void AssignLettersToUI();
  // Removes the old word rows (end of frame) and builds one row of empty
  // slots per space-separated word; an empty word gives an empty row.
  void BuildAnswerUI();

  // Binds every child of the letters parent that has a button to
  // OnLetterClicked.
  void SetupLetterButtons();
  // Letter sound, then the button's letter into the first empty slot, a
  // placeholder in the button's place, the button hidden, win test, clear
  // button update. Only the sound when no slot is free.
  void OnLetterClicked(engine::Object& letterButton);
  // The first answer position on the board (puzzle/board.h) that holds no
  // placed letter.
  engine::Object* GetFirstEmpty() const;
  // Sends a placed letter back: slot restored at `position` in `row`,
  // placeholder removed, button shown, hint controller told the button's
  // pool position, win test, clear button updated 0.01 s later. `position`
  // is a position on the board's row, as OnLetterClicked recorded it.
  void OnFillClicked(engine::Object& fill, engine::Object* letterButton, engine::Object* row,
                     int position, engine::Object* placeholder);
  // Compares what the board spells (placed letters, rows joined by one
  // space) with the answer, both Normalize'd; a letter on its way back to
  // its button is not on the board, whatever frame the test runs in. The first match logs "WIN 🎉"
  // and opens the win panel; with every slot filled and no match, the scene's WrongAnswerListener
  // is told what was spelled.
  void CheckWin();
  // Returns every player-placed letter, last first, then hides the clear button.
  void ClearAllFilledLetters();
  // Shows the clear button exactly while a word row holds a LetterFill record.
  void UpdateClearButton();
  void SetupWinPanel();
  // Win sound; with a win panel: the unlock and its coins, the panel shown
  // with the answer and the reason, its celebration told what the win
  // credited (WinCelebration::Celebrate), the hint reset 0.1 s later.
  void ShowWinPanel();
  // Raises "HighestUnlockedLevel" to this level + 1 and writes
  // "UnlockedLevel_" + scene name, credits the first-win coins and logs the
  // unlock; nothing at all when the highest level is already that high.
  void SaveUnlockedLevel();
  void ResetHintsDelayed();
  void ShowHintPanel();
  void HideHintPanel();
  void PlayButtonSound();
  void PlayLetterSound();
  void PlayWinSound();

  // The win test's normal form (core/text.h) and the index-list text form
  // the hint record uses (core/index_list.h), offered where the hints reach
  // the level.
  static std::string Normalize(std::string_view text) { return vajeh::Normalize(text); }
  static std::string IntListToString(const std::vector<int>& list) {
    return vajeh::IntListToString(list);
  }
  static std::vector<int> StringToIntList(std::string_view text) {
    return vajeh::StringToIntList(text);
  }

  const std::string& GetAnswer() const { return answer; }
  engine::Object* GetLettersParent() const { return letters.get(); }
  engine::Object* GetAnswerParent() const { return answerObject.get(); }
  engine::Object* GetLetterFillTemplate() const { return letterFillTemplate.get(); }
  engine::Object* GetLetterEmptyTemplate() const { return letterEmptyTemplate.get(); }

  // Where a letter button stands in the pool with no letter placed
  // (Board::PoolPosition). The positions the hints record are of this kind.
  int PoolPosition(const engine::Object& letterButton) const;

  // The record of the letter the player placed most recently that is still
  // placed (not yet returned); null when there is none.
  LetterFill* LastPlacedLetter() const;

  // Coins credited by the win that raises the highest unlocked level.
  static constexpr int kFirstWinCoins = 10;

 private:
  // The first-win coin credit through the coin wallet; skipped while the
  // game has no wallet.
  void CreditFirstWinCoins();
  void DrawLetters();
  bool StoredPoolFits(const std::vector<std::string>& stored) const;

  // Coins this visit's win credited: kFirstWinCoins on the win that raised
  // the highest unlocked level, else 0.
  int coinsCredited_ = 0;
  // Player-placed letters in the order they were placed.
  std::vector<engine::Ref<LetterFill>> placedInOrder_;
};

}  // namespace vajeh
