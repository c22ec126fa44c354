#include "scenes/game_scenes.h"

#include <functional>
#include <string>

#include "coins/buy_coin.h"
#include "coins/coin_panel_view.h"
#include "core/art.h"
#include "core/level_pack.h"
#include "core/services/escape_close.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "hints/start_hint.h"
#include "puzzle/keyboard_controls.h"
#include "puzzle/level.h"
#include "scenes/hint_scene.h"
#include "scenes/level_scene.h"
#include "scenes/levels_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/survivors.h"
#include "screens/back_to_levels.h"
#include "screens/channel_panel.h"
#include "screens/level_list.h"
#include "screens/levels.h"
#include "screens/menu.h"
#include "screens/star_panel.h"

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

// Calls `act` on the component later, if it still exists then.
template <class T>
std::function<void()> Later(T* component, void (T::*act)()) {
  engine::Ref<T> target(component);
  return [target, act] {
    if (T* t = target.get()) (t->*act)();
  };
}

// The panels Escape (a phone's back button) closes, each its own way.
void MarkMenuPanels(engine::World& world) {
  if (Menu* menu = world.FindComponent<Menu>(true)) {
    if (engine::Object* settings = menu->settingsPanel.get())
      CloseOnEscape(*settings, Later(menu, &Menu::HideSettings));
    if (engine::Object* coins = menu->buyCoinPanel.get())
      CloseOnEscape(*coins, Later(menu, &Menu::HideBuyCoin));
  }
  if (auto* channel = world.FindComponent<ChannelPanel>(true))
    CloseOnEscape(channel->object(), Later(channel, &ChannelPanel::ClosePanel));
  if (auto* stars = world.FindComponent<StarPanel>(true)) CloseOnEscape(stars->object());
}

void MarkLevelPanels(engine::World& world, engine::Object& screen, Level& level) {
  if (engine::Object* hints = screen.FindChild("HintPanel"))
    CloseOnEscape(*hints, Later(&level, &Level::HideHintPanel));
  if (engine::Object* picker = screen.FindChild("LetterSelectPanel")) CloseOnEscape(*picker);
  if (auto* start = world.FindComponent<StartHint>(true))
    CloseOnEscape(start->object(), Later(start, &StartHint::Close));
  if (auto* coins = world.FindComponent<BuyCoin>(true)) CloseOnEscape(coins->object());
}

// The level's back button, top right where a right-to-left reader looks
// for the way back.
void AddBackButton(engine::World& world, engine::Object& screen) {
  engine::Object& back = world.Create("BackButton", &screen);
  back.rect.anchorMin = back.rect.anchorMax = {1, 1};
  back.rect.anchoredPosition = {-100, -100};
  back.rect.sizeDelta = {120, 120};
  back.AddComponent<engine::Picture>().sprite = art::Builtin(art::kBack);
  auto& controller = back.AddComponent<BackToLevels>();
  back.AddComponent<engine::Button>().AddListener(Later(&controller, &BackToLevels::GoBack));
  GoBackOnEscape(screen, Later(&controller, &BackToLevels::GoBack));
  // Under the level's panels (hints, win), which must cover it.
  if (engine::Object* panels = screen.FindChild("HintPanel"))
    back.SetSiblingIndex(panels->siblingIndex());
}

void BuildPlayableLevel(engine::World& world, const LevelData& data) {
  engine::Object& screen = BuildLevelScene(world, data);
  AddBackButton(world, screen);
  engine::Object* winPanel = screen.FindChild("WinPanel");
  if (engine::Object* picture = winPanel ? winPanel->FindChild("Picture") : nullptr) {
    if (auto* image = picture->GetComponent<engine::Picture>()) {
      LevelPictures pictures(world.resources(), world.log());
      pictures.LoadLevelImageByNumber(*image, data.number);
    }
  }
  if (winPanel) AddWinPanelNavigation(world, *winPanel);
  CreateCoinPanel(world, &screen);
  CreateLoadingIndicator(world, &screen);
  // After the coin panel, so a hint short of coins opens it.
  if (Level* level = world.FindComponent<Level>(true)) {
    AddHintsToLevelScene(world, screen, *level);
    MarkLevelPanels(world, screen, *level);
  }
}

}  // namespace

void RegisterGameScenes(engine::World& world, const LevelPack& pack) {
  world.RegisterScene("Menu", [](engine::World& w) {
    BuildMenuScene(w);
    AddCoinPanelToMenu(w);
    MarkMenuPanels(w);
    w.Create("Keyboard").AddComponent<KeyboardControls>();
    AddSurvivors(w);
  });
  world.RegisterScene("Levels", [](engine::World& w) {
    BuildLevelsScene(w);
    if (Levels* levels = w.FindComponent<Levels>(true))
      GoBackOnEscape(levels->object(), Later(levels, &Levels::LoadMenuScene));
    w.Create("Keyboard").AddComponent<KeyboardControls>();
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
