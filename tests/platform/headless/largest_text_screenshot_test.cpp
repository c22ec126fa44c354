// The level screen, the hint panel, the letter picker and the win panel at
// the largest text size, drawn at 540x960: every label's text stays inside
// its own box (nothing cut off, nothing over its neighbours), and it is
// larger than at the normal size.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/label_fonts.h"
#include "app/stepped_game.h"
#include "core/access_settings.h"
#include "engine/ui.h"
#include "platform/headless/headless_frontend.h"
#include "render/render_test_support.h"
#include "render/screen_look.h"
#include "support/game_fixture.h"

namespace {

using render_probe::Ink;
using vajeh::render::CanvasView;
using vajeh::render::PixelImage;
using vajeh::render::Rgba;

Rgba InkOf(const engine::Label& label) {
  auto channel = [](float v) { return static_cast<uint8_t>(v * 255 + 0.5f); };
  return {channel(label.color.r), channel(label.color.g), channel(label.color.b), 255};
}

class LargestTextTest : public GameTest {
 protected:
  LargestTextTest() {
    labels = vajeh::MakeLabelPainter(VAJEH_SOURCE_DIR, game.log());
    game.world().LoadSceneNow("3");
    game.RunFor(0.3f);
  }
  PixelImage Render() {
    view = CanvasView::Fit(game.world().canvasSize(), 540, 960);
    return vajeh::DrawWorldImage(game.world(), 540, 960,
                                 {VAJEH_SOURCE_DIR "/content", labels.get()});
  }
  std::vector<engine::Label*> ShownLabels(engine::Object& under) {
    std::vector<engine::Label*> found;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
      if (!o.activeSelf()) return;
      if (auto* label = o.GetComponent<engine::Label>(); label && !label->text.empty())
        found.push_back(label);
      for (int i = 0; i < o.childCount(); ++i) walk(o.child(i));
    };
    walk(under);
    return found;
  }
  // Each shown label of `under` has ink inside its box at the largest size,
  // and no more of its colour in a band of four pixels around the box than
  // the normal size has there (a white caption's band may hold a white card).
  void ExpectTextInsideBoxes(engine::Object& under, const std::string& what) {
    vajeh::SetTextSize(game.prefs(), vajeh::TextSize::Normal);
    PixelImage normal = Render();
    vajeh::SetTextSize(game.prefs(), vajeh::TextSize::Largest);
    PixelImage largest = Render();
    auto band = [&](const PixelImage& image, const engine::Object& box, Rgba ink) {
      return Ink(image, view, box, ink, 5) - Ink(image, view, box, ink, 1);
    };
    int checked = 0;
    for (engine::Label* label : ShownLabels(under)) {
      const engine::Object& box = label->object();
      const Rgba ink = InkOf(*label);
      EXPECT_GT(Ink(largest, view, box, ink), 0) << what << ": " << box.name;
      EXPECT_LE(band(largest, box, ink), band(normal, box, ink) + 2)
          << what << ": " << box.name << " \"" << label->text << "\" spills out of its box";
      ++checked;
    }
    EXPECT_GT(checked, 0) << what;
  }
  engine::Object& Shown(const std::string& name) {
    engine::Object& found = Named(name);
    EXPECT_TRUE(found.activeInHierarchy()) << name;
    return found;
  }

  std::unique_ptr<vajeh::render::LabelPainter> labels;
  CanvasView view;
};

TEST_F(LargestTextTest, LettersAreLargerThanAtTheNormalSize) {
  engine::Object& tile = Named("LetterButton");
  const Rgba ink = InkOf(*tile.child(0).GetComponent<engine::Label>());
  const int normal = Ink(Render(), view, tile, ink);
  vajeh::SetTextSize(game.prefs(), vajeh::TextSize::Largest);
  const int largest = Ink(Render(), view, tile, ink);
  EXPECT_GT(largest, normal * 1.5) << normal << " -> " << largest;  // 1.4 squared is 1.96
}

TEST_F(LargestTextTest, EveryScreenOfALevelHoldsItsTextAtTheLargestSize) {
  ExpectTextInsideBoxes(game.world().sceneRoot(), "level screen");

  game.Tap(Named("HintButton"));
  game.RunFor(0.5f);
  ExpectTextInsideBoxes(Shown("HintPanel"), "hint panel");

  game.Tap(Named("RevealItem"));
  game.RunFor(0.5f);
  ExpectTextInsideBoxes(Shown("LetterSelectPanel"), "letter picker");
  game.world().QueueKey(engine::Key::Escape);
  game.RunFor(0.2f);

  for (const char* letter : {"س", "ی", "ب"}) {
    game.world().QueueText(letter);
    game.RunFor(0.1f);
  }
  game.RunFor(0.6f);  // the panel has risen; the coin line has not flown off yet
  ExpectTextInsideBoxes(Shown("WinPanel"), "win panel");
}

