// Every dialog of the game dims the screen alike: the coin panel, the
// channel panel, settings, the hint panel, the letter picker and an alert
// leave the same colour on the background around their cards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/stepped_game.h"
#include "coins/buy_coin.h"
#include "core/palette.h"
#include "core/services/alerts.h"
#include "hints/hint.h"
#include "platform/headless/headless_frontend.h"
#include "puzzle/level.h"
#include "screens/channel_panel.h"
#include "screens/menu.h"
#include "support/temp_dir.h"

namespace {

struct Opened {
  const char* name;
  const char* scene;
  std::function<void(engine::World&)> open;
};

// The menu shows the channel panel on the first launch.
void CloseChannelPanel(engine::World& world) {
  world.FindComponent<vajeh::ChannelPanel>(true)->ClosePanel();
}

// The colour at the left edge halfway down, where no scene draws anything
// but its background.
vajeh::render::Rgba EdgeColour(vajeh::SteppedGame& game) {
  auto image = vajeh::DrawWorldImage(game.world(), 108, 192, {VAJEH_SOURCE_DIR "/content", {}});
  const uint8_t* p = &image.pixels[(96 * 108 + 1) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void ShowAlert(engine::World& world) {
  world.Service<vajeh::AlertService>()->ShowNativeAlert("", "پیام");
}

// Within a scene every panel must leave the same colour; a panel dimmed twice
// as strongly, or half as strongly, stands out.
TEST(PanelOverlayTest, EveryPanelDimsTheScreenAlike) {
  const Opened panels[] = {
      {"menu coin panel", "Menu",
       [](engine::World& w) {
         CloseChannelPanel(w);
         w.FindComponent<vajeh::Menu>(true)->ShowBuyCoin();
       }},
      {"settings", "Menu",
       [](engine::World& w) {
         CloseChannelPanel(w);
         w.FindComponent<vajeh::Menu>(true)->ShowSettings();
       }},
      {"channel panel", "Menu", [](engine::World&) {}},  // shows itself on the first launch
      {"menu alert", "Menu",
       [](engine::World& w) {
         CloseChannelPanel(w);
         ShowAlert(w);
       }},
      {"hint panel", "2",
       [](engine::World& w) { w.FindComponent<vajeh::Level>(true)->ShowHintPanel(); }},
      {"letter picker", "2",
       [](engine::World& w) { w.FindComponent<vajeh::Hint>(true)->ShowLetterSelect(); }},
      {"level coin panel", "2",
       [](engine::World& w) { w.FindComponent<vajeh::BuyCoin>(true)->object().SetActive(true); }},
      {"level alert", "2", ShowAlert},
  };
  std::map<std::string, vajeh::render::Rgba> dimmed;  // by scene
  for (const Opened& panel : panels) {
    SCOPED_TRACE(panel.name);
    TempDir dir;
    vajeh::SteppedGame game(
        vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 1, std::nullopt});
    game.world().LoadSceneNow(panel.scene);
    game.RunFor(0.5f);
    panel.open(game.world());
    game.RunFor(0.5f);
    vajeh::render::Rgba edge = EdgeColour(game);
    EXPECT_NE(edge, vajeh::palette::kBackground);
    auto [first, added] = dimmed.emplace(panel.scene, edge);
    EXPECT_EQ(edge, first->second) << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
  }
}

}  // namespace
