// The level scenes of the real pack, played headless as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "engine/world.h"
#include "support/game_fixture.h"

namespace {

class LevelSceneTest : public GameTest {
 protected:
  // Counts log lines whose whole text equals the given one; a line that merely contains it does
  // not count.
  int LogCount(const std::string& text) {
    int n = 0;
    for (const auto& line : game.log().Lines()) n += line.text == text;
    return n;
  }
  // The anchored positions of the first row's children, in sibling order.
  std::vector<engine::Vec2> FirstRowPositions() {
    // Positions are copied, so the list taken before a reveal can still be compared after the
    // slots are gone. Children waiting for removal are skipped, or a replaced slot would be
    // counted beside its letter.
    std::vector<engine::Vec2> positions;
    engine::Object& row = Named("Answer").child(0);
    for (int i = 0; i < row.childCount(); ++i)
      if (!row.child(i).removalPending()) positions.push_back(row.child(i).rect.anchoredPosition);
    return positions;
  }
};

TEST_F(LevelSceneTest, RevealAllPutsEachLetterWhereItsSlotStood) {
  game.world().LoadSceneNow("3");
  game.RunFor(0.2f);
  std::vector<engine::Vec2> slots = FirstRowPositions();
  // Stops the test here if the row is not the expected one, since the comparison by index below
  // relies on equal lengths.
  ASSERT_EQ(slots.size(), 3u);
  game.Tap(Named("HintButton"));
  game.Tap(Named("RevealAllItem"));
  game.RunFor(0.2f);  // the letters come 0.02 s later, then the win panel
  ASSERT_TRUE(Named("WinPanel").activeSelf());
  std::vector<engine::Vec2> placed = FirstRowPositions();
  ASSERT_EQ(placed.size(), slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_FLOAT_EQ(placed[i].x, slots[i].x) << i;
    EXPECT_FLOAT_EQ(placed[i].y, slots[i].y) << i;
  }
}

TEST_F(LevelSceneTest, NextLevelClosesWithTheCurtainBeforeTheLoad) {
  game.world().LoadSceneNow("1");
  game.RunFor(0.2f);
  for (const char* letter : {"آ", "ب"}) {
    game.world().QueueText(letter);
    // Gives the game time to take in each typed letter before the next; the two together solve the
    // level.
    game.RunFor(0.05f);
  }
  ASSERT_TRUE(Named("WinPanel").activeSelf());
  EXPECT_EQ(LogCount("Transition object with tag 'Transition' not found!"), 0);
  game.Tap(Named("NextButton"));
  engine::Object* curtain = game.world().FindWithTag("Transition");
  ASSERT_NE(curtain, nullptr);
  // Read before time moves on, because the scene load that follows replaces the level.
  const auto& fired = curtain->GetComponent<engine::Animator>()->firedTriggers();
  EXPECT_EQ(fired, std::vector<std::string>{"Close"});
  game.RunFor(0.5f);
  // Half a second after the tap the old level must still be there; at 0.7 s the next one must be
  // loaded, so the load falls in between.
  EXPECT_EQ(game.world().activeSceneName(), "1");
  game.RunFor(0.2f);
  EXPECT_EQ(game.world().activeSceneName(), "2");
}

}  // namespace

TEST_F(LevelSceneTest, EveryAnswerFitsOnScreenBetweenTheClueAndTheButtons) {
  const float width = game.world().canvasSize().x;
  // Stops two short of the scene count: with 12 scenes it loads levels 1 to 10.
  for (int level = 1; level < game.world().sceneCount() - 1; ++level) {
    const std::string scene = std::to_string(level);
    game.world().LoadSceneNow(scene);
    game.RunFor(0.1f);
    const auto card = Named("ClueCard").WorldCorners();  // bl, tl, tr, br
    const auto hint = Named("HintButton").WorldCorners();
    // Looked up again for each level, since loading a scene replaces its objects.
    engine::Object& answer = Named("Answer");
    for (int r = 0; r < answer.childCount(); ++r) {
      engine::Object& row = answer.child(r);
      for (int i = 0; i < row.childCount(); ++i) {
        const auto slot = row.child(i).WorldCorners();
        // The bottom-left corner gives the slot's left and lower limits, the top-right corner its
        // right one. Touching an edge is still allowed.
        EXPECT_GE(slot[0].x, 0) << "level " << scene;
        EXPECT_LE(slot[2].x, width) << "level " << scene;
        EXPECT_LE(slot[1].y, card[0].y) << "level " << scene << " under the clue";
        EXPECT_GE(slot[0].y, hint[1].y) << "level " << scene << " over the buttons";
      }
    }
  }
}
