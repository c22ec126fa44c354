// The draw list the frame loop keeps from frame to frame must draw exactly
// what a list built afresh draws, whatever changed in between, and must keep
// what did not change.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/access_settings.h"
#include "core/art.h"
#include "core/pref_keys.h"
#include "engine/appearance.h"
#include "engine/ui.h"
#include "layout/flex_layout.h"
#include "render/draw_list.h"
#include "support/service_world.h"
#include "support/temp_dir.h"

namespace vajeh::render {
namespace {

// Every field of every item, so two lists compare as text and a difference
// reads as the item it is in.
std::string Describe(const DrawList& list) {
  // One line or more per item, in list order, so a changed drawing order shows as a difference as
  // well as a changed value does.
  std::string out;
  char line[512];
  // The items point into the world: the name, the sprite path and the label flags are read here,
  // not when the list was collected. A list must therefore be described while its objects are
  // still alive and before the next change is made.
  for (const DrawItem& item : list.items) {
    // Nine significant digits are enough to tell two different floats apart, so even the smallest
    // drift between the two lists shows in the text. The free-length text goes last; snprintf
    // stops at the end of the buffer, so the numbers come before anything a very long text could
    // push out.
    std::snprintf(line, sizeof line,
                  "%s %s%s [%.9g,%.9g %.9g,%.9g %.9g,%.9g %.9g,%.9g] %.9gx%.9g %.9g° %d "
                  "rgba(%.9g,%.9g,%.9g,%.9g) %.9g size %.9g \"%s\"\n",
                  item.object ? item.object->name.c_str() : "?", item.picture ? "P" : "",
                  item.label ? "L" : "", item.corners[0].x, item.corners[0].y, item.corners[1].x,
                  item.corners[1].y, item.corners[2].x, item.corners[2].y, item.corners[3].x,
                  item.corners[3].y, item.width, item.height, item.angle, item.mirrored,
                  item.color.r, item.color.g, item.color.b, item.color.a, item.opacity,
                  item.fontSize, item.text.c_str());
    out += line;
    // What the painters read from the components themselves.
    if (item.picture)
      out += "  art " + item.picture->sprite.path + " radius " +
             std::to_string(item.picture->cornerRadius) + "\n";
    // These flags are in the label itself and not among the item fields printed above, so without
    // this line a step that only turns on bold would look like no change.
    if (const engine::Label* l = item.label)
      out += "  bold " + std::to_string(l->bold) + " rtl " + std::to_string(l->rightToLeft) +
             " wrap " + std::to_string(l->wrap) + " align " +
             std::to_string(static_cast<int>(l->align)) + "\n";
  }
  // The look belongs to the whole list, not to one item, so it is written once after the items,
  // reusing the same buffer.
  std::snprintf(line, sizeof line, "look %.9g %d\n", list.look.textScale, list.look.highContrast);
  return out + line;
}

engine::Object& Box(engine::World& world, const char* name, engine::Vec2 at, engine::Vec2 size,
                    engine::Object* parent = nullptr) {
  // Only position and size are set. The anchors keep their defaults, so a caller that needs
  // others, like the cells in Build, sets them on the returned object.
  engine::Object& o = world.Create(name, parent);
  o.rect.anchoredPosition = at;
  o.rect.sizeDelta = size;
  return o;
}

// A small screen with one of each thing the list is made from: a panel with
// an appearance, a picture and a label in it, a laid-out row, a hidden
// object, a button, and a survivor of scene loads over the scene.
struct Screen {
  // The order matters: both scenes are registered before the first load, and that load runs Build,
  // which fills in the pointers below. The scene function captures this, so a Screen has to stay
  // where it was constructed.
  explicit Screen(const std::filesystem::path& folder) : game(folder) {
    world.RegisterScene("first", [this](engine::World& w) { Build(w); });
    // Build does not run for this scene, so after loading it the pointers still name objects of
    // the first one. The change that loads it has a single step, which uses only the world.
    world.RegisterScene("second", [](engine::World& w) {
      Box(w, "Other", {0, 0}, {300, 300}).AddComponent<engine::Picture>();
    });
    world.LoadSceneNow("first");
    // Made after the load and then marked to be kept, so that the switch to the second scene has
    // something to carry over.
    survivor = &Box(world, "Survivor", {0, 400}, {500, 200});
    survivor->AddComponent<engine::Picture>().color = art::kPanelColor;
    survivor->AddComponent<engine::Label>().text = "سکه 510";
    world.DontDestroyOnLoad(*survivor);
    game.Frames(2);  // the layout settles
  }

