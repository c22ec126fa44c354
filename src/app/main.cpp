// The vajeh program: the game in a window, or headless for scripts.
#include <iostream>
#include <string>
#include <vector>

#include "app/end_program.h"
#include "app/headless_main.h"
#include "app/options.h"
#include "app/window_main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  vajeh::ParsedOptions parsed = vajeh::ParseOptions(args);
  // Tested before help, so "--help --bogus" prints the error and returns 2.
  if (!parsed.error.empty()) {
    std::cerr << "vajeh: " << parsed.error << "\n" << vajeh::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << vajeh::UsageText();
    return 0;
  }
  // Headless is tested first, so it wins when --screenshot is given too.
  if (parsed.options.headless) return vajeh::RunHeadless(parsed.options);
  if (!parsed.options.screenshot.empty()) return vajeh::RunScreenshot(parsed.options);
  // What remains is the window, which plays no script; refusing here keeps the option from being
  // silently ignored.
  if (!parsed.options.script.empty()) {
    std::cerr << "vajeh: --script plays with --headless or --screenshot\n";
    return 2;
  }
  vajeh::EndProgram(vajeh::RunWindowed(parsed.options));
}
