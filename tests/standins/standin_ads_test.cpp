#include "standins/standin_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "support/service_world.h"

namespace vajeh {
namespace {

constexpr const char* kPlacement = "a81e5d27-4f3b-4e96-b0c4-2c9d7e6f1a58";

// The service is a member of this class and the world belongs to the base, so the service is
// destroyed first.
class StandinAdsTest : public testing::ServiceWorldTest {
 protected:
  StandinAdsTest() : ads(world()) {
    world().RegisterScene("A", [](engine::World& w) { w.Create("Screen"); });
    world().LoadSceneNow("A");
    auto listener = std::make_shared<RewardAdsListener>();
    listener->onRewardedLoaded = [this](const std::string& p) { events.push_back("loaded " + p); };
    listener->onRewardedClosed = [this](const RewardResult& r) {
      events.push_back(std::string(r.earned ? "earned " : "not earned ") + r.placementId);
    };
    listener->onError = [this](const RewardAdsError& e) { events.push_back("error " + e.reason); };
    ads.SetListener(listener);
    ads.Configure("3f6c2a9e-8b1d-4c7e-9a52-6d0e1f4b7c83");
    ads.Prepare(kPlacement);
  }
  // Valid only while a panel is up, since panel() is null before a show and after the close.
  std::string Countdown() const {
    return ads.panel()->FindChild("Countdown")->GetComponent<engine::Label>()->text;
  }
  void TapClose() {
    world().QueuePress(ads.panel()->FindChild("CloseButton")->WorldCenter());
    Frame(0.25f);
  }
  // Shows the ready advertisement and runs `seconds` of frames, then taps close.
  void WatchFor(int quarterSeconds) {
    ads.Show(kPlacement);
    Frames(quarterSeconds, 0.25f);
    TapClose();
  }

  StandinAds ads;
  std::vector<std::string> events;
};

// Five quarter frames make 1.25 s, still too early; the sixth reaches 1.5 s and both the state and
// the event change in it.
TEST_F(StandinAdsTest, LoadsInOneAndAHalfSecondsOfFrameTime) {
  Frames(5, 0.25f);
  EXPECT_FALSE(ads.IsLoaded(kPlacement));
  EXPECT_TRUE(events.empty());
  Frame(0.25f);
  EXPECT_TRUE(ads.IsLoaded(kPlacement));
  EXPECT_FALSE(ads.IsLoaded("another placement"));
  EXPECT_EQ(events, std::vector<std::string>{std::string("loaded ") + kPlacement});
}

// An idle window steps its world only when a timer falls due; the loading
// and every second of the countdown must reach the player all the same.
TEST_F(StandinAdsTest, AWorldSteppedOnlyAtItsTimersStillLoadsAndCountsDown) {
  // Jumps to just past the next due timer, the extra 0.0001 s guarding against rounding that would
  // stop short of it. No wait may exceed the 1.5 s of loading. A failed assertion leaves only this
  // lambda, not the test.
  auto stepToNextTimer = [this] {
    double until = world().NextTimerDue() - world().time();
    ASSERT_LE(until, 1.5 + 1e-6);
    world().Step(static_cast<float>(until + 1e-4));
  };
  stepToNextTimer();
  ASSERT_TRUE(ads.IsLoaded(kPlacement));
  stepToNextTimer();  // the loaded event waits for the next tick
  EXPECT_EQ(events, std::vector<std::string>{std::string("loaded ") + kPlacement});
  ads.Show(kPlacement);
  std::vector<std::string> seen{Countdown()};
  // Five timer steps after the first text give six texts, so a second without its own timer would
  // show up as a repeated or skipped number.
  for (int i = 0; i < 5; ++i) {
    stepToNextTimer();
    seen.push_back(Countdown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"پاداش تا 5 ثانیه دیگر", "پاداش تا 4 ثانیه دیگر",
                                            "پاداش تا 3 ثانیه دیگر", "پاداش تا 2 ثانیه دیگر",
                                            "پاداش تا 1 ثانیه دیگر", "پاداش شما آماده است!"}));
}

TEST_F(StandinAdsTest, ShowsACountdownPanelAboveTheScenesThatSurvivesALoad) {
  Frames(6, 0.25f);
  ads.Show(kPlacement);
  ASSERT_NE(ads.panel(), nullptr);
  EXPECT_FALSE(ads.IsLoaded(kPlacement)) << "a shown advertisement is used up";
  EXPECT_EQ(Countdown(), "پاداش تا 5 ثانیه دیگر");
  engine::Object* root = ads.panel()->parent();
  EXPECT_EQ(root->parent(), &world().persistentRoot());
  // Roots come in draw order, so being last puts the panel above the scene.
  EXPECT_EQ(world().Roots().back(), root);
  Frames(9, 0.25f);  // 2.25 s
  EXPECT_EQ(Countdown(), "پاداش تا 3 ثانیه دیگر");
  world().LoadSceneNow("A");
  ASSERT_NE(ads.panel(), nullptr);
  EXPECT_EQ(world().HitTest(world().sceneRoot().WorldCenter()), ads.panel())
      << "the game below takes no presses";
  // With the 2.25 s before the load this makes 5.25 s, so the countdown went on across the scene
  // change instead of starting over.
  Frames(12, 0.25f);
  EXPECT_EQ(Countdown(), "پاداش شما آماده است!");
}

TEST_F(StandinAdsTest, ClosingBeforeTheCountdownEndsEarnsNothing) {
  struct Case {
    int quarterSeconds;  // watched before the tap; the tap frame adds one more
    const char* result;
  };
  // The tap frame counts as watched time: 18 quarters plus one make 4.75 s and earn nothing, 19
  // plus one make exactly 5 s and earn the reward.
  for (const Case& c : {Case{10, "not earned "}, Case{18, "not earned "}, Case{19, "earned "}}) {
    SCOPED_TRACE(c.quarterSeconds);
    events.clear();
    // Prepare is not called again between cases, so the service has to load the next advertisement
    // by itself after a close.
    Frames(6, 0.25f);
    ASSERT_TRUE(ads.IsLoaded(kPlacement));
    // Drops the loaded event, leaving only the result of the close to compare.
    events.clear();
    WatchFor(c.quarterSeconds);
    EXPECT_EQ(events, std::vector<std::string>{c.result + std::string(kPlacement)})
        << "delivered in the frame of the tap";
    Frame(0.25f);
    EXPECT_EQ(ads.panel(), nullptr);
    EXPECT_EQ(world().persistentRoot().child(0).childCount(), 0);
  }
}

// The error waits for the next frame, so a caller never gets its callback from inside Show.
TEST_F(StandinAdsTest, ShowWithoutAReadyAdvertisementReportsAnErrorInTheNextFrame) {
  ads.Show(kPlacement);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ads.panel(), nullptr);
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"error no advertisement ready"});
}

TEST_F(StandinAdsTest, ServiceEndingBeforeItsWorldTakesItsPanelAlong) {
  auto early = std::make_unique<StandinAds>(world());
  early->Prepare(kPlacement);
  Frames(6, 0.25f);
  early->Show(kPlacement);
  engine::Object* closeButton = early->panel()->FindChild("CloseButton");
  // The position is read before the reset, because the button goes away with its service. The
  // later press at that spot must find nothing left to call.
  engine::Vec2 at = closeButton->WorldCenter();
  early.reset();
  EXPECT_EQ(world().ButtonAt(at), nullptr);
  world().QueuePress(at);
  Frames(2);
}

}  // namespace
}  // namespace vajeh
