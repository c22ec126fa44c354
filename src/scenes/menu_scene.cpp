#include "scenes/menu_scene.h"

#include <functional>
#include <string>

#include "core/art.h"
#include "core/panel_builder.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "scenes/scene_parts.h"
#include "scenes/transition_curtain.h"
#include "screens/access_setting.h"
#include "screens/channel_panel.h"
#include "screens/digit_setting.h"
#include "screens/menu.h"
#include "screens/menu_progress.h"
#include "screens/settings.h"
#include "screens/star_panel.h"
#include "vajeh_build_settings.h"

namespace vajeh {

namespace {

using engine::Object;

constexpr int kStarCount = 5;

// Binds a tap to `call` on the controller, as long as the controller lives.
template <class Controller>
void Bind(Object& object, engine::Ref<Controller> controller,
          std::function<void(Controller&)> call) {
  engine::Button* button = object.GetComponent<engine::Button>();
  if (!button) button = &object.AddComponent<engine::Button>();
  button->AddListener([controller, call] {
    if (controller) call(*controller);
  });
}

Object& IconButton(engine::World& world, Object& parent, const char* name, const char* artKey,
                   engine::Vec2 anchor, engine::Vec2 position, float size) {
  Object& icon = world.Create(name, &parent);
  Place(icon, anchor, kCenter, position, {size, size});
  AddPicture(icon, artKey);
  icon.AddComponent<engine::Button>();
  return icon;
}

Object& TextButton(engine::World& world, Object& parent, const char* name, const std::string& text,
                   engine::Vec2 position, engine::Vec2 size) {
  Object& button = world.Create(name, &parent);
  Place(button, kCenter, kCenter, position, size);
  AddTextButton(world, button, text);
  return button;
}

// A dimmed full-screen panel with a card of `cardSize` and a title on it.
Object& Panel(engine::World& world, Object& parent, const char* name, const std::string& title,
              engine::Vec2 cardSize) {
  PanelLook look;
  look.name = name;
  look.cardSize = cardSize;
  look.title = title;
  look.titlePosition = {0, cardSize.y / 2 - 110};
  look.titleSize = {cardSize.x - 80, 120};
  return *BuildPanel(world, &parent, look).root;
}

// The settings' buttons, as wide as the card allows: their longest caption
// (reading clues aloud) keeps its neighbours' size at the largest text.
constexpr float kSettingWidth = 820;

void BuildSettingsPanel(engine::World& world, Object& screen, const engine::Ref<Menu>& menu) {
  Object& panel = Panel(world, screen, "SettingsPanel", "تنظیمات", {900, 1560});
  menu->settingsPanel = &panel;
  Object& soundOn = world.Create("SoundOnIcon", &panel);
  Place(soundOn, kCenter, kCenter, {250, 480}, {130, 130});
  AddPicture(soundOn, art::kSoundOn);
  Object& soundOff = world.Create("SoundOffIcon", &panel);
  Place(soundOff, kCenter, kCenter, {-250, 480}, {130, 130});
  AddPicture(soundOff, art::kSoundOff);
  // The switch shows its "on" half while the sound is on; tapping it switches off.
  Object& toggleOn = IconButton(world, panel, "ToggleOn", art::kToggleOn, kCenter, {0, 480}, 200);
  Object& toggleOff =
      IconButton(world, panel, "ToggleOff", art::kToggleOff, kCenter, {0, 480}, 200);
  // The switch art is a pill with its knob at one end; a square would make it a ring.
  toggleOn.rect.sizeDelta = toggleOff.rect.sizeDelta = {220, 120};
  Object& digits = TextButton(world, panel, "DigitsButton", "", {0, 320}, {kSettingWidth, 110});
  // The choices for players who read, see or move differently, one a row.
  struct Row {
    const char* name;
    AccessSetting::Choice choice;
  };
  const Row rows[] = {{"ReadAloudButton", AccessSetting::Choice::ReadClueAloud},
                      {"TextSizeButton", AccessSetting::Choice::TextSize},
                      {"ContrastButton", AccessSetting::Choice::HighContrast},
                      {"ColoursButton", AccessSetting::Choice::ColourScheme},
                      {"MotionButton", AccessSetting::Choice::ReduceMotion}};
  float y = 180;
  for (const Row& row : rows) {
    Object& button = TextButton(world, panel, row.name, "", {0, y}, {kSettingWidth, 110});
    y -= 140;
    // On a shown object, so the caption is right before the panel first opens.
    auto& setting =
        world.Create(std::string(row.name) + "Setting", &screen).AddComponent<AccessSetting>();
    setting.choice = row.choice;
    setting.caption = button.child(0).GetComponent<engine::Label>();
    Bind<AccessSetting>(button, engine::Ref<AccessSetting>(&setting),
                        [](AccessSetting& a) { a.Next(); });
  }
  Object& close = TextButton(world, panel, "CloseButton", "بستن", {0, -580}, {360, 110});
  Bind<Menu>(close, menu, [](Menu& m) { m.HideSettings(); });

  // On a shown object, so the caption is right before the panel first opens.
  auto& digitSetting = world.Create("DigitSetting", &screen).AddComponent<DigitSetting>();
  digitSetting.caption = digits.child(0).GetComponent<engine::Label>();
  Bind<DigitSetting>(digits, engine::Ref<DigitSetting>(&digitSetting),
                     [](DigitSetting& d) { d.Toggle(); });

  auto& settings = world.Create("Settings", &screen).AddComponent<Settings>();
  settings.toggleOn = &toggleOn;
  settings.toggleOff = &toggleOff;
  settings.soundOnIcon = &soundOn;
  settings.soundOffIcon = &soundOff;
  engine::Ref<Settings> controller(&settings);
  Bind<Settings>(toggleOn, controller, [](Settings& s) { s.TurnOffSound(); });
  Bind<Settings>(toggleOff, controller, [](Settings& s) { s.TurnOnSound(); });
  // The speakers look like buttons: each sets the sound it stands for.
  Bind<Settings>(soundOn, controller, [](Settings& s) { s.TurnOnSound(); });
  Bind<Settings>(soundOff, controller, [](Settings& s) { s.TurnOffSound(); });
}

// A row of five stars that a Persian reader counts from the right. Myket
// fills its stars from the first child, so its first child stands rightmost;
// Cafe Bazaar fills from the last child backwards, so its last child does.
Object& StarRow(engine::World& world, Object& panel, const char* name, bool countFromFirst,
                const engine::Ref<StarPanel>& controller) {
  Object& row = world.Create(name, &panel);
  Place(row, kCenter, kCenter, {0, -10}, {760, 150});
  for (int i = 0; i < kStarCount; ++i) {
    Object& star = world.Create("Star", &row);
    const int fromLeft = countFromFirst ? kStarCount - 1 - i : i;
    Place(star, {0, 0.5f}, kCenter, {76 + 152.0f * static_cast<float>(fromLeft), 0}, {130, 130});
    AddPicture(star, art::kStarEmpty);
    const int index = countFromFirst ? i + 1 : kStarCount - i;
    Bind<StarPanel>(star, controller, [index](StarPanel& p) { p.StarFiller(index); });
  }
  return row;
}

StarPanel& BuildStarPanel(engine::World& world, Object& screen) {
  Object& panel = Panel(world, screen, "StarPanel", "به واژه امتیاز بدهید", {900, 620});
  auto& stars = panel.AddComponent<StarPanel>();
  engine::Ref<StarPanel> controller(&stars);
  // The store this build is published in.
  stars.isMyket = true;
  stars.starFillSprite = art::Builtin(art::kStarFilled);
  stars.starsMyket = &StarRow(world, panel, "StarsMyket", true, controller);
  stars.starsBazaar = &StarRow(world, panel, "StarsBazaar", false, controller);
  Object& later = TextButton(world, panel, "CloseButton", "بعداً", {0, -210}, {360, 110});
  // No star: the panel just closes.
  Bind<StarPanel>(later, controller, [](StarPanel& p) { p.StarFiller(0); });
  return stars;
}

ChannelPanel& BuildChannelPanel(engine::World& world, Object& screen) {
  Object& panel = Panel(world, screen, "ChannelPanel", "به کانال واژه بپیوندید", {900, 620});
  auto& channel = panel.AddComponent<ChannelPanel>();
  engine::Ref<ChannelPanel> controller(&channel);
  Object& text = world.Create("Text", &panel);
  Place(text, kCenter, kCenter, {0, 60}, {820, 150});
  AddLabel(text, "معماهای تازه و خبرهای بازی را در کانال ببینید.", 44, art::kTextMuted);
  Object& join = TextButton(world, panel, "JoinButton", "عضویت در کانال", {0, -80}, {480, 120});
  Bind<ChannelPanel>(join, controller, [](ChannelPanel& c) { c.OpenLink(build::kChannelUrl); });
  Object& close = TextButton(world, panel, "CloseButton", "بستن", {0, -210}, {360, 100});
  Bind<ChannelPanel>(close, controller, [](ChannelPanel& c) { c.ClosePanel(); });
  return channel;
}

}  // namespace

MenuScene BuildMenuScene(engine::World& world) {
  Object& screen = CreateScreen(world, "MenuScreen");
  Object& title = world.Create("Title", &screen);
  Place(title, kCenter, kCenter, {0, 420}, {900, 260});
  AddLabel(title, "واژه", 180, art::kAccent).bold = true;

  auto& menuController = world.Create("Menu", &screen).AddComponent<Menu>();
  engine::Ref<Menu> menu(&menuController);
  // How far the player has come, under the title.
  Object& progress = world.Create("ProgressText", &screen);
  Place(progress, kCenter, kCenter, {0, 230}, {900, 90});
  AddLabel(progress, "", 48, art::kTextMuted);
  // Continue on the reader's right, where a Persian eye starts; the level
  // list beside it.
  auto& progressController = world.Create("MenuProgress", &screen).AddComponent<MenuProgress>();
  progressController.progressText = progress.GetComponent<engine::Label>();
  Object& resume = TextButton(world, screen, "ContinueButton", "ادامه", {165, -60}, {310, 160});
  // A keyboard player starts where a finger would.
  resume.GetComponent<engine::Button>()->startsFocus = true;
  progressController.continueText = resume.child(0).GetComponent<engine::Label>();
  Bind<MenuProgress>(resume, engine::Ref<MenuProgress>(&progressController),
                     [](MenuProgress& p) { p.Continue(); });
  Object& play =
      TextButton(world, screen, "PlayButton", "مرحله‌ها", {-165, -60}, {310, 160});
  Bind<Menu>(play, menu, [](Menu& m) { m.LoadLevelsScene(); });
  Object& settingsButton =
      IconButton(world, screen, "SettingsButton", art::kSettings, {1, 1}, {-110, -110}, 130);
  Bind<Menu>(settingsButton, menu, [](Menu& m) { m.ShowSettings(); });
  Object& coinButton =
      IconButton(world, screen, "CoinButton", art::kCoin, {0, 1}, {110, -110}, 130);
  Bind<Menu>(coinButton, menu, [](Menu& m) { m.ShowBuyCoin(); });
  Object& link = TextButton(world, screen, "LinkButton", "کانال ما", {0, -260}, {420, 120});
  Bind<Menu>(link, menu, [](Menu& m) { m.OpenLink(build::kChannelUrl); });

  BuildSettingsPanel(world, screen, menu);
  Object& buyCoin = world.Create("BuyCoinPanel", &screen);
  Stretch(buyCoin);
  buyCoin.SetActive(false);
  menuController.buyCoinPanel = &buyCoin;
  StarPanel& stars = BuildStarPanel(world, screen);
  ChannelPanel& channel = BuildChannelPanel(world, screen);

  AddTransitionCurtain(world);
  AddSoundPlayer(world);
  return {screen, menuController, stars, channel};
}

}  // namespace vajeh
