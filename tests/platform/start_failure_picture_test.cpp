// The dialog that says why the game could not start, painted with the
// game's fonts: its text ends above its button, whose caption is drawn on it,
// however many lines the reason takes.
#include "platform/start_failure_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "app/label_fonts.h"
#include "core/palette.h"
#include "engine/log.h"

namespace {

using vajeh::Rgba;

bool Near(Rgba a, Rgba b) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b) < 60;
}

// The lowest row holding ink of the texts' colours, outside the button.
int LowestTextRow(const vajeh::StartFailurePicture& picture) {
  int lowest = -1;
  for (int y = 0; y < picture.image.height; ++y)
    for (int x = 0; x < picture.image.width; ++x) {
      if (picture.OnButton(x, y)) continue;
      const Rgba p = picture.image.At(x, y);
      if (Near(p, vajeh::palette::kText) || Near(p, vajeh::palette::kTextMuted)) lowest = y;
    }
  return lowest;
}

int CaptionPixels(const vajeh::StartFailurePicture& picture) {
  int count = 0;
  for (int y = picture.buttonY; y < picture.buttonY + picture.buttonHeight; ++y)
    for (int x = picture.buttonX; x < picture.buttonX + picture.buttonWidth; ++x)
      if (Near(picture.image.At(x, y), vajeh::palette::kOnAccent)) ++count;
  return count;
}

TEST(StartFailurePicture, TheTextEndsAboveTheButtonWhateverTheReasonsLength) {
  engine::Log log;
  auto labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, log);
  if (!log.Lines().empty()) GTEST_SKIP() << "no fonts: " << log.Lines().front().text;
  const std::string shortReason = "data folder /tmp/x is in use by another game";
  const std::string longReason =
      std::string("واژه همین حالا در پنجره‌ی دیگری باز است.") +
      "\n" + shortReason + " " + shortReason + " " + shortReason;
  int lastHeight = 0;
  for (const std::string& reason : {shortReason, longReason}) {
    const vajeh::StartFailurePicture picture = vajeh::PaintStartFailure(reason, *labels);
    const int lowest = LowestTextRow(picture);
    EXPECT_GT(lowest, 0) << reason;
    EXPECT_LT(lowest, picture.buttonY) << reason;
    EXPECT_LE(picture.buttonY + picture.buttonHeight, picture.image.height) << reason;
    EXPECT_GT(CaptionPixels(picture), 30) << reason;
    EXPECT_GT(picture.image.height, lastHeight) << reason;
    lastHeight = picture.image.height;
  }
}

}  // namespace
