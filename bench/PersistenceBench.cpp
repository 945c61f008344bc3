// Cost of the encrypted stores against the floor of the plain store underneath: one
// encrypted write, one encrypted read, and writing every persisted player entry once,
// each beside the same number of raw SQLite commits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/UnbiasedTime.h"

namespace {

// A store file of its own per benchmark, so each commit really reaches the disk.
class ScratchStore {
 public:
  ScratchStore() : dir_(std::filesystem::temp_directory_path() / "tarnwick_bench_store") {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    eng::PlayerPrefs::Open(dir_ / "prefs.db");
  }
  ~ScratchStore() {
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

std::size_t EntriesWrittenBySaveAll(const PlayerBundleV1& bundle) {
  std::size_t count = 0;
  for (const PersistedEntry& entry : PersistedEntries::All()) {
    count += entry.Count(bundle) * (entry.EndTime() ? 2 : 1);
  }
  return count;
}

const PlayerBundleV1& ShippedBundle() {
  static const PlayerBundleV1 bundle = [] {
    eng::Log::ScopedCapture quiet;
    BF_Table::Instance().Init();
    UnbiasedTime::SetNtpServer("", 0);  // the bundle's dates need the clock, not the network
    return PlayerBundleV1::GenerateNew();
  }();
  return bundle;
}

void EncryptedWrite(benchmark::State& state) {
  ScratchStore store;
  int value = 0;
  for (auto _ : state) SecurityPlayerPrefs::SetInt("Money", ++value);
}
BENCHMARK(EncryptedWrite);

void RawCommit(benchmark::State& state) {
  ScratchStore store;
  int value = 0;
  for (auto _ : state) eng::PlayerPrefs::SetString("Money", std::to_string(++value));
}
BENCHMARK(RawCommit);

void EncryptedRead(benchmark::State& state) {
  ScratchStore store;
  SecurityPlayerPrefs::SetInt("Money", 12345);
  for (auto _ : state) benchmark::DoNotOptimize(SecurityPlayerPrefs::GetInt("Money", 0));
}
BENCHMARK(EncryptedRead);

void RawRead(benchmark::State& state) {
  ScratchStore store;
  eng::PlayerPrefs::SetString("Money", "12345");
  for (auto _ : state) benchmark::DoNotOptimize(eng::PlayerPrefs::GetString("Money", ""));
}
BENCHMARK(RawRead);

void WriteEveryPersistedEntry(benchmark::State& state) {
  const PlayerBundleV1& bundle = ShippedBundle();
  ScratchStore store;
  for (auto _ : state) PersistedEntries::SaveAll(bundle);
  state.counters["entries"] = static_cast<double>(EntriesWrittenBySaveAll(bundle));
}
BENCHMARK(WriteEveryPersistedEntry)->Unit(benchmark::kMillisecond);

void SameNumberOfRawCommits(benchmark::State& state) {
  const std::size_t entries = EntriesWrittenBySaveAll(ShippedBundle());
  ScratchStore store;
  for (auto _ : state) {
    for (std::size_t i = 0; i < entries; ++i) eng::PlayerPrefs::SetString("entry" + std::to_string(i), "12345");
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(SameNumberOfRawCommits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
