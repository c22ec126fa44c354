// Every label the player sees, on every scene at every text size, keeps a
// margin inside its box: its text, as the game's fonts draw it, is never
// wider or (when it wraps) taller than the box, and once enlarged for the
// player no wider than the box less LabelMarginPx at each side and no
// taller than it less two pixels at each edge (a letter does not fill its
// tile edge to edge, a wrapped caption does not touch its button's rim).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "app/label_fonts.h"
#include "core/access_settings.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"
#include "render/label_painter.h"
#include "support/game_fixture.h"

namespace vajeh::render {
namespace {

struct Ink {
  int width = 0, height = 0;
};

Ink InkOf(const PixelImage& image) {
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y).a > 40) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return {right - left + 1, bottom - top + 1};
}

class LabelMarginTest : public GameTest {};

TEST_F(LabelMarginTest, EveryLabelOfEverySceneKeepsAMarginAtEveryTextSize) {
  engine::Log fontLog;
  auto labels = MakeLabelPainter(VAJEH_SOURCE_DIR, fontLog);
  if (!fontLog.Lines().empty()) GTEST_SKIP() << fontLog.Lines().front().text;
  for (TextSize size : {TextSize::Normal, TextSize::Large, TextSize::Largest}) {
    SetTextSize(game.prefs(), size);
    std::set<std::tuple<std::string, float, float, float>> seen;
    for (const std::string& scene : game.world().sceneNames()) {
      game.world().LoadSceneNow(scene);
      game.RunFor(0.3f);
      const CanvasView view = CanvasView::Fit(game.world().canvasSize(), 540, 960);
      for (const DrawItem& item : CollectDrawList(game.world(), view).items) {
        if (!item.label || item.text.empty()) continue;
        if (!seen.emplace(item.text, item.fontSize, item.width, item.height).second) continue;
        const LabelLook look = LookOf(*item.label, item.text, item.fontSize, item.color, view.scale,
                                      item.width, item.height);
        const Ink ink = InkOf(labels->Paint(look).image);
        const bool enlarged = item.fontSize > item.label->fontSize + 0.01f;
        const float margin = enlarged ? LabelMarginPx(item.width, item.height) : 0;
        EXPECT_LE(ink.width, item.width - 2 * margin + 1)
            << "size " << static_cast<int>(size) << ", scene " << scene << ": \"" << item.text
            << "\" in " << item.width << "x" << item.height;
        if (item.label->wrap || enlarged) {
          // Lines carry their own leading: upright, two pixels each side do.
          EXPECT_LE(ink.height, item.height - 2 * (enlarged ? 2.0f : 0.0f) + 1)
              << "size " << static_cast<int>(size) << ", scene " << scene << ": \"" << item.text
              << "\" in " << item.width << "x" << item.height;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vajeh::render
