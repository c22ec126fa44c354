// The vajeh page: the game in the browser's canvas, its saves in the page's
// IndexedDB, its pack and fonts in the packed data beside the program.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/browser_page.h"
#include "app/game_session.h"
#include "app/label_fonts.h"
#include "app/log_file.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "core/services/device_look.h"
#include "core/services/escape_close.h"
#include "engine/log.h"
#include "engine/object.h"
#include "platform/web/back_button.h"
#include "platform/web/browser_saves.h"
#include "platform/web/browser_speech.h"
#include "platform/web/page_sharing.h"

namespace {

constexpr const char* kSaves = "/save";

struct Page {
  std::unique_ptr<vajeh::SteppedGame> game;
  std::unique_ptr<vajeh::render::LabelPainter> labels;
  std::unique_ptr<vajeh::web::BrowserFrontend> frontend;
  std::unique_ptr<vajeh::FrontendLinks> links;
  std::unique_ptr<vajeh::FrontendAudio> audio;
  std::ostringstream scriptOut, scriptErr;
  std::unique_ptr<vajeh::ScriptRunner> runner;
  std::string answer;  // the last query's, kept for the page to read
};
Page* page = nullptr;

// The device's dark mode, followed as it changes (at dusk, say).
vajeh::DeviceLook deviceLook;
vajeh::web::PageSharing sharing;
EM_JS(bool, PrefersDark, (), {
  var dark = window.matchMedia && matchMedia("(prefers-color-scheme: dark)");
  if (dark && !Module.vajehWatchingScheme) {
    Module.vajehWatchingScheme = true;
    dark.addEventListener(
        "change", function() {
          _vajeh_colour_scheme_changed();
          if (Module.vajehWake) Module.vajehWake();
        });
  }
  return !!(dark && dark.matches);
});

void Start() {
  vajeh::AppOptions options;
  options.dataDir = kSaves;
  options.contentDir = "/content";
  int exitCode = 0;
  page->game = vajeh::OpenGame(options, exitCode);
  if (!page->game) return;
  vajeh::SteppedGame& game = *page->game;
  game.log().SetEcho(true);
  deviceLook.prefersDark = PrefersDark();
  game.world().Provide(&deviceLook);
  game.world().Provide<vajeh::Sharing>(&sharing);
  game.log().KeepAtMost(vajeh::kKeptLogLines);
  game.UseSpeech(std::make_unique<vajeh::web::BrowserSpeech>());
  vajeh::text::FontPaths fonts{.gameRegular = "/fonts/Vazirmatn-Regular.ttf",
                               .gameBold = "/fonts/Vazirmatn-Bold.ttf",
                               .arabicFallback = "/fonts/NotoSansArabic-Regular.ttf",
                               .emoji = {}};
  page->labels = vajeh::MakeLabelPainter(fonts, "/content/emoji", game.log());
  page->frontend =
      std::make_unique<vajeh::web::BrowserFrontend>(game.log(), "/content", page->labels.get());
  if (!page->frontend->ok()) return;
  page->links = std::make_unique<vajeh::FrontendLinks>(*page->frontend);
  game.UseLinkOpener(*page->links);
  page->audio = std::make_unique<vajeh::FrontendAudio>(*page->frontend);
  game.world().audio().SetOutput(page->audio.get());
  page->runner = std::make_unique<vajeh::ScriptRunner>(game, page->scriptOut, page->scriptErr);
  vajeh::web::RunInBrowser(game.world(), *page->frontend, &vajeh::web::KeepSaves);
  vajeh::web::FollowBackButton([&game] { return vajeh::CloseTopOnEscape(game.world()); });
  EM_ASM({ Module.vajehStarted = true; });
}

}  // namespace

// For the page's own checks (its browser test): "where <tap command>" gives
// the CSS point on the canvas where a finger would press that object, as
// "x y", or why it cannot be pressed now (covered, hidden, a panel that has
// just opened or closed); "centre <name or path>" the same for any object,
// pressable or not; any other script line (an expect) gives "" when it holds,
// else what went wrong. Reads the game, never changes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vajeh_query(const char* line) {
  if (!page || !page->runner) return "error: the game has not started";
  std::string text = line ? line : "";
  page->answer.clear();
  bool where = text.rfind("where ", 0) == 0;
  if (where || text.rfind("centre ", 0) == 0) {
    std::string error;
    std::vector<std::string> words = where ? vajeh::SplitScriptLine(text.substr(6), error)
                                           : std::vector<std::string>{"tap", text.substr(7)};
    engine::Object* target = error.empty() ? page->runner->TapTarget(words, error) : nullptr;
    if (target && where) error = page->runner->WhyNotTappable(*target, words[1]);
    float x = 0, y = 0;
    if (!error.empty()) {
      page->answer = "error: " + error;
    } else {
      engine::Vec2 center = target->WorldCenter();
      // A panel that has just opened or closed lets a finger there press
      // nothing for a moment; a test finger waits for it as a player would.
      if (where && page->game->world().PressHeldAt(center))
        page->answer = "error: a panel there takes no taps yet";
      else if (!vajeh::web::CanvasPointOnPage(center, x, y))
        page->answer = "error: nothing drawn yet";
      else
        page->answer = std::to_string(x) + " " + std::to_string(y);
    }
  } else if (text.rfind("expect ", 0) == 0) {
    page->answer = page->runner->RunLine(text);
  } else {
    page->answer = "error: only where, centre and expect";
  }
  return page->answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_colour_scheme_changed() {
  deviceLook.prefersDark = PrefersDark();
  vajeh::web::RedrawSoon();
}

int main() {
  page = new Page;
  vajeh::web::MountSaves(kSaves, &Start);
  return 0;
}
