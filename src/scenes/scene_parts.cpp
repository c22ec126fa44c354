/*
 * Helpers that dress objects made by the scene builders. CreateScreen and AddTextButton compose
 * AddPicture with Stretch, and a text button also gets its caption through AddLabel. Each of these
 * returns a reference, so a caller adjusts colours, focus or touch handling on the result instead
 * of passing more arguments.
 */
#include "scenes/scene_parts.h"

#include "core/art.h"
#include "core/services/sound_player.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace vajeh {
namespace {

// Taken off both sides: a 360 wide button leaves its caption 360 - 2 * 24 = 312.
constexpr float kCaptionMargin = 24;

}  // namespace

engine::Object& CreateScreen(engine::World& world, const std::string& name) {
  engine::Object& screen = world.Create(name);
  Stretch(screen);
  engine::Object& background = world.Create("Background", &screen);
  Stretch(background);
  // The backdrop ignores touches by default; the level select turns this on again to catch swipes
  // between its tiles.
  AddPicture(background, art::kBackground).raycastTarget = false;
  return screen;
}

engine::Picture& AddPicture(engine::Object& object, const char* artKey) {
  auto& picture = object.AddComponent<engine::Picture>();
  picture.sprite = art::Builtin(artKey);
  // White leaves the art untinted; callers such as the curtain override it through the returned
  // reference.
  picture.color = art::kWhite;
  return picture;
}

engine::Label& AddLabel(engine::Object& object, const std::string& text, float fontSize,
                        engine::Color color) {
  auto& label = object.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

engine::Button& AddTextButton(engine::World& world, engine::Object& object,
                              const std::string& text) {
  AddPicture(object, art::kButton);
  auto& button = object.AddComponent<engine::Button>();
  // Must stay the button's first child: the settings panel reaches the caption with child(0).
  engine::Object& caption = world.Create("Text", &object);
  Stretch(caption);
  // A margin inside the rim: a caption that grows with the text size shrinks
  // back to this width, not to the button's edge.
  caption.rect.sizeDelta = {-2 * kCaptionMargin, 0};
  AddLabel(caption, text, 48, art::kTextOnAccent).bold = true;
  return button;
}

void AddSoundPlayer(engine::World& world) {
  engine::Object& object = world.Create("SoundPlayer");
  auto& player = object.AddComponent<SoundPlayer>();
  auto sounds = world.resources().Root() / "sounds";
  player.letterClick = {"letter_click", (sounds / "letter_click.wav").string()};
  player.buttonClick = {"button_click", (sounds / "button_click.wav").string()};
  player.win = {"win", (sounds / "win.wav").string()};
  player.wrong = {"wrong", (sounds / "wrong.wav").string()};
}

}  // namespace vajeh
