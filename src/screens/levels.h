#pragma once
// The level-select screen: one button per level made from a template, the
// unlocked ones showing their level's picture, shown in pages with one dot
// per page, opening on the page of the highest unlocked level.

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class Levels : public engine::Cloneable<Levels, engine::Behaviour> {
 public:
  // Looked up when the screen starts.
  engine::Ref<engine::Animator> transitionAnimator;
  engine::Ref<SoundPlayer> soundPlayer;
  // Authored. The first child of each is its template: the level button (a
  // Picture and a Button, both optional) and the page dot (a Picture).
  engine::Ref<engine::Object> levelsParent;
  engine::Ref<engine::Object> dotsParent;
  std::int32_t itemsPerPage = 12;  // must be positive
  // State, rebuilt every time the screen starts.
  std::vector<engine::Ref<engine::Object>> levels;  // entry i: level i + 1
  std::vector<engine::Ref<engine::Picture>> dots;   // entry p: page p
  std::int32_t currentPage = 0;
  std::int32_t totalPages = 0;
  std::int32_t totalLevels = 0;  // scene count - 1: one button fewer than this

  // Looks up the transition (silently) and the sound player, builds the
  // buttons and dots from the scene count and "HighestUnlockedLevel" and
  // shows the page of the highest unlocked level.
  void Start() override;

  // Each clicks first. Paging stops at either end; it never wraps.
  void NextPage();
  void PrevPage();
  // Changes to the scene named `levelName` through the scene transition.
  void LoadLevel(const std::string& levelName);
  // Changes to "Menu" through the scene transition.
  void LoadMenuScene();

  void RemapReferences(const engine::InstantiateMap& map) override;

 private:
  void CreateLevels();
  void CreateDots();
  void UpdateUI();
  void PlayButtonSound();
  void LoadSceneWithTransition(const std::string& sceneName);
  // Removes every child of `container` after the first, last one first.
  void KeepOnlyTemplate(engine::Object& container);
};

// The alpha of a page dot that is not the current page's.
inline constexpr float kOtherPageDotAlpha = 50 / 255.0f;
// The scale of an unlocked level button.
inline constexpr engine::Vec3 kUnlockedButtonScale{0.75f, 0.6f, 1};

}  // namespace vajeh
