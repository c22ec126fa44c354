#include "screens/digit_setting.h"

#include <string>

#include "core/pref_keys.h"
#include "core/services/sound_player.h"
#include "engine/preferences.h"
#include "engine/world.h"

namespace vajeh {

void DigitSetting::Start() {
  soundPlayer_ = FindSoundPlayer(world());
  UpdateCaption();
}

bool DigitSetting::LatinDigits() const {
  return world().prefs().GetInt(std::string(kLatinDigits)) == 1;
}

void DigitSetting::Toggle() {
  if (soundPlayer_) soundPlayer_->PlayButtonClick();
  world().prefs().SetInt(std::string(kLatinDigits), LatinDigits() ? 0 : 1);
  world().prefs().Save();
  UpdateCaption();
}

void DigitSetting::UpdateCaption() {
  // Each caption is written in the digits it names, so it reads the same
  // whichever digits the drawing uses.
  if (caption) caption->text = LatinDigits() ? "اعداد: لاتین 123" : "اعداد: فارسی ۱۲۳";
}

void DigitSetting::RemapReferences(const engine::InstantiateMap& map) { map.Remap(caption); }

}  // namespace vajeh
