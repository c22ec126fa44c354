#include "core/access_settings.h"

#include <string>

#include "core/pref_keys.h"
#include "engine/preferences.h"

namespace vajeh {
namespace {

bool IsOn(const engine::PreferenceStore& prefs, std::string_view key) {
  return prefs.GetInt(std::string(key), 0) == 1;
}

}  // namespace

bool ReadClueAloud(const engine::PreferenceStore& prefs) { return IsOn(prefs, kReadClueAloud); }
bool HighContrast(const engine::PreferenceStore& prefs) { return IsOn(prefs, kHighContrast); }
bool ReduceMotion(const engine::PreferenceStore& prefs) { return IsOn(prefs, kReduceMotion); }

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

}  // namespace vajeh
