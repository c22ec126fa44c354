/*
 * Turns the argument list into AppOptions in one pass from left to right, and holds the usage
 * text. A flag sets a bool, an option with a value takes the argument after it, and three of those
 * go through a reader that checks the text. The first mistake ends the pass with parsed.error
 * filled, so an empty error is the sign of success; the options then still hold what was read
 * before the mistake. An option given twice keeps the later value.
 */
#include "app/options.h"

#include <charconv>

#include "core/window_time.h"

namespace vajeh {

namespace {

// The readers of the options that take a number or a time: each sets its
// option, or the error and false when the text is not one.
bool ReadSize(const std::string& text, AppOptions& o, std::string& error) {
  int w = 0, h = 0;
  size_t x = text.find('x');
  const char* end = text.data() + text.size();
  // Each number has to end exactly at the x or at the end of the text, which refuses "540x960px".
  // In "x960" nothing is read and the pointers still match, but w is still 0 and fails w > 0; a
  // number too big for an int is caught the same way.
  bool ok = x != std::string::npos &&
            std::from_chars(text.data(), text.data() + x, w).ptr == text.data() + x &&
            std::from_chars(text.data() + x + 1, end, h).ptr == end && w > 0 && h > 0 &&
            w <= 16384 && h <= 16384;
  if (!ok) {
    error = "--size needs WIDTHxHEIGHT in pixels, like 540x960, not \"" + text + "\"";
    return false;
  }
  o.width = w;
  o.height = h;
  o.sizeGiven = true;
  return true;
}

bool ReadClock(const std::string& text, AppOptions& o, std::string& error) {
  // One text is read twice, for the moment and for its offset in minutes (210 for +03:30), and
  // both must be found.
  std::optional<std::int64_t> micros = ParseWindowEnd(text);
  std::optional<int> offset = TrailingUtcOffsetMinutes(text);
  if (!micros || !offset) {
    error = "--clock needs a local time with its offset, like 2026-12-23T21:30:00+03:30, not \"" +
            text + "\"";
    return false;
  }
  o.clock = engine::WallTime{*micros, *offset};
  return true;
}

bool ReadSeed(const std::string& text, AppOptions& o, std::string& error) {
  std::uint64_t seed = 0;
  // An unsigned read takes no minus sign, so "-1" fails at once; "12a" stops early and fails the
  // end test, and a number past 64 bits comes back as an error code.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
    error = "--seed needs a whole number, not \"" + text + "\"";
    return false;
  }
  o.seed = seed;
  return true;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop's own ++i steps past both. The value is taken as it
    // stands, even with a dash in front, which is what lets "--script -" work.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        parsed.error = arg + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) break;
      // An empty value would quietly fall back to the player's real saves.
      if (o.dataDir.empty()) {
        parsed.error = "--data-dir needs a folder, not an empty path";
        break;
      }
    } else if (arg == "--content-dir") {
      if (!value(o.contentDir)) break;
    } else if (arg == "--scene") {
      if (!value(o.scene)) break;
    } else if (arg == "--script") {
      if (!value(o.script)) break;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) break;
    } else if (arg == "--size") {
      std::string text;
      // ReadSize runs only when there was a value, and whichever of the two fails has already set
      // the error.
      if (!value(text) || !ReadSize(text, o, parsed.error)) break;
    } else if (arg == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else if (arg == "--voice-data") {
      if (!value(o.voiceData)) break;
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--clock") {
      std::string text;
      if (!value(text) || !ReadClock(text, o, parsed.error)) break;
    } else if (arg == "--seed") {
      std::string text;
      if (!value(text) || !ReadSeed(text, o, parsed.error)) break;
    } else {
      // A bare word without dashes ends here too.
      parsed.error = "unknown option " + arg;
      break;
    }
  }
  return parsed;
}

// Defaults such as 540x960 are typed out here, so a change in AppOptions needs one here as well.
std::string UsageText() {
  return "usage: vajeh [--headless | --screenshot FILE.png] [--data-dir DIR] [--content-dir DIR]\n"
         "             [--scene NAME] [--script FILE|-] [--size WxH] [--seed N] [--clock TIME]\n"
         "             [--offline] [--voice-data DIR] [--exit-after-first-frame] [--verbose]\n"
         "             [--help]\n"
         "  --headless       run without a window\n"
         "  --screenshot FILE.png  draw the scene (after the script) into a PNG; no display needed\n"
         "  --size WxH       window or screenshot size in pixels (default 540x960, the window\n"
         "                   smaller on a screen too short for it)\n"
         "  --data-dir DIR   where preferences and coins are kept (default ~/.local/share/vajeh)\n"
         "  --content-dir DIR  the level pack (default: ../share/vajeh/content beside the\n"
         "                   program's folder when installed, else the source tree's content/)\n"
         "  --scene NAME     the scene to open: Menu, Levels or a level number\n"
         "  --script FILE    play the commands in FILE (\"-\": standard input); with --headless\n"
         "                   or --screenshot\n"
         "  --seed N         fixed letter draws\n"
         "  --clock TIME     a device clock standing at TIME (like 2026-12-23T21:30:00+03:30)\n"
         "                   that moves only with the game's frames\n"
         "  --offline        act as if the internet were unreachable (free coins refuse)\n"
         "  --voice-data DIR  eSpeak NG's data folder for reading aloud (default: the system's)\n"
         "  --exit-after-first-frame  close the window as soon as its first frame is shown\n"
         "                   (for timing the start)\n"
         "  --verbose        print every log line; without it the window prints only what the\n"
         "                   player must act on (every line goes to vajeh.log in the data folder)\n";
}

}  // namespace vajeh
