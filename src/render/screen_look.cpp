/*
 * Turns the stored preferences into a ScreenLook and recolours authored colours to suit it.
 * ScreenLookOf gathers the settings; ShownColor takes the palette they select and swaps a matching
 * standard colour for its counterpart. Nothing is cached between calls.
 */
#include "render/screen_look.h"

#include <cmath>

#include "core/access_settings.h"
#include "core/services/device_look.h"
#include "engine/world.h"

namespace vajeh::render {
namespace {

// The tolerance is half an 8-bit step, about 0.002, so rounding noise passes while neighbouring
// byte values, about 0.004 apart, stay distinct. Alpha is ignored, so a faded tint still matches.
bool SameColour(const engine::Color& a, const engine::Color& b) {
  auto near = [](float x, float y) { return std::fabs(x - y) < 0.5f / 255; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

}  // namespace

ScreenLook ScreenLookOf(const engine::World& world) {
  ScreenLook look;
  if (const engine::PreferenceStore* prefs = world.prefsIfAny()) {
    look.textScale = TextScale(TextSizeSetting(*prefs));
    look.highContrast = HighContrast(*prefs);
    // Without this service the device counts as not preferring dark.
    const DeviceLook* device = world.Service<DeviceLook>();
    look.dark = DarkColours(*prefs, device && device->prefersDark);
  }
  return look;
}

engine::Color ShownColor(const engine::Color& authored, const ScreenLook& look) {
  const ArtPalette& shownPalette = look.palette();
  if (&shownPalette == &palette::kStandardPalette) return authored;
  // The colours the scenes give labels and tints; each becomes the high-contrast
  // palette's colour of the same name.
  static constexpr Rgba ArtPalette::*kAuthored[] = {
      &ArtPalette::text,       &ArtPalette::textMuted,    &ArtPalette::onAccent,
      &ArtPalette::accent,     &ArtPalette::accentLight,  &ArtPalette::hint,
      &ArtPalette::hintText,   &ArtPalette::revealed,     &ArtPalette::lockedTile,
      &ArtPalette::danger,     &ArtPalette::background,   &ArtPalette::panel,
      &ArtPalette::answerSlot, &ArtPalette::placedLetter,
  };
  for (Rgba ArtPalette::*colour : kAuthored) {
    // The first match wins, so list order decides between names sharing a standard colour.
    if (!SameColour(authored, ColorOf(palette::kStandardPalette.*colour))) continue;
    engine::Color shown = ColorOf(shownPalette.*colour);
    shown.a = authored.a;
    return shown;
  }
  return authored;
}

}  // namespace vajeh::render