  void Build(engine::World& w) {
    panel = &Box(w, "Panel", {0, -200}, {800, 800});
    panel->AddComponent<engine::Picture>().sprite = art::Builtin(art::kPanel);
    // The appearance sits on the panel, so its moves, fades and tints must reach the tile, the row
    // and the cells, which are all below it in the tree.
    motion = &panel->AddComponent<engine::Appearance>();
    tile = &Box(w, "Tile", {-200, 200}, {200, 200}, panel);
    picture = &tile->AddComponent<engine::Picture>();
    picture->sprite = art::Builtin(art::kLetterTile);
    picture->color = art::kAccent;
    label = &tile->AddComponent<engine::Label>();
    label->text = "مرحله 12";
    label->color = art::kText;
    row = &Box(w, "Row", {0, -200}, {700, 200}, panel);
    row->AddComponent<FlexLayout>();
    for (const char* name : {"A", "B", "C"}) {
      engine::Object& cell = Box(w, name, {0, 0}, {100, 100}, row);
      // Both anchors at the row's top-left corner. The three cells start at the same position and
      // are spread out by the row's layout, which is why the constructor runs frames before
      // anything is compared.
      cell.rect.anchorMin = cell.rect.anchorMax = {0, 1};
      cell.AddComponent<engine::Picture>();
    }
    hidden = &Box(w, "Hidden", {300, 300}, {100, 100}, panel);
    hidden->AddComponent<engine::Picture>();
    // It gets its picture before it is hidden, so a later SetActive(true) alone is enough to make
    // something new appear.
    hidden->SetActive(false);
    engine::Object& button = Box(w, "Button", {0, 600}, {300, 120});
    button.AddComponent<engine::Picture>().sprite = art::Builtin(art::kButton);
    button.AddComponent<engine::Button>();
  }

