// Cost of the aquarium's growth pass, which the aquarium page runs every frame, over a list of
// kept fish all still growing (the dearer case: each catch time is read). 140 is every tank full
// at 20 slots; the other sizes show the cost grows in step with the number of fish.
#include <benchmark/benchmark.h>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaGrowth.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Engine.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/UnbiasedTime.h"

namespace {

constexpr int kTanks = 7;
constexpr int kYoungestGrowth = 3000;  // seconds; below the quickest tank's growth time

void BM_GrowthPass(benchmark::State& state) {
  UnbiasedTime::SetNtpServer("", 0);
  eng::PlayerPrefs::OpenInMemory();
  BF_Table::Instance().Init();
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  aquarium._slotList.clear();
  const DateTime now = DateTime::UnbiasedNow();
  for (int i = 0; i < state.range(0); ++i) {
    AquaSlot fish;
    fish.m_AquaID = i % kTanks;
    fish.m_FishID = 10;
    fish.m_CatchTime = AquaDateText::Write(now.AddSeconds(-(i % kYoungestGrowth)));
    fish.m_GrowTime = 14400;
    aquarium._slotList.push_back(fish);
  }
  for (auto _ : state) {
    AquaGrowth::UpdateGrowTime(aquarium, now);
    benchmark::DoNotOptimize(aquarium._slotList.data());
  }
  state.SetComplexityN(state.range(0));
  aquarium._slotList.clear();
}
BENCHMARK(BM_GrowthPass)
    ->Arg(14)
    ->Arg(70)
    ->Arg(140)
    ->Arg(560)
    ->Arg(2240)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
