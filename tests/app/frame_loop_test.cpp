// The shared frame loop shows a newly loaded scene complete from its first
// frame: never the half-built screen before its controllers started and its
// layouts settled.
#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/ui.h"
#include "layout/flex_layout.h"

namespace {

// Remembers what each presented frame showed, as text.
class RecordingFrontend : public vajeh::Frontend {
 public:
  vajeh::DrawableSize drawableSize() const override { return {540, 960}; }
  void Present(const vajeh::render::DrawList& list, const vajeh::render::CanvasView&) override {
    std::string shown;
    for (const auto& item : list.items)
      shown += item.object->name + "@" + std::to_string(item.corners[0].x) + "," +
               std::to_string(item.corners[0].y) + " ";
    frames.push_back(shown);
  }
  std::vector<vajeh::FrontendEvent> PollEvents(double) override { return std::move(events); }
  void PlaySound(const engine::AudioClip&, float) override {}
  void StopSounds() override {}
  void PlayVoice(std::shared_ptr<const engine::PcmSound>, float) override {}
  void StopVoice() override {}
  bool voicePlaying() const override { return false; }
  void OpenLink(const std::string&) override {}
  std::vector<std::string> frames;
  std::vector<vajeh::FrontendEvent> events;  // handed over at the next poll
};

// Fills its row when it starts, as a level fills its rows of letters; the
// row's layout places them a frame later.
struct RowFiller : engine::Cloneable<RowFiller, engine::Behaviour> {
  void Start() override {
    for (const char* name : {"first", "second", "third"}) {
      engine::Object& cell = world().Create(name, &object());
      cell.rect.anchorMin = cell.rect.anchorMax = {0, 1};
      cell.AddComponent<engine::Picture>();
    }
  }
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, ASceneLoadedInAFrameIsFirstShownStartedAndLaidOut) {
  world.RegisterScene("from",
                      [](engine::World& w) { w.Create("old").AddComponent<engine::Picture>(); });
  world.RegisterScene("to", [](engine::World& w) {
    engine::Object& row = w.Create("row");
    row.rect.sizeDelta = {900, 200};
    row.AddComponent<vajeh::FlexLayout>();
    row.AddComponent<RowFiller>();
  });
  world.LoadSceneNow("from");
  RecordingFrontend frontend;
  vajeh::FrameLoop loop(world, frontend, {});
  for (int i = 0; i < 5; ++i) loop.Turn(false);
  ASSERT_FALSE(frontend.frames.empty());

  world.LoadScene("to");
  const size_t before = frontend.frames.size();
  for (int i = 0; i < 8; ++i) loop.Turn(false);
  ASSERT_GT(frontend.frames.size(), before);
  const std::string& first = frontend.frames[before];
  EXPECT_NE(first.find("third"), std::string::npos) << "drawn before its controller started";
  EXPECT_EQ(first, frontend.frames.back()) << "its layout settled after it was first shown";
}

// A panel that has just opened takes no taps for a moment. While the screen
// sits idle the world's clock stands still, so the player's tap a while later
// must still find that moment over.
TEST_F(FrameLoopTest, ATapAfterAnIdleWhileReachesAPanelThatJustOpened) {
  engine::Object& panel = world.Create("panel");
  panel.rect.anchorMin = {0, 0};
  panel.rect.anchorMax = {1, 1};
  panel.AddComponent<engine::Picture>();
  int clicks = 0;
  panel.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
  RecordingFrontend frontend;
  vajeh::FrameLoop loop(world, frontend, {});
  world.HoldPressesOn(panel, 0.3);
  for (int i = 0; i < 5; ++i) loop.Turn(false);

  std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the player looks
  vajeh::FrontendEvent down;
  down.kind = vajeh::FrontendEvent::Kind::PointerDown;
  down.pixel = {270, 480};
  vajeh::FrontendEvent up = down;
  up.kind = vajeh::FrontendEvent::Kind::PointerUp;
  frontend.events = {down, up};
  for (int i = 0; i < 3; ++i) loop.Turn(false);
  EXPECT_EQ(clicks, 1) << "the tap was swallowed by a guard that should have ended";
}

}  // namespace
