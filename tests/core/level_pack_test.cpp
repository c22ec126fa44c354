/*
 * Feeds level packs as JSON text to CheckLevelPack and compares the messages in its report word
 * for word. A fault makes ok() false, while a warning leaves it true and the level usable. Most
 * packs come from PackWith, which puts a sound level with the answer "آب" first, so the level
 * under test is number 2 and can also clash with level 1. The end of the file checks the shipped
 * pack and LoadLevelPack, which turns a fault into a thrown PackError with the same message.
 */
#include "core/level_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/resources.h"
#include "support/temp_dir.h"

using vajeh::CheckLevelPack;

namespace {

// CheckLevelPack gets the text itself, so for it this is only the name that begins each message;
// LoadLevelPack also finds the file by it.
const char* kFile = "content/levels.json";

// A pack of a good first level followed by `level` (a JSON object text).
std::string PackWith(const std::string& level) {
  // The second level is pasted in unchecked, which lets a case pass something that is no object,
  // such as a bare string. A test level spelled with the letters of "آب" will clash with this
  // first one.
  return R"({"levels":[{"clue":"چیست؟","answer":"آب","reason":"چون.","letterButtons":12},)" +
         level + "]}";
}

// Repeats a whole string because a Persian letter takes more than one byte, which the fill
// constructor of std::string cannot repeat. 501 times "ب" is 1002 bytes, so the message about 501
// characters also proves that the limit counts characters and not bytes.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The answer is a complete JSON value with its own quotes, so a case can pass the number 7 as well
// as a text. The button count is an int; the case with 12.5 has to write its level out in full.
std::string Level(const std::string& answerJson, int buttons = 12) {
  return R"({"clue":"چیست؟","answer":)" + answerJson + R"(,"reason":"چون.","letterButtons":)" +
         std::to_string(buttons) + "}";
}

}  // namespace

