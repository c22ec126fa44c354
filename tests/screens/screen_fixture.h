#pragma once
// A world with every service the screens reach: preferences and packaged
// content in a fresh temporary folder, a settable clock, silent audio that
// counts clicks, and recording link and intent doubles.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/services/intents.h"
#include "core/services/link_opener.h"
#include "core/services/sound_player.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "support/presses.h"
#include "support/temp_dir.h"

namespace vajeh::testing {

// A valid 1x1 PNG: the loader lists files by extension, the renderer decodes them.
inline const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

inline constexpr const char* kClickClip = "button-click";

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest()
      : prefs(temp / "prefs.txt", &log),
        resources(temp / "content"),
        clock(engine::FromLocalFields({2026, 12, 23, 22, 0, 0, 0}, 210)),
        random(7),
        world(engine::WorldServices{&log, &random, &prefs, &resources, nullptr, &clock, &audio}) {
    world.Provide<LinkOpener>(&links);
    world.Provide<IntentLauncher>(&intents);
  }

  void Frame(float dt = 1.0f / 60) { world.Step(dt); }
  // A player's tap, routed in the next frame (see support/presses.h).
  void Tap(const engine::Object& target) { TapLikeFinger(world, target); }
  // Steps frames of `dt` until `seconds` of frame time have passed.
  void RunFor(float seconds, float dt = 1.0f / 60) {
    const double end = world.time() + seconds;
    while (world.time() < end - 1e-9) world.Step(dt);
  }

  // Registers a scene per name; `build` authors the scene of that name.
  void RegisterScenes(const std::vector<std::string>& names,
                      std::function<void(engine::World&, const std::string&)> build) {
    for (const std::string& name : names)
      world.RegisterScene(name, [build, name](engine::World& w) { build(w, name); });
  }
  // "Menu", "Levels" and the level scenes "1" .. levelCount, each built by `build`.
  void RegisterGame(int levelCount, std::function<void(engine::World&, const std::string&)> build) {
    std::vector<std::string> names{"Menu", "Levels"};
    for (int n = 1; n <= levelCount; ++n) names.push_back(std::to_string(n));
    RegisterScenes(names, std::move(build));
  }

  static SoundPlayer& AddSoundPlayer(engine::World& w) {
    auto& player = w.Create("SoundPlayer").AddComponent<SoundPlayer>();
    player.buttonClick = engine::AudioClip{kClickClip, "sounds/click.wav"};
    return player;
  }
  int Clicks() const {
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), kClickClip));
  }

  // A transition object with an animator that knows "Close".
  static engine::Animator& AddTransition(engine::World& w) {
    engine::Object& curtain = w.Create("Transition");
    curtain.tag = "Transition";
    auto& animator = curtain.AddComponent<engine::Animator>();
    animator.AddClip("Close", engine::AnimationClip{0.5f, [](engine::Object&, float) {}});
    return animator;
  }

  void SetLocalTime(int hour, int minute) {
    clock.Set(engine::FromLocalFields({2026, 12, 23, hour, minute, 0, 0}, 210));
  }

  std::filesystem::path ContentPath(const std::string& relative) const {
    return temp / "content" / relative;
  }
  void PutText(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories(ContentPath(relative).parent_path());
    std::ofstream(ContentPath(relative), std::ios::binary) << text;
  }
  void PutPng(const std::string& relative) const {
    std::filesystem::create_directories(ContentPath(relative).parent_path());
    std::ofstream(ContentPath(relative), std::ios::binary)
        .write(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
  }
  void PutFolderList(const std::vector<std::string>& folders) const {
    std::string json = "{\"folders\":[";
    for (size_t i = 0; i < folders.size(); ++i) json += (i ? ",\"" : "\"") + folders[i] + "\"";
    PutText("levelFolders.json", json + "]}");
  }

  int LogCount(const std::string& text) const { return log.Count(text); }
  // Texts of the kept lines that start with `prefix`, in order.
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : log.Lines())
      if (line.text.starts_with(prefix)) found.push_back(line.text);
    return found;
  }

  TempDir temp;
  engine::Log log;
  engine::SilentAudioOutput audio;
  engine::PreferenceStore prefs;
  engine::Resources resources;
  engine::ManualClock clock;
  engine::Random random;
  RecordingLinkOpener links;
  RecordingIntentLauncher intents;
  engine::World world;
};

}  // namespace vajeh::testing
