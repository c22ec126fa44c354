/*
 * Reads and writes the accessibility and display choices, kept as integers in the preference
 * store. Readers map the stored number to a bool or an enum and fall back to a default for absent
 * or unknown values; setters write the number and save at once. No value is cached here, so a
 * changed setting shows at the next read.
 */
#include "core/access_settings.h"

#include <string>

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {
namespace {

// Only 1 counts as on: an absent key reads as 0, and a stored 2 is off too.
bool IsOn(const engine::PreferenceStore& prefs, std::string_view key) {
  return prefs.GetInt(std::string(key), 0) == 1;
}

void Store(engine::PreferenceStore& prefs, std::string_view key, int value) {
  prefs.SetInt(std::string(key), value);
  prefs.Save();
}

}  // namespace

bool ReadClueAloud(const engine::PreferenceStore& prefs) { return IsOn(prefs, kReadClueAloud); }
bool HighContrast(const engine::PreferenceStore& prefs) { return IsOn(prefs, kHighContrast); }
bool ReduceMotion(const engine::PreferenceStore& prefs) { return IsOn(prefs, kReduceMotion); }
// A world that has no preference store counts as not reducing motion.
bool ReduceMotion(const engine::World& world) {
  const engine::PreferenceStore* prefs = world.prefsIfAny();
  return prefs && ReduceMotion(*prefs);
}

ColourScheme ColourSchemeSetting(const engine::PreferenceStore& prefs) {
  // These numbers must match the enumerator values that SetColourScheme casts and stores, or a
  // saved choice reads back as another one.
  switch (prefs.GetInt(std::string(kColourScheme), 0)) {
    case 1:
      return ColourScheme::Light;
    case 2:
      return ColourScheme::Dark;
    default:
      return ColourScheme::Device;
  }
}

// devicePrefersDark matters only under the Device scheme; an explicit Light or Dark overrides it.
bool DarkColours(const engine::PreferenceStore& prefs, bool devicePrefersDark) {
  switch (ColourSchemeSetting(prefs)) {
    case ColourScheme::Light:
      return false;
    case ColourScheme::Dark:
      return true;
    default:
      return devicePrefersDark;
  }
}

TextSize TextSizeSetting(const engine::PreferenceStore& prefs) {
  switch (prefs.GetInt(std::string(kTextSize), 0)) {
    case 1:
      return TextSize::Large;
    case 2:
      return TextSize::Largest;
    default:
      return TextSize::Normal;
  }
}

// A multiplier: a size of 40 becomes 48 at Large and 56 at Largest.
float TextScale(TextSize size) {
  switch (size) {
    case TextSize::Large:
      return 1.2f;
    case TextSize::Largest:
      return 1.4f;
    default:
      return 1.0f;
  }
}

void SetReadClueAloud(engine::PreferenceStore& prefs, bool on) {
  Store(prefs, kReadClueAloud, on ? 1 : 0);
}
void SetTextSize(engine::PreferenceStore& prefs, TextSize size) {
  Store(prefs, kTextSize, static_cast<int>(size));
}
void SetColourScheme(engine::PreferenceStore& prefs, ColourScheme scheme) {
  Store(prefs, kColourScheme, static_cast<int>(scheme));
}

void SetHighContrast(engine::PreferenceStore& prefs, bool on) {
  Store(prefs, kHighContrast, on ? 1 : 0);
}
void SetReduceMotion(engine::PreferenceStore& prefs, bool on) {
  Store(prefs, kReduceMotion, on ? 1 : 0);
}

}  // namespace vajeh
