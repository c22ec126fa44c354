#pragma once
// A burst of confetti and stars in the game's palette over a panel: pieces
// thrown up from the top of their object's rectangle that tumble, fall and
// fade within a couple of seconds. Pieces are drawn-only pictures (they take
// no taps) moved through their appearance; the burst is the same every time
// for the same seed, and it never draws from the game's random source.

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

class Confetti : public engine::Cloneable<Confetti, engine::Behaviour> {
 public:
  int pieces = 40;
  float seconds = 1.8f;

  // Throws a new burst (the pieces of an earlier one go at once).
  void Burst(std::uint32_t seed);
  void Update() override;
  bool playing() const { return !flying_.empty(); }

 private:
  struct Piece {
    engine::Ref<engine::Object> object;
    engine::Vec2 velocity;
    float spin = 0;  // degrees a second
  };
  void Clear();
  std::vector<Piece> flying_;
  float age_ = 0;
};

}  // namespace vajeh
