#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "multi/ZRMultiPlay.h"
#include "platform/rooms/NatsConnection.h"
#include "platform/rooms/RoomCredentials.h"
#include "platform/rooms/RoomSubjects.h"
#include "support/TempDir.h"
#include "tests/rooms/LocalBroker.h"

// Whole game processes, each with its own data directory, device, player and login, playing one
// match through a real broker on loopback that the test starts. Each process logs the room's order
// and fish at set-up and the final ranking on its result page; the test compares the four logs.
namespace {

using Clock = std::chrono::steady_clock;
using test::ChildProcess;
using test::LocalBroker;

constexpr int kPlayers = 4;
// Start-up, matchmaking, the countdown, 80 s of match and the way to the result page, with room
// to spare on a busy machine; the test stops the processes once their results are logged.
constexpr int kFrames = 60 * 140;
constexpr auto kSetUpLimit = std::chrono::seconds(60);
constexpr auto kResultLimit = std::chrono::seconds(130);
constexpr const char* kSetUp = "Match set up in slot ";
constexpr const char* kResult = "Match result with fish ";

// Three touches that sign in and close the games service's notices, the multiplayer lobby's start
// button, then from the countdown on the reel pulled for about a second and a half of every 2.5 s:
// the cast, the hook, and pulls long enough for the rod to hit, a little longer for each player so
// that their damage differs.
std::string Script(int player) {
  std::string script = "150@50:50,300@50:50,420@50:50,540@50:22";
  const std::string pull = "+" + std::to_string(60 + 12 * player);
  for (int frame = 1000; frame + 150 < kFrames; frame += 150) script += "," + std::to_string(frame) + pull;
  return script;
}

class GameProcess {
 public:
  GameProcess(const LocalBroker& broker, int player, const std::filesystem::path& folder)
      : id_("p" + std::to_string(player)), output_(folder / (id_ + ".out")) {
    const std::filesystem::path data = folder / id_;
    std::filesystem::create_directories(data);
    std::string device(32, '0');
    device.back() = static_cast<char>('0' + player);
    process_ = std::make_unique<ChildProcess>(
        TARNWICK_BINARY_DIR "/tarnwick",
        std::vector<std::string>{"--headless", "--real-time", "--frames", std::to_string(kFrames), "--data-dir",
                                 data.string(), "--device-id", device, "--player-id", id_, "--name",
                                 "Angler " + std::to_string(player), "--seed", std::to_string(player), "--room", "nats",
                                 "--room-credentials", broker.Login(player).string(), "--scene", "MultiReady_Ui",
                                 "--reel", Script(player)},
        output_);
  }

  const std::string& id() const { return id_; }
  ChildProcess& process() { return *process_; }

  std::string Output() const {
    std::ifstream in(output_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Logged(std::string_view fragment) const { return Output().find(fragment) != std::string::npos; }
  // What follows `marker` on the first line that holds it.
  std::optional<std::string> After(std::string_view marker) const {
    const std::string text = Output();
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + marker.size();
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) return std::nullopt;  // the line is still being written
    return text.substr(from, end - from);
  }
  // "1 of p1, p2, p3, p4; fish 1003" as the set-up logged it.
  std::optional<std::string> SetUp() const { return After(kSetUp); }
  std::optional<std::string> Result() const { return After(kResult); }

 private:
  std::string id_;
  std::filesystem::path output_;
  std::unique_ptr<ChildProcess> process_;
};

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

std::string Between(const std::string& text, std::string_view from, std::string_view to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(to, start + from.size());
  return text.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

class MatchProcessesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!LocalBroker::Installed()) GTEST_SKIP() << "nats-server is not installed";
    broker = std::make_unique<LocalBroker>(kPlayers + 1);
    ASSERT_TRUE(broker->ready());
    for (int player = 1; player <= kPlayers; ++player)
      games.push_back(std::make_unique<GameProcess>(*broker, player, folder.path()));
  }

  // The processes' own words when something went wrong.
  void TearDown() override {
    if (!HasFailure()) return;
    for (const auto& game : games) std::printf("---- %s ----\n%s\n", game->id().c_str(), game->Output().c_str());
  }

  bool AllSetUp() {
    return WaitUntil([&] {
      return std::all_of(games.begin(), games.end(), [](const auto& g) { return g->SetUp().has_value(); });
    }, kSetUpLimit);
  }
  bool AllFinished(const std::vector<GameProcess*>& playing) {
    return WaitUntil([&] {
      return std::all_of(playing.begin(), playing.end(), [](const GameProcess* g) { return g->Result().has_value(); });
    }, kResultLimit);
  }
  std::vector<GameProcess*> All() const {
    std::vector<GameProcess*> all;
    for (const auto& game : games) all.push_back(game.get());
    return all;
  }
  std::string RoomName() const { return Between(games[0]->Output(), "Broker room: room ", " of 4 made"); }

