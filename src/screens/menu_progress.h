#pragma once
// The menu's word on how far the player has come ("4 از 120 مرحله حل شده",
// drawn in the player's digits) and its continue button, which opens the
// highest unlocked level through the scene transition. With every level
// solved it opens the level list instead. The play button beside it keeps
// opening the level list.

#include <string>

#include "core/services/sound_player.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace vajeh {

class MenuProgress : public engine::Cloneable<MenuProgress, engine::Behaviour> {
 public:
  // Authored; may be absent.
  engine::Ref<engine::Label> progressText;
  // The continue button's caption: "شروع" before anything was played, then
  // "ادامه".
  engine::Ref<engine::Label> continueText;

  void Start() override;
  // Clicks, then loads the scene ContinueScene names.
  void Continue();

  // Levels solved (the highest unlocked level less one, within the pack)
  // and the pack's level count: the level scenes of the scene list.
  int SolvedLevels() const;
  int LevelCount() const;
  // The highest unlocked level's scene, or "Levels" once all are solved.
  std::string ContinueScene() const;
  static std::string ProgressLine(int solved, int count);
  // Whether the player has done anything yet: a level solved, or level 1's
  // letters drawn (it was opened).
  bool AnythingPlayed() const;

  void RemapReferences(const engine::InstantiateMap& map) override {
    map.Remap(progressText);
    map.Remap(continueText);
  }

 private:
  engine::Ref<SoundPlayer> soundPlayer_;
  engine::Ref<engine::Animator> transition_;
};

}  // namespace vajeh
