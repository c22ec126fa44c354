/*
 * Drives the free-coin button from tap to outcome: a tap starts a wait, frames let it poll the
 * scripted advertising service, and closing the advertisement decides whether coins are credited.
 * Outcomes are read from the service's call records, the alerts, the coin balance, the stored
 * preferences and the loading indicator. SetUp loads "Menu", so a test that needs a world without
 * its objects calls Relaunch first, then registers its own scene and loads it. Relaunch also
 * empties the fake's records, which is why counts start from zero after it.
 */
#include "coins/show_ad.h"

#include <gtest/gtest.h>

#include <utility>

#include "coins/reward_fixture.h"
#include "core/art.h"
#include "core/services/sound_player.h"
#include "standins/standin_ads.h"
#include "vajeh_build_settings.h"

namespace vajeh {
namespace {

using testing::kHourMicros;
using testing::kTestStartTime;
using Alert = std::pair<std::string, std::string>;

// Alerts are compared as whole title and text pairs, with an empty title here, so a change of
// wording has to be made in these constants too.
const Alert kNoInternet{"", "❌ شما به اینترنت متصل نیستید!"};
const Alert kUsedUp{"", "❌ هر 24 ساعت حداکثر 5 بار میتونی سکه رایگان بگیری!"};
const Alert kNotWatched{"", "❌ تبلیغ رو تا آخر مشاهده نکردید!"};
const Alert kCoinsAdded{"", "🪙 20 سکه اضافه شد!"};

class ShowAdTest : public testing::RewardTest {
 protected:
  void SetUp() override { Load("Menu"); }
  // Goes straight to the limiter, without an advertisement or coins, so the balance stays at its
  // starting 500. The loaded scene must carry a limiter; a count of 0 does nothing.
  void GiveRewards(int count) {
    for (int i = 0; i < count; ++i) Limiter().AddReward();
  }
  int Coins() const { return CoinManager::Instance()->GetCoins(); }
};

TEST_F(ShowAdTest, ServiceIsSetUpOncePerRun) {
  EXPECT_EQ(ads.configured, std::vector<std::string>{build::kAdAppId});
  EXPECT_EQ(ads.prepared, std::vector<std::string>{build::kAdPlacementId});
  EXPECT_EQ(ads.listenersSet, 1);
  EXPECT_EQ(ShowAd::staticListener(world()), ads.listener.get());
  // The second load builds another "AdFlow", yet one ShowAd is left afterwards and the service has
  // seen no further set-up.
  Load("Menu");
  EXPECT_EQ(ads.configured.size(), 1u) << "a later scene's flow must not set the service up again";
  EXPECT_EQ(world().FindComponents<ShowAd>(true).size(), 1u);

  Relaunch(kTestStartTime);
  // Checked before any scene is loaded: the static instance must not outlive the world of the run
  // that ended.
  EXPECT_EQ(ShowAd::Instance(), nullptr);
  Load("Menu");
  EXPECT_EQ(ads.configured.size(), 1u) << "a new run sets its own service up";
  EXPECT_EQ(ads.listenersSet, 1);
}

TEST_F(ShowAdTest, ReadyAdvertisementIsShownInTheTapFrameAroundTheIndicator) {
  bool indicatorOnWhenAsked = false;
  // The script runs inside the readiness question itself, the one moment that shows whether the
  // indicator came on before the service was asked. After the tap frame it is already off again.
  ads.isLoadedScript = [&] {
    indicatorOnWhenAsked = Spinner().activeSelf();
    return true;
  };
  TapFreeCoin();
  EXPECT_TRUE(indicatorOnWhenAsked);
  EXPECT_FALSE(Spinner().activeSelf());
  EXPECT_EQ(ads.shown, std::vector<std::string>{build::kAdPlacementId});
  EXPECT_EQ(ads.lastAskedPlacement, build::kAdPlacementId);
  Frames(3);
  EXPECT_EQ(ads.shown.size(), 1u);
  EXPECT_TRUE(Alerts().empty());
}

// The 13 frames after the tap make 6.5 s of waiting, so the indicator is still on; the next half
// second reaches 7 s and ends the wait. An advertisement that becomes ready later must not pop up
// unasked.
TEST_F(ShowAdTest, NeverReadyHidesTheIndicatorAfterSevenSecondsOfFrameTimeSilently) {
  TapFreeCoin(0.5f);
  EXPECT_TRUE(Spinner().activeSelf());
  Frames(13, 0.5f);  // with the tap frame: 7 s of frame time
  EXPECT_TRUE(Spinner().activeSelf());
  Frame(0.5f);
  EXPECT_FALSE(Spinner().activeSelf());
  EXPECT_TRUE(ads.shown.empty());
  ads.loaded = true;
  Frames(3);
  EXPECT_TRUE(ads.shown.empty()) << "the wait is over";
  EXPECT_TRUE(Alerts().empty());
}

// Counting the 2 s tap frame would give 2 + 6.5 = 8.5 s, past the limit, and the indicator would
// already be hidden at the first check.
TEST_F(ShowAdTest, TheWaitCountsFromTheTapNotFromTheFrameThatBroughtIt) {
  TapFreeCoin(2.0f);  // a frame waking from idle: its length passed before the tap
  Frames(13, 0.5f);
  EXPECT_TRUE(Spinner().activeSelf()) << "6.5 s since the tap";
  Frame(0.5f);
  EXPECT_FALSE(Spinner().activeSelf());
}

TEST_F(ShowAdTest, AdvertisementBecomingReadyDuringTheWaitIsShown) {
  TapFreeCoin();
  Frames(30);
  // Readiness changes between two frames, and the single frame that follows must notice it, so the
  // wait has to ask again on each frame.
  ads.loaded = true;
  Frame();
  EXPECT_EQ(ads.shown.size(), 1u);
  EXPECT_FALSE(Spinner().activeSelf());
}

// The fifth reward both pays and locks: 500 + 20 = 520 coins, the count goes from 4 to 5, and the
// button takes the lock picture with its timer.
TEST_F(ShowAdTest, EarnedRewardWithFourInTheWindowCreditsAndLocks) {
  GiveRewards(4);
  ads.loaded = true;
  TapFreeCoin();
  ads.Close(true);
  EXPECT_EQ(Coins(), 520);
  EXPECT_EQ(Alerts(), std::vector<Alert>{kCoinsAdded});
  EXPECT_FALSE(CoinPanel()->activeSelf());
  EXPECT_EQ(prefs().GetInt("RewardCount"), 5);
  EXPECT_EQ(ButtonPicture().sprite, art::Builtin(art::kFreeCoinLock));
  EXPECT_TRUE(Timer()->activeSelf());
  // The countdown follows the wall clock, while the frame lets the label redraw, so both are
  // moved. One second off 24 hours reads 23:59:59.
  clock().Advance(1'000'000);
  Frame(1.0f);
  EXPECT_EQ(TimerText(), "23:59:59");
}

// An unfinished advertisement uses up nothing: the count stays at 2, and the panel stays open for
// another try.
TEST_F(ShowAdTest, AdvertisementClosedEarlyOnlyTellsThePlayer) {
  GiveRewards(2);
  ads.loaded = true;
  TapFreeCoin();
  ads.Close(false);
  EXPECT_EQ(Alerts(), std::vector<Alert>{kNotWatched});
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(prefs().GetInt("RewardCount"), 2);
  EXPECT_TRUE(CoinPanel()->activeSelf());
}

TEST_F(ShowAdTest, RefusalsExplainThemselvesAndShowNothing) {
  struct Case {
    const char* name;
    bool reachable;
    int rewards;
    Alert alert;
  };
  // Relaunch does not reset reachability, so each case sets it. The advertisement is ready in
  // both, which leaves the refusal as the only reason for showing nothing, and zero readiness
  // calls prove that it comes before the service is asked.
  for (const Case& c :
       {Case{"offline", false, 0, kNoInternet}, Case{"used up", true, 5, kUsedUp}}) {
    SCOPED_TRACE(c.name);
    Relaunch(kTestStartTime);
    reachability.SetReachable(c.reachable);
    ads.loaded = true;
    Load("Menu");
    GiveRewards(c.rewards);
    TapFreeCoin();
    EXPECT_EQ(Alerts(), std::vector<Alert>{c.alert});
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(ads.isLoadedCalls, 0);
    EXPECT_FALSE(Spinner().activeSelf());
  }
}

// A full count alone must not refuse once the 24 hours have run out. The stored end is removed as
// well, so it cannot lock the window that starts now.
TEST_F(ShowAdTest, UsedUpWindowWhoseEndJustPassedOffersTheAdvertisement) {
  GiveRewards(5);
  clock().Advance(24 * kHourMicros);
  ads.loaded = true;
  TapFreeCoin();
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(ads.shown.size(), 1u);
  EXPECT_FALSE(prefs().HasKey("ResetTime"));
}

TEST_F(ShowAdTest, SecondTapDuringAWaitStartsAnIndependentWait) {
  TapFreeCoin(0.5f);
  Frames(6, 0.5f);
  TapFreeCoin(0.5f);  // 3.5 s into the first wait
  // These add 3.5 s to each wait: the first reaches its 7 s and ends, the second stands at 3.5 s.
  // If a tap restarted one common wait, the indicator would still be on here.
  Frames(7, 0.5f);    // the first wait is over, the second is not
  EXPECT_FALSE(Spinner().activeSelf()) << "the first wait's end hides the shared indicator";
  ads.loaded = true;
  Frame(0.5f);
  EXPECT_EQ(ads.shown.size(), 1u) << "only the second wait was still running";
}

TEST_F(ShowAdTest, FreeCoinButtonClicksBeforeStartingTheFlow) {
  EXPECT_EQ(log().Count("SoundPlayer not found in scene!"), 1)
      << "the panel's start without a player";
  world().RegisterScene("WithSound", [](engine::World& w) {
    auto& player = w.Create("Sound").AddComponent<SoundPlayer>();
    player.buttonClick = {"click", "sounds/click.wav"};
    w.Create("AdFlow").AddComponent<ShowAd>();
    CreateCoinPanel(w).SetActive(true);
  });
  Load("WithSound");
  ads.loaded = true;
  TapFreeCoin();
  EXPECT_EQ(game().audio.played, std::vector<std::string>{"click"});
  EXPECT_EQ(ads.shown.size(), 1u);
}

TEST_F(ShowAdTest, MissingCollaboratorsOnlySkipTheirOwnStep) {
  struct Case {
    const char* what;
    bool withFlow;
    bool withIndicator;
    size_t shown;
  };
  for (const Case& c : {Case{"no LoadingAD: the wait runs without an indicator", true, false, 1},
                        Case{"no ad flow: only the click", false, true, 0}}) {
    SCOPED_TRACE(c.what);
    // A fresh run, so that nothing kept from "Menu" or from the previous case stands in for the
    // part left out.
    Relaunch(kTestStartTime);
    // The case is captured by value because the world keeps this builder and runs it later, at
    // Load.
    world().RegisterScene("Partial", [c](engine::World& w) {
      w.Create("Sound").AddComponent<SoundPlayer>().buttonClick = {"click", "sounds/click.wav"};
      if (c.withFlow) {
        engine::Object& flow = w.Create("AdFlow");
        flow.AddComponent<ShowAd>();
        flow.AddComponent<FreeCoinLimitManager>();
      }
      CreateCoinPanel(w).SetActive(true);
      if (c.withIndicator) CreateLoadingIndicator(w);
    });
    Load("Partial");
    TapFreeCoin();
    Frames(10);
    ads.loaded = true;
    Frame();
    EXPECT_EQ(game().audio.played, std::vector<std::string>{"click"});
    EXPECT_EQ(ads.shown.size(), c.shown);
    EXPECT_TRUE(Alerts().empty());
  }
}

// With no wallet to credit, the message about added coins must stay away too; otherwise the player
// would be told of coins that never arrived.
TEST_F(ShowAdTest, RewardWithoutAWalletCreditsNothing) {
  Relaunch(kTestStartTime);
  world().RegisterScene("NoWallet", [](engine::World& w) {
    w.Create("AdFlow").AddComponent<ShowAd>();
    CreateCoinPanel(w).SetActive(true);
  });
  Load("NoWallet");
  ads.loaded = true;
  TapFreeCoin();
  ads.Close(true);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_FALSE(CoinPanel()->activeSelf()) << "the panel is hidden before the wallet is asked";
}

// The desktop road: a tap before the stand-in has loaded waits for it, and
// watching to the end credits the coins.
TEST_F(ShowAdTest, DesktopStandInRoadCreditsAWatchedAdvertisement) {
  Relaunch(kTestStartTime);
  StandinAds standin(world());
  world().Provide<RewardAds>(&standin);
  Load("Menu");
  TapFreeCoin(0.25f);
  EXPECT_TRUE(Spinner().activeSelf());
  Frames(6, 0.25f);
  ASSERT_NE(standin.panel(), nullptr);
  EXPECT_FALSE(Spinner().activeSelf());
  // Five seconds of frames let the advertisement play to its end before the close button is
  // pressed; that is what earns the reward.
  Frames(20, 0.25f);
  world().QueuePress(standin.panel()->FindChild("CloseButton")->WorldCenter());
  Frame();
  EXPECT_EQ(Coins(), 520);
  EXPECT_EQ(Alerts(), std::vector<Alert>{kCoinsAdded});
  EXPECT_EQ(prefs().GetInt("RewardCount"), 1);
  world().Provide<RewardAds>(&ads);
}

}  // namespace
}  // namespace vajeh
