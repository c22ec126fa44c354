#pragma once
// The world: the object tree of the loaded scene and of the objects that
// survive scene loads, the frame loop, the scheduler, scenes and input.
//
// Frame order (World::Step), the one place that lists it:
//   1. input       queued finger downs and moves are routed as they came,
//                  and at most one event that acts (a finger lifting, typed
//                  text, a key): a second waits for the next frame, so two
//                  taps never act on the same half-updated screen
//   2. start       Start() of behaviours enabled since the last frame
//   3. update      Update() of every started, enabled, active behaviour
//   4. scheduler   delayed calls and timed routines that are due
//   5. animation   playing animator clips advance
//   6. end         removals asked for during the frame, then a scene load
// Drawing is the front end's business, after Step.
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/focus.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/press_holds.h"

namespace engine {

class Log;
class Random;
class PreferenceStore;
class Resources;
class DataFolder;
class Clock;

// The services a world reaches. The world does not own them.
struct WorldServices {
  Log* log = nullptr;
  Random* random = nullptr;
  PreferenceStore* prefs = nullptr;
  Resources* resources = nullptr;
  DataFolder* data = nullptr;
  Clock* clock = nullptr;
  AudioOutput* audioOutput = nullptr;
};

// Tab and BackTab (Shift+Tab) move the keyboard focus, as do the arrows;
// Enter and Space press the focused button.
enum class Key { Backspace, Escape, Enter, Left, Right, Up, Down, Tab, BackTab, Space };

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  explicit World(WorldServices services, Vec2 canvasSize = {1080, 1920});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Services.
  Log& log() const { return *services_.log; }
  Random& random() const { return *services_.random; }
  PreferenceStore& prefs() const { return *services_.prefs; }
  // Null in a world made without a preference store (bare test worlds).
  PreferenceStore* prefsIfAny() const { return services_.prefs; }
  Resources& resources() const { return *services_.resources; }
  DataFolder& data() const { return *services_.data; }
  Clock& clock() const { return *services_.clock; }
  Audio& audio() { return audio_; }
  // Further services by type, provided by the app (alerts, link opener, ...).
  template <class T>
  void Provide(T* service) {
    extra_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* Service() const {
    auto it = extra_.find(std::type_index(typeid(T)));
    return it == extra_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Objects. A new object is the last child of `parent` (the scene root when
  // none is given).
  Object& Create(const std::string& name, Object* parent = nullptr);
  // Copies `original` with its subtree and components as the last child of
  // `parent`. References inside the subtree point into the copy.
  Object& Instantiate(const Object& original, Object& parent);
  // Removal at the end of the frame; the object stays where it is until then.
  void Remove(Object& object);
  // Removal at once.
  void RemoveNow(Object& object);
  // Moves the object's root to the layer that survives scene loads.
  void DontDestroyOnLoad(Object& object);

  // Changes whenever an object is created, removed or moved in the tree or
  // given a component: while it stays the same, which objects there are, in
  // which order and with which components is what it was. Never the same
  // value in two worlds, so a value kept from one cannot pass for another.
  std::uint64_t treeVersion() const { return treeVersion_; }

  Object& sceneRoot() const { return *sceneRoot_; }
  Object& persistentRoot() const { return *persistentRoot_; }
  Vec2 canvasSize() const { return canvasSize_; }

  // Finding, over the loaded scene and the surviving objects, in tree order.
  Object* FindWithTag(const std::string& tag, bool includeInactive = false) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (Object* root : Roots()) {
      std::vector<T*> found;
      root->GetComponentsInChildren(found, includeInactive);
      for (T* t : found)
        if (includeInactive || ObjectOf(t).activeInHierarchy()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> all;
    for (Object* root : Roots()) {
      std::vector<T*> found;
      root->GetComponentsInChildren(found, includeInactive);
      for (T* t : found)
        if (includeInactive || ObjectOf(t).activeInHierarchy()) all.push_back(t);
    }
    return all;
  }
  // The object of a found component; T may also be an interface that a
  // component implements.
  template <class T>
  static Object& ObjectOf(T* found) {
    if constexpr (std::is_base_of_v<Component, T>)
      return found->object();
    else
      return dynamic_cast<Component*>(found)->object();
  }

  // The roots in draw and hit-test order: the scene root and each object that
  // survives scene loads, by sortOrder (the scene first among equals).
  std::vector<Object*> Roots() const;

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder build);
  int sceneCount() const { return static_cast<int>(sceneNames_.size()); }
  bool HasScene(const std::string& name) const;
  const std::vector<std::string>& sceneNames() const { return sceneNames_; }
  const std::string& activeSceneName() const { return activeScene_; }
  // Takes effect at the end of the frame.
  void LoadScene(const std::string& name);
  // Loads at once; for starting the app and for tests. Asked for inside a
  // frame (from a behaviour) it is refused with an error and waits for the
  // end of the frame like LoadScene.
  void LoadSceneNow(const std::string& name);
  using SceneLoadedListener = std::function<void(const std::string& scene)>;
  int AddSceneLoadedListener(SceneLoadedListener listener);
  void RemoveSceneLoadedListener(int id);

  // Time. `time` is the sum of frame times; the scheduler runs on it.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  std::int64_t frameCount() const { return frameCount_; }

  // Runs one frame of `dt` seconds.
  void Step(float dt);

  // Input, in canvas units (origin bottom-left, y up). A finger (or the
  // mouse) going down, moving and lifting; see engine/pointer.h for what a
  // press and a drag are.
  void QueuePointerDown(Vec2 point, PointerId pointer = kMousePointer);
  void QueuePointerMove(Vec2 point, PointerId pointer = kMousePointer);
  void QueuePointerUp(Vec2 point, PointerId pointer = kMousePointer);
  // A whole tap at `point`: down and up, clicking in the next frame.
  void QueuePress(Vec2 point);
  const PointerRouting& pointer() const { return pointer_; }
  // Presses that go down over `object` in the next `seconds` go to nothing,
  // while it stays shown: what has just appeared takes no tap before the
  // player can have seen it.
  void HoldPressesOn(const Object& object, double seconds);
  // The same over the area `object` covers now, shown or not: what has just
  // gone keeps the rest of a double tap off what it uncovered.
  void HoldPressesOver(const Object& object, double seconds);
  bool PressHeldAt(Vec2 point) const { return pressHolds_.Held(point, time_); }
  // The topmost shown picture or label that takes presses, at `point`.
  Object* HitTest(Vec2 point) const;
  // The button a press at `point` would click, if any.
  class Button* ButtonAt(Vec2 point) const;
  using TextListener = std::function<void(const std::string& text)>;
  using KeyListener = std::function<void(Key key)>;
  void QueueText(const std::string& text);
  void QueueKey(Key key);
  void SetTextListener(TextListener listener) { textListener_ = std::move(listener); }
  void SetKeyListener(KeyListener listener) { keyListener_ = std::move(listener); }
  bool hasQueuedInput() const { return !input_.empty(); }
  // The keyboard focus. Focus keys go to it before the key listener; Enter
  // and Space reach the listener only with nothing focused; a press hides it.
  Focus& focus() { return focus_; }
  const Focus& focus() const { return focus_; }

  // Idle support for the front end: whether the next frame must come at once
  // (work is queued, animations play, or a finger is down, whose moves must
  // be followed and timed), and when the next timer is due.
  bool NeedsFrameNow() const;
  double NextTimerDue() const;  // infinity when none
  // Whether the next frame has work that takes no time: Starts to run,
  // removals or a scene load asked for, routines waiting one frame (not
  // timers or playing animations, which wait for time to pass).
  bool HasWorkForAnyFrame() const;
  // How many scenes were loaded so far.
  std::int64_t scenesLoaded() const { return scenesLoaded_; }

  // --- used by components ---
  TaskId AddInvoke(Behaviour& owner, float seconds, std::function<void()> call);
  TaskId AddRoutine(Behaviour& owner, Routine routine);
  void CancelTask(TaskId id);
  void CancelRoutinesOf(const Behaviour& owner);
  void OnComponentAttached(Component& component);
  void OnEnabledChanged(Component& component);
  void OnAnimatorStarted(Animator& animator);

 private:
  friend class Object;
  struct Task;
  struct InputEvent;

  void RefreshActivation(Object& object);
  void TreeChanged();
  void RefreshBehaviour(Behaviour& behaviour, bool objectActive);
  void DestroySubtree(Object& object);
  void RunStarts();
  void RunUpdates();
  void RunScheduler();
  void ResumeRoutine(Task& task);
  void RunAnimators(float dt);
  void RunRemovals();
  void RunSceneLoad();
  void BuildScene(const std::string& name);
  void RouteInput();
  bool RouteFocusKey(Key key);
  Object* CopyTree(const Object& original, Object& parent, InstantiateMap& map);
  std::unique_ptr<Object> NewObject(const std::string& name);
  void CollectTag(Object& object, const std::string& tag, bool includeInactive,
                  Object*& found) const;

  WorldServices services_;
  Audio audio_;
  std::map<std::type_index, void*> extra_;
  Vec2 canvasSize_;
  std::uint64_t treeVersion_ = 0;
  std::unique_ptr<Object> sceneRoot_;
  std::unique_ptr<Object> persistentRoot_;

  std::vector<std::string> sceneNames_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::string activeScene_;
  std::int64_t scenesLoaded_ = 0;
  std::string pendingScene_;
  bool building_ = false;
  bool stepping_ = false;
  std::map<int, SceneLoadedListener> sceneLoadedListeners_;
  int nextListenerId_ = 1;

  double time_ = 0;
  float deltaTime_ = 0;
  std::int64_t frameCount_ = 0;

  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Behaviour>> updateList_;
  std::vector<std::unique_ptr<Task>> tasks_;
  TaskId nextTaskId_ = 1;
  std::vector<Ref<Animator>> playingAnimators_;
  std::vector<Ref<Object>> pendingRemovals_;
  std::deque<InputEvent> input_;
  TextListener textListener_;
  KeyListener keyListener_;
  Focus focus_{*this};
  PointerRouting pointer_{*this};
  PressHolds pressHolds_;
};

}  // namespace engine
