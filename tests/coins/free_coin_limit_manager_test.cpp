/*
 * Follows the free-coin allowance, five rewards in a window of 24 hours, and checks that button,
 * countdown and stored preferences agree. A scene is loaded, the test clock is set to an offset
 * from a fixed start, and a frame is run so that the countdown can notice the new time. The count
 * and the window's end are kept in the preferences, so Relaunch can begin a new run at another
 * time and the limiter picks the window up from there. Within a run one limiter outlives its scene
 * and is bound to the button of the next one.
 */
#include "coins/free_coin_limit_manager.h"

#include <gtest/gtest.h>

#include "coins/reward_fixture.h"
#include "core/art.h"
#include "core/pref_keys.h"
#include "core/window_time.h"

namespace vajeh {
namespace {

using testing::kHourMicros;
using testing::kTestStartTime;

constexpr const char* kNoButtonWarning = "FreeCoinButton not found - FreeCoin UI disabled.";

// Keeps the start's UTC offset, which matters because the window's end is stored as local time
// with its offset, such as +03:30.
engine::WallTime At(int64_t microsAfterStart) {
  return {kTestStartTime.unixMicros + microsAfterStart, kTestStartTime.utcOffsetMinutes};
}

class FreeCoinLimiterTest : public testing::RewardTest {
 protected:
  // Opacity, picture and timer have to change together; this check and ExpectLockedButton look at
  // all three, so a half-made switch fails.
  void ExpectNormalButton() {
    EXPECT_FLOAT_EQ(ButtonPicture().color.a, 1.0f);
    EXPECT_EQ(ButtonPicture().sprite, art::Builtin(art::kFreeCoin));
    EXPECT_FALSE(Timer()->activeSelf());
  }
  void ExpectLockedButton() {
    EXPECT_FLOAT_EQ(ButtonPicture().color.a, 0.4f);
    EXPECT_EQ(ButtonPicture().sprite, art::Builtin(art::kFreeCoinLock));
    EXPECT_TRUE(Timer()->activeSelf());
  }
  // Rewards an hour apart from the start: T, T + 1 h, ...
  void RewardsHourly(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock is set, not advanced: every call begins again at T, even if that moves time
      // back, and after five rewards it stands at T + 4 h.
      clock().Set(At(i * kHourMicros));
      Limiter().AddReward();
    }
  }
  void ExpectNoWindow() {
    // The default of -1 tells a stored 0 from an entry that is missing: closing the window writes
    // the count but removes the end.
    EXPECT_EQ(prefs().GetInt("RewardCount", -1), 0);
    EXPECT_FALSE(prefs().HasKey("ResetTime"));
    EXPECT_EQ(Limiter().rewardCount(), 0);
    ExpectNormalButton();
  }
};

TEST_F(FreeCoinLimiterTest, BindsToTheSceneButtonAfterEveryLoad) {
  Load("Menu");
  EXPECT_EQ(log().Count("OnSceneLoaded"), 1);
  EXPECT_EQ(log().Count("rewardCount = 0"), 1);
  EXPECT_EQ(Limiter().adButton(), Button());
  ExpectNormalButton();
  Load("Menu");
  // One line per load makes two; a second registration would log a third.
  EXPECT_EQ(log().Count("OnSceneLoaded"), 2) << "the later scene's limiter must not register again";
  EXPECT_EQ(Limiter().adButton(), Button()) << "re-bound to the new scene's button";
  EXPECT_EQ(world().FindComponents<FreeCoinLimitManager>(true).size(), 1u);
}

TEST_F(FreeCoinLimiterTest, FirstRewardOpensAWindowEnding24HoursLater) {
  Load("Menu");
  Limiter().AddReward();
  EXPECT_EQ(prefs().GetInt("RewardCount"), 1);
  // The start is 12:30 on 1 January, and the end is exactly a day on. A later run has only this
  // text to go by, so it must parse back to the same microsecond.
  EXPECT_EQ(prefs().GetString("ResetTime"), "2026-01-02T12:30:00.0000000+03:30");
  EXPECT_EQ(ParseWindowEnd(prefs().GetString("ResetTime")),
            kTestStartTime.unixMicros + 24 * kHourMicros);
  // The countdown runs from the first reward although the button shows no timer yet, since it is
  // what closes the window even when the limit is never reached.
  EXPECT_TRUE(Limiter().timerRunning());
  EXPECT_TRUE(Limiter().CanClaimReward());
  ExpectNormalButton();
}

TEST_F(FreeCoinLimiterTest,
       FifthRewardLocksTheButtonWithASecondlyCountdownUntilTheFixedWindowEnds) {
  Load("Menu");
  RewardsHourly(4);
  ExpectNormalButton();
  RewardsHourly(1);  // again at T: the window's end stays where the first reward put it
  clock().Set(At(4 * kHourMicros));
  Frame(1.0f);
  ExpectLockedButton();
  // The end is at T + 24 h and the clock at T + 4 h, which leaves 20 hours; the fifth reward did
  // not extend the window.
  EXPECT_EQ(TimerText(), "20:00:00");
  EXPECT_FALSE(Limiter().CanClaimReward());
  EXPECT_EQ(prefs().GetString("ResetTime"), "2026-01-02T12:30:00.0000000+03:30");

  // 20:00:00 less 1.5 s is 19:59:58.5, and the half second is cut off, not rounded up.
  clock().Advance(1'500'000);
  Frame(1.0f);
  EXPECT_EQ(TimerText(), "19:59:58") << "fractions of a second are dropped";

  // The limiter refuses by itself here, without relying on the caller to have asked CanClaimReward
  // first.
  Limiter().AddReward();
  EXPECT_EQ(prefs().GetInt("RewardCount"), 5) << "a sixth reward is not recorded";

  clock().Set(At(24 * kHourMicros - 1'000'000));
  Frame(1.0f);
  EXPECT_EQ(TimerText(), "00:00:01");
  ExpectLockedButton();
  // The window is over at the very microsecond of its end, not only after it; a second earlier the
  // button was still locked.
  clock().Set(At(24 * kHourMicros));
  Frame(1.0f);
  ExpectNoWindow();
  EXPECT_FALSE(Limiter().timerRunning());
  EXPECT_TRUE(Limiter().CanClaimReward());
}

TEST_F(FreeCoinLimiterTest, CountdownShowsAtMostADayLessASecond) {
  EXPECT_EQ(FormatCountdown(24 * kHourMicros), "23:59:59") << "a window just opened";
  EXPECT_EQ(FormatCountdown(25 * kHourMicros + 61'999'999), "23:59:59") << "a clock set back";
  // 61.999999 s are one minute and one second with the rest dropped, hence 23:01:01. From a full
  // day upwards the text stays at 23:59:59.
  EXPECT_EQ(FormatCountdown(23 * kHourMicros + 61'999'999), "23:01:01");
  EXPECT_EQ(FormatCountdown(999'999), "00:00:00");
}

TEST_F(FreeCoinLimiterTest, ARestartInsideTheWindowStaysLocked) {
  Load("Menu");
  RewardsHourly(5);
  // One hour of the window is left, worked out from the stored end alone, as the new run has no
  // rewards of its own.
  Relaunch(At(23 * kHourMicros));
  Load("Menu");
  ExpectLockedButton();
  EXPECT_EQ(TimerText(), "01:00:00");
  EXPECT_FALSE(Limiter().CanClaimReward());
}

TEST_F(FreeCoinLimiterTest, ARestartAfterTheWindowEndClosesItAtOnce) {
  Load("Menu");
  RewardsHourly(5);
  Relaunch(At(24 * kHourMicros + 1));
  EXPECT_EQ(FreeCoinLimitManager::Instance(), nullptr) << "the ended run's limiter must not leak";
  Load("Menu");
  ExpectNoWindow();
  EXPECT_EQ(log().Count("rewardCount = 0"), 1);
}

TEST_F(FreeCoinLimiterTest, UnreadableWindowEndClosesTheWindowWithAWarning) {
  prefs().SetInt("RewardCount", 5);
  // The text has the right shape but a month 13, so only its value is wrong. With a count of 5 and
  // no usable end, the button would have no time at which to unlock.
  prefs().SetString("ResetTime", "2026-13-01T00:00:00.0000000+03:30");
  Load("Menu");
  ExpectNoWindow();
  EXPECT_EQ(
      log().Count(
          "ResetTime \"2026-13-01T00:00:00.0000000+03:30\" cannot be read - free-coin window closed."),
      1);
}

// Five rewards taken with the clock ten years ahead, then the clock set
// right: the button must not stay locked for ten years.
TEST_F(FreeCoinLimiterTest, AWindowEndMoreThanADayAheadOfTheClockClosesTheWindowOnce) {
  // Ten years from the start hold two leap days: 10 * 365 + 2 = 3652.
  constexpr int64_t kTenYears = 3652LL * 24 * kHourMicros;
  clock().Set(At(kTenYears));
  Load("Menu");
  for (int i = 0; i < 5; ++i) Limiter().AddReward();
  ExpectLockedButton();
  // Read now because closing the window removes the entry, and the expected message below quotes
  // it.
  const std::string stored = prefs().GetString("ResetTime");
  // Still inside a day of the clock: the window stands.
  Relaunch(At(kTenYears + kHourMicros));
  Load("Menu");
  ExpectLockedButton();
  // The stored end is now 3653 days ahead, far more than a window can last; in the run before it
  // was 23 hours ahead and stood.
  Relaunch(At(0));
  Load("Menu");
  ExpectNoWindow();
  EXPECT_TRUE(Limiter().CanClaimReward());
  // Frames follow so that a warning repeated by the countdown would raise the count above one.
  Frames(3);
  EXPECT_EQ(log().Count("ResetTime \"" + stored +
                        "\" is more than a day ahead of the clock (the clock was set back) - "
                        "free-coin window closed."),
            1);
}

TEST_F(FreeCoinLimiterTest, SceneWithoutButtonWarnsOncePerLoadAndKeepsTheStoredWindow) {
  Load("Menu");
  RewardsHourly(5);
  const std::string windowEnd = prefs().GetString("ResetTime");
  Load("Plain");
  Load("Plain");
  EXPECT_EQ(log().Count(kNoButtonWarning), 2);
  EXPECT_EQ(prefs().GetInt("RewardCount"), 5);
  EXPECT_EQ(prefs().GetString("ResetTime"), windowEnd);
  // The old button went with its scene, so the limiter must not keep pointing at it. The missing
  // button is no reason to touch the stored window.
  EXPECT_EQ(Limiter().adButton(), nullptr);
  EXPECT_FALSE(Limiter().timerRunning());
}

// A free-coin button authored without some of its parts: the limiter skips
// what is missing and still counts and closes the window.
TEST_F(FreeCoinLimiterTest, ButtonWithoutSomeOfItsPartsStillCountsAndClosesTheWindow) {
  enum class Missing { Timer, Text, Image };
  struct Case {
    const char* what;
    Missing missing;
  };
  for (const Case& c :
       {Case{"no Timer child", Missing::Timer}, Case{"Timer without Text", Missing::Text},
        Case{"button without image", Missing::Image}}) {
    SCOPED_TRACE(c.what);
    // Each pass ends with the window closed, so the next one starts from a count of zero although
    // the preferences are kept.
    Relaunch(kTestStartTime);
    world().RegisterScene("Authored", [missing = c.missing](engine::World& w) {
      engine::Object& flow = w.Create("AdFlow");
      flow.AddComponent<ShowAd>();
      flow.AddComponent<FreeCoinLimitManager>();
      engine::Object& button = w.Create("FreeCoinButton");
      button.tag = "FreeCoinButton";
      if (missing != Missing::Image)
        button.AddComponent<engine::Picture>().sprite = art::Builtin(art::kFreeCoin);
      if (missing == Missing::Timer) return;
      engine::Object& timer = w.Create("Timer", &button);
      timer.SetActive(false);
      if (missing != Missing::Text)
        w.Create("Text", &timer).AddComponent<engine::Label>().rightToLeft = true;
    });
    Load("Authored");
    RewardsHourly(5);
    EXPECT_EQ(prefs().GetInt("RewardCount"), 5);
    EXPECT_FALSE(Limiter().CanClaimReward());
    // Without the timer child the button is still dimmed but no countdown runs; without the text
    // the timer shows and counts unseen; without the image nothing is dressed, yet the countdown
    // runs.
    switch (c.missing) {
      case Missing::Timer:
        EXPECT_FALSE(Limiter().timerRunning()) << "the countdown ends in its first pass";
        EXPECT_FLOAT_EQ(ButtonPicture().color.a, 0.4f);
        EXPECT_EQ(ButtonPicture().sprite, art::Builtin(art::kFreeCoinLock));
        break;
      case Missing::Text:
        EXPECT_TRUE(Limiter().timerRunning());
        EXPECT_TRUE(Timer()->activeSelf());
        EXPECT_EQ(TimerText(), "<none>");
        break;
      case Missing::Image:
        EXPECT_TRUE(Limiter().timerRunning());
        EXPECT_FALSE(Timer()->activeSelf()) << "no dressing at all without the image";
        break;
    }
    clock().Set(At(24 * kHourMicros));
    Frame(1.0f);
    if (c.missing == Missing::Timer) {
      // Checked before CanClaimReward because that call closes an ended window itself: the entry
      // is still there now and gone in the check after it.
      EXPECT_TRUE(prefs().HasKey("ResetTime")) << "no countdown noticed the end";
      EXPECT_TRUE(Limiter().CanClaimReward());
    }
    EXPECT_FALSE(prefs().HasKey("ResetTime"));
    EXPECT_EQ(prefs().GetInt("RewardCount", -1), 0);
    EXPECT_FALSE(Limiter().timerRunning());
    if (c.missing == Missing::Text) {
      EXPECT_FALSE(Timer()->activeSelf());
    }
    if (c.missing != Missing::Image) {
      EXPECT_FLOAT_EQ(ButtonPicture().color.a, 1.0f);
    }
  }
}

// A run whose first scene has no button has never read the store in Init;
// the allowance must still be the stored one, not a blank that looks like a
// long-ended window.
TEST_F(FreeCoinLimiterTest, AllowanceIsTheStoredOneBeforeAnyButtonWasBound) {
  Load("Menu");
  RewardsHourly(5);
  const std::string windowEnd = prefs().GetString("ResetTime");
  // Two hours in, the window has 22 left, so a claim has to be refused.
  Relaunch(At(2 * kHourMicros));
  world().RegisterScene("FlowOnly", [](engine::World& w) {
    w.Create("AdFlow").AddComponent<FreeCoinLimitManager>();
  });
  Load("FlowOnly");
  EXPECT_EQ(log().Count(kNoButtonWarning), 1);
  // Asking can itself close a window it takes for ended, so a blank state would both allow a claim
  // and erase the stored end; the next check covers the second.
  EXPECT_FALSE(Limiter().CanClaimReward());
  EXPECT_EQ(prefs().GetString("ResetTime"), windowEnd);
}

}  // namespace
}  // namespace vajeh
