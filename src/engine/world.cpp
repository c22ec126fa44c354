/*
 * Keeps a tree of objects under two roots, one emptied at each scene change and one that survives
 * it, and drives the behaviours on it frame by frame. Step moves the clock on, then runs input,
 * starts, updates, timers, animators and removals in that order, and last a pending scene load.
 * Game code called from these passes may add or destroy objects, so the passes work on counts,
 * copies or weak references and mark entries finished before erasing them. Changes to activity or
 * enabled state go through RefreshBehaviour, which decides which lifecycle callbacks are owed.
 */
#include "engine/world.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log.h"
#include "engine/ui.h"

namespace engine {

// One entry serves both delayed calls and routines: `call` is used when `isRoutine` is false,
// `routine` otherwise. `due` matters for waits in seconds, `frameQueued` for next-frame waits.
// `finished` marks an entry that must not run again but is still in the list.
struct World::Task {
  TaskId id = 0;
  Ref<Behaviour> owner;
  bool isRoutine = false;
  WaitKind wait = WaitKind::Seconds;
  double due = 0;
  std::int64_t frameQueued = 0;
  std::function<void()> call;
  Routine routine;
  bool finished = false;
};

// `point` and `pointer` are filled only for the pointer kinds, `text` only for Text and `key` only
// for Key; otherwise they keep their defaults.
struct World::InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Text, Key } kind = Kind::Text;
  Vec2 point;
  PointerId pointer = kMousePointer;
  std::string text;
  Key key = Key::Escape;
};

World::World(WorldServices services, Vec2 canvasSize)
    : services_(services), audio_(services.audioOutput), canvasSize_(canvasSize) {
  TreeChanged();
  sceneRoot_ = NewObject("SceneRoot");
  persistentRoot_ = NewObject("DontDestroyOnLoad");
}

// Tasks go first, so suspended routines and the locals in their frames are destroyed while the
// objects still exist.
World::~World() {
  // Tear down without lifecycle calls into game code that may already be
  // half gone; behaviours get no OnDestroy when the whole world ends.
  tasks_.clear();
  sceneRoot_.reset();
  persistentRoot_.reset();
}

