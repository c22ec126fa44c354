// Every label of every screen is readable on what lies behind it, in the
// game's palette, the high-contrast one and the dark one.
#include "render/contrast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/access_settings.h"
#include "core/art.h"
#include "core/palette.h"
#include "engine/ui.h"
#include "scenes/scene_parts.h"
#include "support/game_fixture.h"
#include "support/service_world.h"

namespace vajeh::render {
namespace {

// These tests measure how well text stands out from what is drawn behind it: first the ratio
// itself on known pairs, then the backdrop found for labels in a small built screen, then every
// scene of the game under three palettes. The walk joins the steps: a label's backdrop and its
// colour in the current look give a ratio, which is held to a limit set by the font size. PathOf
// names the failing label in the message.
std::string PathOf(const engine::Object& object) {
  std::string path = object.name;
  // The loop stops before the topmost object, so its name is left out: Screen, Panel, Button, Text
  // gives "Panel/Button/Text".
  for (const engine::Object* o = object.parent(); o && o->parent(); o = o->parent())
    path = o->name + "/" + path;
  return path;
}

TEST(ContrastRatioTest, MatchesTheKnownPairs) {
  struct Case {
    Rgba a, b;
    double ratio;
  };
  // Black and white appear in both orders because the ratio must not depend on which colour is the
  // text.
  const Case cases[] = {
      {Rgba::Hex(0x000000), Rgba::Hex(0xFFFFFF), 21.0},
      {Rgba::Hex(0xFFFFFF), Rgba::Hex(0x000000), 21.0},
      {Rgba::Hex(0x777777), Rgba::Hex(0x777777), 1.0},
      {Rgba::Hex(0xFFFFFF), Rgba::Hex(0x1B9AAA), 3.36},  // the teal the buttons once had
      {Rgba::Hex(0xFFFFFF), Rgba::Hex(0x767676), 4.54},
  };
  for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

class BackdropTest : public vajeh::testing::ServiceWorldTest {};

TEST_F(BackdropTest, ALabelInAClosedPanelIsCheckedOnTheButtonUnderItWithTheDimmingBelow) {
  engine::Object& screen = CreateScreen(world(), "Screen");
  engine::Object& panel = world().Create("Panel", &screen);
  Stretch(panel);
  engine::Object& overlay = world().Create("Overlay", &panel);
  Stretch(overlay);
  AddPicture(overlay, art::kOverlay);
  engine::Object& button = world().Create("Button", &panel);
  Place(button, kCenter, kCenter, {0, 0}, {400, 120});
  AddTextButton(world(), button, "بستن");
  engine::Object& onOverlay = world().Create("Note", &panel);
  // The note's centre is 400 above the button's and both are 120 high, so the two never meet and
  // only the overlay lies under the note.
  Place(onOverlay, kCenter, kCenter, {0, 400}, {400, 120});
  AddLabel(onOverlay, "یادداشت", 40, art::kText);
  // Closed before anything is measured: the backdrop has to be found for panels the player has not
  // opened yet.
  panel.SetActive(false);

  const ScreenLook look;
  auto onButton = BackdropOf(world(), button.child(0), look);
  ASSERT_TRUE(onButton);
  EXPECT_EQ(*onButton, palette::kAccent);
  auto dimmed = BackdropOf(world(), onOverlay, look);
  ASSERT_TRUE(dimmed);
  // The dimming is darker than the screen and lighter than itself.
  EXPECT_LT(ContrastRatio(*dimmed, palette::kText),
            ContrastRatio(palette::kBackground, palette::kText));
  EXPECT_GT(ContrastRatio(*dimmed, palette::kText), 1.0);
  // The other palette paints the same button in its own colour.
  ScreenLook contrast;
  contrast.highContrast = true;
  // Nothing in the world has changed since the first check; the look passed in alone decides the
  // colour.
  EXPECT_EQ(*BackdropOf(world(), button.child(0), contrast), palette::kHighContrastPalette.accent);
}

class ContrastWalkTest : public GameTest {};

TEST_F(ContrastWalkTest, EveryLabelOfEverySceneIsReadableInEveryPalette) {
  struct Palette {
    const char* name;
    bool highContrast;
    ColourScheme scheme;
  };
  for (const Palette& p : {Palette{"", false, ColourScheme::Light},
                           Palette{"high contrast, ", true, ColourScheme::Light},
                           Palette{"dark, ", false, ColourScheme::Dark}}) {
    // The settings are stored before the scenes load, so each scene opens with them.
    SetHighContrast(game.prefs(), p.highContrast);
    SetColourScheme(game.prefs(), p.scheme);
    const ScreenLook look = ScreenLookOf(game.world());
    // Addresses are compared, which proves the settings really chose this palette; otherwise the
    // walk could measure the standard one three times.
    ASSERT_EQ(&look.palette(), p.highContrast                   ? &palette::kHighContrastPalette
                               : p.scheme == ColourScheme::Dark ? &palette::kDarkPalette
                                                                : &palette::kStandardPalette);
    for (const std::string& scene : game.world().sceneNames()) {
      game.world().LoadSceneNow(scene);
      game.RunFor(0.3f);
      int checked = 0;
      for (engine::Object* root : game.world().Roots()) {
        std::vector<engine::Label*> labels;
        root->GetComponentsInChildren(labels, true);
        for (engine::Label* label : labels) {
          auto backdrop = BackdropOf(game.world(), label->object(), look);
          if (!backdrop) continue;  // over a level's picture
          engine::Color color = ShownColor(label->color, look);
          color.a = 1;  // as it rests, after any fade
          const double ratio = ContrastRatio(ShownOver(color, *backdrop), *backdrop);
          // Large text may have less contrast: a ratio of 3.36 passes at kLargeTextUnits or above
          // but fails below it, where 4.5 is needed.
          const double needed = label->fontSize >= kLargeTextUnits ? 3.0 : 4.5;
          EXPECT_GE(ratio, needed) << p.name << "scene " << scene << ": " << PathOf(label->object())
                                   << " \"" << label->text << "\"";
          ++checked;
        }
      }
      // A scene whose labels were all skipped would otherwise pass without a single measurement.
      EXPECT_GT(checked, 0) << scene;  // the level buttons show pictures
    }
  }
}

}  // namespace
}  // namespace vajeh::render
