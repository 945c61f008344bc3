#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/FramePhase.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

class Behaviour;
class Component;
class GameObject;
class Transform;

// The runtime: owns every scene object, runs the frame, applies structural changes at fixed points.
class Engine {
 public:
  static Engine& Get();
  // Destroys every object and starts afresh (between tests, and at shutdown).
  static void Shutdown();

  // One frame; realDelta is the measured frame time in seconds.
  void Step(float realDelta);
  void PushEvent(const PlatformEvent& e) { events_.push_back(e); }
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  bool isPaused() const { return paused_; }

  using HookId = int;
  HookId AddFrameHook(FramePhase phase, std::function<void()> fn);
  void RemoveFrameHook(HookId id);

  RoutineScheduler& routines() { return routines_; }

  // Object bookkeeping used by GameObject, Transform and Behaviour.
  GameObject* CreateObject(std::string name, bool rect, Transform* parent);
  void RegisterComponent(Component& c);
  bool CanReparent(const Transform& child, const Transform* newParent) const;
  void Reparent(Transform& child, Transform* newParent);
  void OnHierarchyActivityMaybeChanged(GameObject& root, bool wasActive);
  // True while `go`, or an object below it, is being activated or deactivated.
  bool IsActivationUnderWay(const GameObject& go) const;
  SiblingList& RootsOf(const GameObject& go);
  void RequestDestroy(Object* object, float delay);
  void DestroyNow(Object* object);
  void MakePersistent(GameObject& go);
  void SetBehaviourEnabled(Behaviour& b, bool value);
  std::size_t objectCount() const { return objects_.size(); }
  // Counts changes to what exists and where: objects made, destroyed, moved or reordered, set
  // active or inactive, components added, removed, enabled or disabled. Layout and field values
  // are not counted. The event system uses it to skip frames where nothing it hits can differ.
  // It keeps counting across engines, so a revision seen once never stands for another world.
  static std::uint64_t hierarchyRevision() { return hierarchyRevision_; }
  static void NoteHierarchyChange() { ++hierarchyRevision_; }

  // Scenes.
  void RegisterScene(const std::string& name, std::function<void()> builder);
  bool IsSceneRegistered(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  Scene* activeScene();
  bool SetActiveScene(Scene* scene);
  Scene* FindScene(const std::string& name);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene& persistentScene() { return *persistent_; }

 private:
  Engine();
  ~Engine();
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  struct PendingUnload {
    Ref<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
  };
  struct DelayedDestroy {
    Object* object;
    std::shared_ptr<ObjectLife> life;
    double due;
  };
  struct Hook {
    HookId id;
    std::function<void()> fn;
    bool removed = false;
  };

  void ApplyPlatformEvents();
  void ProcessSceneLoads();
  void ActivateScene(const PendingLoad& load);
  void RunPendingStarts();
  void RunUpdates(bool late);
  void RunHooks(FramePhase phase);
  void FlushDestroys();
  void DestroyTree(GameObject& go);
  void DestroyTreeNow(GameObject& go);
  void DestroyComponent(Component& c);
  void DestroyComponentNow(Component& c);
  void SetActiveRecursive(GameObject& go, bool becomingActive);
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  void DestroySceneObjects(Scene& scene);
  Scene& SceneForNewObjects();
  void CompactBehaviours();
  static void SetSceneRecursive(Transform& t, Scene* scene);
  void FreeObject(GameObject& go);

  std::vector<std::unique_ptr<GameObject>> objects_;  // in no order: each knows its slot
  std::vector<Behaviour*> behaviours_;  // creation order; null once destroyed
  std::vector<Ref<Behaviour>> pendingStart_;
  struct QueuedDestroy {
    Object* object;
    std::shared_ptr<ObjectLife> life;  // an immediate destroy may free the object first
  };
  std::vector<QueuedDestroy> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<PlatformEvent> events_;
  std::vector<Hook> hooks_[static_cast<int>(FramePhase::Count)];
  static inline HookId nextHookId_ = 1;  // never reused, even across engines
  RoutineScheduler routines_;

  std::unordered_map<std::string, std::function<void()>> sceneBuilders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes, in load order
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;  // scene whose builder is running
  std::vector<PendingLoad> pendingLoads_;
  std::vector<PendingUnload> pendingUnloads_;

  bool quitRequested_ = false;
  bool paused_ = false;
  bool inStep_ = false;
  int destroysUnderWay_ = 0;
  static inline std::uint64_t hierarchyRevision_ = 0;  // immediate destroys asked for meanwhile wait for the flush
  std::vector<const GameObject*> activationsUnderWay_;

  static Engine* instance_;
};

}  // namespace eng
