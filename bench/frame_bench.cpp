// Cost of the object model: frames over flat and deep scenes, creating and destroying many
// objects in one frame (with and without routines), and leaving a large scene.
// The flat scene of 1,000 is the floor the others are read against.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Waits.h"

namespace {

constexpr float kDelta = 1.0f / 60.0f;

// Does a single float addition per frame, so a frame's time is mostly the engine's own cost of
// reaching the component.
class Spinner : public eng::Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

// Starts a routine that outlives the frame, so destroying the carrier has one to stop.
class Waiter : public eng::Behaviour {
 public:
  void Awake() override { StartRoutine(WaitForever()); }

 private:
  eng::Routine WaitForever() {
    // The loop has no exit, so once started the routine ends only when it is stopped from outside.
    for (;;) co_await eng::NextFrame();
  }
};

// Clears what an earlier benchmark or pass left, then runs one frame before the caller adds
// objects, so that frame stays out of the timed work.
void Fresh() {
  eng::Engine::Shutdown();
  eng::Engine::Get().Step(kDelta);
}

void BM_FrameFlatScene(benchmark::State& state) {
  Fresh();
  for (int i = 0; i < state.range(0); ++i) eng::GameObject::Create("spinner")->AddComponent<Spinner>();
  auto& engine = eng::Engine::Get();
  // Stepped once before the timing, so one-time work for new objects does not count towards the
  // steady frames.
  engine.Step(kDelta);
  for (auto _ : state) engine.Step(kDelta);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_FrameFlatScene)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameDeepChain(benchmark::State& state) {
  Fresh();
  // Null for the first link, which becomes a root; each later link hangs under the one before.
  // With 1000 links there are as many Spinners as in the flat scene, so the difference in time is
  // the price of depth.
  eng::Transform* parent = nullptr;
  for (int i = 0; i < state.range(0); ++i) {
    auto* link = eng::GameObject::Create("link", parent);
    link->AddComponent<Spinner>();
    parent = link->transform();
  }
  auto& engine = eng::Engine::Get();
  engine.Step(kDelta);
  for (auto _ : state) engine.Step(kDelta);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_FrameDeepChain)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Carried is the component each object gets, or void for a bare object. One iteration covers the
// whole batch, so with 10000 objects a result of 10 ms means 1 us per object.
template <class Carried>
void CreateAndDestroyInOneFrame(benchmark::State& state) {
  auto& engine = eng::Engine::Get();
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    state.ResumeTiming();
    for (int i = 0; i < state.range(0); ++i) {
      auto* go = eng::GameObject::Create("temporary");
      // For void this branch is discarded at compile time, so AddComponent<void> is never
      // instantiated.
      if constexpr (!std::is_void_v<Carried>) go->AddComponent<Carried>();
      eng::Destroy(go);
    }
    // Timed along with the loop, so that any teardown Destroy leaves for the frame is counted too.
    engine.Step(kDelta);
  }
  eng::Engine::Shutdown();
}

void BM_CreateAndDestroyInOneFrame(benchmark::State& state) { CreateAndDestroyInOneFrame<void>(state); }
BENCHMARK(BM_CreateAndDestroyInOneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CreateAndDestroyWithRoutines(benchmark::State& state) { CreateAndDestroyInOneFrame<Waiter>(state); }
BENCHMARK(BM_CreateAndDestroyWithRoutines)->Arg(10000)->Unit(benchmark::kMillisecond);

void BuildCrowd(int count) {
  for (int i = 0; i < count; ++i) eng::GameObject::Create("extra")->AddComponent<Spinner>();
}

void BM_LeaveScene(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto& engine = eng::Engine::Get();
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    eng::SceneManager::RegisterScene("Crowd", [count] { BuildCrowd(count); });
    eng::SceneManager::RegisterScene("Empty", [] {});
    auto crowd = eng::SceneManager::LoadSceneAsync("Crowd");
    while (!crowd->isDone()) engine.Step(kDelta);
    // Loading advances untimed up to the brink of the switch, leaving one Step to carry the cost
    // of dropping the crowd.
    auto leave = eng::SceneManager::LoadSceneAsync("Empty");
    while (leave->progress() < 0.6f) engine.Step(kDelta);  // the next frame activates it
    state.ResumeTiming();
    engine.Step(kDelta);
    // If the switch needed another frame, the measured Step would not hold the whole cost, so an
    // error is reported instead of a misleading time.
    if (!leave->isDone()) state.SkipWithError("the scene did not change in the timed frame");
  }
  eng::Engine::Shutdown();
}
BENCHMARK(BM_LeaveScene)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
