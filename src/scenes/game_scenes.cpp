#include "scenes/game_scenes.h"

#include <functional>
#include <string>

#include "coins/coin_panel_view.h"
#include "coins/coin_wallet_view.h"
#include "core/art.h"
#include "core/level_pack.h"
#include "core/services/escape_close.h"
#include "core/services/sound_player.h"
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
void AddCoinPanelToMenu(engine::World& world, Menu& menu) {
  engine::Object* holder = menu.buyCoinPanel.get();
  engine::Object* screen = holder ? holder->parent() : nullptr;
  engine::Object& panel = CreateCoinPanel(world, screen);
  if (holder) {
    panel.SetSiblingIndex(holder->siblingIndex());
    world.RemoveNow(*holder);
  }
  menu.buyCoinPanel = &panel;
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
void MarkMenuPanels(const MenuScene& scene) {
  Menu& menu = scene.menu;
  if (engine::Object* settings = menu.settingsPanel.get())
    CloseOnEscape(*settings, Later(&menu, &Menu::HideSettings));
  if (engine::Object* coins = menu.buyCoinPanel.get())
    CloseOnEscape(*coins, Later(&menu, &Menu::HideBuyCoin));
  CloseOnEscape(scene.channel.object(), Later(&scene.channel, &ChannelPanel::ClosePanel));
  CloseOnEscape(scene.stars.object());
}

void MarkLevelPanels(const LevelScene& level, const HintScene& hints, engine::Object& coinPanel) {
  CloseOnEscape(hints.hintPanel, Later(&level.level, &Level::HideHintPanel));
  CloseOnEscape(hints.picker);
  CloseOnEscape(hints.start.object(), Later(&hints.start, &StartHint::Close));
  CloseOnEscape(coinPanel);
}

// The level's back button, top right where a right-to-left reader looks
// for the way back.
void AddBackButton(engine::World& world, const LevelScene& level) {
  engine::Object& screen = level.screen;
  engine::Object& back = world.Create("BackButton", &screen);
  back.rect.anchorMin = back.rect.anchorMax = {1, 1};
  back.rect.anchoredPosition = {-100, -100};
  back.rect.sizeDelta = {120, 120};
  back.AddComponent<engine::Picture>().sprite = art::Builtin(art::kBack);
  auto& controller = back.AddComponent<BackToLevels>();
  back.AddComponent<engine::Button>().AddListener(Later(&controller, &BackToLevels::GoBack));
  GoBackOnEscape(screen, Later(&controller, &BackToLevels::GoBack));
  // Under the level's panels (hints, win), which must cover it.
  back.SetSiblingIndex(level.hintPanel.siblingIndex());
}

// The coin balance at the top opens the coin panel with its free-coin
// button. The balance itself lives over every scene, so the press is taken
// by a button of the level's own under it: the level's panels cover that
// button as they cover the rest of the level.
void AddCoinPillButton(engine::World& world, const LevelScene& level, engine::Object& coinPanel) {
  engine::Object& pill = world.Create("CoinPillButton", &level.screen);
  pill.rect.anchorMin = pill.rect.anchorMax = pill.rect.pivot = {0.5f, 1};
  pill.rect.anchoredPosition = {0, -kCoinPillTopMargin};
  pill.rect.sizeDelta = kCoinPillSize;
  // Seen through: the balance over it is what the player sees.
  pill.AddComponent<engine::Picture>().color = {1, 1, 1, 0};
  pill.AddComponent<engine::Button>().AddListener(
      [&world, panel = engine::Ref<engine::Object>(&coinPanel)] {
        if (SoundPlayer* sound = FindSoundPlayer(world)) sound->PlayButtonClick();
        if (panel) panel->SetActive(true);
      });
  pill.SetSiblingIndex(level.hintPanel.siblingIndex());
}

void BuildPlayableLevel(engine::World& world, const LevelData& data) {
  LevelScene level = BuildLevelScene(world, data);
  AddBackButton(world, level);
  LevelPictures pictures(world.resources(), world.log());
  pictures.LoadLevelImageByNumber(level.picture, data.number);
  AddWinPanelNavigation(level.winPanel, level.nextButton, level.levelsButton);
  engine::Object& coinPanel = CreateCoinPanel(world, &level.screen);
  CreateLoadingIndicator(world, &level.screen);
  // Before the hints take the hint panel's place.
  AddCoinPillButton(world, level, coinPanel);
  // After the coin panel, so a hint short of coins opens it.
  HintScene hints = AddHintsToLevelScene(world, level, &coinPanel);
  MarkLevelPanels(level, hints, coinPanel);
}

}  // namespace

void RegisterGameScenes(engine::World& world, const LevelPack& pack) {
  world.RegisterScene("Menu", [](engine::World& w) {
    MenuScene menu = BuildMenuScene(w);
    AddCoinPanelToMenu(w, menu.menu);
    MarkMenuPanels(menu);
    w.Create("Keyboard").AddComponent<KeyboardControls>();
    AddSurvivors(w);
  });
  world.RegisterScene("Levels", [](engine::World& w) {
    Levels& levels = BuildLevelsScene(w);
    GoBackOnEscape(levels.object(), Later(&levels, &Levels::LoadMenuScene));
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
