#include "screens/share_win.h"

#include "core/level_number.h"
#include "core/services/sharing.h"
#include "core/services/sound_player.h"
#include "engine/world.h"

namespace vajeh {
namespace {

// The number in Persian digits, as a Persian message writes it.
std::string PersianDigits(int number) {
  std::string digits;
  for (char c : std::to_string(number)) {
    if (c < '0' || c > '9') continue;
    // U+06F0 to U+06F9, two bytes each in UTF-8.
    digits += static_cast<char>(0xDB);
    digits += static_cast<char>(0xB0 + (c - '0'));
  }
  return digits;
}

}  // namespace

std::string ShareText(int levelNumber) {
  if (levelNumber <= 0)
    return "بازی واژه را امتحان کنید، معماهای فارسی با حرف‌ها:";
  return "مرحله‌ی " + PersianDigits(levelNumber) +
         " بازی واژه را حل کردم. شما هم امتحان کنید:";
}

void ShareWin::Share() {
  if (SoundPlayer* sound = FindSoundPlayer(world())) sound->PlayButtonClick();
  Sharing* sharing = world().Service<Sharing>();
  if (!sharing) return;
  sharing->Share(ShareText(ParseLevelNumber(world().activeSceneName()).value_or(0)));
}

}  // namespace vajeh
