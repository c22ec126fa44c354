#pragma once
// The hint controller of a level scene: the three paid hints (remove extra
// letters, reveal a chosen letter, reveal the whole answer) and the level's
// hint record, which makes every purchase permanent until the level is won.
//
// The record of scene N is seven preference entries under
// currentLevelKey + N + suffix (core/pref_keys.h lists the suffixes), always
// written whole. Two kinds of position are stored: pool positions (children
// of the letters parent) and answer positions (children of all word rows,
// rows first). Objects whose removal is pending are never counted.
//
// Start-up runs after the level's own (ExecutionOrder +10 against the level's
// -10): load the record, re-apply removals, then reveals, then reveal-all,
// reopen the letter picker 0.1 s later if it was left open, look up the sound
// player, and make every hint free on a level won before.
//
// A hint that costs coins is refused without a wallet (logged as an error):
// nothing can pay for it. A missing panel, picker or sound player skips the
// step that uses it.
#include <set>
#include <string>
#include <vector>

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "puzzle/board.h"
#include "puzzle/hint_hooks.h"
#include "puzzle/level.h"

namespace vajeh {

class Hint : public engine::Cloneable<Hint, engine::Behaviour>, public LevelHintHooks {
 public:
  engine::Ref<SoundPlayer> soundPlayer;
  engine::Ref<engine::Object> hintPanel;
  engine::Ref<engine::Object> buyCoinPanel;
  engine::Ref<Level> level;
  engine::Ref<engine::Object> letterSelect;
  int revealRandomCost = 30;
  int removeLettersCost = 80;
  int revealAllCost = 100;
  int removeCount = 30;
  int revealRandomCount = 1;
  std::string currentLevelKey = "Hint_Level_";
  int removedCountTotal = 0;
  int revealedRandomCountTotal = 0;
  int removalSeed = -1;
  std::string removedIndexesString;
  std::string revealedIndexesString;
  std::string letterSelectKey = "_LetterSelectOpen";
  std::set<int> removedIndexesNow;
  bool hasRevealedAll = false;
  bool isLetterSelectOpen = false;

  int ExecutionOrder() const override { return 10; }
  void Start() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

  // The hint record.
  std::string GetLevelId() const;
  void LoadHintState();
  void SaveHintState();
  // The record into the preferences, not yet saved.
  void WriteHintState();
  // After a win: deletes every entry of the record except the removal seed
  // and the picker flag (so a replay removes letters in the same order), then
  // logs "Hints Reset for level: " + scene name.
  void ResetHints() override;
  void CheckAndShowHintStatus();
  void PlayButtonSound();

  // Remove extra letters (the hint panel's first item). Refused with an alert
  // when coins are short (coin panel shown) or nothing is extra (nothing
  // spent), and ignored while an earlier purchase is still under way.
  // Otherwise returns the placed letters, and 0.02 s later replaces up to
  // removeCount extra buttons, chosen in the seeded order, by gaps, saves and
  // pays; if by then nothing is left to remove, it shows the "no extra
  // letters" alert and pays nothing.
  void RemoveExtraLetters();
  // Pool positions of shown buttons whose letter the answer holds fewer times
  // than shown: for each letter (in order of first appearance) its earliest
  // buttons beyond the answer's count.
  std::vector<int> GetRemovableIndexes() const;
  // isLoading: make the recorded removals again; otherwise remove new ones
  // and record them. Gives the number of buttons that gave way.
  int ApplyRemoveExtraLetters(bool isLoading);
  engine::Routine ApplyRemoveExtraLettersDelayed();
  void OnLetterReturned(int letterIndex) override;
  // The order in which removable candidates go for a seed: each candidate
  // gets the next raw 32-bit draw of std::mt19937(seed) as its key, and the
  // candidates are sorted by key, ties keeping their order. Fixed by the
  // standard, so it is the same on every platform.
  static std::vector<int> SeededOrder(const std::vector<int>& candidates, int seed);

  // Reveal a chosen letter (the hint panel's second item opens the picker,
  // the picker calls RevealLetter with an answer position).
  void ShowLetterSelect();
  // Ignored, like reveal-all, while a removal is under way.
  void RevealLetter(int index);
  void ApplyRevealLetters();

  // Reveal the whole answer (the third item): once per level until a win,
  // and refused with an alert, nothing spent, when no position is left open.
  void RevealAllLetters();
  void ApplyRevealAllLetters();

 private:
  std::string Key(std::string_view suffix) const;
  // The revealed positions of the record, in buying order.
  std::vector<int> RevealedIndexes() const;
  // False (with the "not enough coins" alert, hint panel hidden, coin panel
  // shown) when the wallet cannot pay `cost`; false with an error logged when
  // `cost` is above 0 and there is no wallet at all.
  bool CheckCoins(int cost, const std::string& message);
  // Saves the record and pays `cost` as one step (see CoinManager); a
  // wallet that cannot pay leaves the record saved alone.
  void SaveHintStateAndPay(int cost);
  // Whether reveal-all would put a letter anywhere: an answer position that
  // is empty or holds a letter the player placed.
  bool HasOpenPosition() const;
  void HideHintPanel();
  // The letter button at a live pool position gives way to a gap object of
  // its size.
  void ReplaceByGap(engine::Object& button);
  // A shown child of the letters parent that is not a gap.
  static bool IsShownButton(const Board::Tile& tile);
  // A revealed letter (dark green, no LetterFill record) in place of `slot`;
  // null when the placed-letter template has no label.
  engine::Label* PutRevealedLetter(engine::Object& slot, const std::string& letter);
  // Puts a letter placeholder in place of the first shown letter button
  // showing exactly `letter`; false when there is none.
  bool TakeButtonShowing(engine::Object& letters, const std::string& letter);
  // A letter the player placed in the answer that shows exactly `letter`.
  LetterFill* PlacedLetterShowing(const std::string& letter) const;

  // A removal was bought and waits for its 0.02 s; until it has paid, no
  // other hint is sold.
  bool removalUnderWay_ = false;
};

}  // namespace vajeh
