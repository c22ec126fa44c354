/*
 * Follows digits from the stored text to the screen. The conversion is tested alone on strings,
 * then through a draw list, where the label keeps its own text and a preference can turn the
 * conversion off, and last through text layout, where a number has to keep its order inside a
 * right-to-left line.
 */
#include "render/shown_digits.h"

#include <gtest/gtest.h>

#include <string>

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "render/draw_list.h"
#include "support/service_world.h"
#include "support/temp_dir.h"
#include "text/text_layout.h"
#include "text/text_test_fonts.h"

namespace vajeh::render {
namespace {

// Returns the text of the object's first label item, or null if it has none. The pointer leads
// into the list, so the list must outlive it.
const std::string* DrawnText(const DrawList& list, const engine::Object& object) {
  for (const DrawItem& item : list.items)
    if (item.object == &object && item.label) return &item.text;
  return nullptr;
}

TEST(ShownDigits, EveryAsciiDigitBecomesItsPersianDigitAndNothingElseChanges) {
  EXPECT_EQ(WithPersianDigits("0123456789"), "۰۱۲۳۴۵۶۷۸۹");
  // Only the ASCII 5 and 9 change; digits that are already Persian, the Arabic three and the
  // letter x stay.
  EXPECT_EQ(WithPersianDigits("۰۰:59 ـ x٣"), "۰۰:۵۹ ـ x٣");
  EXPECT_EQ(WithPersianDigits(""), "");
}

TEST(ShownDigits, ALabelIsDrawnInPersianDigitsWhileItsTextStaysAsWritten) {
  TempDir dir;
  vajeh::testing::ServiceWorld services(dir.path());
  engine::World& world = services.world;
  engine::Object& balance = world.Create("Balance");
  balance.rect.sizeDelta = {200, 100};
  auto& label = balance.AddComponent<engine::Label>();
  label.text = "510";
  engine::Object& address = world.Create("Address");
  address.rect.sizeDelta = {200, 100};
  auto& latin = address.AddComponent<engine::Label>();
  latin.text = "t.me/vajeh2";
  latin.rightToLeft = false;  // a Latin line keeps its Latin digits
  CanvasView view = CanvasView::Fit(world.canvasSize(), 540, 960);

  DrawList persian = CollectDrawList(world, view);
  ASSERT_NE(DrawnText(persian, balance), nullptr);
  EXPECT_EQ(*DrawnText(persian, balance), "۵۱۰");
  EXPECT_EQ(label.text, "510");
  EXPECT_EQ(*DrawnText(persian, address), "t.me/vajeh2");

  services.prefs.SetInt(std::string(kLatinDigits), 1);
  // Collected again without stepping a frame, so the preference alone must change the text and the
  // signature.
  DrawList chosenLatin = CollectDrawList(world, view);
  EXPECT_EQ(*DrawnText(chosenLatin, balance), "510");
  EXPECT_NE(chosenLatin.signature, persian.signature) << "the switch must redraw the screen";
}

using PersianDigitsLayoutTest = text::testing::TextFontsTest;
using text::PositionedGlyph;
using text::TextLayout;
using text::TextStyle;

TEST_F(PersianDigitsLayoutTest, ANumberInsidePersianReadsInItsOrder) {
  const std::string text = WithPersianDigits("برای حذف حروف 80 سکه لازمه!");
  ASSERT_EQ(text, "برای حذف حروف ۸۰ سکه لازمه!");
  TextStyle style;
  style.sizePx = 32;
  style.rightToLeft = true;
  const TextLayout layout = text::LayoutText(Fonts(), text, style);
  const PositionedGlyph *eight = nullptr, *zero = nullptr;
  for (const PositionedGlyph& glyph : layout.glyphs) {
    // A cluster is matched with the byte offset of a digit in the text. Each of the two digits
    // occurs once, so each offset names one place.
    if (glyph.cluster == text.find("۸")) eight = &glyph;
    if (glyph.cluster == text.find("۰")) zero = &glyph;
  }
  ASSERT_NE(eight, nullptr);
  ASSERT_NE(zero, nullptr);
  // Digits run from left to right even in a right-to-left line, so the eight must have the smaller
  // x.
  EXPECT_LT(eight->x, zero->x) << "۸۰ drawn as ۰۸";
}

}  // namespace
}  // namespace vajeh::render
