#pragma once
// The main menu scene, authored in code on the 1080 x 1920 canvas. Tree:
//   MenuScreen
//     Background, Title ("واژه"), Menu (the Menu controller), PlayButton,
//     SettingsButton, CoinButton, LinkButton,
//     SettingsPanel (Overlay, Card, Title, SoundOnIcon, SoundOffIcon,
//       ToggleOn, ToggleOff, CloseButton),
//     Settings (the Settings controller, outside the panel so the stored
//       sound state applies as the menu opens),
//     BuyCoinPanel (empty holder, hidden: the coin panel goes inside),
//     StarPanel (Overlay, Card, Title, StarsMyket, StarsBazaar, CloseButton),
//     ChannelPanel (Overlay, Card, Title, Text, JoinButton, CloseButton)
//   Transition (curtain, tagged "Transition")
//   SoundPlayer

#include "engine/object.h"

namespace engine {
class World;
}

namespace vajeh {

class ChannelPanel;
class Menu;
class StarPanel;

// The parts of the menu the rest of the scene is bound to.
struct MenuScene {
  engine::Object& screen;  // "MenuScreen"
  Menu& menu;
  StarPanel& stars;
  ChannelPanel& channel;
};

// Builds the menu into `world`; for use inside the "Menu" scene builder.
MenuScene BuildMenuScene(engine::World& world);

}  // namespace vajeh
