// The keyboard's focus: Persian reading order, Enter and Space, and the
// buttons a tap could not reach (covered, hidden) left out.
#include "engine/focus.h"

#include <string>
#include <vector>

#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Key;
using engine::Object;

class FocusTest : public EngineTest {
 protected:
  // A button with a picture that takes presses, as the scenes make them.
  Object& Button(const std::string& name, engine::Vec2 center, Object* parent = nullptr) {
    Object& o = world.Create(name, parent);
    o.rect.anchorMin = o.rect.anchorMax = {0, 0};
    o.rect.anchoredPosition = center;
    o.rect.sizeDelta = {160, 100};
    o.AddComponent<engine::Picture>();
    o.AddComponent<engine::Button>().AddListener([this, name] { clicked.push_back(name); });
    return o;
  }
  std::string Focused() const {
    const engine::Button* b = world.focus().focused();
    return b ? b->object().name : "none";
  }
  void Press(Key key) {
    world.QueueKey(key);
    Frame();
  }
  std::vector<std::string> clicked;
};

TEST_F(FocusTest, TabWalksRowsFromTheTopEachFromTheRightAndShiftTabWalksBack) {
  // Two rows, the lower one a little uneven, authored in no particular order.
  Button("lowLeft", {200, 500});
  Button("topLeft", {200, 1500});
  Button("lowRight", {880, 520});
  Button("topRight", {880, 1500});
  Button("lowMiddle", {540, 480});
  std::vector<std::string> order;
  for (int i = 0; i < 6; ++i) {
    Press(Key::Tab);
    order.push_back(Focused());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"topRight", "topLeft", "lowRight", "lowMiddle",
                                             "lowLeft", "topRight"}));
  Press(Key::BackTab);
  EXPECT_EQ(Focused(), "lowLeft");
  // Arrows move on the grid: up from the lower left reaches the top left.
  Press(Key::Up);
  EXPECT_EQ(Focused(), "topLeft");
  Press(Key::Right);
  EXPECT_EQ(Focused(), "topRight");
  Press(Key::Down);
  EXPECT_EQ(Focused(), "lowRight");
}

TEST_F(FocusTest, EnterAndSpacePressTheFocusedButtonAndATapHidesTheFocus) {
  Button("first", {880, 1500});
  Button("second", {200, 1500}).GetComponent<engine::Button>()->startsFocus = true;
  Press(Key::Enter);  // nothing focused yet: the key goes on to the game
  EXPECT_TRUE(clicked.empty());
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "second") << "the screen's first sensible control";
  Press(Key::Enter);
  Press(Key::Space);
  EXPECT_EQ(clicked, (std::vector<std::string>{"second", "second"}));
  world.QueuePress({880, 1500});
  Frame();
  EXPECT_EQ(Focused(), "none");
}

TEST_F(FocusTest, AnOpenPanelKeepsTheFocusAndAHiddenButtonLosesIt) {
  Object& behind = Button("behind", {540, 1500});
  Press(Key::Tab);
  ASSERT_EQ(Focused(), "behind");
  Object& panel = world.Create("panel");
  panel.rect.anchorMin = {0, 0};
  panel.rect.anchorMax = {1, 1};
  panel.rect.sizeDelta = {0, 0};
  panel.AddComponent<engine::Picture>().color.a = 0.5f;  // the dimming covers the screen
  Button("ok", {540, 900}, &panel);
  Button("cancel", {540, 700}, &panel);
  EXPECT_EQ(Focused(), "none") << "a covered button is not focused";
  for (int i = 0; i < 4; ++i) {
    Press(Key::Tab);
    EXPECT_NE(Focused(), "behind");
  }
  Press(Key::Enter);
  EXPECT_TRUE(clicked.empty() || clicked.back() != "behind");
  panel.SetActive(false);
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "behind");
  behind.SetActive(false);
  EXPECT_EQ(Focused(), "none");
  Press(Key::Space);
  EXPECT_NE(clicked.empty() ? "" : clicked.back(), "behind");
}
