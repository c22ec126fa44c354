#pragma once
// What the win panel does as the level opens it on a win (Level::ShowWinPanel
// calls Celebrate, telling it what the win credited): it rises in over a fading
// overlay, confetti bursts over it, the level's title (when the pack gives
// one) is drawn in place of the answer, and on the win that credited coins a
// line "+10 سکه" flies into the coin balance, which counts up to the new
// figure as it lands. On the last level a line says so and thanks the
// player, and the next button reads as the way to the level list (where it
// leads). The next button takes the keyboard's focus, so Enter goes on.
// Drawing only, apart from those texts and the focus: the panel's labels keep what
// the level wrote on them, and the wallet was credited before any of this.
//
// With reduce motion on: fades in place, no confetti, no flight.

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace vajeh {

class CoinManager;
class Level;

// What the level tells its win panel as it opens it.
struct WinNews {
  // The first-win coins this win credited; 0 on a replay or without a wallet.
  int coinsCredited = 0;
  // The wallet that took them: its balance label counts up as they land.
  engine::Ref<CoinManager> wallet;
};

class WinCelebration : public engine::Cloneable<WinCelebration, engine::Behaviour> {
 public:
  // Authored; each may be absent.
  engine::Ref<Level> level;
  engine::Ref<engine::Object> overlay;     // fades in instead of rising
  engine::Ref<engine::Object> confetti;    // carries a Confetti
  engine::Ref<engine::Label> coinLine;     // hidden unless coins were credited
  engine::Ref<engine::Label> lastLevel;    // hidden unless this is the last level
  engine::Ref<engine::Label> nextCaption;  // the next button's caption
  engine::Ref<engine::Button> nextButton;  // takes the keyboard's focus
  engine::Ref<engine::Object> levelsButton;
  std::string title;  // the pack's title, drawn in place of the answer

  static constexpr const char* kLastLevelLine =
      "این آخرین مرحله بود. از همراهی‌تان سپاسگزاریم!";
  static constexpr const char* kToLevelsCaption = "بازگشت به فهرست مرحله‌ها";

  // Called by the level once the panel is shown and its labels written.
  void Celebrate(const WinNews& news);
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  engine::Routine CoinFlight(WinNews news);
  void StopCounting();
  engine::Ref<engine::Label> countedBalance_;
};

}  // namespace vajeh
