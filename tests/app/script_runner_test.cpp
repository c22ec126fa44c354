/*
 * Runs short scripts against a headless game standing on scene 2, and reads the command line that
 * starts such runs. Each script goes through a ScriptRunner, which acts on the shared game and
 * answers in three ways: its result, the text in out and the message in err. The option tests need
 * no game: they look at the parsed values or the error text.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "app/options.h"
#include "support/temp_dir.h"

namespace {

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest()
      : game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 11, std::nullopt}) {
    game.world().LoadSceneNow("2");
    for (int i = 0; i < 3; ++i) game.Step();
  }
  // The name play.vjs only appears in messages; the text comes from memory. Every call makes a new
  // runner, so line numbers begin at 1 again, while the game, out and err carry over from the call
  // before.
  int Run(const std::string& script) {
    std::istringstream in(script);
    vajeh::ScriptRunner runner(game, out, err);
    return runner.Run(in, "play.vjs");
  }
  // Must stay above game, whose constructor takes dir.path(): members are built in this order and
  // destroyed in reverse, so dir also outlives the game.
  TempDir dir;
  vajeh::SteppedGame game;
  std::ostringstream out, err;
};

}  // namespace

TEST_F(ScriptRunnerTest, PlaysALevelToItsWin) {
  // Positions count from 0, so tap-placed 1 takes back the ا and leaves م. The next two taps then
  // complete ماه; without the removal the row would hold a second ا.
  EXPECT_EQ(Run("# level 2\n"
                "tap-letter م\n"
                "tap-letter ا\n"
                "tap-placed 1\n"
                "expect active ClearButton true\n"
                "tap-letter ا\n"
                "tap-letter ه\n"
                "expect log \"WIN 🎉\"\n"
                "expect label AnswerText \"ماه\"\n"
                "expect pref HighestUnlockedLevel 3\n"
                "tap LevelScreen/WinPanel/NextButton\n"),
            0)
      << err.str();
}

TEST_F(ScriptRunnerTest, FirstFailureEndsTheRunNamingItsLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"frames 1\nexpect log \"WIN 🎉\"\nframes 1\n", "play.vjs:2: the log has no line \"WIN 🎉\""},
      {"expect active WinPanel true\n", "play.vjs:1: WinPanel is hidden, not true"},
      {"expect pref HighestUnlockedLevel 3\n",
       "play.vjs:1: pref HighestUnlockedLevel is none, not 3"},
      {"tap NextButton\n", "play.vjs:1: NextButton cannot be tapped: it is hidden or covered"},
      {"tap-placed 0\n", "play.vjs:1: answer position 0 holds no placed letter"},
      {"tap-letter #99\n", "play.vjs:1: no letter button at position 99"},
      {"tap Nowhere\n", "play.vjs:1: no object Nowhere"},
      {"jump\n", "play.vjs:1: unknown command jump"},
      {"expect log \"open\n", "play.vjs:1: unclosed quote"},
      // Numbers that parse but are no time to run.
      {"wait inf\n", "play.vjs:1: wait takes a number of seconds from 0 to 604800"},
      {"wait 1e40\n", "play.vjs:1: wait takes a number of seconds from 0 to 604800"},
      {"frames 1\nwait 1e10\n", "play.vjs:2: wait takes a number of seconds from 0 to 604800"},
      {"wait nan\n", "play.vjs:1: wait takes a number of seconds from 0 to 604800"},
      {"frames 99999999999\n", "play.vjs:1: frames takes a whole number from 0 to 36288000"},
      {"frames 36288001\n", "play.vjs:1: frames takes a whole number from 0 to 36288000"},
      {"finger-up\n", "play.vjs:1: no finger is down (finger-down first)"},
      {"finger-down Clue\nfinger-down Clue\n", "play.vjs:2: a finger is down already"},
      {"finger-down Clue\nfinger-move 10\n", "play.vjs:2: finger-move takes dx, dy"},
      {"drag-level 1 100 0\n", "play.vjs:1: no level select in this scene"},
      {"drag WinPanel 100 0\n", "play.vjs:1: WinPanel is hidden"},
  };
  // The cases share one game but not a held finger: the finger-move case follows one that ended
  // with a finger down, and its own finger-down must still succeed.
  for (const Case& c : cases) {
    // err keeps growing across runs, and the check below looks only at its beginning, so an old
    // message would hide the new one.
    err.str("");
    EXPECT_EQ(Run(c.script), 1) << c.script;
    // Searching backwards from 0 can match only at 0, which makes this a test of the prefix; the
    // line's ending is left open.
    EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << err.str();
  }
}

// A script with no line breaks (--script /dev/zero) ends at once with one
// line, instead of growing in memory until the program fails.
TEST_F(ScriptRunnerTest, ALineWithoutEndIsRefusedOnceItIsTooLong) {
  // NUL bytes without end; it stops at 8 MiB only so that a runner that
  // reads all of it still ends.
  struct Zeros : std::streambuf {
    char zeros[4096] = {};
    size_t given = 0;
    // Hands out the same block each time and counts it in full. The 0 returned is the first NUL
    // byte as a character, distinct from eof, so reading goes on.
    int_type underflow() override {
      if (given >= (size_t{8} << 20)) return traits_type::eof();
      given += sizeof zeros;
      setg(zeros, zeros, zeros + sizeof zeros);
      return 0;
    }
  } zeros;
  std::istream in(&zeros);
  vajeh::ScriptRunner runner(game, out, err);
  EXPECT_EQ(runner.Run(in, "/dev/zero"), 1);
  // Bytes arrive in whole blocks, so the read that finds the line too long may bring in one block
  // beyond the limit: with 65536 that is 17 blocks of 4096, or 69632 bytes.
  EXPECT_LE(zeros.given, vajeh::ScriptRunner::kMostLineBytes + sizeof zeros.zeros);
  EXPECT_EQ(err.str(), "/dev/zero:1: a line longer than 65536 bytes\n");
}

TEST_F(ScriptRunnerTest, DumpAndLogPrint) {
  ASSERT_EQ(Run("tap-letter #0\ndump\nlog\n"), 0) << err.str();
  EXPECT_NE(out.str().find("LetterFill #LetterFill"), std::string::npos);
  EXPECT_NE(out.str().find("LetterButton (inactive)"), std::string::npos);
}

TEST(AppOptions, ReadsTheCommandLine) {
  auto parsed = vajeh::ParseOptions(
      {"--headless", "--data-dir", "d", "--scene", "3", "--script", "-", "--seed", "42"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.dataDir, "d");
  EXPECT_EQ(parsed.options.scene, "3");
  // A lone dash counts as the value of --script, not as another option.
  EXPECT_EQ(parsed.options.script, "-");
  EXPECT_EQ(parsed.options.seed, 42u);
  // Only a size the player asked for is kept exactly; the default may shrink.
  EXPECT_FALSE(parsed.options.sizeGiven);
  auto sized = vajeh::ParseOptions({"--size", "540x960"});
  EXPECT_TRUE(sized.options.sizeGiven);
  EXPECT_EQ(sized.options.height, 960);

  // The whole text must be a number; the leading 4 is not enough.
  EXPECT_EQ(vajeh::ParseOptions({"--seed", "4x"}).error, "--seed needs a whole number, not \"4x\"");
  EXPECT_EQ(vajeh::ParseOptions({"--scene"}).error, "--scene needs a value");
  EXPECT_EQ(vajeh::ParseOptions({"--fast"}).error, "unknown option --fast");
  EXPECT_EQ(vajeh::ParseOptions({"--data-dir", ""}).error,
            "--data-dir needs a folder, not an empty path");
}

TEST(AppOptions, ClockAndOfflineForScriptedRuns) {
  auto parsed = vajeh::ParseOptions({"--clock", "2026-12-23T21:30:00+03:30", "--offline"});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ASSERT_TRUE(parsed.options.clock.has_value());
  // The offset is kept in minutes, 3 * 60 + 30 = 210, and the local hour stays the 21 that was
  // written, although the same instant is 18:00 in UTC.
  EXPECT_EQ(parsed.options.clock->utcOffsetMinutes, 210);
  EXPECT_EQ(engine::ToLocalFields(*parsed.options.clock).hour, 21);
  EXPECT_TRUE(parsed.options.offline);
  // In turn: a time without its offset, a word that is no time, and an offset out of range.
  for (const char* bad : {"2026-12-23T21:30:00", "tomorrow", "2026-12-23T21:30:00+24:00"})
    EXPECT_FALSE(vajeh::ParseOptions({"--clock", bad}).error.empty()) << bad;
}