void World::TreeChanged() {
  // One count over every world, so no two worlds ever show the same version.
  static std::atomic<std::uint64_t> changes{0};
  // Relaxed order is enough, because only the uniqueness of the number matters. The first change
  // in the process gets 1, the next gets 2, whichever world makes it.
  treeVersion_ = changes.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Makes a root: it has no parent, and its zero anchors and pivot with the canvas size make it span
// from (0,0) to the canvas's far corner.
std::unique_ptr<Object> World::NewObject(const std::string& name) {
  std::unique_ptr<Object> root(new Object(*this));
  root->name = name;
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {0, 0};
  root->rect.pivot = {0, 0};
  root->rect.sizeDelta = canvasSize_;
  return root;
}

Object& World::Create(const std::string& name, Object* parent) {
  Object* owner = parent ? parent : sceneRoot_.get();
  std::unique_ptr<Object> created(new Object(*this));
  created->name = name;
  created->parent_ = owner;
  // The reference is taken before the move; the object stays at the same address when the parent
  // takes ownership.
  Object& ref = *created;
  owner->children_.push_back(std::move(created));
  ++owner->childrenVersion_;
  TreeChanged();
  return ref;
}

// Copies a parent before its children and records each original with its copy in `map`. Components
// are appended directly, without OnComponentAttached, so no Awake runs while references may still
// point into the original tree.
Object* World::CopyTree(const Object& original, Object& parent, InstantiateMap& map) {
  Object& copy = Create(original.name, &parent);
  map.AddObject(&original, &copy);
  copy.tag = original.tag;
  copy.rect = original.rect;
  copy.sortOrder = original.sortOrder;
  copy.activeSelf_ = original.activeSelf_;
  for (auto& component : original.components_) {
    std::unique_ptr<Component> cloned = component->Clone();
    cloned->object_ = &copy;
    map.AddComponent(component.get(), cloned.get());
    copy.components_.push_back(std::move(cloned));
    TreeChanged();
  }
  for (auto& child : original.children_) CopyTree(*child, copy, map);
  return &copy;
}

// The order matters: the whole tree is copied, then references are remapped with the complete map,
// and only then do callbacks run. While a scene is being built RefreshActivation returns at once,
// and the copy wakes with the rest of the scene.
Object& World::Instantiate(const Object& original, Object& parent) {
  InstantiateMap map;
  Object* copy = CopyTree(original, parent, map);
  std::vector<Component*> added;
  copy->GetComponentsInChildren(added, true);
  for (Component* c : added) c->RemapReferences(map);
  RefreshActivation(*copy);
  return *copy;
}

// Only queues the object, which stays usable until RunRemovals near the end of a step. Repeated
// calls and calls for either root do nothing.
void World::Remove(Object& object) {
  if (object.removalPending_ || object.destroying_) return;
  if (&object == sceneRoot_.get() || &object == persistentRoot_.get()) return;
  object.removalPending_ = true;
  pendingRemovals_.push_back(&object);
}

void World::RemoveNow(Object& object) {
  if (object.destroying_ || !object.parent_) return;
  DestroySubtree(object);
}

// Marks the subtree, signals its behaviours, then unlinks and frees it. OnDisable has run for
// every enabled behaviour in it before the first OnDestroy.
void World::DestroySubtree(Object& object) {
  Ref<Object> guard(&object);
  std::vector<Object*> subtree;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    // Marking everything before any callback makes Remove, RemoveNow and RefreshBehaviour ignore
    // these objects if a callback reaches them again.
    o->destroying_ = true;
    subtree.push_back(o);
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  std::vector<Ref<Behaviour>> behaviours;
  for (Object* o : subtree)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  for (auto& b : behaviours) {
    if (!b) continue;
    CancelRoutinesOf(*b);
    // This also stops delayed calls, which CancelRoutinesOf leaves alone. Tasks are marked and not
    // erased, because RunScheduler may be walking the list further up the call stack.
    for (auto& t : tasks_)
      if (t->owner == b.get()) t->finished = true;
    if (b->signalledEnabled_) {
      b->signalledEnabled_ = false;
      b->OnDisable();
    }
  }
  // A behaviour that never had Awake gets no OnDestroy either.
  for (auto& b : behaviours)
    if (b && b->awoken_) b->OnDestroy();
  // A callback may have had the object freed already, and then `object` must not be touched.
  if (!guard) return;
  Object* parent = object.parent_;
  if (!parent) return;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const std::unique_ptr<Object>& c) { return c.get() == &object; });
  if (it != siblings.end()) {
    // Ownership is moved out first, so the object's destructors run at the end of this block, when
    // the parent's list and the versions are already up to date.
    std::unique_ptr<Object> doomed = std::move(*it);
    siblings.erase(it);
    ++parent->childrenVersion_;
    TreeChanged();
  }
}

// Climbs to the ancestor directly below a root and moves that whole branch: calling it on a label
// inside a dialog keeps the dialog. Objects already persistent, and the roots themselves, are left
// as they are.
void World::DontDestroyOnLoad(Object& object) {
  Object* top = &object;
  while (top->parent_ && top->parent_ != sceneRoot_.get() && top->parent_ != persistentRoot_.get())
    top = top->parent_;
  if (top->parent_ != sceneRoot_.get()) return;
  top->SetParent(*persistentRoot_);
}

std::vector<Object*> World::Roots() const {
  // Every surviving object is a root of its own, like a canvas with its own
  // sorting order; the scene comes first among equals.
  std::vector<Object*> roots{sceneRoot_.get()};
  for (auto& survivor : persistentRoot_->children_) roots.push_back(survivor.get());
  // Lowest order first. With the scene at 0 and survivors at 5 and 0, the result is the scene, the
  // second survivor, the first survivor. HitTest lets later roots win, FindWithTag earlier ones.
  std::stable_sort(roots.begin(), roots.end(),
                   [](Object* a, Object* b) { return a->sortOrder < b->sortOrder; });
  return roots;
}

// Depth first, parent before children, stopping at the first match. An object that is switched off
// hides its whole branch unless `includeInactive` is set, so testing its own flag is enough.
void World::CollectTag(Object& object, const std::string& tag, bool includeInactive,
                       Object*& found) const {
  if (found) return;
  if (!includeInactive && !object.activeSelf_) return;
  if (object.tag == tag) {
    found = &object;
    return;
  }
  for (auto& c : object.children_) CollectTag(*c, tag, includeInactive, found);
}

