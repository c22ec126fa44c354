/*
 * Plays the curtain and wiggle clips on an animator in a bare world, one frame at a time, and
 * checks the values they write into the picture and the rectangle. Each test adds the clip, fires
 * its trigger and then steps frames.
 */
#include "scenes/animations.h"

#include <algorithm>
#include <cmath>

#include "core/art.h"
#include "engine/engine_fixture.h"
#include "engine/ui.h"

namespace {

class AnimationsTest : public EngineTest {};

TEST_F(AnimationsTest, CloseFadesTheCurtainInWithinHalfASecond) {
  engine::Object& curtain = world.Create("Transition");
  auto& picture = curtain.AddComponent<engine::Picture>();
  picture.sprite = vajeh::art::Builtin(vajeh::art::kFade);
  picture.color.a = 0;
  // Hidden before the trigger, so the check below shows that starting the clip also makes the
  // curtain active.
  curtain.SetActive(false);
  auto& animator = curtain.AddComponent<engine::Animator>();
  animator.AddClip("Close", vajeh::CloseFadeClip());
  animator.SetTrigger("Close");
  EXPECT_TRUE(curtain.activeSelf());
  float last = picture.color.a;
  for (int i = 0; i < 15; ++i) {  // 0.25 s
    Frame();
    EXPECT_GE(picture.color.a, last);
    last = picture.color.a;
  }
  EXPECT_NEAR(picture.color.a, 0.5f, 0.05f);
  // With the 15 frames above this makes 31, about 0.517 s.
  Frames(16);  // past 0.5 s, still before the 0.6 s scene load
  EXPECT_FLOAT_EQ(picture.color.a, 1.0f);
  EXPECT_FALSE(animator.playing());
}

TEST_F(AnimationsTest, RotationWigglesBothWaysAndEndsUpright) {
  engine::Object& button = world.Create("HintButton");
  auto& animator = button.AddComponent<engine::Animator>();
  animator.AddClip("Rotation", vajeh::RotationWiggleClip());
  animator.SetTrigger("Rotation");
  float most = 0, least = 0;
  int frames = 0;
  // The limit ends the loop even if the clip does not stop.
  while (animator.playing() && frames < 200) {
    Frame();
    ++frames;
    most = std::max(most, button.rect.rotationZ);
    least = std::min(least, button.rect.rotationZ);
  }
  EXPECT_NEAR(frames, 48, 1);  // 0.8 s at 60 frames a second
  EXPECT_GT(most, 5);
  EXPECT_LT(least, -5);
  EXPECT_LT(std::max(most, -least), 30);
  EXPECT_EQ(button.rect.rotationZ, 0);
}

}  // namespace
