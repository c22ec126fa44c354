// The vajeh program: the game in a window, or headless for scripts.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "app/options.h"
#include "app/window_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  vajeh::ParsedOptions parsed = vajeh::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "vajeh: " << parsed.error << "\n" << vajeh::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << vajeh::UsageText();
    return 0;
  }
  if (parsed.options.headless) return vajeh::RunHeadless(parsed.options);
  if (!parsed.options.screenshot.empty()) return vajeh::RunScreenshot(parsed.options);
  if (!parsed.options.script.empty()) {
    std::cerr << "vajeh: --script plays with --headless or --screenshot\n";
    return 2;
  }
  const int code = vajeh::RunWindowed(parsed.options);
  // The game is saved and closed by now. What exit() would still do is the
  // libraries' own tidying, which first waits for any library still being
  // read in (the sound's, just after the first frame): a player who closes
  // the window at once should not wait for that.
  std::fflush(nullptr);
  std::_Exit(code);
}