  // Members are initialised in this order: world refers into game, and view asks world for its
  // canvas size, so neither may move above what it reads.
  testing::ServiceWorld game;
  engine::World& world = game.world;
  CanvasView view = CanvasView::Fit(world.canvasSize(), 540, 960);
  engine::Object *panel = nullptr, *tile = nullptr, *row = nullptr, *hidden = nullptr,
                 *survivor = nullptr;
  engine::Appearance* motion = nullptr;
  engine::Picture* picture = nullptr;
  engine::Label* label = nullptr;
};

// One row of the table below: a label for failure messages and the edits to make. The steps get
// the Screen as an argument and capture nothing, so the same table serves a new Screen for each
// change.
struct Change {
  const char* what;
  // Applied one after another; the lists are compared after each.
  std::vector<std::function<void(Screen&)>> steps;
};

const std::vector<Change>& Changes() {
  using S = Screen&;
  // Every step must alter both the drawn text and the signature compared with the step before it,
  // or the test fails. A new row therefore needs steps whose effect can be seen on this screen.
  static const std::vector<Change> changes = {
      {"position", {[](S s) { s.tile->rect.anchoredPosition.x += 7; }}},
      {"size", {[](S s) { s.tile->rect.sizeDelta.y = 150; }}},
      {"turn and scale",
       {[](S s) { s.tile->rect.rotationZ = 30, s.tile->rect.localScale.x = -1; }}},
      {"parent moved, children follow", {[](S s) { s.panel->rect.anchoredPosition.y += 40; }}},
      {"parent resized, anchored children follow",
       {[](S s) {
          // Ties the tile's upper anchor to the panel's top-right corner, so that narrowing the
          // panel from 800 to 600 in the next step changes the tile too, although the tile itself
          // is not touched.
          s.tile->rect.anchorMax = {1, 1};
          s.game.Frame();
        },
        [](S s) { s.panel->rect.sizeDelta.x = 600; }}},
      {"layout", {[](S s) {
         // Hiding cell A is only half of the change; the frames after it let the layout move B and
         // C, so the comparison covers their new places as well.
         s.row->child(0).SetActive(false);
         s.game.Frames(2);
       }}},
      {"hidden, then shown again",
       {[](S s) { s.tile->SetActive(false); }, [](S s) { s.tile->SetActive(true); }}},
      {"shown, then hidden again",
       {[](S s) { s.hidden->SetActive(true); }, [](S s) { s.hidden->SetActive(false); }}},
      {"whole subtree hidden and shown",
       {[](S s) { s.panel->SetActive(false); }, [](S s) { s.panel->SetActive(true); }}},
      {"picture switched off and on",
       {[](S s) { s.picture->SetEnabled(false); }, [](S s) { s.picture->SetEnabled(true); }}},
      {"label switched off", {[](S s) { s.label->SetEnabled(false); }}},
      {"picture colour", {[](S s) { s.picture->color = art::kDanger; }}},
      {"picture made clear, then seen",
       {[](S s) { s.picture->color.a = 0; }, [](S s) { s.picture->color.a = 1; }}},
      {"label colour", {[](S s) { s.label->color = art::kTextMuted; }}},
      {"text", {[](S s) { s.label->text = "مرحله 13"; }}},
      {"text emptied, then filled",
       {[](S s) { s.label->text.clear(); }, [](S s) { s.label->text = "7"; }}},
      {"font size, weight, alignment, direction",
       {[](S s) { s.label->fontSize = 30; }, [](S s) { s.label->bold = true; },
        [](S s) { s.label->align = engine::TextAlign::Right; },
        [](S s) { s.label->rightToLeft = false; }}},
      {"art", {[](S s) { s.picture->sprite = art::Builtin(art::kPanel); }}},
      {"corner radius", {[](S s) { s.picture->cornerRadius = 24; }}},
      {"appearance moves, turns, scales the subtree",
       {[](S s) {
          // The steps add up: the offset stays while the panel turns by 12 and shrinks to half,
          // and all three are in force when the origin changes.
          s.motion->offset = {30, -20};
        },
        [](S s) { s.motion->rotation = 12; }, [](S s) { s.motion->scale = 0.5f; },
        [](S s) {
          s.motion->origin = {100, 100}, s.motion->originWeight = 0.25f;
        }}},
      {"appearance fades out and back",
       {[](S s) { s.motion->opacity = 0.5f; }, [](S s) { s.motion->opacity = 0; },
        [](S s) { s.motion->opacity = 1; }}},
      {"appearance tints", {[](S s) {
         s.motion->tint = {1, 0, 0, 0.5f};
       }}},
      {"appearance shows another text",
       {[](S s) {
          // The label's own text is left alone here. What is drawn has to change through the
          // appearance only, first to 5 and then to 6.
          auto& shown = s.tile->AddComponent<engine::Appearance>();
          shown.showsText = true, shown.shownText = "5";
        },
        [](S s) { s.tile->GetComponent<engine::Appearance>()->shownText = "6"; }}},
      {"appearance switched off",
       {[](S s) {
          // Switching off an appearance that does nothing would draw the same as before and fail
          // the test, so it is given an offset to undo first.
          s.motion->offset = {50, 0};
          s.game.Frame();
        },
        [](S s) { s.motion->SetEnabled(false); }}},
      {"sibling order", {[](S s) { s.tile->SetSiblingIndex(2); }}},
      {"child added", {[](S s) {
         Box(s.world, "New", {0, 0}, {50, 50}, s.tile).AddComponent<engine::Picture>();
       }}},
      {"child removed", {[](S s) { s.world.RemoveNow(*s.tile); }}},
      {"child removed at the end of a frame", {[](S s) {
         // This removal waits for the end of the frame, unlike RemoveNow in the row above, so a
         // frame has to run before the lists are compared.
         s.world.Remove(s.row->child(1));
         s.game.Frame();
       }}},
      {"component added", {[](S s) { s.row->AddComponent<engine::Label>().text = "ردیف"; }}},
      {"moved to another parent", {[](S s) { s.tile->SetParent(*s.row); }}},
      {"survivor over or under the scene",
       {[](S s) { s.survivor->sortOrder = -1; }, [](S s) { s.survivor->sortOrder = 1; }}},
      {"scene change", {[](S s) { s.world.LoadSceneNow("second"); }}},
      {"window resize", {[](S s) { s.view = CanvasView::Fit(s.world.canvasSize(), 800, 960); }}},
      {"high contrast", {[](S s) { SetHighContrast(s.game.prefs, true); }}},
      {"text size", {[](S s) { SetTextSize(s.game.prefs, TextSize::Largest); }}},
      {"Latin digits", {[](S s) { s.game.prefs.SetInt(std::string(kLatinDigits), 1); }}},
      {"keyboard focus ring",
       {[](S s) { s.world.focus().Move(engine::FocusMove::Next); },
        [](S s) { s.world.focus().Clear(); }}},
  };
  // The table is a function-local static, built on the first call and shared by later ones.
  return changes;
}

// A list collected from scratch serves as the reference. After each step it must differ from the
// previous one, and the retained list must equal it both in its described content and in its
// signature. Each change starts from its own folder and Screen, so settings stored by one change
// cannot leak into the next.
TEST(RetainedDrawList, DrawsWhatAFreshListDrawsAfterEveryKindOfChange) {
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    TempDir dir;
    Screen screen(dir.path());
    RetainedDrawList retained;
    retained.Collect(screen.world, screen.view);
    retained.Collect(screen.world, screen.view);  // warm: nothing left to redo
    // As text: a list's items read their components as they are now.
    const DrawList first = CollectDrawList(screen.world, screen.view);
    std::string before = Describe(first);
    std::uint64_t beforeSignature = first.signature;
    for (size_t step = 0; step < change.steps.size(); ++step) {
      // Counted from 1, so the trace names the first step as step 1.
      SCOPED_TRACE("step " + std::to_string(step + 1));
      change.steps[step](screen);
      const DrawList fresh = CollectDrawList(screen.world, screen.view);
      const std::string drawn = Describe(fresh);
      // Checks the table rather than the retained list: if a step drew nothing new, a list that
      // ignored the change would still pass the comparisons below.
      EXPECT_NE(drawn, before) << "the change draws nothing new";
      EXPECT_NE(fresh.signature, beforeSignature) << "the frame loop would not redraw";
      // Collected with nothing stepped since the fresh list, so both describe the same state of
      // the world.
      const DrawList& kept = retained.Collect(screen.world, screen.view);
      EXPECT_EQ(Describe(kept), drawn);
      EXPECT_EQ(kept.signature, fresh.signature);
      // Each step is measured against the one before it, not against the start. In "hidden, then
      // shown again" the second step returns to the first picture, which would count as no change
      // if compared with the start.
      before = drawn;
      beforeSignature = fresh.signature;
    }
  }
}

// Uses redone(), the number of objects the latest Collect had to rebuild, to show that the list
// really keeps its work and does not reach the right result by building everything again.
TEST(RetainedDrawList, AQuietFrameRedoesNothingAndOneChangedLabelOnlyItsObject) {
  TempDir dir;
  Screen screen(dir.path());
  RetainedDrawList retained;
  retained.Collect(screen.world, screen.view);
  // The panel, tile, row, three cells, button and survivor are all new to the list, so a first
  // collection has to go well above five.
  EXPECT_GT(retained.redone(), 5);
  const std::uint64_t quiet = retained.Collect(screen.world, screen.view).signature;
  EXPECT_EQ(retained.redone(), 0);
  screen.game.Frames(3);
  // Equal signatures across three stepped frames mean that time passing alone does not ask for a
  // redraw.
  EXPECT_EQ(retained.Collect(screen.world, screen.view).signature, quiet);
  EXPECT_EQ(retained.redone(), 0) << "stepping a settled screen changes nothing drawn";

  screen.label->text = "مرحله 99";
  retained.Collect(screen.world, screen.view);
  // Only the tile carries the changed label, and it has no children.
  EXPECT_EQ(retained.redone(), 1);
  // A moved parent redoes its subtree, not its siblings or the survivor.
  screen.row->rect.anchoredPosition.x += 5;
  retained.Collect(screen.world, screen.view);
  // The row and its cells A, B and C make four. The label's change was taken up by the Collect
  // before, so it is not counted again.
  EXPECT_EQ(retained.redone(), 4);
}

}  // namespace
}  // namespace vajeh::render
