// Any bytes as a script for the scripted player: every line splits or is
// refused, and a run over the headless game ends with 0 or 1, never unsafely.
// Lines that would run the clock (wait, frames) are checked for their
// numbers only, so that one input cannot run for a game week.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "app/stepped_game.h"
#include "fuzz_support.h"

namespace {

vajeh::SteppedGame& Game() {
  static const std::filesystem::path folder = FuzzScratchFolder("script");
  static std::unique_ptr<vajeh::SteppedGame> game = [] {
    std::filesystem::remove_all(folder);
    auto made = std::make_unique<vajeh::SteppedGame>(
        vajeh::GameOptions{folder, VAJEH_SOURCE_DIR "/content", 3, std::nullopt});
    made->world().LoadSceneNow("1");
    for (int i = 0; i < 3; ++i) made->Step();
    return made;
  }();
  return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream lines{std::string(FuzzText(data, size))};
  std::string script;
  for (std::string line; std::getline(lines, line);) {
    std::string error;
    std::vector<std::string> words = vajeh::SplitScriptLine(line, error);
    FUZZ_CHECK(error.empty() || words.empty());
    // A wait or a run of frames keeps its word but gets a number that
    // passes only when the fuzzed one was refused (so the refusal is still
    // tried) or is small.
    if (!words.empty() && (words[0] == "wait" || words[0] == "frames") && words.size() == 2) {
      const std::string& n = words[1];
      const bool small = n.size() == 1 && n[0] >= '0' && n[0] <= '9';
      if (!small) {
        std::ostringstream out, err;
        vajeh::ScriptRunner runner(Game(), out, err);
        std::istringstream one(words[0] + " " + n + "x\n");
        FUZZ_CHECK(runner.Run(one, "fuzz.vjs") == 1);
        continue;
      }
    }
    script += line + "\n";
  }
  std::ostringstream out, err;
  vajeh::ScriptRunner runner(Game(), out, err);
  std::istringstream in(script);
  const int result = runner.Run(in, "fuzz.vjs");
  FUZZ_CHECK(result == 0 || result == 1);
  return 0;
}
