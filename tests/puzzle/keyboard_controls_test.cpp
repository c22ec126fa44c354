#include "puzzle/keyboard_controls.h"

#include "level_fixture.h"

TEST_F(LevelTest, TypedLetterTapsItsFirstShownButton) {
  Open(Data("سلام"));
  world->QueueText("ل");
  Frame();
  EXPECT_EQ(Rows(), "ل___");
  world->QueueText("x");  // no such button: nothing happens
  Frame();
  EXPECT_EQ(Rows(), "ل___");
}

TEST_F(LevelTest, TypedArabicYehFindsThePersianYehButton) {
  Open(Data("سی"));
  world->QueueText("\u064A");
  Frame();
  EXPECT_EQ(Rows(), "ی_");
}

TEST_F(LevelTest, TypedLettersGoThroughTheInputQueueOnePerFrame) {
  Open(Data("آب"));
  world->QueueText("آ");
  world->QueuePress(Button("ب").WorldCenter());
  Frame();
  EXPECT_EQ(Rows(), "آ_");
  Frame();
  EXPECT_EQ(Rows(), "آب");
}

TEST_F(LevelTest, BackspaceReturnsTheLetterPlacedLast) {
  Open(Data("سلام"));
  for (const char* letter : {"س", "ل", "ا"}) Tap(Button(letter));
  Tap(Placed(0, 1));  // ل back: the next letter fills its slot
  Tap(Button("م"));
  EXPECT_EQ(Rows(), "سما_");
  world->QueueKey(engine::Key::Backspace);
  Frames(2);
  EXPECT_EQ(Rows(), "س_ا_") << "م went last, though ا stands further on";
  world->QueueKey(engine::Key::Backspace);
  Frames(2);
  EXPECT_EQ(Rows(), "س___");
}

TEST_F(LevelTest, LettersTypedInOneGoReturnToTheirOwnSlots) {
  // One text event places several letters within one frame, while the slots
  // they took are still waiting for removal.
  Open(Data("سلامت"));
  world->QueueText("سلام");
  Frames(2);  // and one for the layout
  EXPECT_EQ(Rows(), "سلام_");
  Tap(Placed(0, 2));
  EXPECT_EQ(Rows(), "سل_م_") << "the alef's slot comes back where the alef stood";
  Tap(Placed(0, 1));
  EXPECT_EQ(Rows(), "س__م_");
  Tap(Button("ا"));
  Tap(Button("ل"));
  EXPECT_EQ(Rows(), "سالم_");
}