// Each pack is wrong in one respect only, so a new case needs its other fields sound, or the count
// of one fault fails. Leaving letterButtons out is no fault; 12 is used then.
TEST(LevelPackCheck, EachFaultIsOneMessageNamingFileLevelAndFault) {
  struct Case {
    std::string pack;
    // The start of the expected message, not always the whole: the text after "is not valid JSON:
    // " is the parser's own, and the message for "ممت" goes on after the part given here.
    std::string message;
  };
  const Case cases[] = {
      {"{\"levels\": [", "content/levels.json: is not valid JSON: "},
      {"[1,2]", "content/levels.json: has no \"levels\" list (expected {\"levels\": [...]})"},
      {"{\"levels\": []}", "content/levels.json: has no levels"},
      {PackWith(R"({"clue":"x","reason":"y"})"), "content/levels.json: level 2: has no answer"},
      {PackWith(Level("\"\"")), "content/levels.json: level 2: answer is empty"},
      {PackWith(Level("7")), "content/levels.json: level 2: answer is not text"},
      {PackWith(Level("\"شاهنامه فردوسی\"")),
       "content/levels.json: level 2: answer has 13 letters but only 12 letter buttons"},
      {PackWith(Level("\" ماه\"")), "content/levels.json: level 2: answer begins with a space"},
      {PackWith(Level("\"ماه \"")), "content/levels.json: level 2: answer ends with a space"},
      {PackWith(Level("\"شب  یلدا\"")),
       "content/levels.json: level 2: answer has two spaces in a row"},
      {PackWith(Level("\"سيب\"")),
       "content/levels.json: level 2: answer holds Arabic yeh \"ي\" (U+064A); write Persian yeh \"ی\" (U+06CC)"},
      {PackWith(Level("\"كتاب\"")),
       "content/levels.json: level 2: answer holds Arabic kaf \"ك\" (U+0643); write Persian kaf \"ک\" (U+06A9)"},
      {PackWith(Level("\"رنگین\u200Cکمان\"")),
       "content/levels.json: level 2: answer holds a zero-width or directional mark (U+200C)"},
      {PackWith(Level("\"ماه\u200F\"")),
       "content/levels.json: level 2: answer holds a zero-width or directional mark (U+200F)"},
      {PackWith(Level("\"ﻣاه\"")),  // presentation forms: the hints read them as plain letters
       "content/levels.json: level 2: answer holds \"ﻣ\" (U+FEE3), which the hints read as \"م\""},
      {PackWith(Level("\"ماه\u00A0نو\"")),
       "content/levels.json: level 2: answer holds \"\u00A0\" (U+00A0), which the hints drop"},
      {PackWith(Level("\"\u0627\u0653ش\"")),  // alef and a combining madda: one letter to the hints
       "content/levels.json: level 2: answer's letters \"\u0627\u0653ش\" read as \"آش\" to the hints"},
      {PackWith(Level("\"آب\"")),
       "content/levels.json: level 2: answer \"آب\" is the same as level 1's"},
      {PackWith(Level("\"ماه\"", 0)),
       "content/levels.json: level 2: letterButtons must be 12, 14 or 16, not 0"},
      {PackWith(Level("\"ماه\"", 13)),
       "content/levels.json: level 2: letterButtons must be 12, 14 or 16, not 13"},
      {PackWith(R"({"clue":"چیست؟","answer":"ماه","reason":"چون.","letterButtons":12.5})"),
       "content/levels.json: level 2: letterButtons must be 12, 14 or 16, not 12.5"},
      {PackWith(R"({"answer":"ماه","clue":5,"reason":"چون."})"),
       "content/levels.json: level 2: clue is not text"},
      {PackWith(R"({"answer":"ماه","reason":"چون."})"),
       "content/levels.json: level 2: has no clue"},
      {PackWith(R"({"answer":"ماه","clue":" \u200C ","reason":"چون."})"),
       "content/levels.json: level 2: clue is empty"},
      {PackWith(R"({"answer":"ماه","clue":"چیست؟","reason":""})"),
       "content/levels.json: level 2: explanation (\"reason\") is empty"},
      {PackWith(R"({"answer":"ماه","clue":")" + std::string(501, 'x') + R"(","reason":"چون."})"),
       "content/levels.json: level 2: clue has 501 characters; at most 500"},
      {PackWith(R"({"answer":"ماه","clue":"چیست؟","reason":")" + Repeat("ب", 501) + "\"}"),
       "content/levels.json: level 2: explanation (\"reason\") has 501 characters; at most 500"},
      // What would show as a blank or odd letter button.
      {PackWith(Level("\"ما\\u0000ه\"")),
       "content/levels.json: level 2: answer holds a control character (U+0000)"},
      {PackWith(Level("\"ما\\u001Fه\"")),
       "content/levels.json: level 2: answer holds a control character (U+001F)"},
      {PackWith(Level("\"ماه\uFE0F\"")),
       "content/levels.json: level 2: answer holds a variation selector (U+FE0F)"},
      {PackWith(Level("\"ماه\U000E0100\"")),
       "content/levels.json: level 2: answer holds a variation selector (U+E0100)"},
      {PackWith(Level("\"مَاه\"")),
       "content/levels.json: level 2: answer holds the diacritic U+064E"},
      {PackWith(Level("\"ماه\u0651\"")),
       "content/levels.json: level 2: answer holds the diacritic U+0651"},
      {PackWith(Level("\"ماهٌ\"")),
       "content/levels.json: level 2: answer holds the diacritic U+064C"},
      {PackWith(Level("\"\u0654ماه\"")),  // a hamza above with no letter under it
       "content/levels.json: level 2: answer holds a lone combining mark (U+0654)"},
      {PackWith(Level("\"ماه \u0301نو\"")),  // an acute accent after a space
       "content/levels.json: level 2: answer holds a lone combining mark (U+0301)"},
      {PackWith("\"ماه\""), "content/levels.json: level 2: is not a JSON object"},
      {PackWith(R"({"answer":"ماه","title":["ماه"],"clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: title is not text"},
      {PackWith(R"({"answer":"ماه","alsoClose":"مات","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: alsoClose is not a list of words"},
      {PackWith(R"({"answer":"ماه","alsoClose":["هام",3],"clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: alsoClose holds 3, which is not text"},
      {PackWith(
           R"({"answer":"ماه","alsoClose":["ماه‌"],"clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: alsoClose holds the answer"},
      // A near answer shows only when its letters are on the buttons: the
      // answer and the decoys must hold them all, repeats included.
      {PackWith(R"({"answer":"ماه","alsoClose":["مات"],"clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: alsoClose word \"مات\" needs \"ت\", which neither the "
       "answer nor the decoys offer; add them to decoys"},
      {PackWith(
           R"({"answer":"ماه","alsoClose":["ممت"],"decoys":"ت","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: alsoClose word \"ممت\" needs \"م\""},
      {PackWith(R"({"answer":"ماه","decoys":["ت"],"clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: decoys is not text"},
      {PackWith(R"({"answer":"ماه","decoys":"تء","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: decoy \"ء\" is not one of the 33 alphabet letters"},
      {PackWith(R"({"answer":"ماه","decoys":"تبت","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: decoy \"ت\" is given twice"},
      {PackWith(R"({"answer":"ماه","decoys":"ته","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: decoy \"ه\" is a letter of the answer"},
      {PackWith(R"({"answer":"ماه","decoys":"بپتثجچحخدذ","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: 10 decoys but room for 9 beside the answer on 12 letter "
       "buttons"},
      {PackWith(R"({"answer":"ماه","title":"شاهنامهٔ","clue":"چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: title holds a hamza above (U+0654)"},
      {PackWith(R"({"answer":"ماه","clue":"خانهٔ چیست؟","reason":"چون."})"),
       "content/levels.json: level 2: clue holds a hamza above (U+0654)"},
      {PackWith(R"({"answer":"ماه","clue":"چیست؟","reason":"خانهٔ او."})"),
       "content/levels.json: level 2: explanation (\"reason\") holds a hamza above (U+0654)"},
  };
  for (const Case& c : cases) {
    vajeh::PackReport report = CheckLevelPack(c.pack, kFile);
    // Stops the test before faults[0] is read from an empty list, and also catches a second
    // message that merely follows from the first fault.
    ASSERT_EQ(report.faults.size(), 1u) << c.message << "\n" << vajeh::FormatReport(report);
    // Cutting the fault to the expected length accepts a longer message; a shorter one is left
    // whole and simply compares unequal.
    EXPECT_EQ(report.faults[0].substr(0, c.message.size()), c.message);
    EXPECT_FALSE(report.ok());
  }
}

// The same "ء" is a fault among the decoys but only a warning in an answer, so the level stays
// playable. The warning gives the code point beside the letter.
TEST(LevelPackCheck, LettersOutsideTheAlphabetOnlyWarn) {
  vajeh::PackReport report = CheckLevelPack(PackWith(Level("\"ماءه\"")), kFile);
  EXPECT_TRUE(report.ok()) << vajeh::FormatReport(report);
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_EQ(
      report.warnings[0],
      "content/levels.json: level 2: answer letter \"ء\" (U+0621) is not one of the 33 alphabet letters");
}

TEST(LevelPackCheck, GivenAwayOrTwinAnswersOnlyWarn) {
  struct Case {
    std::string level;
    // Compared in full, unlike the fault messages above.
    std::string warning;  // empty: none
  };
  // In the "رنگین کمان" case the clue joins the words with a zero-width non-joiner and the answer
  // with a space, so both must count as the same separator for the phrase to be found. Of the two
  // twins, "بآ" is one word of two letters like "آب" and gets the "letters and slots" warning; "ب
  // آ" is two words of one letter and gets the shorter one.
  const Case cases[] = {
      {R"({"clue":"ماه در آسمان چیست؟","answer":"ماه","reason":"چون."})",
       "content/levels.json: level 2: clue holds its own answer \"ماه\""},
      // Held across a zero-width non-joiner, which separates words like a space.
      {R"({"clue":"ماه‌ها چیست؟","answer":"ماه","reason":"چون."})",
       "content/levels.json: level 2: clue holds its own answer \"ماه\""},
      {R"({"clue":"رنگین‌کمان چیست؟","answer":"رنگین کمان","reason":"چون.","letterButtons":12})",
       "content/levels.json: level 2: clue holds its own answer \"رنگین کمان\""},
      // Inside a longer word is no give-away: ماهی does not hold ماه.
      {R"({"clue":"ماهی چیست؟","answer":"ماه","reason":"چون."})", ""},
      // The same letters as level 1's آب in another order, and as many: either
      // level's buttons spell the other's answer.
      {R"({"clue":"چیست؟","answer":"بآ","reason":"چون."})",
       "content/levels.json: level 2: answer \"بآ\" has the same letters and slots as level 1's "
       "\"آب\"; make sure neither clue fits the other answer"},
      // The same letters in words of other lengths fill other rows.
      {R"({"clue":"چیست؟","answer":"ب آ","reason":"چون."})",
       "content/levels.json: level 2: answer \"ب آ\" has the same letters as level 1's \"آب\""},
  };
  for (const Case& c : cases) {
    vajeh::PackReport report = CheckLevelPack(PackWith(c.level), kFile);
    EXPECT_TRUE(report.ok()) << vajeh::FormatReport(report);
    // An empty expectation needs its own branch, because there is no warnings[0] to compare it
    // with.
    if (c.warning.empty()) {
      EXPECT_TRUE(report.warnings.empty()) << vajeh::FormatReport(report);
    } else {
      ASSERT_EQ(report.warnings.size(), 1u) << c.level << "\n" << vajeh::FormatReport(report);
      EXPECT_EQ(report.warnings[0], c.warning);
    }
  }
}

// Levels are named by their place in the JSON list, not by how many were read. The 7 in first
// place yields no level, so counting only the readable ones would call the twins levels 1 and 2
// instead of 2 and 3. The 7 is itself a fault, so ok() is not expected to hold here.
TEST(LevelPackCheck, ATwinAfterALevelThatIsNoObjectIsNamedRightly) {
  vajeh::PackReport report = CheckLevelPack(
      R"({"levels":[7,{"clue":"c","answer":"آب","reason":"r"},{"clue":"c","answer":"بآ","reason":"r"}]})",
      kFile);
  ASSERT_EQ(report.warnings.size(), 1u) << vajeh::FormatReport(report);
  EXPECT_EQ(report.warnings[0],
            "content/levels.json: level 3: answer \"بآ\" has the same letters and slots as level "
            "2's \"آب\"; make sure neither clue fits the other answer");
}

// The answer has words of 5 and 4 letters. "رنگین کمند" has the same shape and takes its "د" from
// the decoys, so it passes without a word. "رنگ کمان" is 3 and 4 letters and can never fill the
// slots, which earns the one warning.
TEST(LevelPackCheck, TitleAndNearAnswersAreReadAndUnspellableOnesWarn) {
  vajeh::PackReport report = CheckLevelPack(
      PackWith(
          R"({"clue":"c","reason":"r","answer":"رنگین کمان","title":"رنگین‌کمان","alsoClose":["رنگین کمند","رنگ کمان"],"decoys":"د"})"),
      kFile);
  ASSERT_TRUE(report.ok()) << vajeh::FormatReport(report);
  const auto& level = report.pack.levels[1];
  // The title keeps its zero-width non-joiner, a character that is a fault inside an answer.
  EXPECT_EQ(level.title, "رنگین‌کمان");
  // The word that was warned about stays in the list; a warning removes nothing from the level.
  EXPECT_EQ(level.alsoClose, (std::vector<std::string>{"رنگین کمند", "رنگ کمان"}));
  EXPECT_EQ(level.decoys, "د");
  // A missing title is left empty and not filled from the answer, so code that shows a title has
  // to handle the empty case.
  EXPECT_TRUE(report.pack.levels[0].title.empty());
  ASSERT_EQ(report.warnings.size(), 1u) << vajeh::FormatReport(report);
  EXPECT_EQ(report.warnings[0],
            "content/levels.json: level 2: alsoClose word \"رنگ کمان\" does not fit the answer's "
            "slots, so it can never be spelled");
}

// Level numbers start at 1 while the vector starts at 0, so levels[1] carries number 2. The first
// level omits letterButtons and gets 12; the second shows that a given 14 is kept, and that the
// space in its answer survives.
TEST(LevelPackCheck, ReadsLevelsInOrderWithTheirNumbers) {
  vajeh::PackReport report = CheckLevelPack(
      R"({"levels":[{"clue":"c1","answer":"آب","reason":"r1"},{"clue":"c2","answer":"شب یلدا","reason":"r2","letterButtons":14}]})",
      kFile);
  // An assertion, because the lines below index into the levels and would read past the end if the
  // pack had been refused.
  ASSERT_TRUE(report.ok()) << vajeh::FormatReport(report);
  ASSERT_EQ(report.pack.levels.size(), 2u);
  const auto& second = report.pack.levels[1];
  EXPECT_EQ(report.pack.levels[0].letterButtons, 12);
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.clue, "c2");
  EXPECT_EQ(second.answer, "شب یلدا");
  EXPECT_EQ(second.reason, "r2");
  EXPECT_EQ(second.letterButtons, 14);
}

TEST(LevelPackCheck, ShippedPackHasNoFaults) {
  // Read in binary so that the checker sees the file's bytes unchanged on each platform. If the
  // file cannot be opened the text stays empty, which is not valid JSON, so the test fails on the
  // report.
  std::ifstream in(VAJEH_SOURCE_DIR "/content/levels.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  vajeh::PackReport report = CheckLevelPack(text.str(), kFile);
  // Only faults fail this test; warnings about the shipped levels are let through.
  EXPECT_TRUE(report.ok()) << vajeh::FormatReport(report);
  EXPECT_GE(report.pack.levels.size(), 12u);
}

TEST(LevelPackLoad, FaultStopsTheGameWithTheMessage) {
  TempDir dir;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before anything loads it. It lies directly in the directory given to Resources, although kFile
  // begins with "content/": that directory takes the place of the content folder.
  std::ofstream(dir.path() / "levels.json") << PackWith(Level("\"آب\""));
  engine::Resources resources(dir.path());
  try {
    vajeh::LoadLevelPack(resources, kFile);
    // The line after this is reached only if nothing was thrown, and then fails the test; without
    // it a silent load would pass. An exception of another type is not caught here and fails the
    // test as well.
    FAIL() << "no PackError";
  } catch (const vajeh::PackError& e) {
    EXPECT_STREQ(e.what(), "content/levels.json: level 2: answer \"آب\" is the same as level 1's");
  }
  // A pack that cannot be found must end in the same exception type as a faulty one, so a caller
  // needs a single handler for both.
  engine::Resources empty(dir.path() / "missing");
  EXPECT_THROW(vajeh::LoadLevelPack(empty, kFile), vajeh::PackError);
}
