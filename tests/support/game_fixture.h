#pragma once
// The whole game without a window, over a fresh data folder, at noon in
// Tehran (so the rating panel stays away) with seeded letter draws.
#include <gtest/gtest.h>

#include <string>

#include "app/stepped_game.h"
#include "engine/world.h"
#include "support/temp_dir.h"

inline constexpr engine::WallTime kNoonInTehran{1766478600LL * 1000000, 210};

class GameTest : public ::testing::Test {
 protected:
  GameTest()
      : game(vajeh::GameOptions{dir.path(), VAJEH_SOURCE_DIR "/content", 5, kNoonInTehran}) {}

  // The first object of that name, in draw order over every root.
  engine::Object& Named(const std::string& name) {
    for (engine::Object* root : game.world().Roots())
      if (engine::Object* found = Find(*root, name)) return *found;
    ADD_FAILURE() << "no " << name;
    return game.world().sceneRoot();
  }

  TempDir dir;
  vajeh::SteppedGame game;

 private:
  static engine::Object* Find(engine::Object& o, const std::string& name) {
    if (o.name == name) return &o;
    for (int i = 0; i < o.childCount(); ++i)
      if (engine::Object* found = Find(o.child(i), name)) return found;
    return nullptr;
  }
};
