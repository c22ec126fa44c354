// Placing and returning letters, clear-all and the win.
#include "coins/coin_manager.h"
#include "coins/coin_wallet_view.h"
#include "core/services/sound_player.h"
#include "level_fixture.h"
#include "puzzle/hint_hooks.h"

using vajeh::kHighestUnlockedLevel;
using vajeh::UnlockedLevelKey;

namespace {

// Stands in for the hint controller: records what the level tells it.
class RecordingHints : public engine::Cloneable<RecordingHints, engine::Behaviour>,
                       public vajeh::LevelHintHooks {
 public:
  // Keeps the positions in the order they were told, so a test can check the order of returns as
  // well as their values.
  void OnLetterReturned(int letterIndex) override { returned.push_back(letterIndex); }
  // Notes the world's time, from which the win test works out the delay after the win; the length
  // of the list tells how often it was called.
  void ResetHints() override { resetAt.push_back(world().time()); }
  std::vector<int> returned;
  std::vector<double> resetAt;
};

}  // namespace

// Rows() writes an empty slot as "_" and puts "|" between words. The space in the answer starts a
// second row, so the fifth letter, د, lands there. After ل is taken back, ن goes into the gap in
// the first word before ی continues the second.
TEST_F(LevelTest, LettersFillTheSlotsStrictlyInOrder) {
  Open(Data("سلام دنیا"));
  for (const char* letter : {"س", "ل", "ا", "م", "د"}) Tap(Button(letter));
  EXPECT_EQ(Rows(), "سلام|د___");

  Tap(Placed(0, 1));  // ل goes back; its slot is the first empty one now
  EXPECT_EQ(Rows(), "س_ام|د___");
  Tap(Button("ن"));
  EXPECT_EQ(Rows(), "سنام|د___");
  Tap(Button("ی"));
  EXPECT_EQ(Rows(), "سنام|دی__");
}

TEST_F(LevelTest, ReturnRestoresButtonPlaceholderAndSlotThenHidesClearButton) {
  Open(Data("آب"));
  engine::Object& clear = Named("ClearButton");
  EXPECT_FALSE(clear.activeSelf());
  engine::Object& alef = Button("آ");
  // Taken before the tap: the placeholder then moves into this position and pushes the hidden
  // button one further, to index + 1. A return has to undo both.
  int index = alef.siblingIndex();
  int children = letters().childCount();

  Tap(alef);
  EXPECT_FALSE(alef.activeSelf());
  EXPECT_EQ(alef.siblingIndex(), index + 1);
  EXPECT_EQ(letters().child(index).name, "LetterEmpty");
  EXPECT_EQ(letters().childCount(), children + 1);
  EXPECT_EQ(Rows(), "آ_");
  EXPECT_TRUE(clear.activeSelf());

  // Pressed by hand with chosen frame lengths to look on both sides of the 0.01 s delay: 0.0045 s
  // after the return the button still shows, and at 0.0045 + 0.006 = 0.0105 s it is gone.
  world->QueuePress(Placed(0, 0).WorldCenter());
  Frame(0.005f);
  EXPECT_TRUE(alef.activeSelf());
  EXPECT_EQ(alef.siblingIndex(), index);
  EXPECT_EQ(letters().childCount(), children);
  EXPECT_EQ(Rows(), "__");
  EXPECT_TRUE(clear.activeSelf()) << "hides 0.01 s after the return, not at once";
  Frame(0.0045f);
  EXPECT_TRUE(clear.activeSelf());
  Frame(0.006f);
  EXPECT_FALSE(clear.activeSelf());
}

TEST_F(LevelTest, ReturnTellsTheHintControllerTheButtonsPosition) {
  Open(Data("آب"));
  auto& hints = world->sceneRoot().child(0).AddComponent<RecordingHints>();
  engine::Object& be = Button("ب");
  // Read while no letter is placed, which is how the hint controller counts positions.
  int poolPosition = be.siblingIndex();
  Tap(be);
  Tap(Button("آ"));
  Tap(Placed(0, 0));
  // Its own pool position, whether or not the placeholder of the still placed
  // آ stands in front of it: the positions the hints record are counted with
  // no letter placed.
  EXPECT_EQ(hints.returned, std::vector<int>{poolPosition});
}

