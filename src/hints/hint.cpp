/*
 * Moves the hint record between the preferences and this object's fields, and settles payment for
 * hints. At start the entries fill the fields, and the fields decide which bought hints are put
 * back on the board. A purchase runs the other way: CheckCoins before the board changes, then
 * SaveHintStateAndPay, which writes the fields and takes the coins. The entries belong to the
 * active scene, so that scene's name ties every read and write together.
 */
#include "hints/hint.h"

#include "coins/coin_manager.h"
#include "core/index_list.h"
#include "core/level_number.h"
#include "core/pref_keys.h"
#include "core/services/alerts.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {

void Hint::Start() {
  LoadHintState();
  CheckAndShowHintStatus();
  soundPlayer = FindSoundPlayer(world());
  std::optional<int> levelNumber = ParseLevelNumber(GetLevelId());
  int highest = world().prefs().GetInt(std::string(kHighestUnlockedLevel), 1);
  // Equal is not enough: with 5 as the highest unlocked level, level 4 is free and level 5 still
  // costs coins. A scene name that gives no level number keeps its prices.
  if (levelNumber && *levelNumber < highest) {
    revealRandomCost = 0;
    removeLettersCost = 0;
    revealAllCost = 0;
  }
  // Replaces whatever limit the component was set up with. The removals re-applied above do not
  // depend on it, since they follow the recorded positions.
  removeCount = 30;
}

void Hint::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(soundPlayer);
  map.Remap(hintPanel);
  map.Remap(buyCoinPanel);
  map.Remap(level);
  map.Remap(letterSelect);
}

std::string Hint::GetLevelId() const { return world().activeSceneName(); }

// Built anew on each call from the active scene's name, so a call made under another scene
// addresses another level's entries.
std::string Hint::Key(std::string_view suffix) const {
  return HintKey(currentLevelKey, GetLevelId(), suffix);
}

void Hint::LoadHintState() {
  engine::PreferenceStore& prefs = world().prefs();
  removedCountTotal = prefs.GetInt(Key(kHintRemovedTotal), 0);
  revealedRandomCountTotal = prefs.GetInt(Key(kHintRevealedTotal), 0);
  removalSeed = prefs.GetInt(Key(kHintRemovalSeed), -1);
  removedIndexesString = prefs.GetString(Key(kHintRemovedIndexes), "");
  revealedIndexesString = prefs.GetString(Key(kHintRevealedIndexes), "");
  hasRevealedAll = prefs.GetInt(Key(kHintAll), 0) == 1;
  isLetterSelectOpen = prefs.GetInt(Key(letterSelectKey), 0) == 1;

  // Our own writes are always well formed; a damaged list keeps its readable
  // positions so the rest of the purchase still comes back.
  std::vector<std::string> skipped;
  std::vector<int> removed = StringToIntList(removedIndexesString, &skipped);
  for (const std::string& part : skipped)
    world().log().Warning("بخش نامعتبر در " + Key(kHintRemovedIndexes) + " نادیده گرفته شد: \"" +
                          part + "\"");
  skipped.clear();
  // Parsed only to report damaged parts. The positions are dropped here because RevealedIndexes
  // parses the string again whenever they are needed.
  StringToIntList(revealedIndexesString, &skipped);
  for (const std::string& part : skipped)
    world().log().Warning("بخش نامعتبر در " + Key(kHintRevealedIndexes) + " نادیده گرفته شد: \"" +
                          part + "\"");
  // The set drops repeated positions and keeps the rest in ascending order. The stored total is
  // not recomputed from it.
  removedIndexesNow = std::set<int>(removed.begin(), removed.end());
}

void Hint::SaveHintState() {
  WriteHintState();
  world().prefs().Save();
}

// The set removedIndexesNow is not written itself, so whoever changes it must rebuild
// removedIndexesString and removedCountTotal first.
void Hint::WriteHintState() {
  engine::PreferenceStore& prefs = world().prefs();
  prefs.SetInt(Key(kHintRemovedTotal), removedCountTotal);
  prefs.SetInt(Key(kHintRevealedTotal), revealedRandomCountTotal);
  prefs.SetInt(Key(kHintRemovalSeed), removalSeed);
  prefs.SetString(Key(kHintRemovedIndexes), removedIndexesString);
  prefs.SetString(Key(kHintRevealedIndexes), revealedIndexesString);
  prefs.SetInt(Key(kHintAll), hasRevealedAll ? 1 : 0);
  prefs.SetInt(Key(letterSelectKey), isLetterSelectOpen ? 1 : 0);
}

void Hint::ResetHints() {
  engine::PreferenceStore& prefs = world().prefs();
  prefs.DeleteKey(Key(kHintRemovedTotal));
  prefs.DeleteKey(Key(kHintRevealedTotal));
  prefs.DeleteKey(Key(kHintRemovedIndexes));
  prefs.DeleteKey(Key(kHintRevealedIndexes));
  prefs.DeleteKey(Key(kHintAll));
  prefs.Save();
  // The fields are cleared along with the entries, otherwise the next WriteHintState would bring
  // the old purchases back.
  removedCountTotal = 0;
  revealedRandomCountTotal = 0;
  removedIndexesString.clear();
  revealedIndexesString.clear();
  hasRevealedAll = false;
  removedIndexesNow.clear();
  world().log().Info("Hints Reset for level: " + GetLevelId());
}

void Hint::CheckAndShowHintStatus() {
  // The totals decide, so a list whose total is 0 is not re-applied. Removals go before reveals
  // because a reveal takes the first button showing its letter: done earlier, it could take one
  // the removal list names, and an extra button would stay.
  if (removedCountTotal > 0) ApplyRemoveExtraLetters(true);
  if (revealedRandomCountTotal > 0) ApplyRevealLetters();
  if (hasRevealedAll) ApplyRevealAllLetters();
  if (isLetterSelectOpen && letterSelect) Invoke(0.1f, [this] { ShowLetterSelect(); });
}

void Hint::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

std::vector<int> Hint::RevealedIndexes() const { return StringToIntList(revealedIndexesString); }

bool Hint::CheckCoins(int cost, const std::string& message) {
  CoinManager* wallet = CoinManager::Instance();
  if (!wallet) {
    // Nothing could take the coins: a paid hint would be given away.
    if (cost <= 0) return true;
    world().log().Error("کیف سکه در صحنه " + world().activeSceneName() +
                        " نیست؛ راهنمایی پولی داده نشد");
    return false;
  }
  // This only asks. The coins leave in SaveHintStateAndPay, so a purchase that stops in between
  // costs nothing.
  if (wallet->CanAffordHint(cost)) return true;
  ShowNativeAlert(world(), "سکه کافی نداری!", message);
  HideHintPanel();
  if (buyCoinPanel) buyCoinPanel->SetActive(true);
  return false;
}

void Hint::SaveHintStateAndPay(int cost) {
  WriteHintState();
  // The wallet saves the record with the payment as one step, so a game
  // killed in between never keeps a hint it did not pay for.
  CoinManager* wallet = CoinManager::Instance();
  if (wallet && wallet->CanAffordHint(cost))
    wallet->SpendHintCoins(cost);
  else
    world().prefs().Save();
}

void Hint::HideHintPanel() {
  if (hintPanel) hintPanel->SetActive(false);
}

}  // namespace vajeh
