/*
 * Builds the level buttons and page dots from two templates and pages through them by switching
 * buttons on and off. Start fixes the order: the page size is checked and totalLevels set before
 * CreateLevels, and totalPages before CreateDots, since each step uses the value before it. After
 * that, paging just changes currentPage and calls UpdateUI, which derives what is visible from the
 * positions in levels and dots. Scene changes run as routines through the scene transition.
 */
#include "screens/levels.h"

#include <algorithm>

#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/world.h"
#include "screens/level_list.h"
#include "screens/scene_transition.h"

namespace vajeh {

namespace {

constexpr std::int32_t kDefaultItemsPerPage = 12;

int HighestUnlockedLevel(const engine::World& world) {
  return world.prefs().GetInt(std::string(kHighestUnlockedLevel), 1);
}

}  // namespace

void Levels::Start() {
  transitionAnimator = FindTransitionAnimator(world(), MissingTransition::Silent);
  soundPlayer = FindSoundPlayer(world());
  if (itemsPerPage < 1) {
    // A page size of zero would divide by zero below; the screen still works with the default.
    world().log().Error("itemsPerPage باید مثبت باشه! " + std::to_string(itemsPerPage) + " → " +
                        std::to_string(kDefaultItemsPerPage));
    itemsPerPage = kDefaultItemsPerPage;
  }
  totalLevels = world().sceneCount() - 1;
  CreateLevels();
  const std::int32_t buttonCount = std::max(totalLevels - 1, 0);
  // Division rounded up: 27 scenes give totalLevels 26 and 25 buttons, and (25 + 11) / 12 is 3
  // pages. 24 buttons give 35 / 12, which is 2, and no buttons give 0.
  totalPages = (buttonCount + itemsPerPage - 1) / itemsPerPage;
  CreateDots();
  // Widened: a stored value near the ends of the int range must not overflow.
  const std::int64_t page =
      (static_cast<std::int64_t>(HighestUnlockedLevel(world())) - 1) / itemsPerPage;
  // Keeps a stored level outside the pack from opening a page that does not exist. With 3 pages of
  // 12, level 14 gives 13 / 12, page 1, while level 40 gives 39 / 12 = 3 and is held at page 2.
  if (page < 0)
    currentPage = 0;
  else if (page > totalPages - 1)
    currentPage = totalPages - 1;
  else
    currentPage = static_cast<std::int32_t>(page);
  UpdateUI();
}

void Levels::NextPage() {
  PlayButtonSound();
  if (currentPage < totalPages - 1) {
    ++currentPage;
    UpdateUI();
  }
}

void Levels::PrevPage() {
  PlayButtonSound();
  if (currentPage > 0) {
    --currentPage;
    UpdateUI();
  }
}

void Levels::LoadLevel(const std::string& levelName) {
  PlayButtonSound();
  LoadSceneWithTransition(levelName);
}

void Levels::LoadMenuScene() {
  PlayButtonSound();
  LoadSceneWithTransition("Menu");
}

void Levels::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(transitionAnimator);
  map.Remap(levelsParent);
  map.Remap(dotsParent);
}

void Levels::CreateLevels() {
  if (!levelsParent || levelsParent->childCount() == 0) {
    world().log().Error("حداقل یه دکمه باید داخل levelsParent باشه!");
    return;
  }
  engine::Object& container = *levelsParent;
  KeepOnlyTemplate(container);
  levels.clear();
  const int highest = HighestUnlockedLevel(world());
  // The button count is totalLevels - 1. Below one there is nothing to build, and the template
  // must not be taken for level 1's button.
  if (totalLevels - 1 < 1) return;
  engine::Object& buttonTemplate = container.child(0);
  // The template itself becomes level 1's button, so one copy fewer than the button count is made:
  // 24 copies for 25 buttons. All copies are made before the loop below changes the template, so
  // they start from its untouched state.
  for (int copy = 0; copy < totalLevels - 2; ++copy) world().Instantiate(buttonTemplate, container);

  const LevelPictures pictures(world().resources(), world().log());
  for (int i = 0; i <= totalLevels - 2; ++i) {
    const int levelNumber = i + 1;
    engine::Object& button = container.child(i);
    engine::Picture* image = button.GetComponent<engine::Picture>();
    engine::Button* tap = button.GetComponent<engine::Button>();
    world().log().Info("sceneNumber = " + std::to_string(levelNumber));
    world().log().Info("highestLevel = " + std::to_string(highest));
    // A locked button gets no listener and keeps the template's scale and picture. A button object
    // without a Button component is treated the same way, even if its level is unlocked.
    if (tap && levelNumber <= highest) {
      // The listener holds a Ref and tests it at the tap, so a tap after this screen is gone does
      // nothing. The level number as text is also the scene's name.
      tap->AddListener([self = engine::Ref<Levels>(this), name = std::to_string(levelNumber)] {
        if (self) self->LoadLevel(name);
      });
      button.rect.localScale = kUnlockedButtonScale;
      if (image) pictures.LoadLevelImageByNumber(*image, levelNumber);
    }
    // Locked buttons are recorded too: UpdateUI works out a button's page from its position here,
    // so a skipped entry would shift the ones after it.
    levels.emplace_back(&button);
  }
}

void Levels::CreateDots() {
  if (!dotsParent || dotsParent->childCount() == 0) {
    world().log().Error("حداقل یه دات باید داخل dotsParent باشه!");
    return;
  }
  engine::Object& container = *dotsParent;
  KeepOnlyTemplate(container);
  dots.clear();
  engine::Object& dotTemplate = container.child(0);
  for (int page = 0; page < totalPages; ++page) {
    // The template serves as the first page's dot. With no pages it stays in the container but is
    // not recorded in dots.
    engine::Object& dot = page == 0 ? dotTemplate : world().Instantiate(dotTemplate, container);
    dots.emplace_back(dot.GetComponent<engine::Picture>());
  }
}

void Levels::UpdateUI() {
  // Integer division gives the page: with 12 per page, entries 0 to 11 are on page 0, and entry
  // 12, level 13, opens page 1.
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i]) levels[i]->SetActive(static_cast<std::int32_t>(i) / itemsPerPage == currentPage);
  for (size_t p = 0; p < dots.size(); ++p)
    if (dots[p])
      dots[p]->color.a = static_cast<std::int32_t>(p) == currentPage ? 1.0f : kOtherPageDotAlpha;
}

void Levels::PlayButtonSound() {
  if (soundPlayer) soundPlayer->PlayButtonClick();
}

void Levels::LoadSceneWithTransition(const std::string& sceneName) {
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // namespace's function.
  StartRoutine(vajeh::LoadSceneWithTransition(world(), transitionAnimator, sceneName));
}

// Relies on RemoveNow lowering childCount before it returns; with a delayed removal this loop
// would not end. A container with one child or none is left as it is.
void Levels::KeepOnlyTemplate(engine::Object& container) {
  // At once rather than at the end of the frame: the copies made next must
  // land right after the template, where the level order expects them.
  while (container.childCount() > 1) world().RemoveNow(container.child(container.childCount() - 1));
}

}  // namespace vajeh
