/*
 * Checks the two menu panels that lead the player out of the game: the star rating and the channel
 * invitation. Each fixture builds a menu holding only its panel, runs one frame so the panel can
 * decide whether to show, and then calls the panel's methods as its buttons would. Whether a panel
 * was shown or closed is kept in preferences, which outlast a scene load within a test. Outgoing
 * requests end in recording doubles, so the tests compare intents, links and log lines instead of
 * starting a store.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "screens/channel_panel.h"
#include "screens/star_panel.h"
#include "standins/no_intents.h"
#include "vajeh_build_settings.h"

namespace vajeh {
namespace {

const engine::Sprite kEmptyStar{"star-empty", "ui:star-empty"};
const engine::Sprite kFilledStar{"star-filled", "ui:star-filled"};

// The clock starts at 22:00, an hour at which the panel shows, so tests that do not set a time get
// a visible panel.
class StarPanelTest : public testing::ScreenTest {
 protected:
  // The store flag, the sprite and both rows are set while the scene is built, before the first
  // frame in which the panel picks its row. Set the clock before calling this.
  void OpenMenu(bool isMyket) {
    RegisterScenes({"Menu"}, [=, this](engine::World& w, const std::string&) {
      engine::Object& panel = w.Create("StarPanel");
      auto& star = panel.AddComponent<StarPanel>();
      star.isMyket = isMyket;
      star.starFillSprite = kFilledStar;
      star.starsMyket = &Row(w, panel, "StarsMyket");
      star.starsBazaar = &Row(w, panel, "StarsBazaar");
      starPanel = &star;
    });
    world.LoadSceneNow("Menu");
    Frame();
  }
  // Five empty stars in child order, which is the order Filled() reports.
  static engine::Object& Row(engine::World& w, engine::Object& panel, const char* name) {
    engine::Object& row = w.Create(name, &panel);
    for (int i = 0; i < 5; ++i)
      w.Create("Star" + std::to_string(i + 1), &row).AddComponent<engine::Picture>().sprite =
          kEmptyStar;
    return row;
  }
  // Which stars of the row in use are filled, first child first.
  std::vector<bool> Filled() const {
    std::vector<bool> filled;
    for (int i = 0; i < starPanel->stars->childCount(); ++i)
      filled.push_back(starPanel->stars->child(i).GetComponent<engine::Picture>()->sprite ==
                       kFilledStar);
    return filled;
  }
  bool PanelShown() const { return starPanel->object().activeSelf(); }

  engine::Ref<StarPanel> starPanel;
};

struct HourCase {
  int hour, minute;
  bool shows;
};

class StarPanelHours : public StarPanelTest, public ::testing::WithParamInterface<HourCase> {};

// The key is written only when the panel really shows. A visit during the day leaves it missing,
// so the panel keeps its chance for a later evening.
TEST_P(StarPanelHours, ShowsOnlyOutsideTheDayHoursAndThenForGood) {
  SetLocalTime(GetParam().hour, GetParam().minute);
  OpenMenu(true);
  EXPECT_EQ(PanelShown(), GetParam().shows);
  EXPECT_EQ(prefs.HasKey("StarPanelShown"), GetParam().shows);
  EXPECT_EQ(prefs.GetInt("StarPanelShown"), GetParam().shows ? 1 : 0);
}

// The pairs sit on both edges of the quiet span: 8:59 shows and 9:00 does not, 20:59 does not and
// 21:00 shows. Midnight covers the part of the night after the hour starts again at 0.
INSTANTIATE_TEST_SUITE_P(LocalClock, StarPanelHours,
                         ::testing::Values(HourCase{8, 59, true}, HourCase{9, 0, false},
                                           HourCase{20, 59, false}, HourCase{21, 0, true},
                                           HourCase{0, 0, true}));

TEST_F(StarPanelTest, OnceShownItNeverShowsAgain) {
  SetLocalTime(21, 30);
  OpenMenu(true);
  ASSERT_TRUE(PanelShown());
  // The reload builds a new panel over the same preferences, so only the stored key can keep it
  // hidden at this hour.
  world.LoadSceneNow("Menu");
  Frame();
  EXPECT_FALSE(PanelShown());
}

TEST_F(StarPanelTest, TheRowOfTheStoreIsShown) {
  OpenMenu(false);
  EXPECT_EQ(starPanel->stars, starPanel->starsBazaar);
  EXPECT_TRUE(starPanel->starsBazaar->activeSelf());
  EXPECT_FALSE(starPanel->starsMyket->activeSelf());
}

struct RatingCase {
  bool isMyket;
  int stars;
  std::vector<bool> filled;
};

class StarRatings : public StarPanelTest, public ::testing::WithParamInterface<RatingCase> {};

// The panel is still up at 0.45 s and gone by 0.55 s, so the player sees the filled stars before
// it closes. Neither an intent nor a link may go out for a low rating.
TEST_P(StarRatings, UpToThreeStarsFillAndCloseHalfASecondLaterWithoutAStore) {
  OpenMenu(GetParam().isMyket);
  starPanel->StarFiller(GetParam().stars);
  EXPECT_EQ(Filled(), GetParam().filled);
  RunFor(0.45f);
  EXPECT_TRUE(PanelShown());
  RunFor(0.1f);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(intents.started.empty());
  EXPECT_TRUE(links.opened.empty());
}

// The Myket row fills from the first child and the Bazaar row from the last: 3 stars give children
// 1 to 3 in one and 3 to 5 in the other. Zero stars fill nothing but still close the panel.
INSTANTIATE_TEST_SUITE_P(Stores, StarRatings,
                         ::testing::Values(RatingCase{true, 3, {true, true, true, false, false}},
                                           RatingCase{false, 3, {false, false, true, true, true}},
                                           RatingCase{true, 1, {true, false, false, false, false}},
                                           RatingCase{
                                               false, 0, {false, false, false, false, false}}));

// From four stars on there is no half-second wait: the panel is hidden and the intent recorded
// before any further frame runs. The row fills from its last child, leaving the first empty.
TEST_F(StarPanelTest, FourStarsOnBazaarStartTheReviewIntentAtOnce) {
  OpenMenu(false);
  starPanel->StarFiller(4);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Filled(), (std::vector<bool>{false, true, true, true, true}));
  const std::string id = build::kPackageName;
  EXPECT_EQ(intents.started,
            (std::vector<AndroidIntent>{{"android.intent.action.EDIT", "bazaar://details?id=" + id,
                                         "com.farsitel.bazaar"}}));
  EXPECT_TRUE(links.opened.empty());
}

// Myket's intent differs in action and address form and names no package, hence the empty last
// field.
TEST_F(StarPanelTest, FourStarsOnMyketStartItsReviewIntent) {
  OpenMenu(true);
  starPanel->StarFiller(4);
  EXPECT_EQ(Filled(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(
      intents.started,
      (std::vector<AndroidIntent>{{"android.intent.action.VIEW",
                                   std::string("myket://comment?id=") + build::kPackageName, ""}}));
}

// The expected log line is errorPrefix plus the launcher's failure text, and the expected link is
// webPrefix plus the package name.
struct DesktopCase {
  bool isMyket;
  int stars;
  std::string errorPrefix;
  std::string webPrefix;
};

class DesktopReview : public StarPanelTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(DesktopReview, WithoutAndroidTheErrorIsLoggedAndTheStoresWebPageOpens) {
  NoIntents desktop;
  // Takes the place of the recording launcher from the base fixture, and does so before the menu
  // is built so that the panel meets only this one.
  world.Provide<IntentLauncher>(&desktop);
  OpenMenu(GetParam().isMyket);
  starPanel->StarFiller(GetParam().stars);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(log.Contains(GetParam().errorPrefix + "no Android activity on this desktop"));
  EXPECT_EQ(links.opened, std::vector<std::string>{GetParam().webPrefix + build::kPackageName});
}

INSTANTIATE_TEST_SUITE_P(
    Stores, DesktopReview,
    ::testing::Values(DesktopCase{true, 4, "Myket Review Error: ", build::kMyketWebPrefix},
                      DesktopCase{true, 5, "Myket Review Error: ", build::kMyketWebPrefix},
                      DesktopCase{false, 4, "Bazaar Review Error: ", build::kBazaarWebPrefix}));

// The same fallback with a failing recorder: the exception text must reach the log uncut, and one
// web link still opens.
TEST_F(StarPanelTest, TheFailureTextOfTheIntentIsLoggedInFull) {
  intents.failure = "android.content.ActivityNotFoundException: No Activity found to handle Intent";
  OpenMenu(true);
  starPanel->StarFiller(5);
  EXPECT_TRUE(log.Contains("Myket Review Error: " + intents.failure));
  EXPECT_EQ(links.opened.size(), 1u);
}

// A rating of 7 must stop at the five children of the row instead of reaching for a sixth, and the
// call logs one line starting with its own value.
TEST_F(StarPanelTest, MoreStarsThanTheRowHoldsFillTheWholeRow) {
  OpenMenu(true);
  starPanel->StarFiller(7);
  EXPECT_EQ(Filled(), std::vector<bool>(5, true));
  EXPECT_EQ(LinesStartingWith("StarFiller(7)").size(), 1u);
}

// Calling OpenMenu again stands for a later visit: it builds a new panel, and only the preferences
// carry over.
class ChannelPanelTest : public testing::ScreenTest {
 protected:
  void OpenMenu() {
    RegisterScenes({"Menu"}, [this](engine::World& w, const std::string&) {
      channel = &w.Create("ChannelPanel").AddComponent<ChannelPanel>();
    });
    world.LoadSceneNow("Menu");
    Frame();
  }
  engine::Ref<ChannelPanel> channel;
};

TEST_F(ChannelPanelTest, ClosedOnceItNeverShowsAgain) {
  OpenMenu();
  ASSERT_TRUE(channel->object().activeSelf());
  OpenMenu();
  ASSERT_TRUE(channel->object().activeSelf());  // shown again until closed
  channel->ClosePanel();
  EXPECT_FALSE(channel->object().activeSelf());
  EXPECT_EQ(prefs.GetInt("ChannelPanelShown"), 1);
  // A second store reading the same file shows that closing the panel wrote the key to disk, not
  // just to memory.
  engine::PreferenceStore reopened(temp / "prefs.txt", &log);
  EXPECT_EQ(reopened.GetInt("ChannelPanelShown"), 1);
  OpenMenu();
  EXPECT_FALSE(channel->object().activeSelf());
}

// Following the link counts as closing, so no separate ClosePanel call is needed for the panel to
// stay away.
TEST_F(ChannelPanelTest, FollowingTheLinkClosesItForGood) {
  OpenMenu();
  channel->OpenLink(build::kChannelUrl);
  EXPECT_FALSE(channel->object().activeSelf());
  EXPECT_EQ(links.opened, std::vector<std::string>{build::kChannelUrl});
  OpenMenu();
  EXPECT_FALSE(channel->object().activeSelf());
}

}  // namespace
}  // namespace vajeh
