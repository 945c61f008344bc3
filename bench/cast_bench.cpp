// A whole cast headless through the game scene, its driver and the finger on the reel button: the
// pull in Ready, the pin, the throw, the bite, a fight kept in the safe band, the landing and the
// result count-up. Reports the game work per frame and the cast's speed as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "e2e/CastFixture.h"
#include "fishing/ResultViewController.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// One cast from Ready to the result buttons; false if it did not land. Counts the frames stepped.
bool OneCast(test::CastFixture& game, long& frames) {
  FightingViewModel& fm = game.Fight();
  const int start = eng::Time::frameCount();
  if (!game.CastToBite(40) || !game.Hook()) return false;
  game.FightByGauge(60 * 120);
  if (fm.m_nPhase != 4) return false;
  game.Reel(false, 1);
  if (!game.StepUntil([&] { return fm.m_nPhase == 7; }, 60 * 10)) return false;
  frames += eng::Time::frameCount() - start;
  game.Page()->_resultVc->OnClickRelease();  // back to Ready for the next cast
  return game.StepUntil([&] { return game.InState(InGameState::Ready) && game.ReelButtonUp(); }, 600);
}

void BM_WholeCastHeadless(benchmark::State& state) {
  test::CastFixture game(7);
  if (!game.ready) {
    state.SkipWithError("the game scene did not come up");
    return;
  }
  long frames = 0;
  long casts = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    if (!OneCast(game, frames)) {
      state.SkipWithError("the cast did not land");
      return;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++casts;
  }
  const double gameSeconds = static_cast<double>(frames) * kFrameTime;
  state.counters["frames_per_cast"] = static_cast<double>(frames) / static_cast<double>(casts);
  state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
  state.counters["x_real_time"] = gameSeconds / seconds;
}
BENCHMARK(BM_WholeCastHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
