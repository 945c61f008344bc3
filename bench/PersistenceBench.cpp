// Cost of the encrypted stores against the floors under them: one encrypted write
// beside the bare work it cannot avoid (AES-256-CBC, two MD5, one committed upsert on
// a bare SQLite connection, WAL with synchronous=NORMAL), one encrypted read, a full
// save of every persisted player entry beside the same number of raw commits and of
// raw upserts in one transaction, reading a long stored array, and opening a store of
// every entry with its full integrity check beside the quick check alone.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/BF_PlayerPrefs.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/UnbiasedTime.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of its own per benchmark (the log file stays in it too), so each
// commit really reaches the disk.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-persist-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
    eng::DataDirectory::Set(path_);
  }
  ~ScratchFolder() {
    eng::DataDirectory::Set({});
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class ScratchStore {
 public:
  ScratchStore() { eng::PlayerPrefs::Open(folder_.path() / "prefs.db"); }
  ~ScratchStore() { eng::PlayerPrefs::Close(); }

 private:
  ScratchFolder folder_;
};

// The floor: one SQLite connection, one two-column table, one prepared upsert.
class BareStore {
 public:
  BareStore() {
    sqlite3_open((folder_.path() / "bare.db").c_str(), &connection_);
    sqlite3_exec(connection_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value TEXT)", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(connection_,
                       "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~BareStore() {
    sqlite3_finalize(upsert_);
    sqlite3_close(connection_);
  }
  BareStore(const BareStore&) = delete;
  BareStore& operator=(const BareStore&) = delete;

  bool Upsert(const std::string& key, const std::string& value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    return done;
  }
  void Exec(const char* sql) { sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr); }

 private:
  ScratchFolder folder_;
  sqlite3* connection_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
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

// What an encrypted write cannot do without: the entry name's digest, the value's
// digest, the cipher and Base64, and one committed upsert.
void EncryptedWriteFloor(benchmark::State& state) {
  BareStore store;
  const eng::Aes256Cbc::Key key{1, 2, 3};
  const eng::Aes256Cbc::Iv iv{4, 5, 6};
  int value = 0;
  for (auto _ : state) {
    const std::string name = eng::Md5::Hex(std::string_view("Money salt-of-the-key"));
    std::string plain = std::to_string(++value);
    plain += eng::Md5::Hex(plain);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(plain.data());
    store.Upsert(name, eng::Base64::Encode(eng::Aes256Cbc::Encrypt(key, iv, {bytes, plain.size()})));
  }
}
BENCHMARK(EncryptedWriteFloor);

void RawCommit(benchmark::State& state) {
  ScratchStore store;
  int value = 0;
  for (auto _ : state) eng::PlayerPrefs::SetString("Money", std::to_string(++value));
}
BENCHMARK(RawCommit);

void BareUpsertCommit(benchmark::State& state) {
  BareStore store;
  int value = 0;
  for (auto _ : state) store.Upsert("Money", std::to_string(++value));
}
BENCHMARK(BareUpsertCommit);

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
BENCHMARK(WriteEveryPersistedEntry)->Unit(benchmark::kMillisecond)->UseRealTime();

void SameNumberOfRawCommits(benchmark::State& state) {
  const std::size_t entries = EntriesWrittenBySaveAll(ShippedBundle());
  ScratchStore store;
  for (auto _ : state) {
    for (std::size_t i = 0; i < entries; ++i) eng::PlayerPrefs::SetString("entry" + std::to_string(i), "12345");
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(SameNumberOfRawCommits)->Unit(benchmark::kMillisecond)->UseRealTime();

void SameNumberOfBareUpsertsInOneCommit(benchmark::State& state) {
  const std::size_t entries = EntriesWrittenBySaveAll(ShippedBundle());
  BareStore store;
  for (auto _ : state) {
    store.Exec("BEGIN");
    for (std::size_t i = 0; i < entries; ++i) store.Upsert("entry" + std::to_string(i), "12345");
    store.Exec("COMMIT");
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(SameNumberOfBareUpsertsInOneCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadLongArray(benchmark::State& state) {
  ScratchStore store;
  BF_PlayerPrefs::SetIntArray("scores", std::vector<int>(static_cast<std::size_t>(state.range(0)), 7));
  for (auto _ : state) benchmark::DoNotOptimize(BF_PlayerPrefs::GetIntArray("scores"));
}
BENCHMARK(ReadLongArray)->Arg(1000)->Unit(benchmark::kMillisecond);

// A store holding every persisted entry of a new player, closed.
class FullStoreFile {
 public:
  FullStoreFile() {
    eng::PlayerPrefs::Open(path());
    PersistedEntries::SaveAll(ShippedBundle());
    eng::PlayerPrefs::Close();
  }
  fs::path path() const { return folder_.path() / "prefs.db"; }

 private:
  ScratchFolder folder_;
};

void OpenFullStore(benchmark::State& state) {
  FullStoreFile file;
  for (auto _ : state) {
    eng::PlayerPrefs::Open(file.path());
    eng::PlayerPrefs::Close();
  }
}
BENCHMARK(OpenFullStore)->Unit(benchmark::kMicrosecond);

void CheckFullStore(benchmark::State& state, const char* check) {
  FullStoreFile file;
  sqlite3* connection = nullptr;
  sqlite3_open(file.path().c_str(), &connection);
  for (auto _ : state) sqlite3_exec(connection, check, nullptr, nullptr, nullptr);
  sqlite3_close(connection);
}
BENCHMARK_CAPTURE(CheckFullStore, IntegrityCheck, "PRAGMA integrity_check")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CheckFullStore, QuickCheck, "PRAGMA quick_check")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