Object* World::FindWithTag(const std::string& tag, bool includeInactive) const {
  Object* found = nullptr;
  for (Object* root : Roots()) CollectTag(*root, tag, includeInactive, found);
  return found;
}

// ---- lifecycle ----

void World::OnComponentAttached(Component& component) {
  // During a scene build nothing is signalled; BuildScene refreshes the whole tree afterwards.
  if (building_) return;
  if (auto* b = dynamic_cast<Behaviour*>(&component))
    RefreshBehaviour(*b, component.object().activeInHierarchy());
}

void World::OnEnabledChanged(Component& component) {
  if (building_) return;
  if (auto* b = dynamic_cast<Behaviour*>(&component))
    RefreshBehaviour(*b, component.object().activeInHierarchy());
}

// Compares the state a behaviour should have with the one last signalled, so repeated calls are
// harmless and OnEnable and OnDisable alternate. Each flag is set before its callback, so a nested
// call does not signal twice. After each callback `alive` is tested, as the behaviour may have
// been destroyed.
void World::RefreshBehaviour(Behaviour& b, bool objectActive) {
  if (b.object().destroying_) return;
  Ref<Behaviour> alive(&b);
  // Awake needs only an active object; a disabled component gets it too.
  if (objectActive && !b.awoken_) {
    b.awoken_ = true;
    b.Awake();
    if (!alive) return;
  }
  // Read after Awake, which may have changed the component's enabled flag.
  bool should = objectActive && b.enabled();
  if (should && !b.signalledEnabled_) {
    b.signalledEnabled_ = true;
    b.OnEnable();
    if (!alive) return;
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      startQueue_.emplace_back(&b);
    }
  } else if (!should && b.signalledEnabled_) {
    b.signalledEnabled_ = false;
    b.OnDisable();
    if (!alive) return;
  }
  // Disabling just the component leaves its routines running; they end when the object becomes
  // inactive. Delayed calls survive both.
  if (!objectActive) CancelRoutinesOf(b);
}

void World::RefreshActivation(Object& object) {
  if (building_ || object.destroying_) return;
  Ref<Object> self(&object);
  bool active = object.activeInHierarchy();
  std::vector<Ref<Behaviour>> behaviours;
  for (auto& c : object.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  for (auto& b : behaviours) {
    if (!self) return;
    if (b) RefreshBehaviour(*b, active);
  }
  if (!self) return;
  // Callbacks may add, move or remove children: walk a snapshot and skip the
  // ones that left.
  std::vector<Ref<Object>> children;
  for (auto& c : object.children_) children.emplace_back(c.get());
  for (auto& c : children) {
    if (!self) return;
    // A child that a callback moved to another parent is skipped here.
    if (c && c->parent_ == &object) RefreshActivation(*c);
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component not yet attached has no object, so only the flag changes.
  if (object_) object_->world().OnEnabledChanged(*this);
}

World& Component::world() const { return object_->world(); }

// ---- scheduler ----

TaskId World::AddInvoke(Behaviour& owner, float seconds, std::function<void()> call) {
  auto task = std::make_unique<Task>();
  task->id = nextTaskId_++;
  task->owner = &owner;
  // Counted in world time: 0.5 seconds asked for at time 10 is due at 10.5, so with steps of 0.2
  // the call runs at 10.6.
  task->due = time_ + static_cast<double>(seconds);
  task->frameQueued = frameCount_;
  task->call = std::move(call);
  TaskId id = task->id;
  tasks_.push_back(std::move(task));
  return id;
}

// Returns 0 for an empty or ended routine. Otherwise the first pass runs here, and the id is
// returned even if that pass already finished the routine.
TaskId World::AddRoutine(Behaviour& owner, Routine routine) {
  if (routine.Done()) return 0;
  auto owned = std::make_unique<Task>();
  Task* task = owned.get();
  task->id = nextTaskId_++;
  task->owner = &owner;
  task->isRoutine = true;
  task->routine = std::move(routine);
  task->frameQueued = frameCount_;
  // Stored before the first pass, which is game code and may add tasks. The list holds owning
  // pointers, so `task` stays valid when the list grows.
  tasks_.push_back(std::move(owned));
  ResumeRoutine(*task);
  return task->id;
}

void World::ResumeRoutine(Task& task) {
  float seconds = 0;
  WaitKind wait = task.routine.Resume(&seconds);
  if (task.routine.Done() || wait == WaitKind::None) {
    task.finished = true;
  } else {
    task.wait = wait;
    // The wait counts from now, not from the previous deadline: a one-second wait due at 5.0 but
    // resumed at 5.1 is next due at 6.1. For a next-frame wait this value is not consulted.
    task.due = time_ + static_cast<double>(seconds);
    task.frameQueued = frameCount_;
  }
}

// Only marks the task, since a routine may cancel itself and its coroutine frame must not be
// destroyed while it runs.
void World::CancelTask(TaskId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->finished = true;
}

void World::CancelRoutinesOf(const Behaviour& owner) {
  for (auto& t : tasks_)
    if (t->isRoutine && t->owner == &owner) t->finished = true;
}

void World::RunScheduler() {
  // Tasks added during this pass lie beyond `count` and wait for the next frame.
  size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task* task = tasks_[i].get();
    if (task->finished) continue;
    if (!task->owner) {
      task->finished = true;
      continue;
    }
    bool due =
        task->wait == WaitKind::NextFrame ? frameCount_ > task->frameQueued : time_ >= task->due;
    if (!due) continue;
    if (!task->isRoutine) {
      // Marked and moved out before the call, so the entry cannot run twice, whatever the call
      // does.
      task->finished = true;
      auto call = std::move(task->call);
      call();
      continue;
    }
    ResumeRoutine(*task);
  }
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->finished; });
}

