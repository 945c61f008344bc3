#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/DataDirectory.h"
#include "engine/services/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// One committed preference write: SetInt into a WAL file database, cycling
// over a thousand keys as a game's settings and counters would.
void BM_CommittedSetInt(benchmark::State& state) {
  char pattern[] = "/tmp/tarnwick-prefs-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  const fs::path directory = pattern;
  eng::DataDirectory::Set(directory);  // the log file stays in the scratch directory too
  if (!eng::PlayerPrefs::Open(directory / "prefs.db")) {
    state.SkipWithError("cannot open the preference store");
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back("bench_key_" + std::to_string(i));

  int written = 0;
  for (auto _ : state) {
    if (!eng::PlayerPrefs::SetInt(keys[static_cast<std::size_t>(written) % keys.size()], written)) {
      state.SkipWithError("a write failed");
      break;
    }
    ++written;
  }
  state.SetItemsProcessed(state.iterations());

  eng::PlayerPrefs::Close();
  std::error_code ignored;
  fs::remove_all(directory, ignored);
}
BENCHMARK(BM_CommittedSetInt);

}  // namespace

BENCHMARK_MAIN();