  test::TempDir folder{"tarnwick-match"};
  std::unique_ptr<LocalBroker> broker;
  std::vector<std::unique_ptr<GameProcess>> games;
};

TEST_F(MatchProcessesTest, FourGamesPlayOneMatchWithTheSameRoomFishAndRankingAndRefuseAForgedSender) {
  ASSERT_TRUE(AllSetUp());
  // One order of the room everywhere, each process in the slot of its own position in it.
  const std::string order = Between(*games[0]->SetUp(), " of ", ";");
  EXPECT_EQ(std::count(order.begin(), order.end(), ','), kPlayers - 1) << order;
  for (const auto& game : games) {
    const std::string setUp = *game->SetUp();
    EXPECT_EQ(Between(setUp, " of ", ";"), order);
    const std::size_t slot = std::stoul(setUp);
    std::vector<std::string> ids;
    std::stringstream list(order);
    for (std::string id; std::getline(list >> std::ws, id, ',');) ids.push_back(id);
    ASSERT_LT(slot, ids.size());
    EXPECT_EQ(ids[slot], game->id()) << setUp;
  }

  // A fifth login of the same broker speaks for p2 in this room: the broker refuses it. On its own
  // subject it is heard, but it is no player of the room and the games drop it.
  const std::string room = RoomName();
  ASSERT_FALSE(room.empty());
  std::string error;
  std::atomic<bool> refused = false;
  NatsConnection::Options options;
  options.onAsyncError = [&](const std::string& what) {
    if (what.find("Permissions Violation") != std::string::npos) refused = true;
  };
  auto intruder = NatsConnection::Connect(*RoomCredentials::Read(broker->Login(kPlayers + 1), error), options, error);
  ASSERT_TRUE(intruder) << error;
  intruder->Publish(RoomSubjects::From(room, "p2"), ZRMultiPlay::PackingInGame(1, 999999));
  intruder->Publish(RoomSubjects::From(room, "p5"), ZRMultiPlay::PackingInGame(1, 888888));
  intruder->Flush(2000);
  EXPECT_TRUE(WaitUntil([&] { return refused.load(); }, std::chrono::seconds(10)));

  ASSERT_TRUE(AllFinished(All()));
  const std::string result = *games[0]->Result();
  std::printf("room %s: %s\n", order.c_str(), result.c_str());
  for (const auto& game : games) {
    EXPECT_EQ(*game->Result(), result) << game->id() << " ranks otherwise";
    EXPECT_TRUE(game->Logged("a message on room." + room + ".from.p5 was dropped")) << game->id();
  }
  // The fish slot 0 drew is the one every result shows.
  for (const auto& game : games) {
    if (!game->SetUp()->starts_with("0 ")) continue;
    EXPECT_TRUE(result.starts_with(Between(*game->SetUp(), "; fish ", "\n") + ":")) << result;
  }
  for (int rank = 1; rank <= kPlayers; ++rank)
    EXPECT_NE(result.find("rank " + std::to_string(rank) + " "), std::string::npos) << result;
  EXPECT_EQ(result.find("999999"), std::string::npos) << "the forged damage counted";
  EXPECT_EQ(result.find("888888"), std::string::npos) << "the outsider's damage counted";
}

TEST_F(MatchProcessesTest, AGameKilledMidMatchIsReportedToTheOtherThreeWhichFinish) {
  ASSERT_TRUE(AllSetUp());
  // Well into the match: the countdown is over and damage goes out every 2 s.
  std::this_thread::sleep_for(std::chrono::seconds(20));
  ASSERT_FALSE(games[3]->Result());
  games[3]->process().Kill(SIGKILL);
  const auto killedAt = Clock::now();
  const std::vector<GameProcess*> others{games[0].get(), games[1].get(), games[2].get()};
  const std::string left = "Multi participant left: " + games[3]->id();
  ASSERT_TRUE(WaitUntil([&] {
    return std::all_of(others.begin(), others.end(), [&](const GameProcess* g) { return g->Logged(left); });
  }, std::chrono::seconds(10)));
  EXPECT_LT(Clock::now() - killedAt, std::chrono::seconds(5));

  ASSERT_TRUE(AllFinished(others));
  const std::string result = *others[0]->Result();
  std::printf("without %s: %s\n", games[3]->id().c_str(), result.c_str());
  for (const GameProcess* game : others) EXPECT_EQ(*game->Result(), result) << game->id() << " ranks otherwise";
}

}  // namespace
