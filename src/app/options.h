#pragma once
// The command line of the vajeh program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace vajeh {

struct AppOptions {
  bool headless = false;
  bool help = false;
  std::string dataDir;     // empty: the default data folder
  std::string contentDir;  // empty: the installed or source tree's content/
  std::string scene;       // empty: "Menu"
  std::string script;      // a file, or "-" for standard input; empty: none
  std::optional<std::uint64_t> seed;
  std::optional<engine::WallTime> clock;  // a fixed device clock, for scripts
  bool offline = false;                   // the internet reads as unreachable
  std::string voiceData;                  // eSpeak's data folder; empty: the system's
  std::string screenshot;                 // a PNG to write instead of opening the window
  int width = 540, height = 960;          // --size WxH: the window, or the screenshot
  bool sizeGiven = false;                 // --size was given: the window keeps it exactly
  bool exitAfterFirstFrame = false;       // close the window right after its first present
  bool verbose = false;                   // the window prints every log line
};

// Reads the arguments after the program name. Unknown options, missing values
// and a seed that is not a whole number give an error text instead.
struct ParsedOptions {
  AppOptions options;
  std::string error;
};
ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace vajeh