TaskId Behaviour::Invoke(float seconds, std::function<void()> call) {
  return world().AddInvoke(*this, seconds, std::move(call));
}
TaskId Behaviour::StartRoutine(Routine routine) {
  // The refused routine is destroyed without having run any of its body, as routines start
  // suspended.
  if (!object().activeInHierarchy()) return 0;
  return world().AddRoutine(*this, std::move(routine));
}
// Routines and delayed calls share one id sequence, so this and CancelInvoke have the same effect.
void Behaviour::StopRoutine(TaskId id) { world().CancelTask(id); }
void Behaviour::CancelInvoke(TaskId id) { world().CancelTask(id); }
void Behaviour::StopAllRoutines() { world().CancelRoutinesOf(*this); }

// ---- frame ----

void World::RunStarts() {
  if (startQueue_.empty()) return;
  std::vector<std::pair<int, Ref<Behaviour>>> queue;
  for (auto& b : startQueue_)
    if (b) queue.emplace_back(b->ExecutionOrder(), b);
  startQueue_.clear();
  std::stable_sort(queue.begin(), queue.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, b] : queue) {
    if (!b) continue;
    // Cleared even when Start is skipped, so a behaviour disabled in the meantime is queued again
    // when it is next enabled.
    b->startQueued_ = false;
    if (!b->signalledEnabled_ || b->started_) continue;
    b->started_ = true;
    b->Start();
    // Updates begin only after Start, and since RunUpdates follows, the first one comes in the
    // same frame.
    if (b) updateList_.push_back(b);
  }
}

void World::RunUpdates() {
  size_t count = updateList_.size();
  size_t dead = 0;
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = updateList_[i].get();
    if (!b) {
      ++dead;
      continue;
    }
    if (b->signalledEnabled_) b->Update();
  }
  // Dead entries are swept only when they are many and over half the list: 20 of 30 are swept, 10
  // of 12 are left.
  if (dead > 16 && dead * 2 > updateList_.size())
    std::erase_if(updateList_, [](const Ref<Behaviour>& b) { return !b; });
}

// Keeps one entry per animator; a second would advance its clip twice a frame.
void World::OnAnimatorStarted(Animator& animator) {
  for (auto& a : playingAnimators_)
    if (a == &animator) return;
  playingAnimators_.emplace_back(&animator);
}

void World::RunAnimators(float dt) {
  if (playingAnimators_.empty()) return;
  // Walks a copy, because a clip may start another animator and so change the list. Animators on
  // inactive objects keep their place without advancing.
  auto playing = playingAnimators_;
  for (auto& a : playing)
    if (a && a->object().activeInHierarchy()) a->Advance(dt);
  std::erase_if(playingAnimators_, [](const Ref<Animator>& a) { return !a || !a->playing(); });
}

