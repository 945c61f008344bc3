// Cost of one frame with many active behaviours.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class Spinner : public eng::Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

void BM_FrameWithActiveBehaviours(benchmark::State& state) {
  eng::Engine::Shutdown();
  for (int i = 0; i < state.range(0); ++i) eng::GameObject::Create("spinner")->AddComponent<Spinner>();
  auto& engine = eng::Engine::Get();
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetLabel("per frame");
  eng::Engine::Shutdown();
}
BENCHMARK(BM_FrameWithActiveBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
