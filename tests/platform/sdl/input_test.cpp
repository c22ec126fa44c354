#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest()
      : world(engine::WorldServices{&log, nullptr, nullptr, nullptr, nullptr, nullptr, &audio}) {
    engine::Object& button = world.Create("Button");
    button.rect.anchorMin = button.rect.anchorMax = {0, 0};
    button.rect.pivot = {0, 0};
    button.rect.anchoredPosition = {0, 0};
    button.rect.sizeDelta = {540, 960};  // the canvas's lower-left quarter
    button.AddComponent<engine::Picture>();
    button.AddComponent<engine::Button>().AddListener([this] { ++clicks; });
    world.SetTextListener([this](const std::string& t) { typed += t; });
    world.SetKeyListener([this](engine::Key k) { keys.push_back(k); });
    // A HiDPI window: 540x960 points drawn into 1080x2400 pixels (bars above and below).
    mapping.view = vajeh::render::CanvasView::Fit(world.canvasSize(), 1080, 2400);
    mapping.windowWidth = 540;
    mapping.windowHeight = 1200;
  }
  bool Send(const SDL_Event& e) {
    bool queued = vajeh::sdl::QueueInput(e, world, mapping);
    world.Step(1.0f / 60);
    return queued;
  }
  static SDL_Event Click(int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = button;
    return e;
  }
  static SDL_Event Lift(SDL_Event down) {
    down.type = down.type == SDL_FINGERDOWN ? SDL_FINGERUP : SDL_MOUSEBUTTONUP;
    return down;
  }
  static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id;
    return e;
  }
  static SDL_Event MouseMotion(int x, int y, Uint32 buttons) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y, e.motion.state = buttons;
    return e;
  }
  // A button clicks when the mouse button or the finger lifts.
  bool Tap(const SDL_Event& down) {
    bool queued = Send(down);
    return Send(Lift(down)) && queued;
  }
  static SDL_Event Key(SDL_Keycode sym, int repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = static_cast<Uint8>(repeat);
    return e;
  }

  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::World world;
  vajeh::sdl::PointerMapping mapping;
  int clicks = 0;
  std::string typed;
  std::vector<engine::Key> keys;
};

TEST_F(SdlInputTest, ClicksAndTouchesLandOnTheCanvasPointUnderThem) {
  // Window points -> pixels (x2) -> canvas: the canvas fills 1080x1920 px from y=240.
  engine::Vec2 canvas;
  ASSERT_TRUE(mapping.WindowToCanvas(135, 120 + 720, canvas));
  EXPECT_NEAR(canvas.x, 270, 0.01);
  EXPECT_NEAR(canvas.y, 480, 0.01);
  EXPECT_TRUE(Tap(Click(100, 1000)));  // lower left: on the button
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Tap(Click(400, 300)));  // upper right: beside it
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Tap(Finger(SDL_FINGERDOWN, 0.2f, 0.8f)));
  EXPECT_EQ(clicks, 2);
}

TEST_F(SdlInputTest, AMouseDragOrAFingerSlidOffTheButtonLetsItGo) {
  EXPECT_TRUE(Send(Click(100, 1000)));
  EXPECT_EQ(clicks, 0) << "a press acts when it lifts";
  EXPECT_NE(world.pointer().pressed(), nullptr);
  EXPECT_FALSE(Send(MouseMotion(400, 300, 0))) << "a mouse passing over is no input";
  EXPECT_TRUE(Send(MouseMotion(400, 300, SDL_BUTTON_LMASK)));  // dragged off the button
  EXPECT_EQ(world.pointer().pressed(), nullptr);
  EXPECT_TRUE(Send(Lift(Click(400, 300))));
  EXPECT_EQ(clicks, 0);
  // A finger: down on the button, out onto the bar above the canvas, up there.
  EXPECT_TRUE(Send(Finger(SDL_FINGERDOWN, 0.2f, 0.8f, 3)));
  EXPECT_TRUE(Send(Finger(SDL_FINGERMOTION, 0.2f, 0.01f, 3)));
  EXPECT_TRUE(Send(Finger(SDL_FINGERUP, 0.2f, 0.01f, 3))) << "a lift off the canvas still lifts";
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(world.pointer().held());
}

TEST_F(SdlInputTest, BarsRightClicksAndMouseEventsMadeFromTouchesArePassedOver) {
  EXPECT_FALSE(Send(Click(100, 60)));  // on the bar above the canvas
  EXPECT_FALSE(Tap(Click(100, 1000, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(Tap(Click(100, 1000, 0, SDL_BUTTON_RIGHT)));
  EXPECT_EQ(clicks, 0);
}

TEST_F(SdlInputTest, TypedTextAndEditingKeysReachTheListeners) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "س");
  EXPECT_TRUE(Send(text));
  EXPECT_EQ(typed, "س");
  EXPECT_TRUE(Send(Key(SDLK_BACKSPACE)));
  EXPECT_TRUE(Send(Key(SDLK_BACKSPACE, 1)));  // held down: repeats
  EXPECT_TRUE(Send(Key(SDLK_ESCAPE)));
  EXPECT_FALSE(Send(Key(SDLK_ESCAPE, 1)));  // a held Escape closes one panel, not all
  EXPECT_TRUE(Send(Key(SDLK_RETURN)));
  EXPECT_FALSE(Send(Key(SDLK_a)));
  std::vector<engine::Key> expected{engine::Key::Backspace, engine::Key::Backspace,
                                    engine::Key::Escape, engine::Key::Enter};
  EXPECT_EQ(keys, expected);
}

TEST_F(SdlInputTest, TabShiftTabArrowsAndSpaceMoveAndPressTheFocus) {
  // The fixture's one button fills the canvas's lower-left quarter.
  EXPECT_TRUE(Send(Key(SDLK_SPACE)));  // nothing focused: Space goes on to the game
  SDL_Event backTab = Key(SDLK_TAB);
  backTab.key.keysym.mod = KMOD_LSHIFT;
  for (const SDL_Event& e : {Key(SDLK_TAB), backTab, Key(SDLK_UP), Key(SDLK_DOWN)}) {
    EXPECT_TRUE(Send(e));
    EXPECT_NE(world.focus().focused(), nullptr);
  }
  EXPECT_TRUE(Send(Key(SDLK_SPACE)));
  EXPECT_FALSE(Send(Key(SDLK_SPACE, 1)));  // held: one press
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keys, std::vector<engine::Key>{engine::Key::Space});
}

}  // namespace