// Loops because a callback run by one batch may queue further removals, which then go in the same
// frame.
void World::RunRemovals() {
  while (!pendingRemovals_.empty()) {
    auto batch = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    for (auto& o : batch)
      if (o) RemoveNow(*o);
  }
}

void World::RegisterScene(const std::string& name, SceneBuilder build) {
  // Registering a name again replaces its builder but keeps its place in the list.
  if (!sceneBuilders_.count(name)) sceneNames_.push_back(name);
  sceneBuilders_[name] = std::move(build);
}

bool World::HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    if (services_.log) services_.log->Error("Scene '" + name + "' is not in the scene list");
    return;
  }
  // Takes effect at the end of a step; of several requests before then, the last one wins.
  pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    if (services_.log) services_.log->Error("Scene '" + name + "' is not in the scene list");
    return;
  }
  pendingScene_ = name;
  // Tearing the scene down under a running behaviour would pull its own
  // object away from it: inside a frame the load waits for the frame's end.
  if (stepping_) {
    if (services_.log)
      services_.log->Error(
          "LoadSceneNow('" + name +
          "') inside a frame; loading at the end of the frame instead (use LoadScene)");
    return;
  }
  RunSceneLoad();
}

void World::RunSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  // Cleared before any callback runs, so a scene requested during teardown is kept and not wiped.
  pendingScene_.clear();
  while (!sceneRoot_->children_.empty()) RemoveNow(*sceneRoot_->children_.back());
  // What the old screen held belongs to the old screen.
  pressHolds_.Clear();
  BuildScene(name);
}

void World::BuildScene(const std::string& name) {
  activeScene_ = name;
  ++scenesLoaded_;
  // Holds back lifecycle callbacks until the builder returns, so an Awake can already find every
  // object of the scene.
  building_ = true;
  sceneBuilders_.at(name)(*this);
  building_ = false;
  RefreshActivation(*sceneRoot_);
  // Calls go through a copy, so listeners may add or remove others: one removed meanwhile is
  // skipped, one added first hears the next load.
  auto listeners = sceneLoadedListeners_;
  for (auto& [id, listener] : listeners)
    if (sceneLoadedListeners_.count(id)) listener(name);
}

int World::AddSceneLoadedListener(SceneLoadedListener listener) {
  int id = nextListenerId_++;
  sceneLoadedListeners_[id] = std::move(listener);
  return id;
}

void World::RemoveSceneLoadedListener(int id) { sceneLoadedListeners_.erase(id); }

void World::Step(float dt) {
  time_ += dt;
  deltaTime_ = dt;
  ++frameCount_;
  stepping_ = true;
  RouteInput();
  RunStarts();
  RunUpdates();
  RunScheduler();
  RunAnimators(dt);
  RunRemovals();
  stepping_ = false;
  RunSceneLoad();
}

bool World::NeedsFrameNow() const {
  // A clip on a hidden object waits for it to be shown and moves nothing
  // meanwhile.
  const bool animating = std::any_of(
      playingAnimators_.begin(), playingAnimators_.end(),
      [](const Ref<Animator>& a) { return a && a->playing() && a->object().activeInHierarchy(); });
  return !input_.empty() || animating || pointer_.held() || HasWorkForAnyFrame();
}

bool World::HasWorkForAnyFrame() const {
  if (!startQueue_.empty() || !pendingRemovals_.empty() || !pendingScene_.empty()) return true;
  for (auto& t : tasks_)
    if (!t->finished && t->wait == WaitKind::NextFrame) return true;
  return false;
}

double World::NextTimerDue() const {
  double next = std::numeric_limits<double>::infinity();
  // Next-frame waits are left out because HasWorkForAnyFrame reports them; finished tasks are
  // ignored.
  for (auto& t : tasks_)
    if (!t->finished && t->wait == WaitKind::Seconds) next = std::min(next, t->due);
  return std::min(next, pressHolds_.NextEnd(time_));
}

// ---- input ----

void World::QueuePointerDown(Vec2 point, PointerId pointer) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerDown;
  e.point = point;
  e.pointer = pointer;
  input_.push_back(e);
}

