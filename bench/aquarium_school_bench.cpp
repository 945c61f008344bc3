// Frame cost of the aquarium's school: every fish steered and placed (AquaFishSchool::Step), as the
// aquarium scene does each frame. 20 is a full tank, 140 every tank's fish at once (more than one
// tank ever shows), 59 the largest demonstration school; the other sizes show the cost grows in
// step with the number of fish.
#include <benchmark/benchmark.h>

#include "collection/tank/AquaFishSchool.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/PlayerPrefs.h"
#include "fishing/FishingSpotTemplates.h"

namespace {

constexpr float kDelta = 1.0f / 60;

void BM_SchoolStep(benchmark::State& state) {
  eng::Engine::Shutdown();
  eng::PlayerPrefs::OpenInMemory();
  BF_Table::Instance().Init();
  FishingSpotTemplates::Register(BF_Table::Instance());
  auto* school = eng::GameObject::Create("FishSchool")->AddComponent<AquaFishSchool>();
  for (int i = 0; i < state.range(0); ++i) school->ZRAddFish(i, static_cast<std::uint16_t>(10 + i % 60), false);
  for (auto _ : state) {
    school->Step(kDelta);
    benchmark::DoNotOptimize(school->Fish().data());
  }
  state.SetComplexityN(state.range(0));
  eng::Engine::Shutdown();
}
BENCHMARK(BM_SchoolStep)->Arg(20)->Arg(59)->Arg(140)->Arg(560)->Arg(2240)->Complexity(benchmark::oN)->Unit(
    benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
