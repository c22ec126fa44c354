#include "scenes/levels_scene.h"

#include <cstdint>
#include <string>

#include "core/art.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "layout/flex_layout.h"
#include "scenes/scene_parts.h"
#include "scenes/transition_curtain.h"
#include "screens/level_tile.h"
#include "screens/levels.h"
#include "screens/page_swipe.h"
#include "screens/win_panel.h"

namespace vajeh {

namespace {

using engine::Object;

// A locked tile fills its cell; an unlocked one is scaled to 0.75 x 0.6 of
// it, which makes the picture square (195 x 195). Four rows fit between the
// title and the paging arrows.
constexpr engine::Vec2 kButtonSize{260, 325};
constexpr float kGridGap = 30;
constexpr int kGridRows = 4;
// The coin balance sits on its own layer at the top centre; the title goes
// under it, and the grid under the title.
constexpr float kTitleY = -220;
constexpr float kGridTop = -290;
constexpr float kArrowY = 140;

engine::Button& AddButton(Object& object) {
  if (auto* button = object.GetComponent<engine::Button>()) return *button;
  return object.AddComponent<engine::Button>();
}

// The tile's number on a small pill at its foot, and the solved star on its
// top corner (LevelTile fills them in).
LevelTile& AddTileMarks(engine::World& world, Object& tile) {
  Object& pill = world.Create("Number", &tile);
  Place(pill, {0.5f, 0}, kCenter, {0, 14}, {130, 66});
  AddPicture(pill, art::kPanel).cornerRadius = 33;
  pill.GetComponent<engine::Picture>()->raycastTarget = false;
  Object& text = world.Create("Text", &pill);
  Stretch(text);
  engine::Label& number = AddLabel(text, "", 44, art::kText);
  number.bold = true;
  number.wrap = false;
  Object& star = world.Create("Solved", &tile);
  Place(star, kTopLeft, kCenter, {12, -12}, {72, 72});
  AddPicture(star, art::kStarFilled).raycastTarget = false;
  star.SetActive(false);
  auto& marks = tile.AddComponent<LevelTile>();
  marks.numberPill = &pill;
  marks.number = &number;
  marks.solvedMark = &star;
  return marks;
}

// The grid of level buttons: a template button the controller copies, one
// per level.
Object& BuildLevelGrid(engine::World& world, Object& screen) {
  Object& levelsParent = world.Create("levelsParent", &screen);
  Place(levelsParent, {0.5f, 1}, {0.5f, 1}, {0, kGridTop},
        {3 * kButtonSize.x + 2 * kGridGap, kGridRows * kButtonSize.y + (kGridRows - 1) * kGridGap});
  auto& grid = levelsParent.AddComponent<FlexLayout>();
  grid.horizontalGap = kGridGap;
  grid.verticalGap = kGridGap;
  Object& buttonTemplate = world.Create("LevelButton", &levelsParent);
  Place(buttonTemplate, kTopLeft, kCenter, {0, 0}, kButtonSize);
  // Untinted: the lock art carries the locked tile's colours, and an unlocked
  // button's picture takes this picture's place in its own colours.
  AddPicture(buttonTemplate, art::kLock);
  buttonTemplate.GetComponent<engine::Picture>()->cornerRadius = 28;
  // The first of them, level 1 at the top right, takes a keyboard's focus.
  buttonTemplate.AddComponent<engine::Button>().startsFocus = true;
  AddTileMarks(world, buttonTemplate).grid = &levelsParent;
  return levelsParent;
}

// The page beside the one shown, drawn while a finger drags between them.
Object& BuildPageBeside(engine::World& world, Object& screen, const Object& levelsParent) {
  Object& besidePage = world.Create("PageBeside", &screen);
  besidePage.rect = levelsParent.rect;
  auto& besideGrid = besidePage.AddComponent<FlexLayout>();
  besideGrid.horizontalGap = kGridGap;
  besideGrid.verticalGap = kGridGap;
  besidePage.SetActive(false);
  return besidePage;
}

// One dot a page, the shown page's lit (the controller makes them).
Object& BuildPageDots(engine::World& world, Object& screen) {
  Object& dotsParent = world.Create("dotsParent", &screen);
  Place(dotsParent, {0.5f, 0}, kCenter, {0, kArrowY}, {600, 40});
  auto& dotRow = dotsParent.AddComponent<FlexLayout>();
  dotRow.horizontalGap = 24;
  dotRow.wrap = false;
  // A long pack has more pages than the row holds at full size: the dots
  // shrink together so every page's dot stays between the arrows.
  dotRow.shrinkToFit = true;
  Object& dot = world.Create("Dot", &dotsParent);
  Place(dot, kTopLeft, kCenter, {0, 0}, {36, 36});
  AddPicture(dot, art::kDot).color = art::kAccent;
  return dotsParent;
}

Object& AddArrow(engine::World& world, Object& screen, const char* name, float anchorX, float x,
                 const char* art) {
  Object& arrow = world.Create(name, &screen);
  Place(arrow, {anchorX, 0}, kCenter, {x, kArrowY}, {130, 130});
  AddPicture(arrow, art);
  return arrow;
}

// Fills the page beside with copies of that page's buttons, only to be seen:
// nothing on them reacts.
void DressBesidePage(const Levels& levels, PageSwipe::Direction side, Object& beside) {
  engine::World& world = beside.world();
  while (beside.childCount() > 0) world.RemoveNow(beside.child(beside.childCount() - 1));
  const std::int32_t page = levels.currentPage + side;
  for (std::int32_t i = page * levels.itemsPerPage;
       i < (page + 1) * levels.itemsPerPage && i < static_cast<std::int32_t>(levels.levels.size());
       ++i) {
    const Object* button = levels.levels[static_cast<size_t>(i)].get();
    if (!button) continue;
    Object& copy = world.Instantiate(*button, beside);
    copy.SetActive(true);
    if (auto* picture = copy.GetComponent<engine::Picture>()) picture->raycastTarget = false;
    if (auto* tap = copy.GetComponent<engine::Button>()) tap->SetEnabled(false);
  }
  if (auto* layout = beside.GetComponent<FlexLayout>()) layout->DoRebuild();
}

// The arrows and a sideways finger over the whole screen turn pages.
void BindPaging(Levels& controller, Object& screen, Object& next, Object& prev,
                Object& besidePage) {
  engine::Ref<Levels> levels(&controller);
  Object& levelsParent = *controller.levelsParent;
  // Paging only shows and hides buttons, which the grid does not watch for.
  engine::Ref<FlexLayout> gridRef(levelsParent.GetComponent<FlexLayout>());
  auto turnPage = [levels, gridRef](PageSwipe::Direction direction) {
    if (!levels) return false;
    const std::int32_t before = levels->currentPage;
    if (direction == PageSwipe::kNext)
      levels->NextPage();
    else
      levels->PrevPage();
    if (gridRef) gridRef->ScheduleRebuild();
    return levels->currentPage != before;
  };
  AddButton(next).AddListener([turnPage] { turnPage(PageSwipe::kNext); });
  AddButton(prev).AddListener([turnPage] { turnPage(PageSwipe::kPrevious); });

  // The background takes the finger between the tiles too (it clicks nothing).
  screen.FindChild("Background")->GetComponent<engine::Picture>()->raycastTarget = true;
  auto& swipe = screen.AddComponent<PageSwipe>();
  swipe.page = &levelsParent;
  swipe.beside = &besidePage;
  swipe.dressBeside = [levels](PageSwipe::Direction side, Object& beside) {
    if (levels) DressBesidePage(*levels, side, beside);
  };
  swipe.turn = turnPage;
  swipe.canTurn = [levels](PageSwipe::Direction direction) {
    if (!levels) return false;
    return direction == PageSwipe::kNext ? levels->currentPage < levels->totalPages - 1
                                         : levels->currentPage > 0;
  };
}

}  // namespace

Levels& BuildLevelsScene(engine::World& world) {
  Object& screen = CreateScreen(world, "LevelsScreen");
  Object& title = world.Create("Title", &screen);
  Place(title, {0.5f, 1}, kCenter, {0, kTitleY}, {700, 110});
  AddLabel(title, "مرحله‌ها", 72, art::kText).bold = true;
  Object& back = world.Create("BackButton", &screen);
  Place(back, {1, 1}, kCenter, {-100, -120}, {120, 120});
  AddPicture(back, art::kBack);

  Object& levelsParent = BuildLevelGrid(world, screen);
  Object& besidePage = BuildPageBeside(world, screen, levelsParent);
  Object& dotsParent = BuildPageDots(world, screen);
  Object& next = AddArrow(world, screen, "NextArrow", 0, 140, art::kArrowNext);
  Object& prev = AddArrow(world, screen, "PrevArrow", 1, -140, art::kArrowPrev);

  auto& controller = world.Create("Levels", &screen).AddComponent<Levels>();
  controller.levelsParent = &levelsParent;
  controller.dotsParent = &dotsParent;
  BindPaging(controller, screen, next, prev, besidePage);
  engine::Ref<Levels> levels(&controller);
  AddButton(back).AddListener([levels] {
    if (levels) levels->LoadMenuScene();
  });

  AddTransitionCurtain(world);
  AddSoundPlayer(world);
  return controller;
}

void AddWinPanelNavigation(engine::Object& winPanel, engine::Object& nextButton,
                           engine::Object& levelsButton) {
  engine::Ref<WinPanel> panel(&winPanel.AddComponent<WinPanel>());
  AddButton(nextButton).AddListener([panel] {
    if (panel) panel->NextLevel();
  });
  AddButton(levelsButton).AddListener([panel] {
    if (panel) panel->GoToLevels();
  });
}

}  // namespace vajeh
