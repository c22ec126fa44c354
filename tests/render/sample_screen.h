/*
 * Builds the screen in the world's scene root and hands back pointers to the objects that tests
 * probe. Build makes each placed object with Box, whose anchors at the parent's bottom-left corner
 * turn positions into plain coordinates, and puts writing on it with Text. The world owns the
 * objects, so the returned pointers are good only while that scene's objects exist.
 */
#pragma once
// A small level-like screen for drawing tests and benchmarks: background,
// clue, a row of answer slots (two filled), two rows of letter tiles, a hint
// button and the coin balance, placed by hand so the tests know each
// rectangle.
#include <string>
#include <vector>

#include "core/art.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace sample_screen {

// Filled by Build. Slots and tiles are stored in reading order, from right to left, with the upper
// row of tiles first.
struct Screen {
  engine::Object* clue = nullptr;
  std::vector<engine::Object*> slots;
  std::vector<engine::Object*> tiles;
  engine::Object* hintButton = nullptr;
  engine::Object* coin = nullptr;
};

inline engine::Object& Box(engine::World& world, const std::string& name, engine::Object& parent,
                           engine::Vec2 centre, engine::Vec2 size) {
  engine::Object& o = world.Create(name, &parent);
  // With both anchors on the same point the size is exactly sizeDelta and does not depend on the
  // parent's size.
  o.rect.anchorMin = o.rect.anchorMax = {0, 0};
  o.rect.anchoredPosition = centre;
  o.rect.sizeDelta = size;
  return o;
}

inline engine::Label& Text(engine::Object& o, const std::string& text, float size,
                           engine::Color color) {
  auto& label = o.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  return label;
}

inline Screen Build(engine::World& world) {
  Screen s;
  engine::Object& root = world.sceneRoot();
  engine::Object& background = world.Create("Background", &root);
  // Anchored to opposite corners with no extra size, so it covers the whole root whatever the
  // canvas measures.
  background.rect.anchorMin = {0, 0};
  background.rect.anchorMax = {1, 1};
  background.rect.sizeDelta = {0, 0};
  background.AddComponent<engine::Picture>().sprite = vajeh::art::Builtin(vajeh::art::kBackground);

  s.clue = &Box(world, "Clue", root, {540, 1500}, {900, 220});
  Text(
      *s.clue,
      "میوه‌ای سرخ با دانه‌های بسیار که در شب یلدا می‌خورند",
      64, vajeh::art::kText);

  const char* answer[] = {"ا", "ن", "ا", "ر"};
  for (int i = 0; i < 4; ++i) {
    // Only the first two letters of the answer are placed; the other two slots stay empty and get
    // the slot picture.
    bool filled = i < 2;
    auto& slot =
        Box(world, "Slot" + std::to_string(i), root, {540 + (1.5f - i) * 150, 1100}, {130, 130});
    slot.AddComponent<engine::Picture>().sprite =
        vajeh::art::Builtin(filled ? vajeh::art::kPlacedLetter : vajeh::art::kAnswerSlot);
    if (filled) {
      // The position is relative to the slot: 65 is half its width, while 70 lifts the letter 5
      // above the middle.
      auto& letter = Box(world, "Letter", slot, {65, 70}, {130, 130});
      Text(letter, answer[i], 80, vajeh::art::kText);
    }
    s.slots.push_back(&slot);
  }
  const char* letters[] = {"ر", "ب", "ا", "ن", "س", "ک", "م", "ز", "ت", "ش", "ل", "ی"};
  for (int i = 0; i < 12; ++i) {
    // Tile 0 is at (940, 560), tile 5 at (140, 560), and tile 6 starts the lower row at (940,
    // 390).
    int row = i / 6, col = i % 6;
    auto& tile = Box(world, "Tile" + std::to_string(i), root,
                     {540 + (2.5f - col) * 160, 560.0f - row * 170}, {140, 140});
    tile.AddComponent<engine::Picture>().sprite = vajeh::art::Builtin(vajeh::art::kLetterTile);
    tile.AddComponent<engine::Button>();
    auto& letter = Box(world, "Letter", tile, {70, 74}, {140, 140});
    Text(letter, letters[i], 84, vajeh::art::kText);
    s.tiles.push_back(&tile);
  }
  s.hintButton = &Box(world, "HintButton", root, {130, 1800}, {150, 150});
  s.hintButton->AddComponent<engine::Picture>().sprite =
      vajeh::art::Builtin(vajeh::art::kHintRemove);
  s.hintButton->AddComponent<engine::Button>();
  s.coin = &Box(world, "Coin", root, {960, 1800}, {110, 110});
  s.coin->AddComponent<engine::Picture>().sprite = vajeh::art::Builtin(vajeh::art::kCoin);
  auto& balance = Box(world, "Balance", root, {800, 1800}, {180, 100});
  // Written with Persian digits already, so it contains no ASCII digits to convert.
  Text(balance, "۱۲۰", 60, vajeh::art::kText);
  return s;
}

}  // namespace sample_screen