TEST_F(LevelTest, WinIsLoggedOnceAndOpensThePanelWithAnswerAndReason) {
  Open(Data("آب", 12, "آب مایه‌ی زندگی است."));
  auto& hints = world->sceneRoot().child(0).AddComponent<RecordingHints>();
  engine::Object& panel = Named("WinPanel");
  EXPECT_FALSE(panel.activeSelf());

  // The right letters in the wrong order fill the row without winning; they are taken back and
  // spelled again.
  Tap(Button("ب"));
  Tap(Button("آ"));
  EXPECT_EQ(Rows(), "بآ");
  EXPECT_FALSE(log.Contains("WIN 🎉"));
  ClickPlacedAll();
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_EQ(log.Count("WIN 🎉"), 1);
  EXPECT_TRUE(level().isWin);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(LabelOf(*panel.FindChild("AnswerText")), "آب");
  EXPECT_EQ(LabelOf(*panel.FindChild("ReasonText")), "آب مایه‌ی زندگی است.");
  double wonAt = world->time();

  // The panel covers the letters; taken back and placed again by code, the
  // letter wins nothing more.
  ClickDirectly(Placed(0, 1));
  // Lets the return settle, so that the slot is free for the letter placed next.
  Frame();
  ClickDirectly(Button("ب"));
  // Ten frames are about 0.17 s, longer than the 0.1 s before a reset, so a second reset would
  // show up in the list checked below.
  Frames(10);
  EXPECT_EQ(log.Count("WIN 🎉"), 1);
  ASSERT_EQ(hints.resetAt.size(), 1u);
  // A delayed call runs on the first frame at or after its time, so it may come up to one frame
  // late; the last term allows for rounding.
  EXPECT_NEAR(hints.resetAt[0] - wonAt, 0.1, 1.0 / 60 + 1e-6);
}

TEST_F(LevelTest, OnlyTheWinThatRaisesTheHighestLevelUnlocks) {
  Open(Data("آب"), "3");
  // Level 3 is the highest one open, so winning it raises the mark to 4. The same number is stored
  // under the level's own key.
  prefs->SetInt(std::string(kHighestUnlockedLevel), 3);
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_EQ(prefs->GetInt(std::string(kHighestUnlockedLevel)), 4);
  EXPECT_EQ(prefs->GetInt(UnlockedLevelKey("3")), 4);
  EXPECT_EQ(log.Count("✅ مرحله 4 باز شد!"), 1);

  // A replay: the panel opens again, nothing is written or logged.
  int writes = prefs->WriteCount();
  // Loading the scene again gives a fresh board, while the preferences keep the unlock from the
  // first win.
  world->LoadSceneNow("3");
  Frames(3);
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_TRUE(Named("WinPanel").activeSelf());
  // Counting writes also catches a replay that stores the same value again, which comparing values
  // would miss.
  EXPECT_EQ(prefs->WriteCount(), writes);
  EXPECT_EQ(log.Count("✅ مرحله 4 باز شد!"), 1);
  EXPECT_EQ(log.Count("WIN 🎉"), 2);
}

// With nothing stored, winning level 1 still counts as raising the mark, and 2 is written.
TEST_F(LevelTest, FirstWinWithNoHighestLevelStoredUnlocksTheNext) {
  Open(Data("آب"), "1");
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_EQ(prefs->GetInt(std::string(kHighestUnlockedLevel)), 2);
  EXPECT_EQ(prefs->GetInt(UnlockedLevelKey("1")), 2);
  EXPECT_TRUE(log.Contains("✅ مرحله 2 باز شد!"));
}

// The win itself does not depend on the scene's name. The key must stay absent, not be written as
// zero or some default.
TEST_F(LevelTest, SceneNameThatIsNoNumberUnlocksNothing) {
  Open(Data("آب"), "Practice");
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_TRUE(log.Contains("WIN 🎉"));
  EXPECT_FALSE(prefs->HasKey(std::string(kHighestUnlockedLevel)));
}

TEST_F(LevelTest, ClearAllReturnsPlayerLettersLastFirstAndKeepsRevealedOnes) {
  Open(Data("سلام"));
  auto& hints = world->sceneRoot().child(0).AddComponent<RecordingHints>();
  // Both positions are read before any tap, since placeholders shift the buttons behind them.
  int sinIndex = Button("س").siblingIndex();
  int lamIndex = Button("ل").siblingIndex();
  Tap(Button("س"));
  Tap(Button("ل"));
  // A letter a hint revealed: a placed letter without a LetterFill record.
  engine::Object& row = answerParent().child(0);
  // Inserted at position 2, the revealed letter makes the row س ل ا _ _. Removing child 3, the
  // empty slot it pushed along, brings the row back to four places: س ل ا _.
  engine::Object& revealed = world->Instantiate(*level().GetLetterFillTemplate(), row);
  revealed.SetSiblingIndex(2);
  revealed.GetComponentInChildren<engine::Label>()->text = "ا";
  world->Remove(row.child(3));
  Frame();
  EXPECT_EQ(Rows(), "سلا_");
  ASSERT_TRUE(Named("ClearButton").activeSelf());

  // The clear button hides in the frame of the press; the slots are looked at one frame later,
  // when the returned letters have left the row.
  world->QueuePress(Named("ClearButton").WorldCenter());
  Frame();
  EXPECT_FALSE(Named("ClearButton").activeSelf());
  Frame();
  EXPECT_EQ(Rows(), "__ا_");
  // ل goes back first, while the placeholder of س still stands; each is told
  // by its own pool position.
  EXPECT_EQ(hints.returned, (std::vector<int>{lamIndex, sinIndex}));
  EXPECT_TRUE(Button("س").activeSelf());
  EXPECT_TRUE(Button("ل").activeSelf());
  // Gives a delayed update of the clear button time to run; it must not bring the button back for
  // the revealed ا.
  Frames(2);
  EXPECT_FALSE(Named("ClearButton").activeSelf())
      << "a revealed letter does not show the clear button";
}

