// Remove extra letters: letter buttons the answer does not need give way to
// gap objects, in an order fixed by the level's stored seed.
#include <algorithm>
#include <map>
#include <random>

#include "core/index_list.h"
#include "core/services/alerts.h"
#include "core/text.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hints/hint.h"
#include "hints/hint_screen.h"

namespace vajeh {

namespace {
constexpr const char* kGapName = "EmptyLetter";
}

bool Hint::IsShownButton(const Board::Tile& tile) {
  return tile.shown && tile.kind != Board::TileKind::Gap;
}

// Positions are indexes into the pool as it stands at this call, and they come out grouped by
// letter, not ascending. Without a level or a pool the result is empty.
std::vector<int> Hint::GetRemovableIndexes() const {
  std::vector<int> result;
  if (!level) return result;
  const std::vector<Board::Tile> pool = Board::Read(*level).pool;
  if (pool.empty()) return result;

  std::map<std::string, int> needed;
  for (const std::string& letter : hints::NormalizedAnswer(level->GetAnswer())) ++needed[letter];

  std::vector<std::string> groupOrder;
  std::map<std::string, std::vector<int>> groups;
  for (int p = 0; p < static_cast<int>(pool.size()); ++p) {
    const Board::Tile& tile = pool[static_cast<size_t>(p)];
    if (!IsShownButton(tile)) continue;
    // A button whose label is hidden is left out of the count, so it is neither removed nor kept
    // for the answer.
    engine::Label* label = tile.object->GetComponentInChildren<engine::Label>(false);
    if (!label) continue;
    // The answer went through the same normalization, so the two spellings of a letter meet under
    // one map key.
    std::string letter = NormalizeChar(label->text);
    if (letter.empty()) continue;
    // The map sorts by letter, so first appearances are noted separately. This order decides which
    // random draw each candidate gets later.
    auto [it, fresh] = groups.try_emplace(letter);
    if (fresh) groupOrder.push_back(letter);
    it->second.push_back(p);
  }
  for (const std::string& letter : groupOrder) {
    const std::vector<int>& group = groups[letter];
    auto found = needed.find(letter);
    size_t keep = found == needed.end() ? 0 : static_cast<size_t>(found->second);
    // If the answer needs one of a letter shown at 2, 5 and 9, then 2 and 5 are listed and 9
    // stays. The size check keeps the end of the range from falling before its beginning.
    if (group.size() > keep)
      result.insert(result.end(), group.begin(), group.end() - static_cast<long>(keep));
  }
  return result;
}

void Hint::RemoveExtraLetters() {
  // A second tap before the first removal is done would find the same extra
  // letters still there and pay for them again.
  if (removalUnderWay_) return;
  if (!CheckCoins(removeLettersCost,
                  "برای حذف حروف " + std::to_string(removeLettersCost) + " سکه لازمه!"))
    return;
  if (GetRemovableIndexes().empty()) {
    ShowNativeAlert(world(), "ℹ️ راهنمایی", "حرف اضافی وجود نداره!");
    return;
  }
  // -1 means no seed yet. Once drawn it is reused, so later purchases follow the same seed.
  if (removalSeed == -1) removalSeed = world().random().Range(0, 10000);
  if (level) level->ClearAllFilledLetters();
  // A start that gives 0 leaves the flag down, since no routine would come to clear it.
  removalUnderWay_ = StartRoutine(ApplyRemoveExtraLettersDelayed()) != 0;
}

engine::Routine Hint::ApplyRemoveExtraLettersDelayed() {
  co_await engine::WaitSeconds(0.02f);
  // Cleared before either way out. Nothing below waits, so no other hint can be sold between here
  // and the payment.
  removalUnderWay_ = false;
  if (ApplyRemoveExtraLetters(false) == 0) {
    // Nothing gave way, so there is nothing to pay for.
    ShowNativeAlert(world(), "ℹ️ راهنمایی", "حرف اضافی وجود نداره!");
    co_return;
  }
  SaveHintStateAndPay(removeLettersCost);
  HideHintPanel();
}

std::vector<int> Hint::SeededOrder(const std::vector<int>& candidates, int seed) {
  std::mt19937 generator(static_cast<std::mt19937::result_type>(seed));
  std::vector<std::pair<std::uint32_t, int>> keyed;
  keyed.reserve(candidates.size());
  // Draws go out in list order, so the same seed repeats an order only for the same candidate
  // list. With keys 50, 10 and 30, candidates 4, 7 and 9 come out as 7, 9, 4.
  for (int candidate : candidates)
    keyed.emplace_back(static_cast<std::uint32_t>(generator()), candidate);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  order.reserve(keyed.size());
  for (const auto& entry : keyed) order.push_back(entry.second);
  return order;
}

int Hint::ApplyRemoveExtraLetters(bool isLoading) {
  if (!level || Board::Read(*level).pool.empty()) return 0;
  int replaced = 0;

  // Reads the pool afresh each time, because the previous replacement changed it. A position out
  // of range or no longer showing a button is skipped and not counted.
  auto replaceAt = [&](int p) {
    const std::vector<Board::Tile> pool = Board::Read(*level).pool;
    if (p < 0 || p >= static_cast<int>(pool.size())) return false;
    const Board::Tile& tile = pool[static_cast<size_t>(p)];
    if (!IsShownButton(tile)) return false;
    ReplaceByGap(*tile.object);
    ++replaced;
    return true;
  };

  if (isLoading) {
    // Recorded positions that no longer fit are passed over but stay in the record, which loading
    // never changes.
    for (auto it = removedIndexesNow.rbegin(); it != removedIndexesNow.rend(); ++it) replaceAt(*it);
    return replaced;
  }

  std::vector<int> removable = GetRemovableIndexes();
  if (removable.empty()) return 0;
  const std::vector<Board::Tile> pool = Board::Read(*level).pool;
  std::vector<int> candidates;
  for (int p : removable) {
    if (removedIndexesNow.count(p) || p < 0 || p >= static_cast<int>(pool.size())) continue;
    if (!IsShownButton(pool[static_cast<size_t>(p)])) continue;
    candidates.push_back(p);
  }
  if (candidates.empty()) return 0;
  if (removalSeed == -1) removalSeed = world().random().Range(0, 10000);

  std::vector<int> kept = SeededOrder(candidates, removalSeed);
  // With 45 candidates and a removeCount of 30, 30 are kept; with 12, all 12. A negative count
  // must become 0 first, as the cast would turn it into a huge number and keep every candidate.
  kept.resize(std::min(kept.size(), static_cast<size_t>(std::max(removeCount, 0))));
  std::sort(kept.begin(), kept.end(), std::greater<int>());
  for (int p : kept)
    if (replaceAt(p)) removedIndexesNow.insert(p);
  // Written from the whole set, so earlier purchases stay in: 3 recorded before plus 8 and 1 now
  // gives 1, 3, 8 and a total of 3, while the return value is 2.
  removedIndexesString =
      IntListToString(std::vector<int>(removedIndexesNow.begin(), removedIndexesNow.end()));
  removedCountTotal = static_cast<int>(removedIndexesNow.size());
  return replaced;
}

void Hint::ReplaceByGap(engine::Object& button) {
  engine::Object& gap = world().Create(kGapName, button.parent());
  // Create puts the gap last, so it is moved to the button's index. The button leaves only at the
  // end of the frame, and the other positions stay as they were.
  gap.SetSiblingIndex(button.siblingIndex());
  // The button's whole rectangle, anchoring included: a layout container
  // places its children by their anchoring, and a gap anchored otherwise
  // would move the buttons around it.
  gap.rect = button.rect;
  world().Remove(button);
}

void Hint::OnLetterReturned(int letterIndex) {
  // A position that was not recorded as removed changes nothing and causes no save. Otherwise it
  // leaves the record, so the next load does not turn that button into a gap again.
  if (!removedIndexesNow.erase(letterIndex)) return;
  removedIndexesString =
      IntListToString(std::vector<int>(removedIndexesNow.begin(), removedIndexesNow.end()));
  removedCountTotal = static_cast<int>(removedIndexesNow.size());
  SaveHintState();
}

}  // namespace vajeh
