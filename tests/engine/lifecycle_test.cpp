/*
 * Pins when a component's callbacks fire as its object is created, hidden, shown and removed, and
 * when scene loads take effect. Probes write "name:event" strings into a shared journal, and
 * comparing it whole also catches callbacks that are extra or out of order. Frames are stepped by
 * hand, which separates what a call does at once from what waits for a frame.
 */
#include "engine_fixture.h"

using engine::Object;
using Journal = std::vector<std::string>;

class LifecycleTest : public EngineTest {
 protected:
  Journal journal;
};

TEST_F(LifecycleTest, CallsFollowCreatedEnabledStartUpdateDisabledDestroyed) {
  Object& o = world.Create("o");
  auto& probe = o.AddComponent<Probe>(&journal, "p");
  EXPECT_EQ(journal, (Journal{"p:awake", "p:enable"}));
  // Start is put off until a frame runs, and that same frame already gives the first update.
  Frame();
  EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start"}));
  EXPECT_EQ(probe.updates, 1);
  o.SetActive(false);
  Frame();
  EXPECT_EQ(probe.updates, 1);
  // The object is already disabled, so its removal adds only "p:destroy" and no second
  // "p:disable".
  world.Remove(o);
  Frame();
  EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:disable", "p:destroy"}));
}

TEST_F(LifecycleTest, HiddenObjectStartsTheFirstTimeItIsShown) {
  Object& panel = world.Create("panel");
  panel.SetActive(false);
  panel.AddComponent<Probe>(&journal, "panel");
  Frames(3);
  EXPECT_TRUE(journal.empty());
  panel.SetActive(true);
  Frame();
  EXPECT_EQ(journal, (Journal{"panel:awake", "panel:enable", "panel:start"}));
  panel.SetActive(false);
  panel.SetActive(true);
  Frame();
  EXPECT_EQ(journal.back(), "panel:enable");  // Start does not run twice
}

TEST_F(LifecycleTest, StartOrderIsAuthoringOrderUnlessAnOrderIsGiven) {
  world.RegisterScene("level", [this](engine::World& w) {
    // Lower orders start first: -5, then the two without an order in creation order, then 10,
    // although "hint" is created first.
    w.Create("hint").AddComponent<Probe>(&journal, "hint", 10);
    w.Create("a").AddComponent<Probe>(&journal, "a");
    w.Create("b").AddComponent<Probe>(&journal, "b");
    w.Create("early").AddComponent<Probe>(&journal, "early", -5);
  });
  world.LoadSceneNow("level");
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Journal{"early:start", "a:start", "b:start", "hint:start"}));
}

TEST_F(LifecycleTest, SceneObjectsWakeAfterTheSceneIsBuiltThenTheLoadNoticeRuns) {
  world.RegisterScene("s", [this](engine::World& w) {
    w.Create("x").AddComponent<Probe>(&journal, "x");
    journal.push_back("built");
  });
  world.AddSceneLoadedListener(
      [this](const std::string& name) { journal.push_back("loaded " + name); });
  world.LoadSceneNow("s");
  EXPECT_EQ(journal, (Journal{"built", "x:awake", "x:enable", "loaded s"}));
}

namespace {
struct LoadsAtOnce : engine::Cloneable<LoadsAtOnce, engine::Behaviour> {
  void Update() override { world().LoadSceneNow("B"); }
};
}  // namespace

TEST_F(LifecycleTest, LoadingAtOnceFromInsideAFrameWaitsForTheFrameEnd) {
  world.RegisterScene("A",
                      [](engine::World& w) { w.Create("loader").AddComponent<LoadsAtOnce>(); });
  world.RegisterScene("B", [](engine::World& w) { w.Create("fromB"); });
  world.LoadSceneNow("A");
  Frame();  // the loader's Update asks for B
  EXPECT_EQ(world.activeSceneName(), "B");
  EXPECT_NE(world.sceneRoot().FindChild("fromB"), nullptr);
  // The immediate load is put off rather than refused, and asking for it inside a frame leaves
  // exactly one error line.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}
