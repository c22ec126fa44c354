/*
 * Burst launches a batch of pieces from the top of its object, Update moves them each frame, and
 * Clear removes them once age_ reaches seconds. They share flying_, and while it is empty Update
 * does nothing. Flight changes only a piece's appearance (offset, rotation, opacity), so its rect
 * stays where Burst placed it.
 */
#include "screens/confetti.h"

#include <algorithm>

#include "core/art.h"
#include "core/motion.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace vajeh {
namespace {

constexpr float kGravity = 1500;  // canvas units a second squared, downwards

// A small generator of its own, so a burst leaves the game's draws alone.
struct Dice {
  std::uint32_t state;
  float Next() {  // [0, 1)
    state = state * 1664525u + 1013904223u;
    // 24 bits fit a float exactly, which keeps the result below 1; all 32 could round up to it.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }
};

const engine::Color& PieceColour(int i) {
  static const engine::Color kColours[] = {art::kAccent, art::kHint, art::kCoinGold, art::kDanger,
                                           art::kAccentLight};
  return kColours[i % 5];
}

}  // namespace

void Confetti::Burst(std::uint32_t seed) {
  Clear();
  age_ = 0;
  Dice dice{seed * 2654435761u + 1};
  const engine::Vec2 size = object().size();
  for (int i = 0; i < pieces; ++i) {
    engine::Object& piece = world().Create("ConfettiPiece", &object());
    piece.rect.anchorMin = piece.rect.anchorMax = {dice.Between(0.1f, 0.9f), 1};
    piece.rect.anchoredPosition = {0, -dice.Between(0, size.y * 0.1f)};
    auto& picture = piece.AddComponent<engine::Picture>();
    picture.raycastTarget = false;
    // In each run of seven, piece 0 is a star, 1 and 2 are dots, and 3 to 6 are strips.
    const int kind = i % 7;
    if (kind == 0) {
      picture.sprite = art::Builtin(art::kStarFilled);
      piece.rect.sizeDelta = {54, 54};
    } else if (kind < 3) {
      picture.sprite = art::Builtin(art::kDot);
      picture.color = PieceColour(i);
      piece.rect.sizeDelta = {26, 26};
    } else {
      picture.sprite = art::Builtin(art::kLetterTile);
      picture.color = PieceColour(i);
      picture.cornerRadius = 4;
      piece.rect.sizeDelta = {22, 40};
    }
    auto& look = motion::AppearanceOf(piece);
    look.rotation = dice.Between(0, 360);
    // Up is positive: a piece launched at 750 climbs for 750 / 1500 = 0.5 seconds before it falls.
    flying_.push_back(
        {&piece, {dice.Between(-420, 420), dice.Between(350, 950)}, dice.Between(-540, 540)});
  }
}

void Confetti::Update() {
  if (flying_.empty()) return;
  const float dt = world().deltaTime();
  age_ += dt;
  if (age_ >= seconds) {
    Clear();
    return;
  }
  // The last third fades out.
  const float opacity = std::clamp((seconds - age_) / (seconds / 3), 0.0f, 1.0f);
  for (Piece& piece : flying_) {
    if (!piece.object) continue;
    piece.velocity.y -= kGravity * dt;
    // Air slows the sideways drift, so pieces flutter down rather than fly off.
    piece.velocity.x *= 1 - std::min(1.0f, 1.5f * dt);
    auto& look = motion::AppearanceOf(*piece.object);
    look.offset = look.offset + piece.velocity * dt;
    look.rotation += piece.spin * dt;
    look.opacity = opacity;
  }
}

void Confetti::Clear() {
  for (Piece& piece : flying_)
    if (piece.object) world().Remove(*piece.object);
  flying_.clear();
}

}  // namespace vajeh
