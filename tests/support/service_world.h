#pragma once
// A world over real services: the log, a seeded random source, a preference
// store and a data folder in one temp folder, a manual clock and silent audio.
// ServiceWorldTest keeps the folder across Restart(), so a test can end a run
// and start a fresh one over the same saved files, as a second app launch
// would.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "support/presses.h"
#include "support/temp_dir.h"

namespace vajeh::testing {

// 2026-01-01T12:30:00 at Tehran's offset (+03:30); any fixed instant serves.
inline constexpr engine::WallTime kTestStartTime{1767258000LL * 1000000, 210};

class ServiceWorld {
 public:
  explicit ServiceWorld(const std::filesystem::path& folder, std::uint64_t seed = 1234)
      : random(seed),
        data(folder / "data"),
        prefs(folder / "data" / "prefs.txt", &log),
        clock(kTestStartTime),
        resources(std::filesystem::path(VAJEH_SOURCE_DIR) / "content"),
        world(engine::WorldServices{&log, &random, &prefs, &resources, &data, &clock, &audio}) {}
  ServiceWorld(const ServiceWorld&) = delete;
  ServiceWorld& operator=(const ServiceWorld&) = delete;

  void Frame(float dt = 1.0f / 60) { world.Step(dt); }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // A press at the centre of `target`, handled in the next frame.
  void Tap(const engine::Object& target) { TapLikeFinger(world, target); }

  engine::Log log;
  engine::Random random;
  engine::DataFolder data;
  engine::PreferenceStore prefs;
  engine::ManualClock clock;
  engine::SilentAudioOutput audio;
  engine::Resources resources;
  engine::World world;
};

class ServiceWorldTest : public ::testing::Test {
 protected:
  ServiceWorldTest() : game_(std::make_unique<ServiceWorld>(folder_.path())) {}

  ServiceWorld& game() { return *game_; }
  engine::World& world() { return game_->world; }
  engine::Log& log() { return game_->log; }
  engine::DataFolder& data() { return game_->data; }
  // Ends this run (its world and every object in it) and starts a new one
  // over the same folder.
  void Restart() {
    game_.reset();
    game_ = std::make_unique<ServiceWorld>(folder_.path());
  }
  void Frame(float dt = 1.0f / 60) { game_->Frame(dt); }
  void Frames(int n, float dt = 1.0f / 60) { game_->Frames(n, dt); }
  // A player's tap, routed in the next frame (see support/presses.h).
  void Tap(const engine::Object& target) { game_->Tap(target); }

 private:
  TempDir folder_;
  std::unique_ptr<ServiceWorld> game_;
};

}  // namespace vajeh::testing