// A one-line label grows with the text size too: a three-digit level number
// pushed "مرحله ۱۲۰" under the back button and into the coin balance.
TEST_F(LargestTextTest, AThreeDigitLevelHeaderStaysInItsBox) {
  game.world().LoadSceneNow("120");
  game.RunFor(0.3f);
  ExpectTextInsideBoxes(Named("LevelHeader"), "level 120's header");
}

// Level 1 opens with the start card under the clue; it covered the clue's
// second line, at the largest text size and at the normal one too. (Its own
// text is the clue's colour, so the clue's ink is looked for, with the card
// closed, where the card was.)
TEST_F(LargestTextTest, TheStartCardLeavesTheWholeClueInSight) {
  for (vajeh::TextSize size : {vajeh::TextSize::Normal, vajeh::TextSize::Largest}) {
    SCOPED_TRACE(size == vajeh::TextSize::Normal ? "normal text" : "largest text");
    game.world().LoadSceneNow("1");
    game.RunFor(0.3f);
    vajeh::SetTextSize(game.prefs(), size);
    game.RunFor(0.1f);
    engine::Object& card = Named("StartHint");
    ASSERT_TRUE(card.activeSelf());
    Render();
    const auto corners = card.WorldCorners();
    const engine::Vec2 cardFrom = view.ToPixels(corners[1]), cardTo = view.ToPixels(corners[3]);
    game.Tap(card.child(1));  // its close cross
    game.RunFor(0.3f);
    ASSERT_FALSE(card.activeSelf());
    engine::Object& clue = Named("Clue");
    const Rgba ink = InkOf(*clue.GetComponent<engine::Label>());
    const PixelImage shown = Render();
    const auto clueCorners = clue.WorldCorners();
    const engine::Vec2 clueFrom = view.ToPixels(clueCorners[1]),
                       clueTo = view.ToPixels(clueCorners[3]);
    int hidden = 0;
    for (int y = static_cast<int>(std::max(cardFrom.y, clueFrom.y));
         y < static_cast<int>(std::min(cardTo.y, clueTo.y)); ++y)
      for (int x = static_cast<int>(std::max(cardFrom.x, clueFrom.x));
           x < static_cast<int>(std::min(cardTo.x, clueTo.x)); ++x)
        hidden += render_probe::Near(shown.At(x, y), ink, 40);
    EXPECT_EQ(hidden, 0) << "the clue's ink pixels under the start card";
    EXPECT_GT(Ink(shown, view, clue, ink), 0);
  }
}

// Caption-coloured pixels in the outer `edge` pixels of the button's left and
// right sides: a caption there touches the button's rim.
int InkAtSides(const PixelImage& image, const CanvasView& view, const engine::Object& button,
               Rgba ink, int edge) {
  auto c = button.WorldCorners();
  engine::Vec2 a = view.ToPixels(c[1]), b = view.ToPixels(c[3]);
  int count = 0;
  for (int y = std::max(0, int(a.y)); y < std::min(image.height, int(b.y)); ++y)
    for (int x = std::max(0, int(a.x)); x < std::min(image.width, int(b.x)); ++x)
      if (x < int(a.x) + edge || x >= int(b.x) - edge)
        count += render_probe::Near(image.At(x, y), ink, 40);
  return count;
}

// The settings' long captions ("پرکنتراست: خاموش") shrank back only
// to the button's full width and touched its rim on both sides.
TEST_F(LargestTextTest, CaptionsOfTheSettingsKeepClearOfTheirButtonsRims) {
  game.prefs().SetInt("ChannelPanelShown", 1);
  game.world().LoadSceneNow("Menu");
  game.RunFor(0.3f);
  game.Tap(Named("SettingsButton"));
  game.RunFor(0.5f);
  const PixelImage normal = Render();  // the rounded corners show the card behind
  vajeh::SetTextSize(game.prefs(), vajeh::TextSize::Largest);
  const PixelImage largest = Render();
  int checked = 0;
  for (engine::Label* label : ShownLabels(Shown("SettingsPanel"))) {
    engine::Object& caption = label->object();
    if (!caption.parent() || !caption.parent()->GetComponent<engine::Button>()) continue;
    const engine::Object& button = *caption.parent();
    EXPECT_LE(InkAtSides(largest, view, button, InkOf(*label), 8),
              InkAtSides(normal, view, button, InkOf(*label), 8))
        << caption.parent()->name << " \"" << label->text << "\" touches the button's rim";
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

}  // namespace
