/*
 * Drives the in-game alert dialogs as a player would: it opens them through ShowNativeAlert, reads
 * their labels, and taps or presses on the screen. Dialogs form a stack in which only the top one
 * is read and tapped, and closing it uncovers the one below. The tests also hold them to blocking
 * presses on the scene behind, surviving scene loads, and going away with the service that opened
 * them.
 */
#include "core/services/modal_alerts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialog_tap_guard.h"
#include "engine/ui.h"
#include "support/service_world.h"

namespace vajeh {
namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

class ModalAlertsTest : public testing::ServiceWorldTest {
 protected:
  // The free function ShowNativeAlert finds its service through the world, so the dialogs must be
  // provided before a test calls it.
  ModalAlertsTest() : alerts(world()) { world().Provide<AlertService>(&alerts); }

  // The texts the player sees on the top dialog, in tree order.
  std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    // The search covers the whole world, so labels outside the top dialog are filtered out. With
    // no dialog open the result is empty, and a test must not index it.
    for (engine::Label* label : world().FindComponents<engine::Label>())
      if (alerts.TopDialog() && alerts.TopDialog()->IsAncestorOf(label->object()))
        texts.push_back(label->text);
    return texts;
  }
  // Taps the top dialog's button as a player would.
  void TapOk() {
    // A failed ASSERT leaves only this helper, not the test that called it, which goes on with its
    // next line.
    ASSERT_NE(alerts.TopDialog(), nullptr);
    engine::Button* ok = alerts.TopDialog()->GetComponentInChildren<engine::Button>();
    ASSERT_NE(ok, nullptr);
    game().Tap(ok->object());
  }
  // A scene button under the middle of the screen, counting its clicks.
  engine::Object& SceneButton(int* clicks) {
    // The button keeps the pointer to the counter, so the counter must outlive any press on it.
    // The size covers both corner points that the tests press.
    engine::Object& o = world().Create("Behind");
    o.rect.sizeDelta = {1080, 1920};
    o.AddComponent<engine::Picture>();
    o.AddComponent<engine::Button>().AddListener([clicks] { ++*clicks; });
    return o;
  }

  ModalAlerts alerts;
};

TEST_F(ModalAlertsTest, TitleLineOnlyWhenTitleGiven) {
  ShowNativeAlert(world(), "", "سکه کافی نداری!");
  EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"سکه کافی نداری!", "باشه"}));
  TapOk();
  ShowNativeAlert(world(), "خطا", "اینترنت وصل نیست");
  EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{"خطا", "اینترنت وصل نیست", "باشه"}));
  // An empty log shows that the service took the alerts, since an alert without one is logged.
  EXPECT_TRUE(log().Lines().empty());
}

TEST_F(ModalAlertsTest, LaterDialogOnTopAndClosingItRevealsTheOther) {
  ShowNativeAlert(world(), "اول", "پیام اول");
  ShowNativeAlert(world(), "دوم", "پیام دوم");
  // Shown() lists the oldest dialog first, while VisibleTexts() reads the newest, which is on top.
  EXPECT_EQ(alerts.Shown(), (Shown{{"اول", "پیام اول"}, {"دوم", "پیام دوم"}}));
  EXPECT_EQ(VisibleTexts()[0], "دوم");
  TapOk();
  EXPECT_EQ(alerts.Shown(), (Shown{{"اول", "پیام اول"}}));
  EXPECT_EQ(VisibleTexts()[0], "اول");
  ASSERT_TRUE(alerts.TopDialog()->activeInHierarchy());
  TapOk();
  EXPECT_TRUE(alerts.Shown().empty());
  EXPECT_EQ(alerts.TopDialog(), nullptr);
  // Closing with nothing open reports false instead of failing.
  EXPECT_FALSE(alerts.CloseTop());
  Frame();
  EXPECT_EQ(world().HitTest({540, 960}), nullptr) << "closed dialogs are gone from the screen";
}

