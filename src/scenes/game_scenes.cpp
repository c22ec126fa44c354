#include "scenes/game_scenes.h"

#include <string>

#include "coins/coin_panel_view.h"
#include "core/level_pack.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "scenes/level_scene.h"
#include "scenes/levels_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/survivors.h"
#include "screens/level_list.h"
#include "screens/menu.h"

namespace vajeh {
namespace {

// The coin panel takes the place of the menu's empty holder, so the menu's
// show and hide operations open and close the panel itself.
void AddCoinPanelToMenu(engine::World& world) {
  Menu* menu = world.FindComponent<Menu>(true);
  engine::Object* holder = menu ? menu->buyCoinPanel.get() : nullptr;
  engine::Object* screen = holder ? holder->parent() : nullptr;
  engine::Object& panel = CreateCoinPanel(world, screen);
  if (holder) {
    panel.SetSiblingIndex(holder->siblingIndex());
    world.RemoveNow(*holder);
  }
  if (menu) menu->buyCoinPanel = &panel;
  CreateLoadingIndicator(world, screen);
}

void BuildPlayableLevel(engine::World& world, const LevelData& data) {
  engine::Object& screen = BuildLevelScene(world, data);
  if (engine::Object* picture = screen.FindChild("LevelPicture")) {
    if (auto* image = picture->GetComponent<engine::Picture>()) {
      LevelPictures pictures(world.resources(), world.log());
      pictures.LoadLevelImageByNumber(*image, data.number);
    }
  }
  if (engine::Object* winPanel = screen.FindChild("WinPanel")) AddWinPanelNavigation(world, *winPanel);
  CreateCoinPanel(world, &screen);
  CreateLoadingIndicator(world, &screen);
}

}  // namespace

void RegisterGameScenes(engine::World& world, const LevelPack& pack) {
  world.RegisterScene("Menu", [](engine::World& w) {
    BuildMenuScene(w);
    AddCoinPanelToMenu(w);
    AddSurvivors(w);
  });
  world.RegisterScene("Levels", [](engine::World& w) {
    BuildLevelsScene(w);
    AddSurvivors(w);
  });
  for (const LevelData& level : pack.levels) {
    world.RegisterScene(std::to_string(level.number), [&level](engine::World& w) {
      BuildPlayableLevel(w, level);
      AddSurvivors(w);
    });
  }
}

}  // namespace vajeh
