#include "scenes/hint_scene.h"

#include <string>

#include "core/art.h"
#include "core/panel_builder.h"
#include "engine/world.h"
#include "hints/hint.h"
#include "hints/hint_button.h"
#include "hints/hint_panel.h"
#include "hints/letter_select.h"
#include "hints/start_hint.h"
#include "puzzle/level.h"
#include "scenes/animations.h"
#include "scenes/scene_parts.h"

namespace vajeh {
namespace {

using engine::Object;
using engine::Vec2;

// Shows the current costs whenever the hint panel opens: the Hint zeroes them
// at start-up on a level won before, after the scene was authored.
class HintCostLabels : public engine::Cloneable<HintCostLabels, engine::Behaviour> {
 public:
  engine::Ref<Hint> hint;
  engine::Ref<engine::Label> removeCost;
  engine::Ref<engine::Label> revealCost;
  engine::Ref<engine::Label> allCost;

  void OnEnable() override {
    if (!hint) return;
    if (removeCost) removeCost->text = std::to_string(hint->removeLettersCost);
    if (revealCost) revealCost->text = std::to_string(hint->revealRandomCost);
    if (allCost) allCost->text = std::to_string(hint->revealAllCost);
  }
  void RemapReferences(const engine::InstantiateMap& map) override {
    map.Remap(hint);
    map.Remap(removeCost);
    map.Remap(revealCost);
    map.Remap(allCost);
  }
};

engine::Button& AddCloseButton(engine::World& world, Object& panel, Vec2 position) {
  Object& close = world.Create("CloseButton", &panel);
  Place(close, kCenter, kCenter, position, {110, 110});
  AddPicture(close, art::kClose);
  return close.AddComponent<engine::Button>();
}

struct HintItem {
  engine::Picture* picture;
  engine::Label* cost;
  engine::Button* button;
};

HintItem AddHintItem(engine::World& world, Object& panel, const char* name, float y,
                     const char* art, const std::string& caption, int cost) {
  Object& item = world.Create(name, &panel);
  Place(item, kCenter, kCenter, {0, y}, {760, 190});
  AddPicture(item, art::kLetterTile).cornerRadius = 30;
  engine::Button& button = item.AddComponent<engine::Button>();
  button.startsFocus = true;  // the first item, at the top, for a keyboard player
  // The icon is round art: a square picture at the right end (Persian reads
  // from the right).
  Object& icon = world.Create("Icon", &item);
  Place(icon, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {160, 160});
  engine::Picture& picture = AddPicture(icon, art);
  Object& text = world.Create("Caption", &item);
  // Between the cost at the left end and the icon at the right end.
  Place(text, kCenter, kCenter, {20, 0}, {340, 120});
  AddLabel(text, caption, 48, art::kText);
  // Gold figures on the white tile are hard to read: a coin names the
  // currency and the figure is in the text colour.
  Object& coin = world.Create("CoinIcon", &item);
  Place(coin, {0, 0.5f}, {0, 0.5f}, {28, 0}, {64, 64});
  AddPicture(coin, art::kCoin).raycastTarget = false;
  Object& costObject = world.Create("Cost", &item);
  Place(costObject, {0, 0.5f}, {0, 0.5f}, {96, 0}, {110, 100});
  engine::Label& costLabel = AddLabel(costObject, std::to_string(cost), 52, art::kText);
  costLabel.bold = true;
  return {&picture, &costLabel, &button};
}

// Opens the level's hint panel; wiggles now and then.
Object& BuildHintButton(engine::World& world, Object& sceneRoot, const engine::Ref<Level>& level) {
  Object& hintButton = world.Create("HintButton", &sceneRoot);
  Place(hintButton, kBottomRight, kBottomRight, {-50, 590}, {150, 150});
  AddPicture(hintButton, art::kHintButton);
  Object& mark = world.Create("Text", &hintButton);
  Stretch(mark);
  // Dark on saffron: white there reads at only 2.5:1.
  AddLabel(mark, "؟", 90, art::kText).bold = true;
  hintButton.AddComponent<engine::Animator>().AddClip("Rotation", RotationWiggleClip());
  hintButton.AddComponent<HintButton>();
  hintButton.AddComponent<engine::Button>().AddListener([level] {
    if (level) level->ShowHintPanel();
  });
  return hintButton;
}

// The three hints with their costs, in place of the level's empty holder.
Object& BuildHintPanel(engine::World& world, const LevelScene& scene, Hint& hint) {
  Object& holder = scene.hintPanel;
  PanelLook look;
  look.name = "HintPanel";
  look.cardSize = {900, 1000};
  look.title = "راهنمایی";
  look.titlePosition = {0, 390};
  look.titleSize = {700, 110};
  look.closeCross = true;
  look.closePosition = {390, 440};
  PanelParts parts = BuildPanel(world, holder.parent(), look);
  Object& panel = *parts.root;
  panel.SetSiblingIndex(holder.siblingIndex());
  world.RemoveNow(holder);
  panel.SetActive(false);

  HintItem remove = AddHintItem(world, panel, "RemoveItem", 180, art::kHintRemove, "حذف حروف اضافی",
                                hint.removeLettersCost);
  HintItem reveal = AddHintItem(world, panel, "RevealItem", -40, art::kHintReveal, "نمایش یک حرف",
                                hint.revealRandomCost);
  HintItem all = AddHintItem(world, panel, "RevealAllItem", -260, art::kHintAll, "نمایش همه حروف",
                             hint.revealAllCost);
  engine::Ref<Hint> hintRef(&hint);
  remove.button->AddListener([hintRef] {
    if (hintRef) hintRef->RemoveExtraLetters();
  });
  reveal.button->AddListener([hintRef] {
    if (hintRef) hintRef->ShowLetterSelect();
  });
  all.button->AddListener([hintRef] {
    if (hintRef) hintRef->RevealAllLetters();
  });
  parts.close->AddListener([levelRef = engine::Ref<Level>(&scene.level)] {
    if (levelRef) levelRef->HideHintPanel();
  });
  auto& pictures = panel.AddComponent<HintPanel>();
  pictures.ImageItem1 = remove.picture;
  pictures.ImageItem2 = reveal.picture;
  pictures.ImageItem3 = all.picture;
  pictures.SpriteItem1_Free = art::Builtin(art::kHintRemoveFree);
  pictures.SpriteItem2_Free = art::Builtin(art::kHintRevealFree);
  pictures.SpriteItem3_Free = art::Builtin(art::kHintAllFree);
  auto& costs = panel.AddComponent<HintCostLabels>();
  costs.hint = &hint;
  costs.removeCost = remove.cost;
  costs.revealCost = reveal.cost;
  costs.allCost = all.cost;
  return panel;
}

// The letter picker. Its copy of the answer rows goes on top, last.
Object& BuildLetterPicker(engine::World& world, Object& sceneRoot, Level& level) {
  PanelLook look;
  look.name = "LetterSelectPanel";
  look.closeCross = true;
  look.closePosition = {430, 860};
  PanelParts parts = BuildPanel(world, &sceneRoot, look);
  Object& picker = *parts.root;
  picker.SetActive(false);
  Object& title = world.Create("Title", &picker);
  // Below the answer rows the copy covers (two rows at most), above the
  // clear-all and hint buttons.
  Place(title, {0.5f, 1}, {0.5f, 1}, {0, -1010}, {960, 110});
  AddLabel(title, "کدام خانه را برایت پر کنیم؟", 56, art::kTextOnAccent).bold = true;
  parts.close->AddListener([pickerRef = engine::Ref<Object>(&picker)] {
    if (pickerRef) pickerRef->SetActive(false);
  });
  auto& select = picker.AddComponent<LetterSelect>();
  select.answer = level.GetAnswerParent();
  select.letterEmptyTemplate = level.GetLetterEmptyTemplate();
  return picker;
}

// The start panel: a card between the clue and the answer rows, covering
// neither (the clue grows with the text size), and leaving the letters free
// to tap while it shows; on the first level only.
StartHint& BuildStartHint(engine::World& world, Object& sceneRoot) {
  Object& start = world.Create("StartHint", &sceneRoot);
  // Below the clue card (its foot at 570), above level 1's answer row.
  Place(start, {0.5f, 1}, {0.5f, 1}, {0, -580}, {860, 220});
  AddPicture(start, art::kPanel).cornerRadius = 40;
  Object& startText = world.Create("Text", &start);
  Place(startText, kCenter, kCenter, {-40, 0}, {680, 190});
  AddLabel(startText,
           "هر جا گیر کردی، دکمه‌ی راهنما کمکت می‌کند.", 50,
           art::kText);
  auto& startHint = start.AddComponent<StartHint>();
  AddCloseButton(world, start, {360, 50})
      .AddListener([startRef = engine::Ref<StartHint>(&startHint)] {
        if (startRef) startRef->Close();
      });
  start.SetActive(world.activeSceneName() == "1");
  return startHint;
}

}  // namespace

HintScene AddHintsToLevelScene(engine::World& world, const LevelScene& scene, Object* coinPanel) {
  Object& sceneRoot = scene.screen;
  Level& level = scene.level;
  Hint& hint = world.Create("Hint", &sceneRoot).AddComponent<Hint>();
  Object& hintButton = BuildHintButton(world, sceneRoot, engine::Ref<Level>(&level));
  Object& panel = BuildHintPanel(world, scene, hint);
  level.hintPanel = &panel;
  // The panel is drawn over the button.
  if (panel.parent() == hintButton.parent()) hintButton.SetSiblingIndex(panel.siblingIndex());
  Object& picker = BuildLetterPicker(world, sceneRoot, level);
  StartHint& start = BuildStartHint(world, sceneRoot);
  // Under the panels (hints, picker, coins, win), which must cover it.
  if (panel.parent() == start.object().parent())
    start.object().SetSiblingIndex(panel.siblingIndex());

  hint.hintPanel = &panel;
  hint.buyCoinPanel = coinPanel;
  hint.level = &level;
  hint.letterSelect = &picker;
  return {panel, picker, start};
}

}  // namespace vajeh
