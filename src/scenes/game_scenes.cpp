#include "scenes/game_scenes.h"

#include <algorithm>
#include <string>

#include "core/art.h"
#include "core/level_pack.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "scenes/level_scene.h"
#include "scenes/scene_parts.h"

namespace vajeh {
namespace {

// A title and one button that leads on; the menu and level-select screens
// proper replace these.
void BuildSimpleScreen(engine::World& world, const std::string& title, const std::string& buttonText,
                       std::function<void(engine::World&)> onTap) {
  engine::Object& screen = world.Create("Screen");
  Stretch(screen);
  engine::Object& background = world.Create("Background", &screen);
  Stretch(background);
  AddPicture(background, art::kBackground).raycastTarget = false;
  engine::Object& heading = world.Create("Title", &screen);
  Place(heading, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {900, 200});
  AddLabel(heading, title, 110, art::kText).bold = true;
  engine::Object& go = world.Create("GoButton", &screen);
  Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {560, 140});
  engine::World* owner = &world;
  AddTextButton(world, go, buttonText).AddListener([owner, onTap] { onTap(*owner); });
  AddSoundPlayer(world);
}

}  // namespace

void RegisterGameScenes(engine::World& world, const LevelPack& pack) {
  world.RegisterScene("Menu", [](engine::World& w) {
    BuildSimpleScreen(w, "واژه", "شروع", [](engine::World& target) { target.LoadScene("Levels"); });
  });
  int levelCount = static_cast<int>(pack.levels.size());
  world.RegisterScene("Levels", [levelCount](engine::World& w) {
    BuildSimpleScreen(w, "مرحله‌ها", "ادامه", [levelCount](engine::World& target) {
      int highest = target.prefs().GetInt(std::string(kHighestUnlockedLevel), 1);
      target.LoadScene(std::to_string(std::clamp(highest, 1, std::max(levelCount, 1))));
    });
  });
  for (const LevelData& level : pack.levels)
    world.RegisterScene(std::to_string(level.number), [&level](engine::World& w) { BuildLevelScene(w, level); });
}

}  // namespace vajeh
