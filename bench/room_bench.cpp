/*
 * Measures multiplayer packets twice: as pure encoding and decoding in memory, and as delivery
 * time through a real NATS server. The delivery benchmark connects four clients, subscribes three
 * of them to the first one's subject and publishes one packet per iteration. The subscribers'
 * callbacks raise a shared counter under a mutex, and the timed loop sleeps on a condition
 * variable until it reads three. Subscriptions have to be in place before the first publish, and
 * the counter has to be zeroed before each one.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "multi/ZRMultiPlay.h"
#include "multi/packet/ZRPacketCodec.h"
#include "multi/packet/ZRPacketHead.h"
#include "multi/packet/ZRPacketInGame.h"
#include "multi/packet/ZRPacketPlayerInfo.h"
#include "platform/rooms/NatsConnection.h"
#include "tests/rooms/LocalBroker.h"

namespace {

// One packet of each type written and read back as a receiving device reads it: the head first,
// then the whole record.
void BM_PacketsEncodedAndDecoded(benchmark::State& state) {
  std::string error;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::vector<std::uint8_t>> packets = {
        ZRMultiPlay::PackingFishID(0, 1003),
        ZRMultiPlay::PackingInGame(1, 123456),
        ZRMultiPlay::PackingPlayerInfo(2, "Player Name", "p2", true, false, "kr", 120, 7),
        ZRMultiPlay::PackingEmoticon(3, 2),
        ZRMultiPlay::PackingResult(1, 7, "de", 9000, 120),
        ZRMultiPlay::PackingRequestPlayerInfo(2),
    };
    for (const auto& packet : packets) {
      bytes += packet.size();
      benchmark::DoNotOptimize(ZRPacketCodec::UnPack<ZRPacketHead>(packet, error));
    }
    // The indexes follow the order of the list above: 1 is the PackingInGame packet, 2 the
    // PackingPlayerInfo one. Reordering the list would unpack the wrong record; the other four are
    // read only as far as their head.
    benchmark::DoNotOptimize(ZRPacketCodec::UnPack<ZRPacketInGame>(packets[1], error));
    benchmark::DoNotOptimize(ZRPacketCodec::UnPack<ZRPacketPlayerInfo>(packets[2], error));
  }
  // The 6 is the length of the packet list and must change with it. The byte total already sums
  // over all iterations, so it is not multiplied.
  state.SetItemsProcessed(state.iterations() * 6);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PacketsEncodedAndDecoded);

// One damage packet published by one player of a room on the local broker, timed until the last of
// the three other players has it; the median and the 99th percentile over all broadcasts.
void BM_BroadcastThroughLocalBrokerToThreePeers(benchmark::State& state) {
  if (!test::LocalBroker::Installed()) {
    state.SkipWithError("nats-server is not installed");
    return;
  }
  test::LocalBroker broker(4, 0);
  if (!broker.ready()) {
    state.SkipWithError("the local broker did not start");
    return;
  }
  std::string error;
  std::vector<std::unique_ptr<NatsConnection>> players;
  for (int i = 1; i <= 4; ++i) {
    players.push_back(NatsConnection::Connect(*RoomCredentials::Read(broker.Login(i), error), {}, error));
    if (!players.back()) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  // The callbacks capture these by reference. Being declared before the subscriptions, they are
  // destroyed after them on every return path.
  std::mutex mutex;
  std::condition_variable heard;
  int arrived = 0;
  std::vector<std::unique_ptr<NatsConnection::Subscription>> subscriptions;
  // Starts at 1 because player 0 is the publisher, which leaves three listeners to count.
  for (int i = 1; i < 4; ++i) {
    subscriptions.push_back(players[static_cast<std::size_t>(i)]->Subscribe("room.bench.from.p1", [&](const std::string&, auto) {
      std::lock_guard lock(mutex);
      ++arrived;
      heard.notify_one();
    }));
    // A NATS flush is a round trip to the server, so the subscription is known there before
    // another connection publishes. Otherwise an early broadcast could miss a listener.
    players[static_cast<std::size_t>(i)]->Flush(2000);
  }
  const std::vector<std::uint8_t> packet = ZRMultiPlay::PackingInGame(0, 4242);
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    {
      std::unique_lock lock(mutex);
      // Reset before publishing, since a delivery may come in before Publish returns; a later
      // reset would erase it and the wait would time out. The inner scope frees the mutex for the
      // callbacks.
      arrived = 0;
    }
    players[0]->Publish("room.bench.from.p1", packet);
    std::unique_lock lock(mutex);
    // The predicate sends wake-ups at one or two arrivals back to sleep, and returns at once if
    // all three came before the wait began.
    if (!heard.wait_for(lock, std::chrono::seconds(2), [&] { return arrived == 3; })) {
      state.SkipWithError("a broadcast did not reach all three");
      break;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  // With 5000 samples this is index 4950, leaving 49 above it; the median is index 2500, the upper
  // of the middle two.
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  subscriptions.clear();
}
BENCHMARK(BM_BroadcastThroughLocalBrokerToThreePeers)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
