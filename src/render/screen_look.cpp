#include "render/screen_look.h"

#include <cmath>
#include <utility>

#include "core/access_settings.h"
#include "core/art.h"
#include "engine/world.h"

namespace vajeh::render {
namespace {

engine::Color FromRgba(Rgba c) { return engine::Color::Rgb255(c.r, c.g, c.b, c.a / 255.0f); }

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
  }
  return look;
}

engine::Color ShownColor(const engine::Color& authored, const ScreenLook& look) {
  if (!look.highContrast) return authored;
  const ArtPalette& hc = palette::kHighContrastPalette;
  // The colours the scenes give labels and tints, and what each becomes.
  const std::pair<engine::Color, Rgba> counterparts[] = {
      {art::kText, hc.text},
      {art::kTextMuted, hc.textMuted},
      {art::kTextOnAccent, hc.onAccent},
      {art::kAccent, hc.accent},
      {art::kAccentLight, hc.accentLight},
      {art::kHint, hc.hint},
      {art::kHintText, hc.text},
      {art::kRevealed, Rgba::Hex(0x005200)},
      {art::kLockedTile, hc.lockedTile},
      {art::kDanger, hc.danger},
      {art::kBackgroundColor, hc.background},
      {art::kPanelColor, hc.panel},
      {art::kAnswerSlotColor, hc.answerSlot},
      {art::kPlacedLetterColor, hc.placedLetter},
  };
  for (const auto& [standard, shown] : counterparts) {
    if (!SameColour(authored, standard)) continue;
    engine::Color color = FromRgba(shown);
    color.a = authored.a;
    return color;
  }
  return authored;
}

}  // namespace vajeh::render
