// The start-up from process start to the lobby ready for a cast, headless and unpaced, beside its
// floor: a process that only opens the SDL window and renderer and the interface fonts. Each run is
// its own process, so its CPU time and peak memory are its own (wait4's usage of that child); the
// ratios are against floor runs interleaved with the measured ones.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"

extern char** environ;

namespace {

constexpr const char* kFloorOption = "--floor";
constexpr int kFontPixelSize = 28;

struct ChildUsage {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  double peakMiB = 0;
  bool ok = false;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the program to its end with its output discarded; the usage is that process's alone.
ChildUsage Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  ChildUsage usage;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return usage;
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) != pid) return usage;
  usage.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  usage.cpuSeconds = Seconds(ru.ru_utime) + Seconds(ru.ru_stime);
  usage.peakMiB = static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
  usage.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return usage;
}

std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

struct Totals {
  ChildUsage sum;
  long runs = 0;

  void Add(const ChildUsage& one) {
    sum.cpuSeconds += one.cpuSeconds;
    sum.wallSeconds += one.wallSeconds;
    sum.peakMiB += one.peakMiB;
    ++runs;
  }
  double Mean(double ChildUsage::*field) const { return runs ? sum.*field / static_cast<double>(runs) : 0; }
};

std::vector<std::string> Floor() { return {SelfPath(), kFloorOption}; }

// Runs the program once an iteration, timed by its CPU; `before` readies each run untimed. With
// `beside`, a floor run follows each one, so the ratios hold under the same load.
template <class Before>
void Measure(benchmark::State& state, const std::vector<std::string>& args, Before before, bool beside) {
  Totals measured;
  Totals floor;
  for (auto _ : state) {
    before();
    const ChildUsage one = Run(args);
    const ChildUsage base = beside ? Run(Floor()) : ChildUsage{.ok = true};
    if (!one.ok || !base.ok) {
      state.SkipWithError("a run did not end with exit 0");
      return;
    }
    state.SetIterationTime(one.cpuSeconds);
    measured.Add(one);
    if (beside) floor.Add(base);
  }
  state.counters["cpu_ms"] = measured.Mean(&ChildUsage::cpuSeconds) * 1e3;
  state.counters["wall_ms"] = measured.Mean(&ChildUsage::wallSeconds) * 1e3;
  state.counters["peak_MiB"] = measured.Mean(&ChildUsage::peakMiB);
  if (!beside) return;
  state.counters["floor_cpu_ms"] = floor.Mean(&ChildUsage::cpuSeconds) * 1e3;
  state.counters["cpu_x_floor"] = measured.sum.cpuSeconds / floor.sum.cpuSeconds;
  state.counters["peak_x_floor"] = measured.sum.peakMiB / floor.sum.peakMiB;
}

void BM_FloorWindowAndFonts(benchmark::State& state) {
  Measure(state, Floor(), [] {}, false);
}
BENCHMARK(BM_FloorWindowAndFonts)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

std::filesystem::path DataDir() { return std::filesystem::temp_directory_path() / "tarnwick-startup-bench"; }

std::vector<std::string> GameToReady() {
  return {TARNWICK_BINARY, "--headless", "--until-ready", "--country", "US", "--seed", "7", "--data-dir",
          DataDir().string()};
}

// A first start: no store yet.
void BM_FirstStartToLobbyReady(benchmark::State& state) {
  Measure(state, GameToReady(), [] { std::filesystem::remove_all(DataDir()); }, true);
  std::filesystem::remove_all(DataDir());
}
BENCHMARK(BM_FirstStartToLobbyReady)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A later start: the store of a start that reached the lobby is there.
void BM_LaterStartToLobbyReady(benchmark::State& state) {
  std::filesystem::remove_all(DataDir());
  if (!Run(GameToReady()).ok) {
    state.SkipWithError("the first start did not reach the lobby");
    return;
  }
  Measure(state, GameToReady(), [] {}, true);
  std::filesystem::remove_all(DataDir());
}
BENCHMARK(BM_LaterStartToLobbyReady)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The floor process: the window and renderer in the video driver the game would use, every face
// of the interface fonts opened, then out.
int RunFloor() {
  auto window = eng::Window::Open();
  if (!window) return 1;
  auto renderer = eng::SdlRenderer::ForWindow(*window);
  if (!renderer) return 1;
  eng::FontLibrary fonts;
  for (std::size_t i = 0; i < fonts.faces().size(); ++i) {
    if (!fonts.FontAt(i, kFontPixelSize)) return 1;
  }
  renderer.reset();
  window.reset();
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == kFloorOption) return RunFloor();
  // The floor and the game in one driver: headless, no sound card, unless the caller chose.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
