// Laying out a long clue: shaping, line breaking and placing glyphs should
// grow with the text's length, not with its square. The counter "perLetter"
// (nanoseconds a letter) stays flat from 2,000 to 32,000 letters when it does.
#include <benchmark/benchmark.h>

#include <string>

#include "text/font_set.h"
#include "text/text_layout.h"

namespace {

vajeh::text::FontSet& Fonts() {
  static vajeh::text::FontSet fonts(vajeh::text::FontPaths::Default(VAJEH_SOURCE_DIR));
  return fonts;
}

// Persian words with a number and a Latin word now and then, so the text
// holds runs of both directions and of more than one font.
std::string LongClue(size_t letters) {
  const std::string words[] = {"میوه‌ای ",
                               "سرخ ",
                               "با ",
                               "دانه‌های ",
                               "بسیار ",
                               "که ",
                               "در ",
                               "شب ",
                               "یلدا ",
                               "1403 ",
                               "Vajeh ",
                               "می‌خورند "};
  std::string text;
  size_t count = 0;
  for (size_t i = 0; count < letters; ++i) {
    const std::string& word = words[i % std::size(words)];
    text += word;
    count += word.size() / 2;  // about two bytes a letter
  }
  return text;
}

void BM_LayoutLongClue(benchmark::State& state) {
  const auto letters = static_cast<size_t>(state.range(0));
  const std::string text = LongClue(letters);
  vajeh::text::TextStyle style;
  style.sizePx = 32;
  style.wrapWidthPx = 480;
  size_t lines = 0;
  for (auto _ : state) {
    vajeh::text::TextLayout layout = vajeh::text::LayoutText(Fonts(), text, style);
    lines = layout.lines.size();
    benchmark::DoNotOptimize(layout.glyphs.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["perLetter"] = benchmark::Counter(
      static_cast<double>(letters),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayoutLongClue)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
