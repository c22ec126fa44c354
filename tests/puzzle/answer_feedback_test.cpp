// A full answer that is wrong, and one that is nearly right.
#include "puzzle/answer_feedback.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/access_settings.h"
#include "engine/appearance.h"
#include "level_fixture.h"

namespace {

using vajeh::NearAnswerLogLine;
using vajeh::WrongAnswerLogLine;

class AnswerFeedbackTest : public LevelTest {
 protected:
  // Level 1 with the pool `pool` stored, as a second visit would find it.
  void OpenWithPool(vajeh::LevelData data, const std::string& pool) {
    // Stored before Open, because the level reads its pool while the scene is built.
    prefs->SetString("Letters_1", pool);
    Open(data);
  }
  const std::vector<std::string>& Played() {
    return world->FindComponent<vajeh::SoundPlayer>()->audioSource->played();
  }
  engine::Object& Toast() { return Named("Toast"); }
  // An object without an animator counts as not fired. The whole list of triggers is searched, so
  // this tells that one fired, not when or how often.
  static bool Fired(const engine::Object& object, const std::string& trigger) {
    auto* animator = object.GetComponent<engine::Animator>();
    if (!animator) return false;
    const auto& fired = animator->firedTriggers();
    return std::find(fired.begin(), fired.end(), trigger) != fired.end();
  }
  // The alpha of the first row's tint; a row without an Appearance reads as 0, the same as one
  // whose flash is over.
  float RowTint() {
    auto* look = answerParent().child(0).GetComponent<engine::Appearance>();
    return look ? look->tint.a : 0;
  }
};

TEST_F(AnswerFeedbackTest, AFullWrongAnswerShakesFlashesBuzzesAndKeepsItsLetters) {
  Open(Data("آب"));
  // Spelled backwards: with one of two slots filled nothing is judged, and the second letter
  // completes بآ.
  Tap(Button("ب"));
  EXPECT_FALSE(log.Contains(WrongAnswerLogLine("ب"))) << "a slot is still empty";
  Tap(Button("آ"));

  EXPECT_EQ(log.Count(WrongAnswerLogLine("بآ")), 1);
  EXPECT_EQ(Played().back(), "wrong");
  EXPECT_EQ(Rows(), "بآ") << "nothing is cleared";
  EXPECT_TRUE(Fired(answerParent(), "Shake"));
  EXPECT_GT(RowTint(), 0.2f);
  EXPECT_FALSE(Toast().activeSelf()) << "not a near answer";

  // Forty frames, about two thirds of a second at 60 a second, outlast both the shake and the
  // flash.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(answerParent().GetComponent<engine::Appearance>()->offset.x, 0) << "ends at rest";
  EXPECT_EQ(RowTint(), 0);

  // Taking a letter back is no new attempt; spelling it wrong again is.
  Tap(Placed(0, 1));
  // With a slot empty again there is no full answer to judge, so the count stays at 1 until آ
  // fills the row once more.
  EXPECT_EQ(log.Count(WrongAnswerLogLine("بآ")), 1);
  Tap(Button("آ"));
  EXPECT_EQ(log.Count(WrongAnswerLogLine("بآ")), 2);
}

TEST_F(AnswerFeedbackTest, ANearAnswerTheLevelListsShowsTheToastForAWhile) {
  vajeh::LevelData data = Data("قدم");
  data.alsoClose = {"گام"};
  // The stored pool holds the letters of both قدم and گام, so the near answer can be spelled with
  // real buttons.
  OpenWithPool(data, "گقاپدتمثجچحخ");
  for (const char* letter : {"گ", "ا", "م"}) Tap(Button(letter));

  EXPECT_TRUE(log.Contains(NearAnswerLogLine("گام")));
  // A near answer gets its own log line in place of the wrong one, but keeps the shake and the
  // sound.
  EXPECT_FALSE(log.Contains(WrongAnswerLogLine("گام")));
  EXPECT_TRUE(Toast().activeSelf());
  EXPECT_EQ(LabelOf(Toast()), "نزدیک شدی!");
  EXPECT_TRUE(Fired(answerParent(), "Shake"));
  EXPECT_EQ(Played().back(), "wrong");
  // Two seconds of frames: the toast is gone by then, while the letters stay in their slots.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FALSE(Toast().activeSelf());
  EXPECT_EQ(Rows(), "گام");
}

TEST_F(AnswerFeedbackTest, WithReduceMotionAWrongAnswerFlashesWithoutAShake) {
  // Set before the level opens, so the setting is in place from its first frame.
  vajeh::SetReduceMotion(*prefs, true);
  Open(Data("آب"));
  Tap(Button("ب"));
  Tap(Button("آ"));
  EXPECT_TRUE(log.Contains(WrongAnswerLogLine("بآ")));
  EXPECT_FALSE(Fired(answerParent(), "Shake"));
  EXPECT_GT(RowTint(), 0.2f);
}

}  // namespace
