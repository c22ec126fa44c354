// The coin panel's note: an offer while rewards remain, and while the day's
// rewards are used up, the time the window opens again.
#include <gtest/gtest.h>

#include <string>

#include "coins/free_coin_limit_manager.h"
#include "core/window_time.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "support/game_fixture.h"

namespace vajeh {
namespace {

// Microseconds, the unit of unixMicros, so a case's minutes scale straight into the end of the
// window.
constexpr int64_t kMinute = 60LL * 1000000;

// The second and third cases lie on either side of midnight: noon plus 719 minutes is still
// today's 23:59, while noon plus 720 is 00:00 and must say tomorrow. The last case, 1439 minutes
// ahead, reads 11:59, a time that would seem already past without the word for tomorrow.
TEST(FreeCoinNoteTest, SaysTheLocalTimeTheWindowOpensAndTomorrowWhenItIsAnotherDay) {
  // Noon in Tehran (UTC+03:30).
  struct Case {
    int64_t minutesAhead;
    std::string note;
  };
  for (const Case& c :
       {Case{5, "سکه‌ی رایگان ساعت 12:05 دوباره باز می‌شود."},
        Case{11 * 60 + 59,
             "سکه‌ی رایگان ساعت 23:59 دوباره باز می‌شود."},
        Case{12 * 60,
             "سکه‌ی رایگان فردا ساعت 00:00 دوباره باز می‌شود."},
        Case{
            23 * 60 + 59,
            "سکه‌ی رایگان فردا ساعت 11:59 دوباره باز می‌شود."}})
    EXPECT_EQ(
        FreeCoinReopensNote(kNoonInTehran, kNoonInTehran.unixMicros + c.minutesAhead * kMinute),
        c.note);
}

class FreeCoinNoteSceneTest : public GameTest {
 protected:
  std::string NoteIn(const std::string& scene) {
    game.world().prefs().SetInt("ChannelPanelShown", 1);
    game.world().LoadSceneNow(scene);
    game.RunFor(0.3f);
    engine::Object* note = game.world().FindWithTag(std::string(kFreeCoinNoteTag), true);
    // A missing note comes back as text, so the comparison fails readably instead of reading
    // through null.
    if (!note) return "no note";
    return note->GetComponent<engine::Label>()->text;
  }
};

TEST_F(FreeCoinNoteSceneTest, TheLockedPanelSaysWhenItOpensAgain) {
  EXPECT_EQ(NoteIn("Menu"), std::string(kFreeCoinOfferNote));
  engine::PreferenceStore& prefs = game.world().prefs();
  // Written only after the first NoteIn has seen the offer. A full count together with an end
  // still ahead makes the locked state, and 90 minutes after noon gives the 13:30 expected in both
  // scenes.
  prefs.SetInt("RewardCount", FreeCoinLimitManager::MAX_REWARDS);
  prefs.SetString("ResetTime", FormatWindowEnd(kNoonInTehran.unixMicros + 90 * kMinute,
                                               kNoonInTehran.utcOffsetMinutes));
  for (const char* scene : {"Menu", "1"})
    EXPECT_EQ(NoteIn(scene),
              "سکه‌ی رایگان ساعت 13:30 دوباره باز می‌شود.")
        << scene;
}

}  // namespace
}  // namespace vajeh
