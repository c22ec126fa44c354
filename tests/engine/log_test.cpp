/*
 * Checks what a Log does with a line: keep it with its level, hand it to the sinks, and echo it to
 * stderr when that is switched on. The tests look at these apart, through Lines and Count, through
 * a sink that notes what it sees, and through captured stderr. Each test builds its own Log, so no
 * lines carry over.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, KeepsLinesWithLevelsAndMatchesWholeLinesOnly) {
  Log log;
  log.Info("WIN 🎉");
  log.Warning("SoundPlayer not found in scene!");
  log.Error("WIN 🎉");
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains("WIN 🎉"));
  EXPECT_FALSE(log.Contains("WIN"));
  EXPECT_EQ(log.Count("WIN 🎉"), 2);
  log.Clear();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(log.Contains("WIN 🎉"));
}

TEST(Log, SinksSeeEveryLineInOrderEvenWhenTheyLog) {
  Log log;
  std::vector<std::string> seen;
  log.AddSink([&](const LogLine& line) {
    seen.push_back(line.text);
    // A line logged from inside a sink comes back to that same sink; only "first" sets it off, so
    // this ends after one extra line.
    if (line.text == "first") log.Info("from sink");
  });
  log.Info("first");
  log.Info("second");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "from sink", "second"}));
  EXPECT_EQ(log.Count("from sink"), 1);
}

TEST(Log, EchoPrintsLevelPrefixToStderrOnlyWhenOn) {
  Log log;
  ::testing::internal::CaptureStderr();
  // Logged before the echo is on, and switching it on does not print lines already kept.
  log.Info("quiet");
  log.SetEcho(true);
  log.Warning("loud");
  log.Error("louder");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] loud\n[error] louder\n");
}

// A bounded log forgets its oldest lines, never its newest, and its sinks
// still see every line.
TEST(Log, ABoundedLogKeepsItsNewestLinesAndSinksSeeThemAll) {
  Log log;
  int seen = 0;
  log.AddSink([&seen](const LogLine&) { ++seen; });
  log.KeepAtMost(100);
  for (int i = 0; i < 1000; ++i) log.Info("line " + std::to_string(i));
  EXPECT_EQ(seen, 1000);
  EXPECT_GE(log.Lines().size(), 100u);
  EXPECT_LE(log.Lines().size(), 200u);
  EXPECT_EQ(log.Lines().back().text, "line 999");
  EXPECT_TRUE(log.Contains("line 900"));
  EXPECT_FALSE(log.Contains("line 0"));
}

TEST(Log, APlayersConsolePrintsOnlyTheLinesForThePlayerEvenWhenCopiedFromAnotherLog) {
  Log window;
  window.TellPlayer(LogLevel::Warning, "Audio: no sound device, playing silently (none)");
  window.Warning("Renderer: no texture for art x");
  Log log;
  ::testing::internal::CaptureStderr();
  log.SetEcho(true, LogLevel::Info, true);
  log.Warning("FreeCoinButton not found - FreeCoin UI disabled.");
  log.Error("Myket Review Error: no Android activity on this desktop");
  // Write takes the whole LogLine with its forPlayer mark, so the copied sound warning is printed
  // and the copied texture warning is not.
  for (const LogLine& line : window.Lines()) log.Write(line);
  log.TellPlayer(LogLevel::Error, "Coin file not saved: disk full");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[warning] Audio: no sound device, playing silently (none)\n"
            "[error] Coin file not saved: disk full\n");
  // Kept all the same, at their levels.
  ASSERT_EQ(log.Lines().size(), 5u);
  // Lines stand in order of arrival: two logged directly, two copied from window, one told last.
  EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
  EXPECT_TRUE(log.Lines()[2].forPlayer);
  EXPECT_FALSE(log.Lines()[3].forPlayer);
}

}  // namespace
}  // namespace engine
