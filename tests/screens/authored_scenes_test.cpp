#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/art.h"
#include "core/pref_keys.h"
#include "engine/appearance.h"
#include "scenes/levels_scene.h"
#include "scenes/menu_scene.h"
#include "screen_fixture.h"
#include "screens/levels.h"
#include "screens/page_swipe.h"
#include "vajeh_build_settings.h"

namespace vajeh {
namespace {

// The authored Menu and Levels scenes with plain stand-ins for the levels.
class AuthoredScenesTest : public testing::ScreenTest {
 protected:
  void RegisterAuthored(int levelCount) {
    RegisterGame(levelCount, [](engine::World& w, const std::string& name) {
      if (name == "Menu") BuildMenuScene(w);
      if (name == "Levels") BuildLevelsScene(w);
    });
  }
  engine::Object& Find(const std::string& path) const {
    // "A/B/C": names from the scene root down, direct children each time.
    engine::Object* at = &world.sceneRoot();
    size_t from = 0;
    while (at && from <= path.size()) {
      size_t slash = path.find('/', from);
      at = at->FindChild(
          path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    EXPECT_NE(at, nullptr) << path;
    return *at;
  }
  using ScreenTest::Tap;
  void Tap(const std::string& path) { Tap(Find(path)); }
  // The menu by day (no rating panel) with the channel's invitation seen
  // before, so nothing covers its settings.
  void OpenPlainMenu() {
    SetLocalTime(12, 0);
    prefs.SetInt("ChannelPanelShown", 1);
    RegisterAuthored(2);
    world.LoadSceneNow("Menu");
    Frame();
  }
};

TEST_F(AuthoredScenesTest, DigitsButtonSwitchesToLatinDigitsAndBack) {
  OpenPlainMenu();
  const engine::Label& caption =
      *Find("MenuScreen/SettingsPanel/DigitsButton/Text").GetComponent<engine::Label>();
  EXPECT_EQ(caption.text, "اعداد: فارسی ۱۲۳");
  Tap("MenuScreen/SettingsButton");
  Tap("MenuScreen/SettingsPanel/DigitsButton");
  EXPECT_EQ(prefs.GetInt("LatinDigits"), 1);
  EXPECT_EQ(caption.text, "اعداد: لاتین 123");
  Tap("MenuScreen/SettingsPanel/DigitsButton");
  EXPECT_EQ(prefs.GetInt("LatinDigits", -1), 0);
  EXPECT_EQ(caption.text, "اعداد: فارسی ۱۲۳");
}

// The speakers on either side of the switch looked like buttons and a tap on
// them did nothing: each now sets the sound to what it shows.
TEST_F(AuthoredScenesTest, SoundIconsBesideTheSwitchSetTheSoundTheyShow) {
  OpenPlainMenu();
  Tap("MenuScreen/SettingsButton");
  Tap("MenuScreen/SettingsPanel/SoundOffIcon");
  EXPECT_EQ(prefs.GetInt("SoundState", -1), 0);
  EXPECT_EQ(world.audio().masterVolume(), 0.0f);
  EXPECT_TRUE(Find("MenuScreen/SettingsPanel/ToggleOff").activeSelf());
  Tap("MenuScreen/SettingsPanel/SoundOffIcon");  // already off: stays off
  EXPECT_EQ(prefs.GetInt("SoundState", -1), 0);
  Tap("MenuScreen/SettingsPanel/SoundOnIcon");
  EXPECT_EQ(prefs.GetInt("SoundState", -1), 1);
  EXPECT_EQ(world.audio().masterVolume(), 1.0f);
  EXPECT_TRUE(Find("MenuScreen/SettingsPanel/ToggleOn").activeSelf());
}

TEST_F(AuthoredScenesTest, MenuOpensQuietlyWithItsPanelsHiddenAndItsButtonsBound) {
  SetLocalTime(12, 0);  // day time: no rating panel
  RegisterAuthored(2);
  world.LoadSceneNow("Menu");
  Frame();
  EXPECT_FALSE(Find("MenuScreen/SettingsPanel").activeSelf());
  EXPECT_FALSE(Find("MenuScreen/BuyCoinPanel").activeSelf());
  EXPECT_FALSE(Find("MenuScreen/StarPanel").activeSelf());
  EXPECT_TRUE(Find("MenuScreen/ChannelPanel").activeSelf());
  EXPECT_EQ(Find("MenuScreen/Title").GetComponent<engine::Label>()->text, "واژه");
  EXPECT_EQ(LogCount("Transition object with tag 'Transition' not found!"), 0);
  EXPECT_EQ(LogCount("SoundPlayer not found in scene!"), 0);
  const int clicksAtStart = world.FindComponent<SoundPlayer>()->audioSource->playCount();
  EXPECT_EQ(clicksAtStart, 0);

  // The channel panel opens over the menu; a player closes it first.
  Tap("MenuScreen/ChannelPanel/CloseButton");
  EXPECT_EQ(prefs.GetInt("ChannelPanelShown"), 1);

  Tap("MenuScreen/LinkButton");
  EXPECT_EQ(links.opened, std::vector<std::string>{build::kChannelUrl});
  EXPECT_EQ(world.FindComponent<SoundPlayer>()->audioSource->playCount(), 0);

  Tap("MenuScreen/SettingsButton");
  EXPECT_TRUE(Find("MenuScreen/SettingsPanel").activeSelf());
  EXPECT_TRUE(Find("MenuScreen/SettingsPanel/ToggleOn").activeSelf());
  Tap("MenuScreen/SettingsPanel/ToggleOn");
  EXPECT_EQ(world.audio().masterVolume(), 0.0f);
  EXPECT_TRUE(Find("MenuScreen/SettingsPanel/ToggleOff").activeSelf());
  EXPECT_EQ(prefs.GetInt("SoundState", -1), 0);
  Tap("MenuScreen/SettingsPanel/CloseButton");
  EXPECT_FALSE(Find("MenuScreen/SettingsPanel").activeSelf());

  Tap("MenuScreen/CoinButton");
  EXPECT_TRUE(Find("MenuScreen/BuyCoinPanel").activeSelf());

  Tap("MenuScreen/PlayButton");
  RunFor(0.7f);
  EXPECT_EQ(world.activeSceneName(), "Levels");
}

TEST_F(AuthoredScenesTest, RatingPanelAtNightFillsTheStarYouTap) {
  SetLocalTime(22, 0);
  RegisterAuthored(1);
  world.LoadSceneNow("Menu");
  Frame();
  ASSERT_TRUE(Find("MenuScreen/StarPanel").activeSelf());
  EXPECT_TRUE(Find("MenuScreen/StarPanel/StarsMyket").activeSelf());
  EXPECT_FALSE(Find("MenuScreen/StarPanel/StarsBazaar").activeSelf());
  Tap("MenuScreen/ChannelPanel/CloseButton");  // it opens over the rating panel
  engine::Object& row = Find("MenuScreen/StarPanel/StarsMyket");
  Tap(row.child(1));  // the second star
  EXPECT_EQ(row.child(0).GetComponent<engine::Picture>()->sprite.path, "ui:star-filled");
  EXPECT_EQ(row.child(1).GetComponent<engine::Picture>()->sprite.path, "ui:star-filled");
  EXPECT_EQ(row.child(2).GetComponent<engine::Picture>()->sprite.path, "ui:star-empty");
  RunFor(0.6f);
  EXPECT_FALSE(Find("MenuScreen/StarPanel").activeSelf());
}

// A quick double click on the channel panel's close button: the first click
// closes it, and the second, a tenth of a second later at the same spot, must
// not act on the rating panel's "later" button or the menu's own button that
// the closing uncovered there; nor may a tap on a panel the player has not
// had time to see act.
TEST_F(AuthoredScenesTest, ADoubleTapThatClosesAPanelActsOnNothingBehindIt) {
  struct Case {
    int hour;
    bool ratingBehind;
  };
  RegisterAuthored(1);
  for (Case c : {Case{22, true}, Case{12, false}}) {
    SCOPED_TRACE(c.hour);
    SetLocalTime(c.hour, 0);
    prefs.DeleteKey(std::string(kStarPanelShown));
    prefs.DeleteKey(std::string(kChannelPanelShown));
    world.LoadSceneNow("Menu");
    Frame();
    const engine::Vec2 close = Find("MenuScreen/ChannelPanel/CloseButton").WorldCenter();
    world.QueuePress(close);
    Frame();
    EXPECT_TRUE(Find("MenuScreen/ChannelPanel").activeSelf()) << "a panel not yet seen";

    RunFor(0.5f);
    world.QueuePress(close);
    Frame(0.1f);
    ASSERT_FALSE(Find("MenuScreen/ChannelPanel").activeSelf());
    engine::Button* behind = world.ButtonAt(close);
    ASSERT_NE(behind, nullptr) << "a button lies where the close button was";
    int behindClicks = 0;
    behind->AddListener([&] { ++behindClicks; });
    world.QueuePress(close);
    Frame(0.1f);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(Find("MenuScreen/StarPanel").activeSelf(), c.ratingBehind);

    RunFor(0.5f);
    ASSERT_EQ(world.ButtonAt(close), behind);
    world.QueuePress(close);
    Frame();
    EXPECT_EQ(behindClicks, 1) << "once the player has seen what is there";
    RunFor(1);
  }
}

TEST_F(AuthoredScenesTest, LevelSelectOpensOnTheRightPageAndPagesOnTheGrid) {
  prefs.SetInt("HighestUnlockedLevel", 13);
  RegisterAuthored(30);
  world.LoadSceneNow("Levels");
  for (int i = 0; i < 3; ++i) Frame();  // start, then the grid's delayed layout
  Levels* levels = world.FindComponent<Levels>();
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->currentPage, 1);
  EXPECT_EQ(Find("LevelsScreen/dotsParent").childCount(), 3);
  engine::Object& grid = Find("LevelsScreen/levelsParent");
  ASSERT_EQ(grid.childCount(), 30);
  // Page 2 starts at the top right: the first shown button is to the right of
  // the second and above the fourth.
  EXPECT_GT(grid.child(12).WorldCenter().x, grid.child(13).WorldCenter().x);
  EXPECT_GT(grid.child(12).WorldCenter().y, grid.child(15).WorldCenter().y);
  EXPECT_EQ(grid.child(12).rect.localScale, (engine::Vec3{0.75f, 0.6f, 1}));
  EXPECT_EQ(grid.child(13).GetComponent<engine::Picture>()->sprite.path, "ui:lock");
  // Pictures in their own colours: the lock art is painted in the locked
  // tile's colours, and a level's picture is not dulled by them.
  for (int i : {12, 13})
    EXPECT_EQ(grid.child(i).GetComponent<engine::Picture>()->color, art::kWhite) << i;

  Tap("LevelsScreen/NextArrow");
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_EQ(levels->currentPage, 2);
  EXPECT_FLOAT_EQ(grid.child(24).WorldCenter().x, grid.child(12).WorldCenter().x);
  EXPECT_FLOAT_EQ(grid.child(24).WorldCenter().y, grid.child(12).WorldCenter().y);

  Tap("LevelsScreen/BackButton");
  RunFor(0.7f);
  EXPECT_EQ(world.activeSceneName(), "Menu");
}

// A finger on the level select: down at `from`, then each leg moved evenly
// over its frames, a step each frame, and lifted in the frame after.
struct Leg {
  engine::Vec2 by;
  int frames;
};
void Swipe(engine::World& world, engine::Vec2 from, std::initializer_list<Leg> legs) {
  world.QueuePointerDown(from);
  world.Step(1.0f / 60);
  engine::Vec2 at = from;
  for (const Leg& leg : legs) {
    const engine::Vec2 legStart = at;
    for (int i = 1; i <= leg.frames; ++i) {
      at = legStart + leg.by * (static_cast<float>(i) / leg.frames);
      world.QueuePointerMove(at);
      world.Step(1.0f / 60);
    }
  }
  world.QueuePointerUp(at);
  world.Step(1.0f / 60);
}

TEST_F(AuthoredScenesTest, LevelSelectTurnsPagesUnderASidewaysFingerReadingRightToLeft) {
  prefs.SetInt("HighestUnlockedLevel", 13);
  RegisterAuthored(40);  // four pages
  world.LoadSceneNow("Levels");
  for (int i = 0; i < 3; ++i) Frame();
  Levels* levels = world.FindComponent<Levels>();
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->currentPage, 1);
  engine::Object& grid = Find("LevelsScreen/levelsParent");
  const engine::Vec2 level13 = grid.child(12).WorldCenter();
  const engine::Vec2 between = grid.WorldCenter();  // where no tile is
  struct Case {
    const char* what;
    engine::Vec2 from;
    std::initializer_list<Leg> legs;
    int page;
  };
  const Case cases[] = {
      {"a short flick to the right on a level brings the next page", level13, {{{150, 0}, 6}}, 2},
      {"a slow drag to the left past a quarter brings the one before",
       between,
       {{{-300, 0}, 60}},
       1},
      {"slow and short, the page stays", between, {{{120, 0}, 60}}, 1},
      {"dragged far, then flicked back: the page stays",
       between,
       {{{400, 0}, 60}, {{-150, 0}, 3}},
       1},
      {"a flick the other way at the end stays too", level13, {{{-300, 0}, 60}, {{80, 0}, 3}}, 1},
  };
  for (const Case& c : cases) {
    Swipe(world, c.from, c.legs);
    RunFor(0.7f);
    EXPECT_EQ(levels->currentPage, c.page) << c.what;
    EXPECT_EQ(world.activeSceneName(), "Levels") << c.what << ": a swipe opens no level";
    EXPECT_FLOAT_EQ(grid.GetComponent<engine::Appearance>()->offset.x, 0) << c.what;
    EXPECT_FALSE(Find("LevelsScreen/PageBeside").activeSelf()) << c.what;
  }
  // Nothing before the first page: a flick there only gives.
  Swipe(world, between, {{{-200, 0}, 6}});
  Swipe(world, between, {{{-200, 0}, 6}});
  EXPECT_EQ(levels->currentPage, 0);
  // A slight upward slip on level 1 is still a tap: the level opens.
  Swipe(world, grid.child(0).WorldCenter(), {{{6, 50}, 12}});
  RunFor(0.7f);
  EXPECT_EQ(world.activeSceneName(), "1");
}

TEST_F(AuthoredScenesTest, TheDraggedPageFollowsTheFingerAndEasesBack) {
  RegisterAuthored(40);
  world.LoadSceneNow("Levels");
  for (int i = 0; i < 3; ++i) Frame();
  engine::Object& grid = Find("LevelsScreen/levelsParent");
  const engine::Vec2 from = grid.WorldCenter();
  world.QueuePointerDown(from);
  world.QueuePointerMove(from + engine::Vec2{150, 0});
  Frame();
  const engine::Appearance* look = grid.GetComponent<engine::Appearance>();
  ASSERT_NE(look, nullptr);
  EXPECT_FLOAT_EQ(look->offset.x, 150) << "towards the next page it follows the finger";
  // The next page comes into view a screen's width to the left, its own
  // buttons (levels 13 to 24), seen only.
  engine::Object& beside = Find("LevelsScreen/PageBeside");
  ASSERT_TRUE(beside.activeSelf());
  EXPECT_EQ(beside.childCount(), 12);
  EXPECT_FLOAT_EQ(beside.GetComponent<engine::Appearance>()->offset.x, 150 - 1080);
  EXPECT_EQ(world.ButtonAt(beside.child(0).WorldCenter()),
            grid.child(0).GetComponent<engine::Button>())
      << "a finger on it still finds the page shown";
  world.QueuePointerMove(from + engine::Vec2{-150, 0});
  Frame();
  EXPECT_FLOAT_EQ(look->offset.x, -150 * PageSwipe::kRubberBand) << "before page 1, a give";
  EXPECT_FALSE(beside.activeSelf()) << "no page before the first";
  world.QueuePointerMove(from + engine::Vec2{100, 0});
  Frame();
  RunFor(0.5f);  // held still: no flick
  world.QueuePointerUp(from + engine::Vec2{100, 0});
  Frame();
  Frame();
  const float easing = look->offset.x;
  EXPECT_GT(easing, 0);
  EXPECT_LT(easing, 100);
  RunFor(PageSwipe::kSettleSeconds);
  EXPECT_FLOAT_EQ(look->offset.x, 0);
  EXPECT_FLOAT_EQ(look->opacity, 1);
  EXPECT_EQ(world.FindComponent<Levels>()->currentPage, 0);
  EXPECT_FALSE(beside.activeSelf());
}

TEST_F(AuthoredScenesTest, WinPanelNavigationBindsItsButtons) {
  RegisterScenes({"Menu", "Levels", "1", "2"}, [](engine::World& w, const std::string& name) {
    if (name != "1") return;
    engine::Object& panel = w.Create("WinPanel");
    engine::Object& card = w.Create("Panel", &panel);
    engine::Object& next = w.Create("NextButton", &card);
    next.AddComponent<engine::Picture>();
    next.AddComponent<engine::Button>();
    engine::Object& levels = w.Create("LevelsButton", &card);
    AddWinPanelNavigation(panel, next, levels);
  });
  world.LoadSceneNow("1");
  Frame();
  EXPECT_EQ(LogCount("Transition object with tag 'Transition' not found!"), 1);
  engine::Object& card = Find("WinPanel/Panel");
  ASSERT_NE(card.FindChild("LevelsButton")->GetComponent<engine::Button>(), nullptr);
  Tap(*card.FindChild("NextButton"));
  EXPECT_EQ(world.activeSceneName(), "2");
}

TEST_F(AuthoredScenesTest, BothStoresFillTheirStarsFromTheRight) {
  SetLocalTime(22, 0);
  RegisterAuthored(1);
  world.LoadSceneNow("Menu");
  Frame();
  // Myket fills from its first child, Cafe Bazaar from its last: either way
  // the first star filled must be the rightmost, as a Persian reader counts.
  engine::Object& myket = Find("MenuScreen/StarPanel/StarsMyket");
  engine::Object& bazaar = Find("MenuScreen/StarPanel/StarsBazaar");
  for (int i = 1; i < myket.childCount(); ++i)
    EXPECT_LT(myket.child(i).rect.anchoredPosition.x, myket.child(i - 1).rect.anchoredPosition.x);
  for (int i = 1; i < bazaar.childCount(); ++i)
    EXPECT_GT(bazaar.child(i).rect.anchoredPosition.x, bazaar.child(i - 1).rect.anchoredPosition.x);
}

struct TileLook {
  std::string number;
  bool solved = false;
  bool current = false;
  float numberWidth = 0;  // on screen
  float numberHeight = 0;
};

TileLook LookOf(const engine::Object& tile) {
  TileLook look;
  const engine::Object* pill = tile.FindChild("Number");
  const engine::Object* star = tile.FindChild("Solved");
  if (!pill || !star) return look;
  look.number = pill->child(0).GetComponent<engine::Label>()->text;
  look.solved = star->activeSelf();
  look.current = pill->GetComponent<engine::Picture>()->sprite.path == art::kButton;
  const auto corners = pill->WorldCorners();
  look.numberWidth = corners[2].x - corners[0].x;
  look.numberHeight = corners[2].y - corners[0].y;
  return look;
}

TEST_F(AuthoredScenesTest, EachLevelTileSaysItsNumberAStarOnceSolvedAndMarksTheCurrentLevel) {
  prefs.SetInt(std::string(kHighestUnlockedLevel), 14);
  RegisterAuthored(30);
  world.LoadSceneNow("Levels");
  for (int i = 0; i < 3; ++i) Frame();
  engine::Object& grid = Find("LevelsScreen/levelsParent");
  ASSERT_EQ(grid.childCount(), 30);
  const TileLook locked = LookOf(grid.child(29));
  for (int i = 0; i < grid.childCount(); ++i) {
    const TileLook look = LookOf(grid.child(i));
    const int level = i + 1;
    EXPECT_EQ(look.number, std::to_string(level));
    EXPECT_EQ(look.solved, level < 14) << level;
    EXPECT_EQ(look.current, level == 14) << level;
    // The unlocked tiles' uneven scale leaves the number's shape alone.
    if (!grid.child(i).activeSelf()) continue;  // set as its page is shown
    EXPECT_NEAR(look.numberWidth, locked.numberWidth, 0.5f) << level;
    EXPECT_NEAR(look.numberHeight, locked.numberHeight, 0.5f) << level;
  }
  // The page beside, drawn while a finger drags, shows the same tiles.
  world.QueuePointerDown(grid.WorldCenter());
  world.Step(1.0f / 60);
  world.QueuePointerMove(grid.WorldCenter() + engine::Vec2{-200, 0});
  world.Step(1.0f / 60);
  engine::Object& beside = Find("LevelsScreen/PageBeside");
  ASSERT_EQ(beside.childCount(), 12);
  for (int i = 0; i < beside.childCount(); ++i) {
    const TileLook look = LookOf(beside.child(i));
    EXPECT_EQ(look.number, std::to_string(i + 1));
    EXPECT_EQ(look.solved, true);
  }
}

}  // namespace
}  // namespace vajeh
