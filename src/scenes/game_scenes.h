#pragma once
// The game's scene list: "Menu", "Levels" and one scene per level of the
// pack, named by its number ("1" ... "N").

namespace engine {
class World;
}

namespace vajeh {

struct LevelPack;

// Registers every scene. The pack must outlive the world's scene builders.
void RegisterGameScenes(engine::World& world, const LevelPack& pack);

}  // namespace vajeh