void World::QueuePointerMove(Vec2 point, PointerId pointer) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerMove;
  e.point = point;
  e.pointer = pointer;
  input_.push_back(e);
}

void World::QueuePointerUp(Vec2 point, PointerId pointer) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerUp;
  e.point = point;
  e.pointer = pointer;
  input_.push_back(e);
}

// Both events are handled in one RouteInput pass, since a pointer-down does not end it.
void World::QueuePress(Vec2 point) {
  QueuePointerDown(point);
  QueuePointerUp(point);
}

void World::HoldPressesOn(const Object& object, double seconds) {
  pressHolds_.HoldOn(object, time_ + seconds, time_);
}

void World::HoldPressesOver(const Object& object, double seconds) {
  pressHolds_.HoldOver(object, time_ + seconds, time_);
}

void World::QueueText(const std::string& text) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = text;
  input_.push_back(e);
}

void World::QueueKey(Key key) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = key;
  input_.push_back(e);
}

// Handles events up to and including the first release, text or key, and leaves the rest for later
// frames, so the effects of one action are in place before the next. Down, move, up, down, up
// takes two frames: three events, then two.
void World::RouteInput() {
  bool acted = false;
  while (!input_.empty() && !acted) {
    InputEvent e = input_.front();
    input_.pop_front();
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        focus_.PointerUsed();
        pointer_.Down(e.pointer, e.point);
        break;
      case InputEvent::Kind::PointerMove:
        pointer_.Move(e.pointer, e.point);
        break;
      case InputEvent::Kind::PointerUp:
        pointer_.Up(e.pointer, e.point);
        acted = true;
        break;
      case InputEvent::Kind::Text:
        if (textListener_) textListener_(e.text);
        acted = true;
        break;
      case InputEvent::Kind::Key:
        // Focus gets the key first; Enter and Space reach the listener only when the focus had
        // nothing to press.
        if (!RouteFocusKey(e.key) && keyListener_) keyListener_(e.key);
        acted = true;
        break;
    }
  }
}

bool World::RouteFocusKey(Key key) {
  switch (key) {
    case Key::Tab:
      focus_.Move(FocusMove::Next);
      return true;
    case Key::BackTab:
      focus_.Move(FocusMove::Previous);
      return true;
    case Key::Left:
      focus_.Move(FocusMove::Left);
      return true;
    case Key::Right:
      focus_.Move(FocusMove::Right);
      return true;
    case Key::Up:
      focus_.Move(FocusMove::Up);
      return true;
    case Key::Down:
      focus_.Move(FocusMove::Down);
      return true;
    case Key::Enter:
    case Key::Space:
      return focus_.Press();
    default:
      return false;
  }
}

namespace {

bool TakesPress(const Object& o) {
  if (auto* p = o.GetComponent<Picture>(); p && p->raycastTarget) return true;
  if (auto* l = o.GetComponent<Label>(); l && l->raycastTarget) return true;
  return false;
}

bool Contains(const Object& o, Vec2 point) {
  Vec2 local = o.InverseTransformPoint(point);
  Vec2 lo = o.localRectMin();
  Vec2 s = o.size();
  // Edges count as inside: with a lower corner of -50 and a size of 100, a local x of 50 still
  // hits.
  return local.x >= lo.x && local.x <= lo.x + s.x && local.y >= lo.y && local.y <= lo.y + s.y;
}

// Each later match replaces the earlier one, so children win over parents and later siblings over
// earlier ones. Children are tested even when the point misses their parent's rectangle.
void HitWalk(const Object& o, Vec2 point, const Object*& top) {
  if (!o.activeSelf()) return;
  if (TakesPress(o) && Contains(o, point)) top = &o;
  for (int i = 0; i < o.childCount(); ++i) HitWalk(o.child(i), point, top);
}

}  // namespace

Object* World::HitTest(Vec2 point) const {
  const Object* top = nullptr;
  for (Object* root : Roots()) HitWalk(*root, point, top);
  return const_cast<Object*>(top);
}

// Climbs from the topmost object that takes presses to the nearest enabled button, so a press on a
// button's label finds the button. `interactable` is not considered here.
Button* World::ButtonAt(Vec2 point) const {
  for (Object* o = HitTest(point); o; o = o->parent()) {
    if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return b;
  }
  return nullptr;
}

}  // namespace engine
