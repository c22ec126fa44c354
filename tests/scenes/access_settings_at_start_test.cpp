// A level opened with every accessibility setting stored applies them from
// its first frame: the text size and palette in what is drawn, the clue read
// aloud, and the hint button's attention drawn as a fade, on its usual beat.
#include <gtest/gtest.h>

#include "core/access_settings.h"
#include "core/art.h"
#include "core/palette.h"
#include "engine/appearance.h"
#include "engine/ui.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "support/game_fixture.h"

namespace {

class SettingsAtStartTest : public GameTest {};

TEST_F(SettingsAtStartTest, ALevelOpensWithEveryStoredSetting) {
  vajeh::SetTextSize(game.prefs(), vajeh::TextSize::Largest);
  vajeh::SetHighContrast(game.prefs(), true);
  vajeh::SetReadClueAloud(game.prefs(), true);
  vajeh::SetReduceMotion(game.prefs(), true);
  game.world().LoadSceneNow("1");
  game.Step();

  const auto view = vajeh::render::CanvasView::Fit(game.world().canvasSize(), 540, 960);
  const vajeh::render::DrawList list = vajeh::render::CollectDrawList(game.world(), view);
  EXPECT_TRUE(list.look.highContrast);
  const engine::Label& clue = *Named("Clue").GetComponent<engine::Label>();
  bool drewClue = false;
  for (const auto& item : list.items) {
    if (item.label != &clue) continue;
    drewClue = true;
    EXPECT_FLOAT_EQ(item.fontSize, clue.fontSize * 1.4f);
    EXPECT_EQ(item.color, engine::Color::Rgb255(0, 0, 0)) << "black in high contrast";
  }
  EXPECT_TRUE(drewClue);

  EXPECT_EQ(game.audioOutput().voices.size(), 1u) << "the clue is read as the level opens";

  engine::Object& hintButton = Named("HintButton");
  float lowest = 1, mostTurned = 0;
  for (float t = 0; t < 31.5f; t += vajeh::SteppedGame::kFrame) {
    game.Step();
    if (auto* look = hintButton.GetComponent<engine::Appearance>())
      lowest = std::min(lowest, look->opacity);
    mostTurned = std::max(mostTurned, std::abs(hintButton.rect.rotationZ));
  }
  EXPECT_LT(lowest, 0.7f) << "the attention animation still plays, at 30 s";
  EXPECT_EQ(mostTurned, 0) << "without turning";
}

}  // namespace
