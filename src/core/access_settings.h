#pragma once
// The player's accessibility settings as the screens read them. Each is an
// integer under a key of core/pref_keys.h, written by the settings panel; an
// absent key or a value the game does not know reads as the default, so an
// old or hand-edited preference file never breaks a screen. The queries read
// the store each time, so a setting holds from the first frame of a run and
// the moment the player changes it.

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace vajeh {

enum class TextSize { Normal = 0, Large = 1, Largest = 2 };
// Light or dark colours: as the device shows its own (the browser's dark
// mode; a device that does not say is light), or the player's choice.
enum class ColourScheme { Device = 0, Light = 1, Dark = 2 };

// "ReadClueAloud" 1: each level reads its clue aloud as it opens.
bool ReadClueAloud(const engine::PreferenceStore& prefs);
// "TextSize" 0, 1 or 2.
TextSize TextSizeSetting(const engine::PreferenceStore& prefs);
// How much every label grows at a text size: 1, 1.2 or 1.4.
float TextScale(TextSize size);
// "HighContrast" 1: the high-contrast palette.
bool HighContrast(const engine::PreferenceStore& prefs);
// "ColourScheme" 0, 1 or 2.
ColourScheme ColourSchemeSetting(const engine::PreferenceStore& prefs);
// Whether the screens are drawn dark: the setting, or the device's own when
// it follows the device.
bool DarkColours(const engine::PreferenceStore& prefs, bool devicePrefersDark);
// "ReduceMotion" 1: shakes, flights, spins and confetti become fades.
bool ReduceMotion(const engine::PreferenceStore& prefs);
// The same for the world's preferences, for behaviours that animate.
bool ReduceMotion(const engine::World& world);

// Each stores its setting and saves the store at once, like the sound switch.
void SetReadClueAloud(engine::PreferenceStore& prefs, bool on);
void SetTextSize(engine::PreferenceStore& prefs, TextSize size);
void SetHighContrast(engine::PreferenceStore& prefs, bool on);
void SetColourScheme(engine::PreferenceStore& prefs, ColourScheme scheme);
void SetReduceMotion(engine::PreferenceStore& prefs, bool on);

}  // namespace vajeh
