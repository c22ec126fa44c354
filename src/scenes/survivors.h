#pragma once
// The objects every scene carries so that whichever scene the game starts on
// has them: the coin wallet with its label, and the ad flow with the free-coin
// limiter. The first of each survives scene loads; the copies later scenes
// bring remove themselves.
namespace engine {
class World;
}

namespace vajeh {

void AddSurvivors(engine::World& world);

}  // namespace vajeh
