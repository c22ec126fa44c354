/*
 * Makes one settings button step through a stored preference. The current value is not kept here:
 * Caption and Next each read it from the preference store through the core access settings. Next
 * therefore writes first and only then calls UpdateCaption, which reads the new value back. Start
 * looks up the sound player and sets the first caption; either may be absent, and stepping still
 * works.
 */
#include "screens/access_setting.h"

#include "core/access_settings.h"
#include "core/services/sound_player.h"
#include "engine/world.h"

namespace vajeh {

namespace {

std::string OnOff(const char* name, bool on) {
  return std::string(name) + (on ? ": روشن" : ": خاموش");
}

}  // namespace

void AccessSetting::Start() {
  soundPlayer_ = FindSoundPlayer(world());
  UpdateCaption();
}

std::string AccessSetting::Caption() const {
  const engine::PreferenceStore& prefs = world().prefs();
  switch (choice) {
    case Choice::ReadClueAloud:
      return OnOff("خواندن با صدا", ReadClueAloud(prefs));
    case Choice::TextSize:
      switch (TextSizeSetting(prefs)) {
        case TextSize::Large:
          return "اندازه‌ی متن: بزرگ";
        case TextSize::Largest:
          return "اندازه‌ی متن: بزرگ‌تر";
        default:
          return "اندازه‌ی متن: معمولی";
      }
    case Choice::HighContrast:
      return OnOff("پرکنتراست", HighContrast(prefs));
    case Choice::ColourScheme:
      switch (ColourSchemeSetting(prefs)) {
        case ColourScheme::Light:
          return "رنگ‌ها: روشن";
        case ColourScheme::Dark:
          return "رنگ‌ها: تیره";
        default:
          return "رنگ‌ها: مانند دستگاه";
      }
    case Choice::ReduceMotion:
      return OnOff("حرکت آرام", ReduceMotion(prefs));
  }
  // Reached only if choice holds a value outside the enum, as each listed choice returns above;
  // the caption is then empty.
  return {};
}

void AccessSetting::Next() {
  if (soundPlayer_) soundPlayer_->PlayButtonClick();
  engine::PreferenceStore& prefs = world().prefs();
  switch (choice) {
    case Choice::ReadClueAloud:
      SetReadClueAloud(prefs, !ReadClueAloud(prefs));
      break;
    case Choice::TextSize:
      // Adds one and wraps: value 1 becomes 2, then (2 + 1) % 3 = 0. The 3 must equal the number
      // of sizes, numbered from 0 without gaps, or the cycle misses some.
      SetTextSize(prefs, static_cast<TextSize>((static_cast<int>(TextSizeSetting(prefs)) + 1) % 3));
      break;
    case Choice::HighContrast:
      SetHighContrast(prefs, !HighContrast(prefs));
      break;
    case Choice::ColourScheme:
      SetColourScheme(
          prefs, static_cast<ColourScheme>((static_cast<int>(ColourSchemeSetting(prefs)) + 1) % 3));
      break;
    case Choice::ReduceMotion:
      SetReduceMotion(prefs, !ReduceMotion(prefs));
      break;
  }
  UpdateCaption();
}

void AccessSetting::UpdateCaption() {
  if (caption) caption->text = Caption();
}

void AccessSetting::RemapReferences(const engine::InstantiateMap& map) { map.Remap(caption); }

}  // namespace vajeh
