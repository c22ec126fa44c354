// The letter pool and the answer rows a level builds when it starts.
#include <algorithm>
#include <map>
#include <set>

#include "core/alphabet.h"
#include "core/text.h"
#include "level_fixture.h"

using vajeh::AlphabetLetters;
using vajeh::LettersKey;
using vajeh::SplitLetters;

namespace {

// Looking a letter up with operator[] in the returned map adds it with count 0 when it is absent,
// so a size check made after such lookups is only meaningful if the letters looked up were really
// there.
std::map<std::string, int> Counts(const std::vector<std::string>& letters) {
  std::map<std::string, int> counts;
  for (const auto& l : letters) ++counts[l];
  return counts;
}

}  // namespace

TEST_F(LevelTest, FirstVisitDrawsDistinctFillerAroundTheAnswerAndStoresThePool) {
  Open(Data("آب"), "5");
  const auto& pool = level().finalLetters;
  ASSERT_EQ(pool.size(), 12u);
  auto counts = Counts(pool);
  EXPECT_EQ(counts["آ"], 1);
  EXPECT_EQ(counts["ب"], 1);
  EXPECT_EQ(counts.size(), 12u) << "filler letters are distinct";
  for (const auto& letter : pool) EXPECT_TRUE(vajeh::IsAlphabetLetter(letter)) << letter;
  // The store keeps the pool as its letters joined without a separator, in button order, which is
  // also how Pool() joins them.
  EXPECT_EQ(prefs->GetString(LettersKey("5")), Pool());
  EXPECT_EQ(prefs->SaveCount(), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(LabelOf(letters().child(i)), pool[static_cast<size_t>(i)]);
  EXPECT_EQ(Rows(), "__");
}

TEST_F(LevelTest, DrawnPoolIsShuffled) {
  // Answer letters first and filler after would be the pool before its shuffle.
  std::set<std::string> firstTwo;
  // Each visit uses its own scene name, hence its own stored-pool key, so all six pools are drawn
  // and none restored. The random source runs on between them. Without a shuffle every visit would
  // begin with آب and the set would hold one entry.
  for (int visit = 0; visit < 6; ++visit) {
    std::string scene = std::to_string(visit + 1);
    Open(Data("آب"), scene);
    firstTwo.insert(level().finalLetters[0] + level().finalLetters[1]);
  }
  EXPECT_GT(firstTwo.size(), 1u);
}

TEST_F(LevelTest, LaterVisitsRestoreThePoolExactlyWithoutWriting) {
  Open(Data("آب"), "5");
  std::string first = Pool();
  // The first visit has already written its pool, so the counts are taken here and must not move
  // on the second visit.
  int writes = prefs->WriteCount();
  int saves = prefs->SaveCount();

  world->LoadSceneNow("5");
  Frames(3);
  EXPECT_EQ(Pool(), first);
  EXPECT_EQ(prefs->WriteCount(), writes);
  EXPECT_EQ(prefs->SaveCount(), saves);

  // Restart() builds a new store, whose write count starts at 0, but keeps the random source and
  // the log. A redraw would therefore continue the random sequence instead of repeating the first
  // pool, and the log check below covers both runs.
  Restart();  // and after the app restarts, from the file
  Open(Data("آب"), "5");
  EXPECT_EQ(Pool(), first);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(LabelOf(letters().child(i)), level().finalLetters[static_cast<size_t>(i)]);
  EXPECT_EQ(prefs->WriteCount(), 0);
  EXPECT_FALSE(log.Contains("SoundPlayer not found in scene!"));
}

TEST_F(LevelTest, EachWordGetsARowOfSlots) {
  struct Case {
    const char* answer;
    const char* rows;
  };
  const Case cases[] = {
      {"سلام دنیا", "____|____"},
      {"آب  نان", "__||___"},  // a doubled space gives an empty row
      {"آب", "__"},
  };
  int scene = 1;
  for (const Case& c : cases) {
    Open(Data(c.answer), std::to_string(scene++));
    EXPECT_EQ(Rows(), c.rows) << c.answer;
  }
  Open(Data("سلام دنیا"), "9");
  auto counts = Counts(level().finalLetters);
  EXPECT_EQ(level().finalLetters.size(), 12u);
  // سلام and دنیا have one ا each, and the pool must hold both: 8 answer letters, repeats
  // included, and 4 fillers make the 12.
  EXPECT_EQ(counts["ا"], 2);
}

// The answer has 6 + 4 = 10 letters for 4 buttons. The pool keeps all ten with no filler, and the
// buttons show its first four.
TEST_F(LevelTest, AnswerLongerThanTheButtonsIsThePoolAlone) {
  Open(Data("خورشید خانم", 4));
  auto answerLetters = SplitLetters("خورشیدخانم");
  EXPECT_EQ(Counts(level().finalLetters), Counts(answerLetters));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(LabelOf(letters().child(i)), level().finalLetters[static_cast<size_t>(i)]);

  world->LoadSceneNow("1");  // a fitting stored pool, even this long one, is kept
  Frames(3);
  // Discarding a stored pool logs a warning, so an empty log after both loads shows that the ten
  // letters were accepted.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(LevelTest, FillerRepeatsOnceTheAlphabetRunsOut) {
  Open(Data("آب", 40));
  auto counts = Counts(level().finalLetters);
  EXPECT_EQ(level().finalLetters.size(), 40u);
  for (const auto& letter : AlphabetLetters()) EXPECT_GE(counts[letter], 1) << letter;
  int total = 0;
  for (auto& [letter, n] : counts) total += n;
  EXPECT_EQ(total, 40);
  // 40 places over 33 different letters leave 7 places for repeats, which can only come once each
  // letter has been used.
  EXPECT_EQ(counts.size(), 33u);
}

TEST_F(LevelTest, StoredPoolThatCannotSpellTheAnswerIsDrawnAnew) {
  struct Case {
    const char* name;
    const char* stored;
    bool kept;
  };
  const Case cases[] = {
      {"fits, any order", "پتثجچحخدذربآ", true},
      {"longer than the buttons", "آبپتثجچحخدذرزژ", true},
      {"shorter than the buttons", "آب", false},
      {"lacks an answer letter", "آپتثجچحخدذرز", false},
      {"answer letter only past the shown buttons", "آپتثجچحخدذرزب", false},
      {"empty", "", false},
  };
  int scene = 1;
  for (const Case& c : cases) {
    std::string name = std::to_string(scene++);
    // The pool is read when the level starts, so the stored value has to be in place before
    // Open().
    prefs->SetString(LettersKey(name), c.stored);
    log.Clear();
    Open(Data("آب"), name);
    if (c.kept) {
      // A kept pool is compared whole: the 14-letter one stays 14 letters long and is not cut to
      // the 12 buttons.
      EXPECT_EQ(Pool(), c.stored) << c.name;
      EXPECT_EQ(log.Lines().size(), 0u) << c.name;
      continue;
    }
    auto counts = Counts(level().finalLetters);
    EXPECT_EQ(level().finalLetters.size(), 12u) << c.name;
    EXPECT_EQ(counts["آ"], 1) << c.name;
    EXPECT_EQ(counts["ب"], 1) << c.name;
    // The new pool also replaces the rejected one in the store, so the next visit finds one that
    // fits.
    EXPECT_EQ(prefs->GetString(LettersKey(name)), Pool()) << c.name;
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning) << c.name;
  }
}