TEST_F(ModalAlertsTest, PressesBehindAnOpenDialogDoNothing) {
  int clicks = 0;
  SceneButton(&clicks);
  ShowNativeAlert(world(), "", "پیام");
  const engine::Vec2 onPanel =
      alerts.TopDialog()->FindChild("Panel")->FindChild("Message")->WorldCenter();
  // Two points lie near opposite corners and one on the message text, so presses beside the panel
  // and on it are both covered. Neither kind may reach the scene or close the dialog.
  for (engine::Vec2 point : {engine::Vec2{40, 40}, onPanel, engine::Vec2{1040, 1880}}) {
    world().QueuePress(point);
    Frame();
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(alerts.Shown().size(), 1u) << "a press on the panel is not its button";
  ASSERT_TRUE(alerts.CloseTop());
  // The player sees the dialog gone before tapping what it uncovered.
  Frame(static_cast<float>(vajeh::kDialogSettleSeconds));
  world().QueuePress({40, 40});
  Frame();
  // The same point now counts a click, which proves that the dialog, not a badly placed button,
  // kept the count at 0 before.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ModalAlertsTest, DialogsSurviveSceneLoadsAndStayOnTop) {
  int clicks = 0;
  world().RegisterScene("Menu", [](engine::World&) {});
  world().RegisterScene("Levels", [this, &clicks](engine::World& w) {
    // A surviving object with a button that arrives after the dialog.
    w.DontDestroyOnLoad(SceneButton(&clicks));
  });
  world().LoadSceneNow("Menu");
  ShowNativeAlert(world(), "سلام", "خوش آمدی");
  // This load creates the full-size button after the dialog was opened, so a dialog that is on top
  // only by order of creation would lose the press below.
  world().LoadSceneNow("Levels");
  Frame();
  EXPECT_EQ(alerts.Shown(), (Shown{{"سلام", "خوش آمدی"}}));
  ASSERT_NE(alerts.TopDialog(), nullptr);
  EXPECT_TRUE(alerts.TopDialog()->activeInHierarchy());
  world().QueuePress({40, 40});
  Frame();
  EXPECT_EQ(clicks, 0);
  TapOk();
  EXPECT_TRUE(alerts.Shown().empty());
}

TEST_F(ModalAlertsTest, PersianTextAndEmojiPassUnchanged) {
  const std::string title = "تبریک 🎉";
  const std::string message = "۲۰ سکه اضافه شد! 💰\nيك ي ك";  // Arabic yeh and kaf stay as given
  ShowNativeAlert(world(), title, message);
  // Alert text is not normalized, unlike level answers, where Arabic yeh and kaf are faults.
  EXPECT_EQ(alerts.Shown(), (Shown{{title, message}}));
  EXPECT_EQ(VisibleTexts(), (std::vector<std::string>{title, message, "باشه"}));
}

TEST_F(ModalAlertsTest, LongMessageGetsATallerPanelThatStaysOnTheCanvas) {
  ShowNativeAlert(world(), "", "کوتاه");
  // The height is copied now because TopDialog() means the long dialog once that is opened over
  // this one.
  const float shortHeight = alerts.TopDialog()->FindChild("Panel")->size().y;
  std::string longText;
  for (int i = 0; i < 400; ++i) longText += "متن بلند ";
  ShowNativeAlert(world(), "", longText);
  const engine::Object& panel = *alerts.TopDialog()->FindChild("Panel");
  EXPECT_GT(panel.size().y, shortHeight);
  // 400 repeats of 9 characters make 3600, enough to push a panel that grows without limit past
  // the canvas.
  EXPECT_LE(panel.size().y, world().canvasSize().y);
}

TEST_F(ModalAlertsTest, WithoutAServiceTheAlertIsOnlyLogged) {
  // Providing nullptr takes the service away though the object still lives, so nothing may open on
  // it.
  world().Provide<AlertService>(nullptr);
  ShowNativeAlert(world(), "", "پیام");
  EXPECT_TRUE(alerts.Shown().empty());
  ASSERT_EQ(log().Lines().size(), 1u);
  EXPECT_EQ(log().Lines()[0].level, engine::LogLevel::Warning);
}

// Uses no fixture, because the service has to end while its world lives on. The inner scope does
// that.
TEST(ModalAlertsLifetime, ServiceEndingFirstTakesItsDialogsDown) {
  TempDir folder;
  testing::ServiceWorld game(folder.path());
  {
    ModalAlerts alerts(game.world);
    alerts.ShowNativeAlert("", "پیام");
  }
  // Dialogs hang under the persistent root to survive scene loads, so the world would keep them if
  // the service did not remove them.
  EXPECT_EQ(game.world.persistentRoot().childCount(), 0);
  game.world.RegisterScene("Menu", [](engine::World&) {});
  game.world.LoadSceneNow("Menu");  // no listener of the ended service may run
  game.Frame();
}

}  // namespace
}  // namespace vajeh
