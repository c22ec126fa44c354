/*
 * Plays the win panel's opening and, when coins were credited, their flight into the balance.
 * Celebrate starts the motions, sets up the last-level texts and buttons, and hands the coins to
 * the CoinFlight routine. The wallet is already up to date by then, so the routine draws an older
 * figure over the balance label and counts up from it. countedBalance_ marks that this drawn
 * figure is in place, and StopCounting takes it off if the panel closes first.
 */
#include "puzzle/win_celebration.h"

#include "coins/coin_manager.h"
#include "core/access_settings.h"
#include "core/level_number.h"
#include "core/motion.h"
#include "engine/world.h"
#include "puzzle/level.h"
#include "screens/confetti.h"
#include "screens/win_panel.h"

namespace vajeh {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kToLevelsWidth = 800;
// The coin line shows a moment before it flies, so the player reads it.
constexpr float kCoinLineHold = 0.9f;
constexpr float kCoinFlight = 0.5f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void WinCelebration::Celebrate(const WinNews& news) {
  const bool quiet = ReduceMotion(world());
  engine::Object& panel = object();
  for (int i = 0; i < panel.childCount(); ++i) {
    engine::Object& child = panel.child(i);
    if (&child == overlay.get() || &child == confetti.get()) continue;
    motion::Play(child, "Open",
                 quiet ? motion::FadeIn(kRiseSeconds) : motion::RiseIn(320, kRiseSeconds));
  }
  if (overlay) motion::Play(*overlay, "Open", motion::FadeIn(kRiseSeconds));
  // The burst gets the level number, so level 7 passes 7, and a scene name without a number passes
  // 0.
  if (confetti && !quiet)
    if (auto* burst = confetti->GetComponent<Confetti>())
      burst->Burst(
          static_cast<std::uint32_t>(ParseLevelNumber(world().activeSceneName()).value_or(0)));

  // Only the drawn text changes; the label's own text is still the answer the level wrote.
  if (level && level->answerText && !title.empty()) {
    auto& look = motion::AppearanceOf(level->answerText->object());
    look.showsText = true;
    look.shownText = title;
  }

  // A level counts as the last when the world has no scene under the next level's name, so adding
  // a level moves this by itself.
  const bool last = !world().HasScene(NextLevelSceneName(world().activeSceneName()));
  if (lastLevel) {
    lastLevel->text = last ? kLastLevelLine : "";
    lastLevel->object().SetActive(last);
  }
  if (last && nextCaption) nextCaption->text = kToLevelsCaption;
  // The longer caption takes the room the hidden level-list button leaves,
  // on one line at every text size.
  if (last && nextButton) nextButton->object().rect.sizeDelta.x = kToLevelsWidth;
  if (last && levelsButton) levelsButton->SetActive(false);
  if (nextButton) world().focus().Set(*nextButton);

  if (coinLine) {
    coinLine->object().SetActive(news.coinsCredited > 0);
    if (news.coinsCredited > 0) {
      coinLine->text = "+" + std::to_string(news.coinsCredited) + " سکه";
      StartRoutine(CoinFlight(news));
    }
  }
}

// The news is taken by value because the routine runs on after Celebrate has returned, when the
// caller's temporary no longer exists.
engine::Routine WinCelebration::CoinFlight(WinNews news) {
  const bool quiet = ReduceMotion(world());
  const int credited = news.coinsCredited;
  if (engine::Label* balance = news.wallet ? news.wallet->coinText() : nullptr) {
    // The balance already holds the coins; it shows them arriving.
    countedBalance_ = balance;
    auto& look = motion::AppearanceOf(balance->object());
    look.showsText = true;
    // With 10 coins credited and 50 in the wallet, the label reads 40 until the count begins.
    look.shownText = std::to_string(news.wallet->GetCoins() - credited);
  }
  co_await engine::WaitSeconds(quiet ? 0.3f : kCoinLineHold);
  if (coinLine && countedBalance_ && !quiet) {
    motion::Play(coinLine->object(), "Fly",
                 motion::FlyTo(countedBalance_->object().WorldCenter(), kCoinFlight));
    // Waits 0.4 s of the 0.5 s flight, so the count starts just before the line lands.
    co_await engine::WaitSeconds(kCoinFlight * 0.8f);
  }
  // The label or the wallet may have gone during the waits, so both are tested again. The balance
  // is also read afresh, so the count ends on the current figure. Reduce motion skips the flight
  // and the pulse but not this count.
  if (countedBalance_ && news.wallet) {
    const int now = news.wallet->GetCoins();
    motion::Play(countedBalance_->object(), "Count",
                 motion::CountUp(now - credited, now, kCountSeconds));
    if (engine::Object* pill = countedBalance_->object().parent(); pill && !quiet)
      motion::Play(*pill, "Pulse", motion::Pulse());
  }
  // From here the count motion has charge of the figure, and StopCounting leaves the label alone.
  countedBalance_ = nullptr;
}

void WinCelebration::OnDisable() { StopCounting(); }
void WinCelebration::OnDestroy() { StopCounting(); }

// Runs on disable and again on destroy; the cleared reference makes the second call do nothing.
void WinCelebration::StopCounting() {
  // Leaving before the coins landed: the balance shows its real figure.
  if (countedBalance_)
    if (auto* look = countedBalance_->object().GetComponent<engine::Appearance>())
      look->showsText = false;
  countedBalance_ = nullptr;
}

void WinCelebration::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(level);
  map.Remap(overlay);
  map.Remap(confetti);
  map.Remap(coinLine);
  map.Remap(lastLevel);
  map.Remap(nextCaption);
  map.Remap(nextButton);
  map.Remap(levelsButton);
}

}  // namespace vajeh
