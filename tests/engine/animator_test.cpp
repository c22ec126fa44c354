// A clip triggered in a long frame (the first frame after the window slept)
// must not skip ahead by that frame's length.
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/ui.h"

namespace {

class AnimatorTest : public EngineTest {};

// Fires the trigger from its Update once `fire` is set, like a button's click.
struct Trigger : engine::Cloneable<Trigger, engine::Behaviour> {
  bool fire = false;
  void Update() override {
    if (!fire) return;
    fire = false;
    object().GetComponent<engine::Animator>()->SetTrigger("Close");
  }
};

TEST_F(AnimatorTest, AClipTriggeredInALongFrameStartsFromItsFirstPose) {
  engine::Object& curtain = world.Create("Curtain");
  std::vector<float> poses;
  auto& animator = curtain.AddComponent<engine::Animator>();
  animator.AddClip("Close", {0.5f, [&](engine::Object&, float t) { poses.push_back(t); }});
  auto& trigger = curtain.AddComponent<Trigger>();
  Frame();
  trigger.fire = true;
  Frame(0.1f);  // the step after idling
  ASSERT_EQ(poses, std::vector<float>{0.0f});
  Frame(0.1f);
  ASSERT_EQ(poses.size(), 2u);
  EXPECT_FLOAT_EQ(poses[1], 0.2f);  // one frame's worth, from 0
  Frames(4, 0.1f);
  EXPECT_FLOAT_EQ(poses.back(), 1.0f);
  EXPECT_FALSE(animator.playing());
}

// A clip started on a hidden object waits for it to be shown; meanwhile the
// world has nothing to animate and may sleep (a win panel once asked for
// frames for as long as it stayed open, for a hidden line of its own).
TEST_F(AnimatorTest, AClipOnAHiddenObjectKeepsNoFramesComing) {
  engine::Object& line = world.Create("LastLevelText");
  std::vector<float> poses;
  auto& animator = line.AddComponent<engine::Animator>();
  animator.AddClip("Open", {0.3f, [&](engine::Object&, float t) { poses.push_back(t); }});
  line.SetActive(false);
  animator.SetTrigger("Open");
  Frames(3, 0.1f);
  EXPECT_FALSE(world.NeedsFrameNow());
  line.SetActive(true);
  EXPECT_TRUE(world.NeedsFrameNow()) << "shown, it plays on";
  Frames(4, 0.1f);
  EXPECT_FLOAT_EQ(poses.back(), 1.0f);
  EXPECT_FALSE(world.NeedsFrameNow());
}

}  // namespace
