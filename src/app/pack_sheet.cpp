#include "app/pack_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_files.h"
#include "app/label_fonts.h"
#include "app/script_runner.h"
#include "app/stepped_game.h"
#include "app/winning_script.h"
#include "core/level_pack.h"
#include "platform/headless/headless_frontend.h"
#include "render/png_file.h"

namespace vajeh {

namespace {

constexpr int kPerPage = 12;
constexpr int kShotWidth = 540, kShotHeight = 960;
// The sheet's backdrop, darker than any screen so each stands out.
constexpr render::Rgba kBackdrop = render::Rgba::Hex(0x3A332C);
// Noon in Tehran: the rating panel stays away and the clock never moves.
constexpr engine::WallTime kNoon{1766478600LL * 1000000, 210};

// A folder of its own under the system's temporary folder, gone with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vajeh-sheet-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Averages factor x factor blocks; the screens are opaque, so straight alpha
// averages as well as any.
render::PixelImage Shrink(const render::PixelImage& image, int factor) {
  render::PixelImage small(image.width / factor, image.height / factor);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
            sum += image.pixels[((static_cast<size_t>(y) * factor + dy) * image.width +
                                 static_cast<size_t>(x) * factor + dx) *
                                    4 +
                                c];
        small.pixels[(static_cast<size_t>(y) * small.width + x) * 4 + c] =
            static_cast<uint8_t>(sum / (factor * factor));
      }
  return small;
}

void Fill(render::PixelImage& image, render::Rgba color) {
  for (int y = 0; y < image.height; ++y) image.FillRow(y, 0, image.width, color);
}

void Put(render::PixelImage& target, const render::PixelImage& image, int left, int top) {
  for (int y = 0; y < image.height && top + y < target.height; ++y)
    for (int x = 0; x < image.width && left + x < target.width; ++x) {
      render::Rgba c = image.At(x, y);
      if (c.a > 0) target.Blend(left + x, top + y, c, 1.0f);
    }
}

struct Shots {
  render::PixelImage start, win;
};

// Plays the level in a fresh data folder: its first screen, then the win
// panel after its answer is tapped in. False, with the reason on `err`,
// when the level cannot be set up or won.
bool ShootLevel(const std::filesystem::path& contentDir, const LevelData& level,
                render::LabelPainter* labels, Shots& shots, std::ostream& err) {
  ScratchFolder data;
  if (data.path().empty()) {
    err << "vajeh-pack: cannot make a temporary data folder\n";
    return false;
  }
  SteppedGame game(
      GameOptions{data.path(), contentDir, static_cast<uint64_t>(level.number), kNoon});
  game.world().LoadSceneNow(std::to_string(level.number));
  game.RunFor(0.5f);  // the scene's fade-in and first layout
  const render::RendererOptions look{contentDir, labels};
  shots.start = DrawWorldImage(game.world(), kShotWidth, kShotHeight, look);
  std::istringstream script(WinningScript(level));
  std::ostringstream played, failed;
  if (ScriptRunner(game, played, failed).Run(script, "level " + std::to_string(level.number)) !=
      0) {
    err << "vajeh-pack: " << failed.str();
    return false;
  }
  game.RunFor(2.5f);  // the win panel settles: confetti gone, the coins counted in
  shots.win = DrawWorldImage(game.world(), kShotWidth, kShotHeight, look);
  return !shots.start.Empty() && !shots.win.Empty();
}

bool Write(const render::PixelImage& image, const std::filesystem::path& file, std::ostream& out,
           std::ostream& err) {
  std::string error;
  if (!render::WritePng(image, file, error)) {
    err << "vajeh-pack: cannot write " << file.string() << ": " << error << "\n";
    return false;
  }
  out << file.string() << "\n";
  return true;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

int MakePackSheet(const SheetOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = options.contentDir / "levels.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    err << file.lexically_normal().string() << ": cannot be read\n";
    return 1;
  }
  PackReport report = CheckLevelPack(text.str(), file.lexically_normal().string());
  if (!report.ok()) {
    err << FormatReport(report);
    return 1;
  }
  const std::vector<LevelData>& levels = report.pack.levels;
  const int pageCount = (static_cast<int>(levels.size()) + kPerPage - 1) / kPerPage;
  std::vector<int> pages = options.pages;
  const bool whole = pages.empty();
  if (whole)
    for (int p = 1; p <= pageCount; ++p) pages.push_back(p);
  for (int p : pages)
    if (p < 1 || p > pageCount) {
      err << "vajeh-pack: the pack has pages 1 to " << pageCount << ", not " << p << "\n";
      return 2;
    }
  std::error_code ec;
  std::filesystem::create_directories(options.outDir, ec);

  engine::Log fontLog;
  std::unique_ptr<render::LabelPainter> labels = MakeLabelPainter(
      text::FontPaths::InFolder(options.fontsDir), ThisGameFiles().content / "emoji", fontLog);

  // Page: rows of four levels, each a start screen and its win panel at a third.
  constexpr int kShrink = 3, kPair = 8, kGap = 28, kMargin = 28, kColumns = 4;
  const int w = kShotWidth / kShrink, h = kShotHeight / kShrink;
  const int cellW = 2 * w + kPair;
  // Index: a row of small start screens a page.
  constexpr int kIndexShrink = 6, kIndexGap = 6, kIndexMargin = 16;
  const int iw = kShotWidth / kIndexShrink, ih = kShotHeight / kIndexShrink;
  render::PixelImage index(2 * kIndexMargin + kPerPage * iw + (kPerPage - 1) * kIndexGap,
                           2 * kIndexMargin + pageCount * ih + (pageCount - 1) * kIndexGap);
  Fill(index, kBackdrop);

  for (int p : pages) {
    const int first = (p - 1) * kPerPage;
    const int count = std::min(kPerPage, static_cast<int>(levels.size()) - first);
    const int rows = (count + kColumns - 1) / kColumns;
    render::PixelImage page(2 * kMargin + kColumns * cellW + (kColumns - 1) * kGap,
                            2 * kMargin + rows * h + (rows - 1) * kGap);
    Fill(page, kBackdrop);
    for (int i = 0; i < count; ++i) {
      const LevelData& level = levels[static_cast<size_t>(first) + static_cast<size_t>(i)];
      Shots shots;
      if (!ShootLevel(options.contentDir, level, labels.get(), shots, err)) return 1;
      // Right to left: the page's first level sits at the top right, its
      // start screen on the right of its win panel.
      const int left = page.width - kMargin - (i % kColumns + 1) * cellW - (i % kColumns) * kGap;
      const int top = kMargin + (i / kColumns) * (h + kGap);
      Put(page, Shrink(shots.start, kShrink), left + w + kPair, top);
      Put(page, Shrink(shots.win, kShrink), left, top);
      Put(index, Shrink(shots.start, kIndexShrink),
          index.width - kIndexMargin - (i + 1) * iw - i * kIndexGap,
          kIndexMargin + (p - 1) * (ih + kIndexGap));
    }
    if (!Write(page, options.outDir / ("page-" + TwoDigits(p) + ".png"), out, err)) return 1;
  }
  if (whole && !Write(index, options.outDir / "index.png", out, err)) return 1;
  return 0;
}

}  // namespace vajeh
