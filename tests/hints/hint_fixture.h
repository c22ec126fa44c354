#pragma once
// A level scene with the hint part, over real services (preference file, coin
// file, modal alerts), for the hint tests. The pool is written to the level's
// "Letters_" key before the scene starts, so every test knows its letters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coins/coin_manager.h"
#include "coins/coin_panel_view.h"
#include "coins/coin_wallet_view.h"
#include "core/level_pack.h"
#include "core/pref_keys.h"
#include "core/services/modal_alerts.h"
#include "core/text.h"
#include "engine/world.h"
#include "hints/hint.h"
#include "hints/hint_button.h"
#include "hints/hint_screen.h"
#include "hints/letter_select.h"
#include "puzzle/board.h"
#include "puzzle/letter_fill.h"
#include "puzzle/level.h"
#include "scenes/hint_scene.h"
#include "scenes/level_scene.h"
#include "support/service_world.h"

namespace vajeh::testing {

class HintSceneTest : public ServiceWorldTest {
 protected:
  HintSceneTest() { ProvideAlerts(); }
  ~HintSceneTest() override { alerts_.reset(); }

  // Loads level scene `scene` with `answer` and the letters of `pool`, one
  // button per letter. The pool is stored only when none is stored yet, as a
  // second visit would find it. Runs the start frame.
  // Without `withWallet` the scene has no coin wallet.
  void LoadLevel(const std::string& scene, const std::string& answer, const std::string& pool,
                 bool withWallet = true) {
    std::string key = LettersKey(scene);
    if (!world().prefs().HasKey(key)) world().prefs().SetString(key, pool);
    LevelData data{"clue", answer, "reason", static_cast<int>(SplitLetters(pool).size()),
                   0,      {},     {},       {}};
    world().RegisterScene(scene, [data, withWallet](engine::World& w) {
      LevelScene level = BuildLevelScene(w, data);
      engine::Object& coinPanel = CreateCoinPanel(w, &level.screen);
      AddHintsToLevelScene(w, level, &coinPanel);
      if (withWallet) CreateCoinWallet(w);
    });
    world().LoadSceneNow(scene);
    Frame();
  }
  // A second launch of the app over the same files.
  void Relaunch() {
    alerts_.reset();
    Restart();
    ProvideAlerts();
  }

  Level& level() { return *world().FindComponent<Level>(true); }
  Hint& hint() { return *world().FindComponent<Hint>(true); }
  LetterSelect& picker() { return *world().FindComponent<LetterSelect>(true); }
  ModalAlerts& alerts() { return *alerts_; }
  int coins() { return CoinManager::Instance()->GetCoins(); }
  std::string Pref(const std::string& suffix) {
    return world().prefs().GetString(HintKey(kHintLevelPrefix, world().activeSceneName(), suffix),
                                     "<none>");
  }
  int PrefInt(const std::string& suffix) {
    return world().prefs().GetInt(HintKey(kHintLevelPrefix, world().activeSceneName(), suffix),
                                  -99);
  }
  bool HasPref(const std::string& suffix) {
    return world().prefs().HasKey(HintKey(kHintLevelPrefix, world().activeSceneName(), suffix));
  }

  // The letters parent's children as the board reads them, by pool position.
  std::vector<engine::Object*> PoolObjects() {
    std::vector<engine::Object*> objects;
    for (const Board::Tile& tile : Board::Read(level()).pool) objects.push_back(tile.object);
    return objects;
  }
  // The letters parent as it will stand: for each pool position "-" for a
  // gap, "_" for a placeholder, "(x)" for a hidden button, else its letter.
  std::vector<std::string> Pool() {
    std::vector<std::string> shown;
    for (engine::Object* child : PoolObjects()) {
      if (child->name == "EmptyLetter") {
        shown.push_back("-");
      } else if (hints::StartsWith(child->name, "LetterEmpty")) {
        shown.push_back("_");
      } else {
        std::string letter = hints::FirstLabelAnyState(*child)->text;
        shown.push_back(child->activeSelf() ? letter : "(" + letter + ")");
      }
    }
    return shown;
  }
  // The answer positions: "" for an empty slot, the letter of a placed
  // letter, upper-cased as "*x" when a hint revealed it (dark green, no record).
  std::vector<std::string> Answer() {
    std::vector<std::string> out;
    hints::AnswerReading reading = hints::ReadAnswer(Board::Read(level()));
    for (size_t i = 0; i < reading.positions.size(); ++i) {
      engine::Object& p = *reading.positions[i];
      if (reading.texts[i].empty()) {
        out.push_back("");
        continue;
      }
      bool revealed = !p.GetComponent<LetterFill>();
      if (revealed) {
        EXPECT_EQ(hints::FirstLabelAnyState(p)->color, (engine::Color{0, 100 / 255.0f, 0, 1}));
      }
      out.push_back((revealed ? "*" : "") + reading.texts[i]);
    }
    return out;
  }
  // The player taps the shown button at pool position p.
  void Place(int p) { Tap(*PoolObjects().at(static_cast<size_t>(p))); }
  // The player taps the first shown button showing `letter`.
  void PlaceLetter(const std::string& letter) {
    for (engine::Object* child : PoolObjects())
      if (child->activeSelf() && child->name == "LetterButton" &&
          hints::FirstLabelAnyState(*child)->text == letter) {
        Tap(*child);
        return;
      }
    ADD_FAILURE() << "no shown button with " << letter;
  }
  // The player opens the hint panel with the hint button, unless it is open,
  // and taps one of its items: "RemoveItem", "RevealItem", "RevealAllItem".
  void TapHintItem(const std::string& item) {
    if (!hint().hintPanel->activeSelf()) Tap(world().FindComponent<HintButton>()->object());
    Tap(*hint().hintPanel->FindChild(item));
  }
  // The picker copy's tappable picture of answer position `index`.
  engine::Button& PickerButton(int index) {
    std::vector<engine::Picture*> pictures;
    picker().spawnedAnswer->GetComponentsInChildren(pictures, true);
    std::vector<engine::Picture*> live;
    for (engine::Picture* p : pictures)
      if (!p->object().removalPending()) live.push_back(p);
    return *live.at(static_cast<size_t>(index))->object().GetComponent<engine::Button>();
  }
  using Alert = std::pair<std::string, std::string>;
  std::vector<Alert> Shown() { return alerts_->Shown(); }

 private:
  void ProvideAlerts() {
    alerts_ = std::make_unique<ModalAlerts>(world());
    world().Provide<AlertService>(alerts_.get());
  }
  std::unique_ptr<ModalAlerts> alerts_;
};

}  // namespace vajeh::testing
