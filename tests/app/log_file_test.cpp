// The quiet console: only what the player must act on on stderr, every line
// in the file.
#include "app/log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing log fails the comparison
// instead of stopping the test.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogFile, EveryLineGoesToTheFileWhileTheConsoleHearsOnlyWhatThePlayerMustActOn) {
  TempDir dir;
  engine::Log log;
  log.Info("before");
  ::testing::internal::CaptureStderr();
  log.SetEcho(true, engine::LogLevel::Info, true);
  vajeh::KeepLogInFile(log, dir.path() / "vajeh.log");
  log.Info("✅ مرحله 2 باز شد!");
  log.Warning("FreeCoinButton not found - FreeCoin UI disabled.");
  log.Error("Myket Review Error: no Android activity on this desktop");
  log.TellPlayer(engine::LogLevel::Error, "Cannot save preferences: disk full");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[error] Cannot save preferences: disk full\n");
  EXPECT_EQ(Read(dir.path() / "vajeh.log"),
            "[info] before\n[info] ✅ مرحله 2 باز شد!\n"
            "[warning] FreeCoinButton not found - FreeCoin UI disabled.\n"
            "[error] Myket Review Error: no Android activity on this desktop\n"
            "[error] Cannot save preferences: disk full\n");
}

TEST(LogFile, AFullFileIsMovedAsideBeforeTheNextRun) {
  TempDir dir;
  const auto file = dir.path() / "vajeh.log";
  // One byte past the limit. The old bytes must move whole to vajeh.log.1, and the new file must
  // hold this run's line alone.
  std::ofstream(file) << std::string(vajeh::kLogFileLimit + 1, 'x');
  engine::Log log;
  vajeh::KeepLogInFile(log, file);
  log.Info("fresh");
  EXPECT_EQ(Read(file), "[info] fresh\n");
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "vajeh.log.1"), vajeh::kLogFileLimit + 1);
}

// A game that runs for hours keeps its file under the limit too: once past
// it, the file is moved aside and begun anew.
TEST(LogFile, AFileThatFillsWhileTheGameRunsIsMovedAside) {
  TempDir dir;
  const auto file = dir.path() / "vajeh.log";
  engine::Log log;
  vajeh::KeepLogInFile(log, file);
  const std::string line(999, 'x');  // 1,006 bytes a line in the file
  const int lines = static_cast<int>(vajeh::kLogFileLimit / 1006) + 10;
  for (int i = 0; i < lines; ++i) log.Info(line);
  log.Info("last");
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "vajeh.log.1"));
  EXPECT_LE(std::filesystem::file_size(dir.path() / "vajeh.log.1"), vajeh::kLogFileLimit + 1006);
  EXPECT_LT(std::filesystem::file_size(file), 20u * 1006);
  EXPECT_TRUE(Read(file).ends_with("[info] last\n"));
}

}  // namespace
