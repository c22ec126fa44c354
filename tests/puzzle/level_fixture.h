#pragma once
// A level scene authored from test data, with the game's real services over a
// temporary data folder and a seeded random source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level_pack.h"
#include "core/pref_keys.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "puzzle/letter_fill.h"
#include "puzzle/level.h"
#include "scenes/level_scene.h"
#include "support/presses.h"
#include "support/temp_dir.h"

class LevelTest : public ::testing::Test {
 protected:
  LevelTest() { Restart(); }

  // A new run of the app over the same data folder: fresh world and store.
  void Restart() {
    world.reset();
    prefs = std::make_unique<engine::PreferenceStore>(dir.path() / "prefs.txt", &log);
    world = std::make_unique<engine::World>(
        engine::WorldServices{&log, &random, prefs.get(), &resources, &data, &clock, &audio});
  }

  static vajeh::LevelData Data(const std::string& answer, int buttons = 12,
                               const std::string& reason = "دلیل") {
    vajeh::LevelData data;
    data.clue = "چیستان";
    data.answer = answer;
    data.reason = reason;
    data.letterButtons = buttons;
    return data;
  }

  // Loads the level as scene `scene` and runs the frames its start and the
  // layout need.
  void Open(const vajeh::LevelData& data, const std::string& scene = "1") {
    world->RegisterScene(scene, [data](engine::World& w) { vajeh::BuildLevelScene(w, data); });
    world->LoadSceneNow(scene);
    Frames(3);
  }
  void Frame(float dt = 1.0f / 60) { world->Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  vajeh::Level& level() { return *world->FindComponent<vajeh::Level>(); }
  engine::Object& letters() { return *level().GetLettersParent(); }
  engine::Object& answerParent() { return *level().GetAnswerParent(); }
  std::string Pool() {
    std::string pool;
    for (const auto& letter : level().finalLetters) pool += letter;
    return pool;
  }
  static std::string LabelOf(const engine::Object& object) {
    auto* label = object.GetComponentInChildren<engine::Label>();
    return label ? label->text : "";
  }
  // The first shown letter button showing `letter`.
  engine::Object& Button(const std::string& letter) {
    for (int i = 0; i < letters().childCount(); ++i) {
      engine::Object& child = letters().child(i);
      if (child.activeSelf() && child.GetComponent<engine::Button>() && LabelOf(child) == letter)
        return child;
    }
    ADD_FAILURE() << "no shown letter button " << letter;
    return letters();
  }
  // A finger's tap: a press at the object's centre, routed by the world in
  // the next frame, and one more frame for removals and the layout to settle.
  void Tap(const engine::Object& object) {
    vajeh::testing::TapLikeFinger(*world, object);
    Frame();
  }
  // Clicks the object's button directly, skipping the routing, for what a
  // press cannot reach; then one frame.
  void ClickDirectly(engine::Object& object) {
    vajeh::testing::ClickDirectly(object);
    Frame();
  }
  // A shown letter button whose letter is not in `answer`.
  engine::Object& Filler(const std::string& answer) {
    for (int i = 0; i < letters().childCount(); ++i) {
      engine::Object& child = letters().child(i);
      if (child.activeSelf() && child.GetComponent<engine::Button>() && !LabelOf(child).empty() &&
          answer.find(LabelOf(child)) == std::string::npos)
        return child;
    }
    ADD_FAILURE() << "no filler button";
    return letters();
  }
  // Each row as its children in order: the letter of a placed letter, "_" for
  // an empty slot; rows joined by "|".
  std::string Rows() {
    std::string out;
    for (int r = 0; r < answerParent().childCount(); ++r) {
      if (r) out += "|";
      engine::Object& row = answerParent().child(r);
      for (int i = 0; i < row.childCount(); ++i)
        out += row.child(i).tag == vajeh::kLetterFillTag ? LabelOf(row.child(i)) : "_";
    }
    return out;
  }
  // Taps every placed letter back, last first, one frame each.
  void ClickPlacedAll() {
    for (int r = answerParent().childCount() - 1; r >= 0; --r)
      for (int i = answerParent().child(r).childCount() - 1; i >= 0; --i)
        if (answerParent().child(r).child(i).GetComponent<vajeh::LetterFill>())
          Tap(answerParent().child(r).child(i));
  }
  engine::Object& Placed(int row, int index) { return answerParent().child(row).child(index); }
  engine::Object& Named(const std::string& name) {
    engine::Object* found = world->sceneRoot().child(0).FindChild(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  TempDir dir;
  engine::Log log;
  engine::Random random{7};
  engine::Resources resources{VAJEH_SOURCE_DIR "/content"};
  engine::DataFolder data{dir.path()};
  engine::ManualClock clock{engine::WallTime{1'700'000'000'000'000, 210}};
  engine::SilentAudioOutput audio;
  std::unique_ptr<engine::PreferenceStore> prefs;
  std::unique_ptr<engine::World> world;
};
