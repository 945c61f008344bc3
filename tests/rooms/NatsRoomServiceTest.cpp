/*
 * Runs NatsRoomService against a real broker on loopback, with the players as objects in the test
 * process except for one that has to be killed. Each player has its own login and a listener that
 * records events as text and keeps the messages. A test starts a LocalBroker, calls Join() for its
 * players and steps the harness's frames until AllConnected() or another expected condition holds,
 * within kBrokerLimit. The tests of a failed search build their settings themselves and expect
 * "connect failed" together with a warning in the log.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "engine/services/Log.h"
#include "multi/ZRMultiPlay.h"
#include "platform/rooms/NatsConnection.h"
#include "platform/rooms/NatsRoomService.h"
#include "support/Harness.h"
#include "tests/multi/RecordingRoomListener.h"
#include "tests/rooms/LocalBroker.h"

namespace {

using test::LocalBroker;
using test::RecordingRoomListener;

constexpr auto kBrokerLimit = std::chrono::seconds(15);

struct Player {
  std::shared_ptr<NatsRoomService> room;
  // Comes after `room` so that Player{service} can leave it out and still get a new listener of
  // its own.
  std::shared_ptr<RecordingRoomListener> listener = std::make_shared<RecordingRoomListener>();
  // Compares the whole text of an event, such as "peer disconnected p4", and ignores when it came.
  bool Has(const std::string& event) const {
    return std::find(listener->events.begin(), listener->events.end(), event) != listener->events.end();
  }
};

NatsRoomSettings SettingsFor(const std::filesystem::path& login, const std::string& name) {
  std::string error;
  NatsRoomSettings settings;
  settings.credentials = *RoomCredentials::Read(login, error);
  settings.playerName = name;
  return settings;
}

class NatsRoomServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Holds for the whole fixture, so the test against a closed port is skipped too.
    if (!LocalBroker::Installed()) GTEST_SKIP() << "nats-server is not installed";
  }

  Player Join(const LocalBroker& broker, int player) {
    Player p{std::make_shared<NatsRoomService>(SettingsFor(broker.Login(player), "Player " + std::to_string(player)))};
    // Three opponents at least and at most, so a room takes four players. The call only begins the
    // search; the outcome reaches the listener while frames are stepped.
    p.room->CreateQuickGame(3, 3, 0, p.listener);
    return p;
  }
  bool AllConnected(const std::vector<Player>& players) {
    return h.StepUntilAnswered([&] {
      return std::all_of(players.begin(), players.end(), [](const Player& p) { return p.Has("connected"); });
    }, kBrokerLimit);
  }
  bool Logged(std::initializer_list<std::string_view> fragments) const {
    return log.Contains(eng::Log::Level::Warning, fragments);
  }

  test::Harness h;
  eng::Log::ScopedCapture log;
};

TEST_F(NatsRoomServiceTest, FourPlayersSeeTheSameRoomInTheSameOrderAndOnlyEachOthersMessages) {
  // Four logins play; the fifth is for the outsider further down.
  LocalBroker broker(5);
  ASSERT_TRUE(broker.ready());
  std::vector<Player> players;
  for (int i = 1; i <= 4; ++i) players.push_back(Join(broker, i));
  ASSERT_TRUE(AllConnected(players));

  const std::vector<RoomParticipant> order = players[0].room->GetConnectedParticipants();
  ASSERT_EQ(order.size(), 4u);
  for (const Player& p : players) {
    // Compares the sequence as well as the members, so every player must hold the same order.
    EXPECT_EQ(p.room->GetConnectedParticipants(), order);
    EXPECT_EQ(std::count(order.begin(), order.end(), *p.room->GetSelf()), 1);
    EXPECT_EQ(p.room->roomName(), players[0].room->roomName());
  }

  // The others' subscriptions may reach the broker a moment after the room was made: the game's
  // own requests at set-up make up for that, here the broadcast is repeated.
  const std::string sender = players[2].room->GetSelf()->ParticipantId;
  ASSERT_TRUE(h.StepUntilAnswered([&, sent = 0]() mutable {
    // `sent` lives in the mutable lambda and counts the checks: the broadcast goes out on check 1,
    // 601, 1201 and so on, not on each one.
    if (++sent % 600 == 1) players[2].room->SendMessageToAll(false, ZRMultiPlay::PackingInGame(2, 77));
    return !players[0].listener->messages.empty() && !players[1].listener->messages.empty() &&
           !players[3].listener->messages.empty();
  }, kBrokerLimit));
  for (int i : {0, 1, 3})
    for (const auto& m : players[i].listener->messages) EXPECT_EQ(m.sender, sender);
  // Gives an echo time to arrive; without the wait the list could be empty merely because it was
  // read too early.
  h.StepSeconds(0.2f);
  EXPECT_TRUE(players[2].listener->messages.empty()) << "a broadcast never reaches its sender";
  // A fifth player of the same broker tries to speak for player 2 in this room.
  std::string error;
  // Atomic because the connection may report the error from a thread of its own.
  std::atomic<bool> refused = false;
  NatsConnection::Options options;
  options.onAsyncError = [&](const std::string& what) { refused = what.find("Permissions Violation") != std::string::npos; };
  auto intruder = NatsConnection::Connect(*RoomCredentials::Read(broker.Login(5), error), options, error);
  ASSERT_TRUE(intruder) << error;
  // The last part of the subject names the sender. The outsider uses another player's id there,
  // and the broker's permissions for its login have to stop that.
  intruder->Publish("room." + players[0].room->roomName() + ".from." + sender, ZRMultiPlay::PackingInGame(2, 999999));
  // Waits up to two seconds for the broker to confirm that it has handled what was published.
  intruder->Flush(2000);
  ASSERT_TRUE(h.StepUntilAnswered([&] { return refused.load(); }, kBrokerLimit));
  // A packet sent after the refused one is heard, the refused one never.
  const std::size_t before = players[0].listener->messages.size();
  players[2].room->SendMessageToAll(false, ZRMultiPlay::PackingInGame(2, 78));
  ASSERT_TRUE(h.StepUntilAnswered([&] { return players[0].listener->messages.size() > before; }, kBrokerLimit));
  for (int i : {0, 1, 3})
    for (const auto& m : players[i].listener->messages)
      EXPECT_EQ(m.text.find("999999"), std::string::npos) << "the forged message arrived";
}

// If each of the three matchmakers gathered players for itself, the four requests could be spread
// out and no room would fill. One room name and one participant order for everybody show that the
// requests were brought together.
TEST_F(NatsRoomServiceTest, SeveralMatchmakersShareTheRequestsAndMakeOneRoom) {
  LocalBroker broker(4, 3);
  ASSERT_TRUE(broker.ready());
  std::vector<Player> players;
  for (int i = 1; i <= 4; ++i) players.push_back(Join(broker, i));
  ASSERT_TRUE(AllConnected(players));
  for (const Player& p : players) {
    EXPECT_EQ(p.room->roomName(), players[0].room->roomName());
    EXPECT_EQ(p.room->GetConnectedParticipants(), players[0].room->GetConnectedParticipants());
  }
}

TEST_F(NatsRoomServiceTest, APlayerKilledMidMatchIsReportedToTheOthersWhoPlayOn) {
  LocalBroker broker(4);
  ASSERT_TRUE(broker.ready());
  std::vector<Player> players;
  for (int i = 1; i <= 3; ++i) players.push_back(Join(broker, i));
  // Runs as a separate program so that it can vanish without closing its connection or saying
  // goodbye, which an object in this process could not do.
  test::ChildProcess fourth(TARNWICK_BINARY_DIR "/tests/room_test_player", {broker.Login(4).string(), "Player 4"},
                            broker.Folder() / "player4.log");
  ASSERT_TRUE(AllConnected(players));
  // None of the three players here has sent anything yet, so a message can only come from the
  // fourth.
  ASSERT_TRUE(h.StepUntilAnswered([&] { return !players[0].listener->messages.empty(); }, kBrokerLimit))
      << "the fourth player plays";

  // Returns only after the process has been reaped, so the time measured from here is what the
  // others need to notice the loss.
  fourth.Kill(SIGKILL);
  const auto killedAt = std::chrono::steady_clock::now();
  ASSERT_TRUE(h.StepUntilAnswered([&] {
    return std::all_of(players.begin(), players.end(), [](const Player& p) { return p.Has("peer disconnected p4"); });
  }, kBrokerLimit));
  EXPECT_LT(std::chrono::steady_clock::now() - killedAt, std::chrono::seconds(5));
  for (const Player& p : players) {
    EXPECT_TRUE(p.Has("participant left p4"));
    EXPECT_EQ(p.room->GetConnectedParticipants().size(), 3u);
  }

  // Counted first because the fourth player's messages are already in the list; only a new one
  // shows that the room still carries traffic.
  const std::size_t before = players[1].listener->messages.size();
  players[0].room->SendMessageToAll(false, ZRMultiPlay::PackingInGame(0, 5));
  EXPECT_TRUE(h.StepUntilAnswered([&] { return players[1].listener->messages.size() > before; }, kBrokerLimit));
}

TEST_F(NatsRoomServiceTest, ABrokerThatIsDownFailsTheSearchWithALogLine) {
  // Binding to port 0 lets the system choose a free port, getsockname reads which one it was, and
  // closing the socket leaves nobody listening there. A connection to it is then refused at once,
  // without a guess at an unused number.
  const int closed = [] {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return static_cast<int>(ntohs(address.sin_port));
  }();
  NatsRoomSettings settings;
  settings.credentials = {"nats://127.0.0.1:" + std::to_string(closed), "p1", "secret-never-logged"};
  Player p{std::make_shared<NatsRoomService>(settings)};
  p.room->CreateQuickGame(3, 3, 0, p.listener);
  ASSERT_TRUE(h.StepUntilAnswered([&] { return p.Has("connect failed"); }, kBrokerLimit));
  EXPECT_TRUE(Logged({"Broker room", std::to_string(closed)}));
  // The password is a text that would occur nowhere else, so finding it in a line would mean that
  // the login was printed.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-never-logged"), std::string::npos);
}

TEST_F(NatsRoomServiceTest, ARefusedLoginFailsTheSearchWithoutShowingThePassword) {
  LocalBroker broker(1);
  ASSERT_TRUE(broker.ready());
  NatsRoomSettings settings = SettingsFor(broker.Login(1), "Player 1");
  // Address and name stay valid, so the refusal can only be about the password.
  settings.credentials.password = "not-the-password";
  Player p{std::make_shared<NatsRoomService>(settings)};
  p.room->CreateQuickGame(3, 3, 0, p.listener);
  ASSERT_TRUE(h.StepUntilAnswered([&] { return p.Has("connect failed"); }, kBrokerLimit));
  // Leaves out the first letter so that it matches both "Authorization" and "authorization".
  EXPECT_TRUE(Logged({"Broker room", "as p1", "uthoriz"}));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("not-the-password"), std::string::npos);
}

TEST_F(NatsRoomServiceTest, AMatchmakerThatNeverAnswersEndsTheSearch) {
  // With no matchmakers the broker still accepts the login, so the search fails for want of an
  // answer and not of a connection.
  LocalBroker broker(1, 0);
  ASSERT_TRUE(broker.ready());
  NatsRoomSettings settings = SettingsFor(broker.Login(1), "Player 1");
  // Set low so that the search gives up well within kBrokerLimit.
  settings.matchmakerTimeout = 0.5;
  Player p{std::make_shared<NatsRoomService>(settings)};
  p.room->CreateQuickGame(3, 3, 0, p.listener);
  ASSERT_TRUE(h.StepUntilAnswered([&] { return p.Has("connect failed"); }, kBrokerLimit));
  EXPECT_TRUE(Logged({"no matchmaker answers"}));
}

TEST_F(NatsRoomServiceTest, ABrokerThatGoesAwayMidMatchIsNoLongerReachable) {
  LocalBroker broker(4);
  ASSERT_TRUE(broker.ready());
  std::vector<Player> players;
  for (int i = 1; i <= 4; ++i) players.push_back(Join(broker, i));
  ASSERT_TRUE(AllConnected(players));
  // Shown to be true first, so that the later change can be put down to the broker's stop.
  EXPECT_TRUE(players[0].room->IsReachable());
  // Stops the broker while the players still hold their connections. The destructor's own Stop()
  // then finds no script left and does nothing.
  broker.Stop();
  ASSERT_TRUE(h.StepUntilAnswered([&] { return !players[0].room->IsReachable(); }, kBrokerLimit));
  EXPECT_TRUE(h.StepUntilAnswered([&] { return Logged({"Broker room", "dropped"}); }, kBrokerLimit));
}

}  // namespace