TEST_F(LevelTest, ZeroWidthNonJoinerSlotNeedsNoLetter) {
  const std::string answer = "آ\u200Cب";
  Open(Data(answer));
  EXPECT_EQ(Rows(), "___");
  EXPECT_NE(Pool().find("\u200C"), std::string::npos) << "the pool holds it as a letter";
  Tap(Button("آ"));
  Tap(Filler(answer));  // a visible letter in the joiner's slot breaks the match
  Tap(Button("ب"));
  EXPECT_FALSE(log.Contains("WIN 🎉"));
  // Taking the filler back empties the joiner's slot: the board reads آ ب,
  // the answer, in the frame of the tap (the returning letter is not counted).
  Tap(Placed(0, 1));
  EXPECT_EQ(Rows(), "آ_ب");
  EXPECT_TRUE(log.Contains("WIN 🎉"));
}

// The clicks are made directly, with no frame between them, so the slot آ took is still waiting
// for removal when ب looks for one. It must not be taken for a free slot.
TEST_F(LevelTest, TwoLetterTapsInOneFrameFillTwoSlots) {
  Open(Data("آب"));
  level().OnLetterClicked(Button("آ"));
  level().OnLetterClicked(Button("ب"));
  Frame();
  EXPECT_EQ(Rows(), "آب");
  EXPECT_TRUE(log.Contains("WIN 🎉"));
}

// Unlike direct clicks, queued presses are handled one a frame, so the second waits for the next
// frame and finds the first letter already in its slot.
TEST_F(LevelTest, TwoPressesQueuedInOneFrameFillTwoSlots) {
  Open(Data("آب"));
  world->QueuePress(Button("آ").WorldCenter());
  world->QueuePress(Button("ب").WorldCenter());
  Frame();
  EXPECT_EQ(Rows(), "آ_");
  Frame();
  EXPECT_EQ(Rows(), "آب");
}

TEST_F(LevelTest, NoFreeSlotOnlyPlaysTheLetterSound) {
  Open(Data("آب"));
  auto* player = world->FindComponent<vajeh::SoundPlayer>();
  ASSERT_NE(player, nullptr);
  // Fills both slots without آ, so that its button is still there to be tapped with no slot left.
  Tap(Button("ب"));
  Tap(Filler("آب"));
  int children = letters().childCount();
  int sounds = player->audioSource->playCount();
  Tap(Button("آ"));
  EXPECT_EQ(Rows().find("آ"), std::string::npos);
  EXPECT_EQ(Rows().find("_"), std::string::npos);
  EXPECT_TRUE(Button("آ").activeSelf());
  // An unchanged count means no placeholder was put in for a letter that never left the pool.
  EXPECT_EQ(letters().childCount(), children);
  EXPECT_EQ(player->audioSource->playCount(), sounds + 1);
  EXPECT_EQ(player->audioSource->played().back(), "letter_click");
}

TEST_F(LevelTest, FirstWinCreditsTenCoinsThroughTheWalletOnlyOnce) {
  vajeh::LevelData data = Data("آب");
  // The wallet is created before the level in the same scene. The builder holds its own copy of
  // the data, so it can run again when the scene is reloaded for the replay.
  world->RegisterScene("1", [data](engine::World& w) {
    vajeh::CreateCoinWallet(w);
    vajeh::BuildLevelScene(w, data);
  });
  world->LoadSceneNow("1");
  Frames(3);
  ASSERT_NE(vajeh::CoinManager::Instance(), nullptr);
  // A new wallet starts at 500, so the first win makes it 500 + 10 = 510.
  EXPECT_EQ(vajeh::CoinManager::Instance()->GetCoins(), 500);
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_EQ(vajeh::CoinManager::Instance()->GetCoins(), 510);
  EXPECT_EQ(log.Count("🪙 10 سکه اضافه شد!"), 1);

  world->LoadSceneNow("1");  // a replay of the won level credits nothing
  Frames(3);
  Tap(Button("آ"));
  Tap(Button("ب"));
  EXPECT_EQ(log.Count("WIN 🎉"), 2);
  EXPECT_EQ(vajeh::CoinManager::Instance()->GetCoins(), 510);
  EXPECT_EQ(log.Count("🪙 10 سکه اضافه شد!"), 1);

  Restart();  // the credit was saved to the coin file
  // This scene holds the wallet alone, with no level that could add coins, so 510 can come only
  // from what was saved.
  world->RegisterScene("Menu", [](engine::World& w) { vajeh::CreateCoinWallet(w); });
  world->LoadSceneNow("Menu");
  EXPECT_EQ(vajeh::CoinManager::Instance()->GetCoins(), 510);
}