TEST_F(LevelTest, DecoysAreTheFirstFillerAndTheRestIsDrawnDistinct) {
  struct Case {
    const char* answer;
    int buttons;
    const char* decoys;
    const char* mustHold;  // the decoys that fit, beside the answer
  };
  // In the last case the answer takes 7 + 6 = 13 of 16 places, so three decoys fit and ج is
  // dropped. In the first, 2 answer letters and 3 decoys leave 7 places to draw.
  const Case cases[] = {
      {"آب", 12, "دسر", "دسر"},
      // One of the answer's letters or a repeat is no filler: passed over.
      {"آب", 12, "بدد", "د"},
      // More decoys than the buttons leave room for: the first ones are kept.
      {"شاهنامه فردوسی", 16, "بتگج", "بتگ"},
  };
  int scene = 1;
  for (const Case& c : cases) {
    vajeh::LevelData data = Data(c.answer, c.buttons);
    data.decoys = c.decoys;
    Open(data, std::to_string(scene++));
    auto counts = Counts(level().finalLetters);
    ASSERT_EQ(level().finalLetters.size(), static_cast<size_t>(c.buttons)) << c.answer;
    auto expected = Counts(SplitLetters(std::string(c.answer) + c.mustHold));
    // The space between the answer's words is not a pool letter, so it must not be expected there.
    expected.erase(" ");
    // Exact counts matter here: for the decoys بدد, a second ب or د in the pool would fail.
    for (const auto& [letter, n] : expected) EXPECT_EQ(counts[letter], n) << c.answer << letter;
    for (const auto& [letter, n] : counts) {
      EXPECT_TRUE(vajeh::IsAlphabetLetter(letter)) << letter;
      if (!expected.count(letter)) {
        EXPECT_EQ(n, 1) << "drawn filler is distinct: " << letter;
      }
    }
  }
}

TEST_F(LevelTest, ALevelWithoutDecoysDrawsTheSamePoolAsBefore) {
  const std::string kPoolOfSeven = "آغظحمدبلذجژط";
  // The pool this seed has always drawn for آب: stored pools and the hint
  // record's positions of players who update stay what they were.
  Open(Data("آب"), "1");
  // The fixture seeds the random source with 7 and the match is letter for letter, so a change in
  // the number or order of random draws is likely to show up here.
  EXPECT_EQ(Pool(), kPoolOfSeven);
}

TEST_F(LevelTest, PreviousWinIsLogged) {
  // The unlock record is written before the level opens, and no letter is tapped, so the message
  // has to come from the level's start and not from a win.
  prefs->SetInt(vajeh::UnlockedLevelKey("3"), 4);
  Open(Data("آب"), "3");
  EXPECT_TRUE(log.Contains("قبلاً مرحله 4 باز شده"));
}
