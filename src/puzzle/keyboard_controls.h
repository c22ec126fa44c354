#pragma once
// Playing a level from a keyboard: a typed letter taps the first shown letter
// button showing that letter (both read through NormalizeChar, so Arabic yeh
// and kaf find their Persian buttons), and Backspace sends back the letter the
// player placed last. Typed text and keys come through the world's input
// queue, one event per frame like presses.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace vajeh {

class Level;

class KeyboardControls : public engine::Cloneable<KeyboardControls, engine::Behaviour> {
 public:
  engine::Ref<Level> level;  // authored

  // Takes the world's text and key listeners while enabled.
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

  // Each letter of `text`, in order, taps its button; letters without a shown
  // button are ignored.
  void OnText(const std::string& text);
  void OnBackspace();
};

}  // namespace vajeh
