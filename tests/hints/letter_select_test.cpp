/*
 * Checks the picker, a copy of the answer row on which the player chooses the position to reveal.
 * Each test brings the row into a mixed state, opens the picker and uses Taps to see which
 * positions react. A preference flag remembers that the picker is open, and the second test
 * carries it across a relaunch.
 */
#include "hints/hint_fixture.h"

namespace vajeh::testing {
namespace {

using ::testing::ElementsAre;

class LetterSelectTest : public HintSceneTest {
 protected:
  // For each picture of the picker copy: "tap" when it reacts, "-" when not.
  std::vector<std::string> Taps() {
    std::vector<engine::Picture*> pictures;
    picker().spawnedAnswer->GetComponentsInChildren(pictures, true);
    std::vector<std::string> out;
    for (engine::Picture* p : pictures) {
      // Removed objects stay in the tree until the frame ends, and the mark may sit on the picture
      // or on its parent. Counting them would give more entries than the answer has letters.
      if (p->object().removalPending() || p->object().parent()->removalPending()) continue;
      auto* button = p->object().GetComponent<engine::Button>();
      out.push_back(button && button->listenerCount() > 0 ? "tap" : "-");
    }
    return out;
  }
};

TEST_F(LetterSelectTest, OpenPositionsReactRevealedOnesDoNotAndATapRevealsAndCloses) {
  LoadLevel("5", "سلام", "سالملب");
  // The row now holds a revealed letter, one the player placed and two empty slots. Only the
  // revealed one is settled, so the player's letter must still be open to choice.
  hint().RevealLetter(1);
  PlaceLetter("ب");
  level().ShowHintPanel();
  hint().ShowLetterSelect();
  Frame();  // the copy's placed letters give way to slots at the end of the frame
  EXPECT_TRUE(hint().letterSelect->activeSelf());
  EXPECT_FALSE(level().hintPanel->activeSelf());
  EXPECT_EQ(PrefInt("_LetterSelectOpen"), 1);
  EXPECT_THAT(Taps(), ElementsAre("tap", "-", "tap", "tap"));
  EXPECT_EQ(picker().spawnedAnswer->rect.localScale, (engine::Vec3{0.9f, 0.9f, 1}));

  Tap(PickerButton(0).object());
  EXPECT_TRUE(log().Contains("Letter index clicked: 0"));
  EXPECT_FALSE(hint().letterSelect->activeSelf());
  Frame();
  // The player's own ب has left the row, and the chosen position 0 holds its revealed letter.
  EXPECT_THAT(Answer(), ElementsAre("*س", "*ل", "", ""));
  EXPECT_EQ(PrefInt("_LetterSelectOpen"), 0);

  hint().ShowLetterSelect();
  Frame();
  EXPECT_THAT(Taps(), ElementsAre("-", "-", "tap", "tap")) << "a fresh copy each time";
  EXPECT_EQ(hint().letterSelect->childCount(), 4) << "overlay, title, close button, one copy";
}

TEST_F(LetterSelectTest, PickerLeftOpenReopensAFifthOfASecondAfterStartUpOverTheRestoredRows) {
  LoadLevel("5", "سلام", "سالملب");
  hint().RevealLetter(3);
  hint().ShowLetterSelect();
  Tap(PickerButton(3).object());
  EXPECT_TRUE(hint().letterSelect->activeSelf()) << "a revealed letter does not react";
  Tap(*hint().letterSelect->FindChild("CloseButton"));
  EXPECT_FALSE(hint().letterSelect->activeSelf());
  EXPECT_EQ(PrefInt("_LetterSelectOpen"), 1) << "closing the picker leaves the flag";

  // The flag is still 1, which is what brings the picker back after the next start.
  Relaunch();
  LoadLevel("5", "سلام", "سالملب");
  // With the start frame this makes five frames, short of the delay; three more pass it.
  Frames(4);
  EXPECT_FALSE(hint().letterSelect->activeSelf());
  Frames(3);
  ASSERT_TRUE(hint().letterSelect->activeSelf());
  // Position 3 does not react, so the copy was taken after the saved reveal was back in the row.
  EXPECT_THAT(Taps(), ElementsAre("tap", "tap", "tap", "-"));
}

}  // namespace
}  // namespace vajeh::testing
