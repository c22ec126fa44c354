// One frame of a large, quiet tree: what an idle screen costs the engine,
// and what building its draw list costs the frame loop.
#include <benchmark/benchmark.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "render/canvas_view.h"
#include "render/draw_list.h"

namespace {

// A behaviour that, like most controllers, has nothing to do per frame.
struct Quiet : engine::Cloneable<Quiet, engine::Behaviour> {
  int frames = 0;
  void Update() override { ++frames; }
};

void BM_QuietFrame(benchmark::State& state) {
  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::World world(
      engine::WorldServices{&log, nullptr, nullptr, nullptr, nullptr, nullptr, &audio});
  const int objects = static_cast<int>(state.range(0));
  const int behaviours = static_cast<int>(state.range(1));
  // A tree 4 levels deep, as screens are: panels, rows, tiles, labels.
  std::vector<engine::Object*> all;
  engine::Object* panel = nullptr;
  engine::Object* row = nullptr;
  for (int i = 0; i < objects; ++i) {
    engine::Object* parent = nullptr;
    if (i % 100 == 0) {
      panel = &world.Create("panel");
      all.push_back(panel);
      continue;
    }
    if (i % 10 == 1) {
      row = &world.Create("row", panel);
      all.push_back(row);
      continue;
    }
    parent = row;
    engine::Object& tile = world.Create("tile", parent);
    tile.AddComponent<engine::Picture>();
    all.push_back(&tile);
  }
  for (int i = 0; i < behaviours; ++i)
    all[static_cast<size_t>(i * objects / behaviours)]->AddComponent<Quiet>();
  world.Step(1.0f / 60);  // runs the Starts
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["objects"] = objects;
  state.counters["behaviours"] = behaviours;
}
BENCHMARK(BM_QuietFrame)->Args({2000, 200})->Unit(benchmark::kMicrosecond);

// The draw list of a 2,000-object tree (pictures, every tenth with a label),
// brought up to date the way the frame loop does each frame, with nothing
// changed or with one label's text changed between frames; and, as the
// yardstick, built afresh each frame.
enum class Frames { Unchanged, OneLabel, Rebuilt };

// The first, full collection, apart from the timed ones (so an instruction
// count per call of the loop's caller sees only those).
[[gnu::noinline]] void KeepFirst(vajeh::render::RetainedDrawList& retained,
                                 const engine::World& world,
                                 const vajeh::render::CanvasView& view) {
  retained.Collect(world, view);
}

void DrawListOfATree(benchmark::State& state, Frames frames) {
  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::World world(
      engine::WorldServices{&log, nullptr, nullptr, nullptr, nullptr, nullptr, &audio});
  engine::Object* row = nullptr;
  engine::Label* changing = nullptr;
  for (int i = 0; i < 2000; ++i) {
    if (i % 20 == 0) row = &world.Create("row");
    engine::Object& tile = world.Create("tile", row);
    tile.rect.anchoredPosition = {static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 20};
    tile.rect.sizeDelta = {40, 40};
    tile.AddComponent<engine::Picture>();
    if (i % 10 == 0) {
      auto& label = tile.AddComponent<engine::Label>();
      label.text = "برچسب";
      changing = &label;
    }
  }
  world.Step(1.0f / 60);
  auto view = vajeh::render::CanvasView::Fit(world.canvasSize(), 540, 960);
  vajeh::render::RetainedDrawList retained;
  KeepFirst(retained, world, view);
  int frame = 0;
  size_t items = 0;
  for (auto _ : state) {
    if (frames == Frames::OneLabel) changing->text = std::to_string(++frame);
    if (frames == Frames::Rebuilt) {
      vajeh::render::DrawList list = vajeh::render::CollectDrawList(world, view);
      items = list.items.size();
      benchmark::DoNotOptimize(list.signature);
    } else {
      const vajeh::render::DrawList& list = retained.Collect(world, view);
      items = list.items.size();
      benchmark::DoNotOptimize(list.signature);
    }
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK_CAPTURE(DrawListOfATree, DrawListUnchanged, Frames::Unchanged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawListOfATree, DrawListOneLabel, Frames::OneLabel)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawListOfATree, DrawListRebuilt, Frames::Rebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
