/*
 * Exercises the object tree: sibling order, removal, active state, lookups by tag, component or
 * name, copying a subtree, and what survives a scene load. Objects are created under a parent or
 * at the top level of the fixture's world, and the lookups are then compared by address, so
 * finding an equal but different object fails. Several tests turn on timing, since some changes
 * apply at once and others only when a frame has run.
 */
#include "engine/ui.h"
#include "engine_fixture.h"

using engine::Object;

namespace {

// Walks the children by index, so comparing the result checks sibling order as well as membership.
std::vector<std::string> Names(const Object& parent) {
  std::vector<std::string> names;
  for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.child(i).name);
  return names;
}

// Holds one reference into the copied subtree and one out of it. A component with references has
// to pass each of them to the map here, or its copy would go on pointing at the template's
// objects.
struct Holder : engine::Cloneable<Holder, engine::Behaviour> {
  engine::Ref<Object> inside;
  engine::Ref<Object> outside;
  void RemapReferences(const engine::InstantiateMap& map) override {
    map.Remap(inside);
    map.Remap(outside);
  }
};

}  // namespace

class ObjectTreeTest : public EngineTest {};

TEST_F(ObjectTreeTest, NewObjectBecomesLastChildAndMovingShiftsSiblings) {
  Object& parent = world.Create("parent");
  for (const char* n : {"a", "b", "c"}) world.Create(n, &parent);
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"a", "b", "c"}));
  Object& d = world.Create("d", &parent);
  // Moves d from index 3 to 1: a, b, c, d becomes a, d, b, c, with b and c each one place further
  // on.
  d.SetSiblingIndex(1);
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"a", "d", "b", "c"}));
  EXPECT_EQ(parent.child(2).siblingIndex(), 2);
  parent.child(0).SetSiblingIndex(99);  // past the end means last
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST_F(ObjectTreeTest, RemovedObjectStaysUntilTheEndOfTheFrame) {
  Object& parent = world.Create("parent");
  world.Create("a", &parent);
  Object& b = world.Create("b", &parent);
  b.tag = "LetterFill";
  b.AddComponent<engine::Label>().text = "ب";
  world.Create("c", &parent);
  // Remove only marks the object. Until the frame ends it still counts as a child and keeps its
  // index, tag and components, so code running in the same frame must check removalPending to tell
  // it apart.
  world.Remove(b);
  EXPECT_TRUE(b.removalPending());
  EXPECT_EQ(parent.childCount(), 3);
  EXPECT_EQ(b.siblingIndex(), 1);
  EXPECT_EQ(b.tag, "LetterFill");
  EXPECT_EQ(b.GetComponent<engine::Label>()->text, "ب");
  Frame();
  EXPECT_EQ(Names(parent), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ObjectTreeTest, RemoveNowTakesTheObjectOutAtOnceAndRefsTurnNull) {
  Object& parent = world.Create("parent");
  Object& a = world.Create("a", &parent);
  engine::Ref<Object> ref(&a);
  world.RemoveNow(a);
  EXPECT_EQ(parent.childCount(), 0);
  // Only the Ref is tested after the removal. A Ref turns null by itself, which a plain reference
  // such as a cannot do.
  EXPECT_FALSE(ref);
}

TEST_F(ObjectTreeTest, ActiveInHierarchyNeedsEveryAncestorActive) {
  Object& panel = world.Create("panel");
  Object& item = world.Create("item", &panel);
  panel.SetActive(false);
  // activeSelf is the object's own flag and ignores the parent; hiding the panel does not write to
  // its children, so showing it again restores them as they were.
  EXPECT_TRUE(item.activeSelf());
  EXPECT_FALSE(item.activeInHierarchy());
  panel.SetActive(true);
  EXPECT_TRUE(item.activeInHierarchy());
}

TEST_F(ObjectTreeTest, FindWithTagSkipsInactiveUnlessAsked) {
  Object& hidden = world.Create("hidden");
  hidden.tag = "FreeCoinButton";
  hidden.SetActive(false);
  EXPECT_EQ(world.FindWithTag("FreeCoinButton"), nullptr);
  EXPECT_EQ(world.FindWithTag("FreeCoinButton", true), &hidden);
  Object& shown = world.Create("shown");
  shown.tag = "FreeCoinButton";
  EXPECT_EQ(world.FindWithTag("FreeCoinButton"), &shown);
  // Once inactive objects count, the hidden one wins because it was created first; active objects
  // get no preference.
  EXPECT_EQ(world.FindWithTag("FreeCoinButton", true), &hidden);
}

TEST_F(ObjectTreeTest, ComponentLookupOnObjectSubtreeAndWorld) {
  Object& row = world.Create("row");
  Object& slot = world.Create("slot", &row);
  Object& hiddenChild = world.Create("hidden", &row);
  hiddenChild.SetActive(false);
  auto& hiddenLabel = hiddenChild.AddComponent<engine::Label>();
  // GetComponent looks at the object alone, while the InChildren form searches below it and passes
  // over inactive children unless given true.
  EXPECT_EQ(row.GetComponent<engine::Label>(), nullptr);
  EXPECT_EQ(row.GetComponentInChildren<engine::Label>(), nullptr);
  EXPECT_EQ(row.GetComponentInChildren<engine::Label>(true), &hiddenLabel);
  auto& label = slot.AddComponent<engine::Label>();
  EXPECT_EQ(row.GetComponentInChildren<engine::Label>(), &label);
  EXPECT_EQ(world.FindComponent<engine::Label>(), &label);
  // An inactive object's own component is still found on itself.
  EXPECT_EQ(hiddenChild.GetComponentInChildren<engine::Label>(), &hiddenLabel);
}

TEST_F(ObjectTreeTest, InstantiateCopiesSubtreeAndPointsInnerReferencesIntoTheCopy) {
  Object& outside = world.Create("outside");
  Object& templ = world.Create("LetterFill");
  templ.tag = "LetterFill";
  Object& inner = world.Create("label", &templ);
  inner.AddComponent<engine::Label>().text = "x";
  auto& holder = templ.AddComponent<Holder>();
  holder.inside = &inner;
  holder.outside = &outside;
  auto& button = templ.AddComponent<engine::Button>();
  // Added at run time to the template only. The copy's button must start with no listeners, so
  // whoever instantiates a template has to attach them again.
  button.AddListener([] {});

  Object& parent = world.Create("row");
  // Gives the row a child beforehand, so the copy has to land at index 1 and the test shows that
  // it is appended.
  world.Create("first", &parent);
  Object& copy = world.Instantiate(templ, parent);
  EXPECT_EQ(parent.childCount(), 2);
  EXPECT_EQ(&parent.child(1), &copy);
  EXPECT_EQ(copy.name, "LetterFill");
  EXPECT_EQ(copy.tag, "LetterFill");
  ASSERT_EQ(copy.childCount(), 1);
  EXPECT_EQ(copy.child(0).GetComponent<engine::Label>()->text, "x");
  auto* copiedHolder = copy.GetComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  // The inner reference now leads to the copy's own label, while the outer one still leads to the
  // original object, which was not part of the copied subtree.
  EXPECT_EQ(copiedHolder->inside.get(), &copy.child(0));
  EXPECT_EQ(copiedHolder->outside.get(), &outside);
  EXPECT_EQ(copy.GetComponent<engine::Button>()->listenerCount(), 0);
}

TEST_F(ObjectTreeTest, SurvivorsStayAcrossSceneLoads) {
  world.RegisterScene("A", [](engine::World& w) {
    w.Create("fromA");
    w.Create("keeper");
  });
  world.RegisterScene("B", [](engine::World& w) { w.Create("fromB"); });
  world.LoadSceneNow("A");
  // Has to happen before the next load, since objects still under the scene root go away with
  // their scene. It moves the keeper under persistentRoot, where the last check finds it.
  world.DontDestroyOnLoad(*world.sceneRoot().FindChild("keeper"));
  // Unlike LoadSceneNow called outside a frame, this only requests the load: A stays active and
  // intact until the frame has run.
  world.LoadScene("B");
  EXPECT_EQ(world.activeSceneName(), "A");
  EXPECT_NE(world.sceneRoot().FindChild("fromA"), nullptr);
  Frame();
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_EQ(world.sceneRoot().FindChild("fromA"), nullptr);
  EXPECT_NE(world.sceneRoot().FindChild("fromB"), nullptr);
  EXPECT_NE(world.persistentRoot().FindChild("keeper"), nullptr);
}

namespace {
// Has no tie to the engine's component types, so finding it means asking each component whether it
// also implements this interface.
struct Greeter {
  virtual ~Greeter() = default;
  virtual std::string Hello() const = 0;
};
struct GreetingBehaviour : engine::Cloneable<GreetingBehaviour, engine::Behaviour>, Greeter {
  std::string Hello() const override { return "سلام"; }
};
}  // namespace

TEST_F(ObjectTreeTest, WorldFindsAComponentByAnInterfaceItImplements) {
  Object& hidden = world.Create("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<GreetingBehaviour>();
  EXPECT_EQ(world.FindComponent<Greeter>(), nullptr);
  ASSERT_NE(world.FindComponent<Greeter>(true), nullptr);
  world.Create("shown").AddComponent<GreetingBehaviour>();
  ASSERT_NE(world.FindComponent<Greeter>(), nullptr);
  EXPECT_EQ(world.FindComponent<Greeter>()->Hello(), "سلام");
  // Two components implement the interface by now, but the one on the hidden object is left out by
  // default.
  EXPECT_EQ(world.FindComponents<Greeter>().size(), 1u);
}

TEST_F(ObjectTreeTest, FindDescendantGoesDepthFirstAndCanPassOverHiddenParts) {
  Object& root = world.Create("root");
  Object& hidden = world.Create("hidden", &root);
  // The nested calls build hidden > card > Close, so this match lies deeper than the other "Close"
  // but comes earlier in depth-first order.
  Object& deep = world.Create("Close", &world.Create("card", &hidden));
  Object& shown = world.Create("Close", &root);
  hidden.SetActive(false);
  // Here hidden parts are searched by default and true leaves them out, the reverse of the flag on
  // FindWithTag and the component lookups.
  EXPECT_EQ(root.FindDescendant("Close"), &deep);  // the first, depth first
  EXPECT_EQ(root.FindDescendant("Close", true), &shown);
  // The search includes the object it starts from.
  EXPECT_EQ(root.FindDescendant("root"), &root);
  EXPECT_EQ(root.FindDescendant("missing"), nullptr);
}
