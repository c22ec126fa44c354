#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using vajeh::FramePacer;
constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(FramePacerTest, IdleSleepsUntilTheNextTimerOrForeverAndBusyFramesKeepTheirPace) {
  EXPECT_TRUE(std::isinf(FramePacer::WaitSeconds(false, 0, kNever)));
  EXPECT_DOUBLE_EQ(FramePacer::WaitSeconds(false, 0.5, 30), 29.5);
  EXPECT_DOUBLE_EQ(FramePacer::WaitSeconds(false, 2, 1), 0);  // overdue: at once
  EXPECT_NEAR(FramePacer::WaitSeconds(true, 0.004, kNever), 1.0 / 60 - 0.004, 1e-12);
  EXPECT_DOUBLE_EQ(FramePacer::WaitSeconds(true, 0.5, 30), 0);
  // A timer due before the next busy frame: woken when it is due, not a frame late.
  EXPECT_NEAR(FramePacer::WaitSeconds(true, 0.004, 0.010), 0.006, 1e-12);
  EXPECT_DOUBLE_EQ(FramePacer::WaitSeconds(true, 0.012, 0.010), 0);
}

TEST(FramePacerTest, ASleepForATimerAdvancesTheWorldToItButABusyStallDoesNotJump) {
  // Slept 30 s for a timer due in 30 s: the world reaches it in one step.
  EXPECT_GE(FramePacer::Step(30.001, true, 30), 30);
  // Woken early by an event after 2 s: only the real time passed.
  EXPECT_DOUBLE_EQ(FramePacer::Step(2, true, 30), 2);
  // A stall while animating: capped.
  EXPECT_DOUBLE_EQ(FramePacer::Step(2, false, 30), FramePacer::kMaxStep);
  EXPECT_DOUBLE_EQ(FramePacer::Step(0.016, false, kNever), 0.016);
  // Woken busy for a timer a hair early (the wait's rounding): the step reaches it.
  EXPECT_GE(FramePacer::Step(0.0095, false, 0.010), 0.010);
  EXPECT_DOUBLE_EQ(FramePacer::Step(0.005, false, 0.010), 0.005);
  // Idle with no timer, woken by input after a minute: one frame, no jump.
  EXPECT_DOUBLE_EQ(FramePacer::Step(60, true, kNever), FramePacer::kFrame);
  EXPECT_DOUBLE_EQ(FramePacer::Step(0.005, true, kNever), 0.005);
}

}  // namespace
