// An alert as the browser draws it, with no emoji font: the ❌ of its message
// comes from the game's own pictures, in its own red, at the start of the
// right-to-left line (its right end), at the normal and the largest text size.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/label_fonts.h"
#include "core/access_settings.h"
#include "core/services/alerts.h"
#include "platform/headless/headless_frontend.h"
#include "render/render_test_support.h"
#include "support/game_fixture.h"

namespace {

using render_probe::Near;
using vajeh::render::CanvasView;
using vajeh::render::PixelImage;
using vajeh::render::Rgba;

// The red of Noto's cross mark, and the alert's text.
constexpr Rgba kCrossRed{244, 67, 54, 255};

struct InkBox {
  int count = 0, minX = 1 << 30, maxX = -1;
  void Add(int x) { ++count, minX = std::min(minX, x), maxX = std::max(maxX, x); }
};

class EmojiAlertTest : public GameTest {
 protected:
  EmojiAlertTest() {
    vajeh::text::FontPaths fonts = vajeh::text::FontPaths::Default(VAJEH_SOURCE_DIR);
    fonts.emoji.clear();
    labels = vajeh::MakeLabelPainter(fonts, VAJEH_SOURCE_DIR "/content/emoji", game.log());
    game.RunFor(0.3f);
  }
  std::unique_ptr<vajeh::render::LabelPainter> labels;
};

TEST_F(EmojiAlertTest, CrossOfTheMessageIsItsPictureAtTheStartOfTheLine) {
  vajeh::ShowNativeAlert(game.world(), "", "❌ تبلیغ رو تا آخر مشاهده نکردید!");
  game.RunFor(0.5f);
  int normalCount = 0;
  for (auto size : {vajeh::TextSize::Normal, vajeh::TextSize::Largest}) {
    SCOPED_TRACE(static_cast<int>(size));
    vajeh::SetTextSize(game.prefs(), size);
    game.RunFor(0.1f);
    const CanvasView view = CanvasView::Fit(game.world().canvasSize(), 540, 960);
    const PixelImage image =
        vajeh::DrawWorldImage(game.world(), 540, 960, {VAJEH_SOURCE_DIR "/content", labels.get()});
    const engine::Object& message = Named("Message");
    const auto corners = message.WorldCorners();
    const engine::Vec2 a = view.ToPixels(corners[1]), b = view.ToPixels(corners[3]);
    InkBox red, text;
    // The cross reaches a little above and below the line's box.
    for (int y = std::max(0, int(a.y) - 12); y < std::min(image.height, int(b.y) + 12); ++y)
      for (int x = std::max(0, int(a.x)); x < std::min(image.width, int(b.x)); ++x) {
        const Rgba p = image.At(x, y);
        if (Near(p, kCrossRed, 24)) red.Add(x);
        if (p.r + p.g + p.b < 3 * 110) text.Add(x);
      }
    ASSERT_GT(red.count, 40) << "no red cross in the message";
    ASSERT_GT(text.count, 40) << "no text in the message";
    // Right to left: the cross ends the line on the right, the words follow on its left.
    EXPECT_GE(red.maxX, text.maxX - 2);
    EXPECT_GT(red.minX, (text.minX + text.maxX) / 2);
    if (size == vajeh::TextSize::Normal)
      normalCount = red.count;
    else
      // The message fits its one-line box, so it grows less than 1.4 times.
      EXPECT_GT(red.count, normalCount * 6 / 5) << "the picture grows with the text";
  }
}

}  // namespace
