// The frame loop run for real under SDL's dummy video driver (no display):
// a click reaches a button, the screen is redrawn for the change and not
// for the idle time after it.
#include "app/window_run.h"
#include "platform/sdl/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/art.h"
#include "platform/sdl/sdl_frontend.h"
#include "render/draw_list.h"
#include "render/render_test_support.h"
#include "render/sample_screen.h"
#include "support/scoped_env.h"

namespace {

class WindowAppTest : public RenderTest {
 protected:
  ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(WindowAppTest, AClickIsRoutedAndOnlyChangesAreRedrawn) {
  auto screen = sample_screen::Build(world);
  int clicks = 0;
  engine::Label* balance = world.sceneRoot().FindChild("Balance")->GetComponent<engine::Label>();
  screen.tiles[0]->GetComponent<engine::Button>()->AddListener([&] {
    ++clicks;
    balance->text = "۱۱۰";  // something on screen changes
  });
  vajeh::WindowOptions options;
  options.sound = false;
  options.closeAfterSeconds = 0.6;
  vajeh::WindowStats stats;
  options.stats = &stats;
  // The window is 540x960 points showing the 1080x1920 canvas: halve.
  engine::Vec2 centre = screen.tiles[0]->WorldCenter();
  options.onPresent = [&](const vajeh::WindowStats& s) {
    if (s.framesDrawn != 1) return;
    // A click is a press and a lift; both come in before the next frame.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<int>(centre.x / 2);
    click.button.y = static_cast<int>((1920 - centre.y) / 2);
    SDL_PushEvent(&click);
    click.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&click);
  };
  ASSERT_EQ(vajeh::RunWindow(world, log, options), 0)
      << (log.Lines().empty() ? "" : log.Lines().back().text);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stats.framesDrawn, 2);  // the first frame, and the one with the new balance
  // A few settling frames after each change, then sleep: far fewer than 0.6 s at 60 frames a
  // second.
  EXPECT_LT(stats.framesStepped, 15);
}

TEST_F(WindowAppTest, ATimerWakesTheSleepingLoopAndItsChangeIsDrawn) {
  sample_screen::Build(world);
  struct Later : engine::Cloneable<Later, engine::Behaviour> {
    void Start() override {
      Invoke(0.3f, [this] { object().GetComponent<engine::Picture>()->color = {1, 0, 0, 1}; });
    }
  };
  auto& box = sample_screen::Box(world, "Box", world.sceneRoot(), {540, 960}, {100, 100});
  box.AddComponent<engine::Picture>();
  box.AddComponent<Later>();
  vajeh::WindowOptions options;
  options.sound = false;
  options.closeAfterSeconds = 0.6;
  vajeh::WindowStats stats;
  options.stats = &stats;
  ASSERT_EQ(vajeh::RunWindow(world, log, options), 0);
  EXPECT_EQ(box.GetComponent<engine::Picture>()->color, (engine::Color{1, 0, 0, 1}));
  // The first frame; again for the window's news of being shown, read once
  // the first frame is up; and the timer's change.
  EXPECT_EQ(stats.framesDrawn, 3);
  EXPECT_GE(world.time(), 0.3);
}

TEST_F(WindowAppTest, ExitAfterTheFirstFrameLeavesOnceItIsPresented) {
  sample_screen::Build(world);
  vajeh::WindowOptions options;
  options.exitAfterFirstFrame = true;  // with sound: its opening must not hold the window
  vajeh::WindowStats stats;
  options.stats = &stats;
  ASSERT_EQ(vajeh::RunWindow(world, log, options), 0);
  EXPECT_EQ(stats.framesDrawn, 1);
  EXPECT_EQ(stats.framesStepped, 1);
}

// The smallest size the window may be dragged to is set once the first
// frame is up and the loop waits (the round trip to the display it takes
// is no part of the start).
TEST_F(WindowAppTest, TheWindowGetsItsSmallestSizeAfterTheFirstFrame) {
  sample_screen::Build(world);
  vajeh::sdl::SdlFrontendOptions options;
  options.sound = false;
  vajeh::sdl::SdlFrontend window(log, options);
  ASSERT_TRUE(window.ok());
  auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), 540, 960);
  window.Present(vajeh::render::CollectDrawList(world, view), view);
  window.PollEvents(0.001);
  int w = -1, h = -1;
  SDL_GetWindowMinimumSize(window.window(), &w, &h);
  EXPECT_EQ(w, 180);
  EXPECT_EQ(h, 320);
}

// The compose cache is only prepared for a window SDL opens on an X display.
TEST(OpensOnX11Test, ADisplayAndNoOtherDriverAskedFor) {
  struct Case {
    const char* display;  // null: unset
    const char* driver;
    bool x11;
  };
  ScopedEnv display("DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  for (Case c : {Case{nullptr, nullptr, false}, Case{"", nullptr, false}, Case{":0", nullptr, true},
                 Case{":0", "", true}, Case{":0", "x11", true}, Case{":0", "X11", true},
                 Case{":0", "wayland", false}, Case{":0", "dummy", false}}) {
    display.Set(c.display);
    driver.Set(c.driver);
    EXPECT_EQ(vajeh::sdl::OpensOnX11(), c.x11)
        << (c.display ? c.display : "(unset)") << " " << (c.driver ? c.driver : "(unset)");
  }
}

TEST(WantsAccelerationTest, OnlyARendererOtherThanSoftwareAsksForTheGpu) {
  struct Case {
    bool asked;
    const char* driver;
    bool wanted;
  };
  for (Case c :
       {Case{false, nullptr, false}, Case{false, "", false}, Case{false, "software", false},
        Case{false, "SOFTWARE", false}, Case{false, "opengl", true}, Case{false, "opengles2", true},
        Case{true, nullptr, true}, Case{true, "software", true}})
    EXPECT_EQ(vajeh::sdl::WantsAcceleration(c.asked, c.driver), c.wanted)
        << c.asked << " " << (c.driver ? c.driver : "(unset)");
}

}  // namespace
