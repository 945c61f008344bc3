/*
 * Drives the frame and owns scenes and game objects, making most structural changes at set points
 * in Step. Requested destroys are queued and flushed at the end of the frame; scene loads and
 * unloads are queued and carried out near its start. Behaviours sit in one list in creation order,
 * where a destroyed one leaves a null so that loops by index stay valid until the list is
 * compacted. Life tokens and Ref handles guard against objects that hooks destroy midway, and
 * dying_ marks those whose teardown has begun.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/CoreLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace eng {

Engine* Engine::instance_ = nullptr;

Engine& Engine::Get() {
  // Created on first use, so calling Get after Shutdown makes a fresh engine.
  if (!instance_) instance_ = new Engine();
  return *instance_;
}

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) { NoteHierarchyChange(); }

Engine::~Engine() = default;

void Engine::Shutdown() {
  if (!instance_) return;
  Engine& e = *instance_;
  e.routines_.Clear();
  // instance_ stays set during the teardown, because hooks that run there reach the engine through
  // Get.
  for (auto& scene : e.scenes_) e.DestroySceneObjects(*scene);
  e.DestroySceneObjects(*e.persistent_);
  // Cleared a second time, since a teardown hook may have started routines on objects that were
  // not yet destroyed.
  e.routines_.Clear();
  for (auto& scene : e.scenes_) scene->MarkDead();
  delete instance_;
  instance_ = nullptr;
  Time::Reset();
  Input::Reset();
}

// ---- The frame -------------------------------------------------------------

void Engine::Step(float realDelta) {
  inStep_ = true;
  // 1. Platform events: input, pause and resume, quit.
  ApplyPlatformEvents();
  // 2. Time: the capped real delta, scaled.
  Time::BeginFrame(realDelta);
  // 3. A finished scene load activates; its objects wake before the loader sees it done.
  ProcessSceneLoads();
  // 4. Start of everything enabled since the last sweep.
  RunPendingStarts();
  // 5. Interface events, then Update in creation order.
  RunHooks(FramePhase::UiEvents);
  RunUpdates(false);
  RunHooks(FramePhase::AfterUpdate);
  // 6. Routines whose wait is over, then delayed calls.
  routines_.ResumeReady(Time::frameCount(), Time::timeAsDouble(), Time::unscaledTimeAsDouble());
  routines_.RunDueInvokes(Time::frameCount(), Time::timeAsDouble());
  // 7. What steps 5 and 6 created starts in the frame it was made.
  RunPendingStarts();
  // 8. Animation, then tweens.
  RunHooks(FramePhase::Animation);
  RunHooks(FramePhase::Tweens);
  // 9. Late update.
  RunUpdates(true);
  RunHooks(FramePhase::Audio);
  // 10. End of frame: end-of-frame waits, then the destroys requested during the frame.
  routines_.ResumeEndOfFrame();
  FlushDestroys();
  // Compaction moves entries to new slots, so it has to wait until the update loops over
  // behaviours_ are over.
  CompactBehaviours();
  // 11. Render (hooks exist only where a renderer does).
  RunHooks(FramePhase::Render);
  inStep_ = false;
}

void Engine::ApplyPlatformEvents() {
  Input::BeginFrame();
  // Taken out of events_ before the loop: an event pushed by a pause or quit hook lands in the
  // emptied list and is handled next frame.
  auto events = std::move(events_);
  events_.clear();
  for (const PlatformEvent& e : events) {
    switch (e.type) {
      case PlatformEvent::Type::Pause:
        // A repeated Pause while already paused is dropped, so hooks hear of changes and not of
        // every event.
        if (!paused_) BroadcastPause(true);
        break;
      case PlatformEvent::Type::Resume:
        if (paused_) BroadcastPause(false);
        break;
      case PlatformEvent::Type::Quit:
        if (!quitRequested_) BroadcastQuit();
        break;
      case PlatformEvent::Type::Resize:
        break;  // the window updates Screen itself
      default:
        Input::Apply(e);
    }
  }
}

void Engine::BroadcastPause(bool paused) {
  paused_ = paused;
  // The count is fixed first, so behaviours added by a hook are not told of this change. Entries
  // can turn null meanwhile, hence the test on each turn.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]; b && b->gameObject()->activeInHierarchy()) b->OnApplicationPause(paused);
}

void Engine::BroadcastQuit() {
  quitRequested_ = true;
  // Unlike the pause broadcast, this one reaches behaviours on inactive objects too.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Behaviour* b = behaviours_[i]) b->OnApplicationQuit();
}

// Works in batches until nothing new arrives. Say A is ready, B is disabled, and A's Start makes
// C: the first batch starts A and sets B aside, the second starts C, and B alone is left for the
// next sweep.
void Engine::RunPendingStarts() {
  // Those that cannot start yet are kept apart; put back into pendingStart_ at once, they would
  // keep the loop below running for ever.
  std::vector<Ref<Behaviour>> waiting;
  // A Start may create objects; they start in this same sweep.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b || b->started_ || b->dying_) continue;
      if (!b->isActiveAndEnabled()) {
        waiting.push_back(ref);  // starts once it is enabled and active
        continue;
      }
      b->started_ = true;
      b->Start();
    }
  }
  pendingStart_ = std::move(waiting);
}

void Engine::RunUpdates(bool late) {
  const std::size_t n = behaviours_.size();  // behaviours made during the loop start first
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Tested on each turn, because an earlier Update may have destroyed, disabled or deactivated
    // this one.
    if (!b || !b->started_ || b->dying_ || !b->isActiveAndEnabled()) continue;
    if (late)
      b->LateUpdate();
    else
      b->Update();
  }
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> fn) {
  HookId id = nextHookId_++;
  hooks_[static_cast<int>(phase)].push_back({id, std::move(fn)});
  return id;
}

// Just marks the hook; RunHooks erases it after its pass. A hook may therefore remove itself or
// another while the list is being walked.
void Engine::RemoveFrameHook(HookId id) {
  for (auto& list : hooks_)
    for (auto& h : list)
      if (h.id == id) h.removed = true;
}

void Engine::RunHooks(FramePhase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  // The size is read on each turn, so a hook added to this phase by a running hook still runs in
  // the same pass.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].removed) continue;
    auto fn = list[i].fn;  // a hook may add hooks
    fn();
  }
  std::erase_if(list, [](const Hook& h) { return h.removed; });
}

// ---- Objects ---------------------------------------------------------------

Scene& Engine::SceneForNewObjects() {
  // While a scene's builder runs, new root objects go to that scene, even if the load left another
  // scene active.
  if (building_) return *building_;
  return *activeScene();
}

Scene* Engine::activeScene() {
  // Makes an empty scene on demand, so objects created before any scene load have somewhere to go.
  if (!active_) {
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
    active_ = scenes_.back().get();
  }
  return active_;
}

GameObject* Engine::CreateObject(std::string name, bool rect, Transform* parent) {
  if (parent && parent->gameObject()->dying_) {
    // Its parent is freed in a moment; the object would be left pointing at nothing.
    core_log::Error("'" + name + "' cannot be made under '" + parent->gameObject()->name() +
                    "', which is being destroyed; it is made as a root instead");
    parent = nullptr;
  }
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), rect));
  GameObject* go = owned.get();
  NoteHierarchyChange();
  // The object remembers its index, which lets FreeObject remove it without a search.
  go->objectSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    go->scene_ = parent->gameObject()->scene_;
    go->transform_->parent_ = parent;
    parent->children_.Append(*go->transform_);
    // A child made under an inactive parent starts out inactive in the hierarchy.
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    Scene& scene = SceneForNewObjects();
    go->scene_ = &scene;
    scene.roots_.Append(*go->transform_);
  }
  return go;
}

void Engine::RegisterComponent(Component& c) {
  NoteHierarchyChange();
  Behaviour* b = c.AsBehaviour();
  if (b) {
    // The index lets teardown clear this entry directly; CompactBehaviours rewrites it when
    // entries move.
    b->orderIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    // Queued even if disabled or inactive; RunPendingStarts holds it back until it can start.
    pendingStart_.emplace_back(b);
  }
  auto life = c.Life();  // Awake may destroy the component at once
  c.Awake();
  // The token is tested first, as b may point at freed memory by now. Awake may also have switched
  // the behaviour off and on again, in which case OnEnable has already run and must not run twice.
  if (b && life->alive && !b->dying_ && b->enabled_ && b->gameObject()->activeInHierarchy() &&
      !b->onEnableCalled_) {
    b->onEnableCalled_ = true;
    b->OnEnable();
  }
}

void Engine::SetSceneRecursive(Transform& t, Scene* scene) {
  t.gameObject()->scene_ = scene;
  for (Transform* child : t.children()) SetSceneRecursive(*child, scene);
}

bool Engine::CanReparent(const Transform& child, const Transform* newParent) const {
  const GameObject& go = *child.gameObject();
  if (go.dying_ || (newParent && newParent->gameObject()->dying_)) {
    // A tree under destruction is freed as it was gathered; moving in or out of it would leave
    // a dangling child behind.
    core_log::Error("'" + go.name() + "' cannot change parent while it or its new parent is being destroyed");
    return false;
  }
  return true;
}

// Makes no check for dying objects itself; CanReparent has to be asked first.
void Engine::Reparent(Transform& child, Transform* newParent) {
  NoteHierarchyChange();
  GameObject& go = *child.gameObject();
  // The old link goes before the new one is made: a transform belongs to one list at a time, its
  // parent's children or its scene's roots.
  if (child.parent_)
    child.DetachFromParent();
  else if (go.scene_)
    go.scene_->roots_.Remove(child);
  if (newParent) {
    child.parent_ = newParent;
    newParent->children_.Append(child);
    SetSceneRecursive(child, newParent->gameObject()->scene_);
  } else {
    // An object that becomes a root stays in its own scene; one without a scene gets the scene for
    // new objects.
    Scene* scene = go.scene_ ? go.scene_ : &SceneForNewObjects();
    scene->roots_.Append(child);
    SetSceneRecursive(child, scene);
  }
  // Comes last, so that activity is worked out against the new parent.
  go.RefreshActiveInHierarchy();
}

SiblingList& Engine::RootsOf(const GameObject& go) { return go.scene_->roots_; }

void Engine::OnHierarchyActivityMaybeChanged(GameObject& go, bool wasActive) {
  NoteHierarchyChange();  // its own flag changed, even where the hierarchy's did not
  if (go.activeInHierarchy() == wasActive) return;
  // A stack, because a hook may switch another object while this walk is still running.
  activationsUnderWay_.push_back(&go);
  SetActiveRecursive(go, !wasActive);
  activationsUnderWay_.pop_back();
}

// If B sits under A and B is changing, the climb from B meets B and then A, so both give true,
// while a child of B gives false.
bool Engine::IsActivationUnderWay(const GameObject& go) const {
  // Children may be switched freely (the walk reads their flags as it reaches them); the changing
  // object and its parents may not, or the walk would finish against the new state.
  for (const GameObject* changing : activationsUnderWay_)
    for (const Transform* t = changing->transform(); t; t = t->parent())
      if (t->gameObject() == &go) return true;
  return false;
}

void Engine::SetActiveRecursive(GameObject& go, bool becomingActive) {
  // An object whose own flag is off stays inactive, along with everything below it, when its
  // parent is activated.
  if (!go.activeSelf_ && becomingActive) return;
  auto goLife = go.Life();
  std::vector<Ref<Behaviour>> behaviours;  // handles: a hook may destroy the ones after it
  for (const auto& c : go.components_)
    if (Behaviour* b = c->AsBehaviour()) behaviours.emplace_back(b);
  for (const Ref<Behaviour>& ref : behaviours) {
    Behaviour* b = ref.get();
    if (!b) continue;  // an earlier hook destroyed it
    if (becomingActive) {
      if (b->enabled_ && !b->onEnableCalled_) {
        // Set before the hook runs, so a hook that switches its own behaviour again finds the
        // state up to date.
        b->onEnableCalled_ = true;
        b->OnEnable();
      }
    } else {
      // Done whether or not OnEnable has run, since a disabled behaviour can have routines too.
      routines_.StopAllOf(b);  // a deactivated carrier stops its routines
      if (b->onEnableCalled_) {
        b->onEnableCalled_ = false;
        b->OnDisable();
      }
    }
  }
  // A hook may have destroyed go itself; its children can then no longer be read.
  if (!goLife->alive) return;
  const auto& current = go.transform_->children();
  // Copied as handles, since hooks may add, move or destroy children during the loop.
  std::vector<Ref<Transform>> children(current.begin(), current.end());
  for (const Ref<Transform>& ref : children)
    if (Transform* child = ref.get(); child && child->gameObject()->activeSelf_)
      SetActiveRecursive(*child->gameObject(), becomingActive);
}

void Engine::SetBehaviourEnabled(Behaviour& b, bool value) {
  if (b.enabled_ == value) return;
  b.enabled_ = value;
  NoteHierarchyChange();
  // On an inactive object just the flag changes; OnEnable follows when SetActiveRecursive reaches
  // the behaviour.
  if (!b.gameObject()->activeInHierarchy()) return;
  if (value && !b.onEnableCalled_) {
    b.onEnableCalled_ = true;
    b.OnEnable();
  } else if (!value && b.onEnableCalled_) {
    b.onEnableCalled_ = false;
    b.OnDisable();
  }
}

void Engine::MakePersistent(GameObject& go) {
  // The whole tree moves, so passing a grandchild takes its topmost ancestor along.
  Transform* root = go.transform_->root();
  GameObject& rootObject = *root->gameObject();
  if (rootObject.scene_ == persistent_.get()) return;
  NoteHierarchyChange();
  rootObject.scene_->roots_.Remove(*root);
  persistent_->roots_.Append(*root);
  SetSceneRecursive(*root, persistent_.get());
}

// ---- Destruction -----------------------------------------------------------

void Engine::RequestDestroy(Object* object, float delay) {
  if (!object || !object->IsAlive() || object->dying_) return;
  // Delays run on scaled time: asked at 4.0 s with a delay of 1.5, the object goes in the first
  // flush at or after 5.5 s. The pending flag stays clear until then, so an immediate request can
  // still overtake a delayed one.
  if (delay > 0) {
    delayedDestroys_.push_back({object, object->Life(), Time::timeAsDouble() + delay});
    return;
  }
  if (object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.push_back({object, object->Life()});
}

void Engine::FlushDestroys() {
  double now = Time::timeAsDouble();
  for (auto& d : delayedDestroys_)
    if (d.life->alive && now >= d.due) {
      // An empty token marks the entry as used for the erase below. The object joins
      // destroyQueue_, which the loop further down empties, so it goes in this same flush.
      d.life.reset();
      RequestDestroy(d.object, 0);
    }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.life || !d.life->alive; });
  // OnDestroy may ask for more destroys; they take effect in this same flush.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Each entry is checked through its life token: an earlier entry may have destroyed it.
    for (auto& [object, life] : batch)
      if (life->alive) DestroyNow(object);
  }
}

void Engine::DestroyNow(Object* object) {
  if (!object || !object->IsAlive() || object->dying_) return;
  if (destroysUnderWay_ > 0) {
    // A destroy hook freeing a tree its caller still walks would pull memory from under it.
    RequestDestroy(object, 0);
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyTree(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      core_log::Error("A transform cannot be destroyed on its own; destroy its game object");
      // Cleared so that a later request is reported again; RequestDestroy drops objects whose flag
      // is set.
      c->destroyPending_ = false;
      return;
    }
    DestroyComponent(*c);
  }
}

// Lists a parent before its children, which is also the order in which OnDestroy reaches the
// objects.
static void CollectTree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform()->children()) CollectTree(*child->gameObject(), out);
}

void Engine::DestroyTree(GameObject& root) {
  // While the count is above zero, DestroyNow queues instead of destroying.
  ++destroysUnderWay_;
  DestroyTreeNow(root);
  --destroysUnderWay_;
}

// Goes over a list gathered up front in separate passes: mark, deactivate, stop routines, call
// OnDestroy, unlink, mark dead, free. Memory is released in the last pass alone, so a hook on one
// object can still reach the others in the tree.
void Engine::DestroyTreeNow(GameObject& root) {
  NoteHierarchyChange();
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  // Marked before any hook runs, so that CreateObject and CanReparent turn away changes that would
  // make the gathered list stale.
  for (GameObject* go : tree) go->dying_ = true;
  if (root.activeInHierarchy()) {
    activationsUnderWay_.push_back(&root);
    SetActiveRecursive(root, false);
    activationsUnderWay_.pop_back();
  }
  // Their delayed calls need no cancelling: a call whose owner is gone is skipped and dropped.
  for (GameObject* go : tree)
    for (std::size_t i = 0; i < go->components_.size(); ++i)
      if (Behaviour* b = go->components_[i]->AsBehaviour()) routines_.StopAllOf(b);
  for (GameObject* go : tree)
    for (auto& c : go->components_) {
      c->dying_ = true;
      c->OnDestroy();
    }
  // Unlinking the root is enough; the links inside the tree go with it.
  if (root.transform_->parent_)
    root.transform_->DetachFromParent();
  else if (root.scene_)
    root.scene_->roots_.Remove(*root.transform_);
  // Tokens turn dead and list slots turn null before any memory goes, as these are what loops
  // still under way look at.
  for (GameObject* go : tree) {
    for (auto& c : go->components_) {
      c->MarkDead();
      if (Behaviour* b = c->AsBehaviour(); b && b->orderIndex_ < behaviours_.size() &&
                                           behaviours_[b->orderIndex_] == b)
        behaviours_[b->orderIndex_] = nullptr;
    }
    go->MarkDead();
  }
  for (GameObject* go : tree) FreeObject(*go);
}

// Swaps the object with the last one and pops it, so no other entries shift. With slots 0 to 4 and
// slot 1 freed, the object from slot 4 moves to 1 and its objectSlot_ becomes 1.
void Engine::FreeObject(GameObject& go) {
  const std::size_t slot = go.objectSlot_;
  std::swap(objects_[slot], objects_.back());
  // Written before the pop: if the freed slot is the last one, it is out of range afterwards.
  objects_[slot]->objectSlot_ = slot;
  objects_.pop_back();
}

void Engine::DestroyComponent(Component& c) {
  ++destroysUnderWay_;
  DestroyComponentNow(c);
  --destroysUnderWay_;
}

void Engine::DestroyComponentNow(Component& c) {
  NoteHierarchyChange();
  GameObject& go = *c.gameObject();
  c.dying_ = true;
  if (Behaviour* b = c.AsBehaviour()) {
    routines_.StopAllOf(b);
    // OnDisable runs just for a behaviour whose OnEnable has run, and before OnDestroy.
    if (b->onEnableCalled_) {
      b->onEnableCalled_ = false;
      b->OnDisable();
    }
    if (b->orderIndex_ < behaviours_.size() && behaviours_[b->orderIndex_] == b) behaviours_[b->orderIndex_] = nullptr;
  }
  c.OnDestroy();
  c.MarkDead();
  // This frees c, so it must not be touched from here on; go was fetched earlier for that reason.
  std::erase_if(go.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  go.NoteComponentsChanged();
}

void Engine::CompactBehaviours() {
  // With no destroyed behaviours the indices are still right and nothing needs rewriting.
  if (std::find(behaviours_.begin(), behaviours_.end(), nullptr) == behaviours_.end()) return;
  std::erase(behaviours_, nullptr);
  // The indices have to match again, because teardown clears a slot only if it holds that very
  // behaviour.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->orderIndex_ = i;
}

// ---- Scenes ----------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
  sceneBuilders_[name] = std::move(builder);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsSceneRegistered(name)) {
    core_log::Error("Scene '" + name + "' is not registered and cannot be loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Nothing is built yet: ProcessSceneLoads takes the loads one at a time, in the order they were
  // asked for.
  pendingLoads_.push_back({name, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
  Scene* scene = FindScene(name);
  if (!scene) {
    core_log::Error("Scene '" + name + "' is not loaded and cannot be unloaded");
    return nullptr;
  }
  for (const PendingUnload& u : pendingUnloads_)
    if (u.scene.get() == scene) return u.op;  // asked twice: one unload
  // Counting the unloads already asked for, so two in one frame cannot empty the game of scenes.
  if (scenes_.size() <= pendingUnloads_.size() + 1) {
    // With two scenes loaded and one unload pending, 2 <= 1 + 1 holds and the second request is
    // refused.
    core_log::Error("Scene '" + name + "' is the only loaded scene and cannot be unloaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pendingUnloads_.push_back({Ref<Scene>(scene), op});
  return op;
}

void Engine::ProcessSceneLoads() {
  auto unloads = std::move(pendingUnloads_);
  pendingUnloads_.clear();
  for (auto& u : unloads) {
    if (Scene* scene = u.scene.get()) {
      DestroySceneObjects(*scene);
      scene->loaded_ = false;
      scene->MarkDead();
      // Keeps the scene alive to the end of this block, by when scenes_ and active_ no longer
      // point to it.
      std::unique_ptr<Scene> keep;
      for (auto& s : scenes_)
        if (s.get() == scene) keep = std::move(s);
      std::erase(scenes_, nullptr);
      if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
    // Completed even if the scene was already gone, so code waiting on the operation does not wait
    // for ever.
    u.op->Complete();
  }
  if (pendingLoads_.empty()) return;
  PendingLoad& head = pendingLoads_.front();
  // Progress is counted, not measured: it reads about 0.3, 0.6 and 0.9 on successive frames, so a
  // load at the head of the queue can activate on its third.
  float progress = head.op->progress();
  if (progress < 0.9f) head.op->SetProgress(std::min(0.9f, progress + 0.3f));
  if (head.op->progress() >= 0.9f && head.op->allowSceneActivation) {
    // Moved out of the queue before the builder runs: a builder may ask for another load, which
    // could move the queue's storage and leave head dangling.
    PendingLoad load = std::move(head);
    pendingLoads_.erase(pendingLoads_.begin());
    ActivateScene(load);
    load.op->Complete();
  }
}

void Engine::ActivateScene(const PendingLoad& load) {
  if (load.mode == LoadSceneMode::Single) {
    // The list is emptied first, so teardown hooks that look up a scene do not find one that is
    // being destroyed.
    auto old = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    for (auto& scene : old) {
      DestroySceneObjects(*scene);
      scene->loaded_ = false;
      scene->MarkDead();
    }
  }
  scenes_.push_back(std::make_unique<Scene>(load.name));
  Scene* scene = scenes_.back().get();
  if (load.mode == LoadSceneMode::Single || !active_) active_ = scene;
  building_ = scene;
  try {
    sceneBuilders_.at(load.name)();
  } catch (const std::exception& e) {
    // The scene stays loaded with whatever the builder made before it threw, and building_ is
    // still reset below; otherwise later objects would keep landing in this scene.
    core_log::Error("Building scene '" + load.name + "' failed: " + e.what());
  }
  building_ = nullptr;
}

void Engine::DestroySceneObjects(Scene& scene) {
  // A copy, because each DestroyTree takes its root out of the scene's own list.
  auto roots = scene.roots_.items();
  // The tokens tell whether a root still exists before its pointer is followed.
  std::vector<std::shared_ptr<ObjectLife>> lives;
  for (Transform* t : roots) lives.push_back(t->gameObject()->Life());
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (lives[i]->alive) DestroyTree(*roots[i]->gameObject());
}

bool Engine::SetActiveScene(Scene* scene) {
  // Compares addresses without following the pointer, so null or a scene that is no longer loaded
  // gives false. The persistent scene is not in this list either.
  for (auto& s : scenes_)
    if (s.get() == scene) {
      active_ = scene;
      return true;
    }
  return false;
}

Scene* Engine::FindScene(const std::string& name) {
  // If two loaded scenes share a name, the one loaded first is found.
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

}  // namespace eng
