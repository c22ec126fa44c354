/*
 * Checks when delayed calls and coroutines run while the test steps the world's clock frame by
 * frame. A Timed component starts both kinds of work and notes in its events list what has run.
 * The tests advance time, then compare that list, a local flag or the world's own report of when
 * it next needs a frame.
 */
#include "engine_fixture.h"

using engine::Object;

namespace {

class Timed : public engine::Cloneable<Timed, engine::Behaviour> {
 public:
  std::vector<std::string> events;
  // Never returns by itself, so it ends only when the scheduler drops it. It waits before it
  // records, so starting it adds no event.
  engine::Routine Ticker(float seconds) {
    for (;;) {
      co_await engine::WaitSeconds(seconds);
      events.push_back("tick@" + std::to_string(world().frameCount()));
    }
  }
  engine::Routine TwoFrames() {
    events.push_back("first pass");
    co_await engine::NextFrame();
    events.push_back("frame " + std::to_string(world().frameCount()));
  }
};

}  // namespace

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, DelayedCallRunsOnceWhenDue) {
  auto& t = world.Create("o").AddComponent<Timed>();
  t.Invoke(0.1f, [&] { t.events.push_back("call"); });
  Frames(5, 0.02f);  // 0.10 s, just short of 0.1f in single precision
  EXPECT_TRUE(t.events.empty());
  // Now about 0.14 s have passed, clear of any rounding around 0.1f.
  Frames(2, 0.02f);
  EXPECT_EQ(t.events, (std::vector<std::string>{"call"}));
  Frames(10, 0.02f);
  EXPECT_EQ(t.events.size(), 1u);
}

TEST_F(SchedulerTest, RoutineFirstPassRunsAtOnceThenResumesNextFrame) {
  auto& t = world.Create("o").AddComponent<Timed>();
  t.StartRoutine(t.TwoFrames());
  EXPECT_EQ(t.events, (std::vector<std::string>{"first pass"}));
  Frame();
  EXPECT_EQ(t.events, (std::vector<std::string>{"first pass", "frame 1"}));
}

TEST_F(SchedulerTest,
       RoutinesEndWithTheirOwnerAndOnDeactivationButDelayedCallsSurviveDeactivation) {
  Object& o = world.Create("o");
  auto& t = o.AddComponent<Timed>();
  t.StartRoutine(t.Ticker(1.0f));
  bool called = false;
  t.Invoke(2.0f, [&] { called = true; });
  Frames(1, 1.0f);
  EXPECT_EQ(t.events.size(), 1u);
  o.SetActive(false);
  // The clock goes from 1 s to 4 s while the object is inactive: the ticker would have added three
  // events, and the call set for 2 s comes due.
  Frames(3, 1.0f);
  EXPECT_EQ(t.events.size(), 1u);  // the routine is gone for good
  EXPECT_TRUE(called);
  o.SetActive(true);
  Frames(3, 1.0f);
  EXPECT_EQ(t.events.size(), 1u);

  Object& other = world.Create("other");
  auto& u = other.AddComponent<Timed>();
  bool late = false;
  // The flag lives in the test, so it can be read after the component's owner has been removed.
  u.Invoke(1.5f, [&] { late = true; });
  u.StartRoutine(u.Ticker(0.5f));
  world.Remove(other);
  Frames(3, 1.0f);
  EXPECT_FALSE(late);
}

TEST_F(SchedulerTest, IdleWorldReportsTheNextTimer) {
  auto& t = world.Create("o").AddComponent<Timed>();
  Frame();
  EXPECT_FALSE(world.NeedsFrameNow());
  EXPECT_TRUE(std::isinf(world.NextTimerDue()));
  t.StartRoutine(t.Ticker(30.0f));
  // The first pass already ran up to its wait inside StartRoutine, so the timer is known without
  // another frame.
  EXPECT_NEAR(world.NextTimerDue(), world.time() + 30.0, 1e-6);
  t.StartRoutine(t.TwoFrames());
  EXPECT_TRUE(world.NeedsFrameNow());
}
