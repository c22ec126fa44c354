#pragma once
// The letters' motion on the level screen: a tapped letter flies from its
// button to its slot and back to its button when it returns, a letter a hint
// reveals pops in, and a letter button a hint removes fades out where it
// stood. It watches the screen model once a frame and only ever changes how
// things are drawn (engine::Appearance), so taps, the win test and the hints
// work the same with it, without it, and in the middle of a flight.
//
// With reduce motion on, every one of these is a short fade in place.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

class Level;
struct Board;

class LetterMotion : public engine::Cloneable<LetterMotion, engine::Behaviour> {
 public:
  // Authored.
  engine::Ref<Level> level;

  // After the level's start, so the first look sees the built screen.
  int ExecutionOrder() const override { return 10; }
  void Update() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  struct Placed {
    engine::Ref<engine::Object> letter;
    engine::Ref<engine::Object> button;  // the letter button it came from; none for a revealed one
    engine::Vec2 centre;
  };
  struct Shown {
    engine::Ref<engine::Object> button;
    engine::Vec2 centre;
    engine::Vec2 size;
    std::string letter;
  };

  void WatchPlaced(const Board& board, bool animate);
  void WatchButtons(const Board& board, bool animate);
  // A drawn-only copy of a removed button that fades out and goes.
  void FadeOutGhost(const Shown& gone);

  bool watching_ = false;
  std::vector<Placed> placed_;
  std::vector<Shown> buttons_;
};

}  // namespace vajeh
