/*
 * Keeps the stored switch, the master volume and the panel's look in step. Start reads the stored
 * state, applies it to the volume and passes it to UpdateUI; a tap runs SetSound, which sets
 * volume and store itself before the same UpdateUI. The panel therefore shows a state already
 * applied.
 */
#include "screens/settings.h"

#include "engine/preferences.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace vajeh {

namespace {

void Tint(engine::Ref<engine::Object>& icon, const engine::Color& color) {
  if (!icon) return;
  if (auto* image = icon->GetComponent<engine::Picture>()) image->color = color;
}

}  // namespace

void Settings::Start() {
  soundPlayer = FindSoundPlayer(world());
  LoadSoundState();
}

void Settings::TurnOnSound() { SetSound(true); }
void Settings::TurnOffSound() { SetSound(false); }

void Settings::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(toggleOn);
  map.Remap(toggleOff);
  map.Remap(soundOnIcon);
  map.Remap(soundOffIcon);
}

bool ApplyStoredSoundState(engine::World& world) {
  // Nothing stored reads as 1, so a first run has sound; a stored 2 counts as off.
  const bool isOn = world.prefs().GetInt(std::string(Settings::SOUND_KEY), 1) == 1;
  world.audio().SetMasterVolume(isOn ? 1.0f : 0.0f);
  return isOn;
}

void Settings::LoadSoundState() { UpdateUI(ApplyStoredSoundState(world())); }

void Settings::SetSound(bool isOn) {
  PlayButtonSound();
  world().audio().SetMasterVolume(isOn ? 1.0f : 0.0f);
  world().prefs().SetInt(std::string(SOUND_KEY), isOn ? 1 : 0);
  world().prefs().Save();
  UpdateUI(isOn);
}

void Settings::UpdateUI(bool isOn) {
  if (toggleOn) toggleOn->SetActive(isOn);
  if (toggleOff) toggleOff->SetActive(!isOn);
  // The icon of the current state gets activeColor, the other inactiveColor.
  Tint(soundOnIcon, isOn ? activeColor : inactiveColor);
  Tint(soundOffIcon, isOn ? inactiveColor : activeColor);
}

void Settings::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

}  // namespace vajeh
