/*
 * Runs the simulated room in game time and checks what reaches its listener. The first tests talk
 * to InProcessRoomService directly, through a harness that steps frames: the room fills, connects,
 * and three opponents play a match by sending packets. The RoomFaultTest cases then put
 * ZRMultiPlay on top and script one or two faults each, looking at the log and at the receiver's
 * lines. Fixed seeds make a run repeatable, and nothing arrives until time is stepped.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "multi/ZRMultiPlay.h"
#include "multi/packet/ZRPacketCodec.h"
#include "multi/packet/ZRPacketInGame.h"
#include "multi/room/InProcessRoomService.h"
#include "multi/room/RoomService.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"
#include "tests/multi/MultiFixture.h"
#include "tests/multi/RecordingRoomListener.h"

namespace {

using test::RecordingRoomListener;

// Turns off loss, reordering and duplication so that exact counts can be expected. The latency
// settings keep their defaults, so messages may still take time to arrive.
InProcessRoomSettings Lossless(std::uint32_t seed = 7) {
  InProcessRoomSettings settings;
  settings.seed = seed;
  settings.lossRate = settings.reorderRate = settings.duplicateRate = 0;
  return settings;
}

// Reads only the header fields shared by the packets. The result is empty when the text cannot be
// unpacked, and the error text is dropped.
std::optional<ZRPacketHead> Head(const std::string& text) {
  std::string error;
  return ZRPacketCodec::UnPack<ZRPacketHead>(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                                             error);
}

// Damage reports of one sender in arrival order.
std::vector<int> DamageOf(const std::vector<RecordingRoomListener::Message>& messages, const std::string& sender) {
  std::vector<int> damage;
  for (const auto& m : messages) {
    if (m.sender != sender) continue;
    std::string error;
    const auto packet = ZRPacketCodec::UnPack<ZRPacketInGame>(
        std::span(reinterpret_cast<const std::uint8_t*>(m.text.data()), m.text.size()), error);
    // Type 1 marks a damage report; the sender's other packets are skipped.
    if (packet && packet->PacketType == 1) damage.push_back(packet->Damage);
  }
  return damage;
}

struct RoomRun {
  // Declared first, so the harness exists before the room is built and is destroyed after it.
  test::Harness h;
  std::shared_ptr<InProcessRoomService> room;
  std::shared_ptr<RecordingRoomListener> listener = std::make_shared<RecordingRoomListener>();

  explicit RoomRun(InProcessRoomSettings settings) : room(std::make_shared<InProcessRoomService>(std::move(settings))) {
    // The listener's member initializer has run by the time this body starts, so a valid listener
    // is passed on.
    room->CreateQuickGame(3, 3, 0, listener);
  }
  void Seconds(float s) { h.StepSeconds(s); }
};

TEST(InProcessRoomServiceTest, TheRoomFillsOverTheLoadDelayAndConnectsWithFourInOneOrder) {
  RoomRun run(Lossless());
  EXPECT_TRUE(run.listener->events.empty()) << "nothing is called inside the game's own request";
  run.Seconds(1.0f);
  EXPECT_FALSE(run.room->GetConnectedParticipants().size() == 4);
  // Brings the total to 2.2 seconds, just enough for the connection to complete.
  run.Seconds(1.2f);
  EXPECT_EQ(run.listener->events, (std::vector<std::string>{"progress 20", "progress 40", "progress 60",
                                                             "progress 80", "peers connected 3", "connected"}));
  const std::vector<RoomParticipant> players = run.room->GetConnectedParticipants();
  ASSERT_EQ(players.size(), 4u);
  // The list includes the device's own player, exactly once among the four.
  EXPECT_EQ(std::count(players.begin(), players.end(), *run.room->GetSelf()), 1);
  std::set<std::string> ids;
  for (const RoomParticipant& p : players) ids.insert(p.ParticipantId);
  EXPECT_EQ(ids.size(), 4u);

  RoomRun again(Lossless());
  again.Seconds(2.2f);
  EXPECT_EQ(again.room->GetConnectedParticipants(), players) << "the same seed, the same room";
}

TEST(InProcessRoomServiceTest, OpponentsPlayAWholeMatchOnThePackets) {
  RoomRun run(Lossless(3));
  run.Seconds(2.1f);
  const std::vector<SimulatedOpponent>& opponents = run.room->opponents();
  ASSERT_EQ(opponents.size(), 3u);
  // Together with the 2.1 seconds above this is 94.1 seconds, long enough for the whole match and
  // the final reports.
  run.Seconds(92);
  std::map<int, int> types;
  // Dereferenced without a check: no faults are scripted here, so each message has to carry a
  // readable header.
  for (const auto& m : run.listener->messages) ++types[Head(m.text)->PacketType];
  // Each opponent: its info and a request at set-up; the opponents already set up answer it.
  EXPECT_GE(types[2], 3 + 3);
  // The minimum is three infos plus 0 + 1 + 2 answers, if the opponents set up one after another.
  // The maximum has both others answering each of the three requests, 3 + 6 = 9.
  EXPECT_LE(types[2], 3 + 3 * 2);
  EXPECT_EQ(types[5], 3);
  // The first participant holds slot 0. If that is the device itself, no opponent may announce a
  // fish.
  const bool opponentInSlotZero = run.room->GetConnectedParticipants()[0] != *run.room->GetSelf();
  // Slot 0 announces the fish at its set-up and again in each answer.
  if (opponentInSlotZero) {
    EXPECT_GE(types[0], 1);
    EXPECT_LE(types[0], 1 + 2);
  } else {
    EXPECT_EQ(types[0], 0);
  }
  for (const SimulatedOpponent& opponent : opponents) {
    const std::vector<int> damage = DamageOf(run.listener->messages, opponent.profile().who.ParticipantId);
    // Every 2 s of the 75 s before the finish countdown, and one last report at the end.
    EXPECT_EQ(damage.size(), 37u + 1u);
    // Each report carries the running total, so with nothing lost or overtaken the values never
    // fall.
    EXPECT_TRUE(std::is_sorted(damage.begin(), damage.end()));
    EXPECT_EQ(damage.back(), opponent.Damage());
    EXPECT_GT(opponent.Damage(), 0);
    EXPECT_TRUE(opponent.Finished());
  }
}

TEST(InProcessRoomServiceTest, TheSeededNetworkLosesReordersAndDuplicates) {
  InProcessRoomSettings settings = Lossless(11);
  settings.lossRate = 0.2;
  settings.reorderRate = 0.3;
  settings.duplicateRate = 0.2;
  settings.latencyMax = 1.5;  // wider than the report interval, so late reports overtake
  RoomRun run(settings);
  run.Seconds(95);
  bool lost = false, reordered = false, duplicated = false;
  for (const SimulatedOpponent& opponent : run.room->opponents()) {
    const std::vector<int> damage = DamageOf(run.listener->messages, opponent.profile().who.ParticipantId);
    std::set<int> distinct(damage.begin(), damage.end());
    // A complete match has 38 reports, so fewer distinct totals count as loss, and any repeated
    // total counts as a duplicate. One opponent showing an effect is enough, hence the |=.
    lost |= distinct.size() < 38u;
    duplicated |= distinct.size() < damage.size();
    reordered |= !std::is_sorted(damage.begin(), damage.end());
  }
  EXPECT_TRUE(lost);
  EXPECT_TRUE(reordered);
  EXPECT_TRUE(duplicated);
}

TEST(InProcessRoomServiceTest, AMessageSentInsideACallbackWaitsForTheNextFrame) {
  RoomRun run(Lossless());
  int depth = 0;
  run.listener->onMessage = [&] {
    ++depth;
    EXPECT_EQ(depth, 1) << "a callback ran inside another";
    // Sends from inside the callback. If the room delivered within the send, the callback would be
    // entered again and depth would reach 2.
    run.room->SendMessageToAll(false, ZRMultiPlay::PackingEmoticon(0, 1));
    --depth;
  };
  run.Seconds(5);
  // Without a single message the callback would never run and the depth check would prove nothing.
  EXPECT_FALSE(run.listener->messages.empty());
}

TEST(InProcessRoomServiceTest, LeavingEndsTheRoomWithOneLastEvent) {
  RoomRun run(Lossless());
  run.Seconds(6);
  run.room->LeaveRoom();
  // Taken right after leaving, so messages still under way at that moment must not be delivered
  // later.
  const std::size_t seen = run.listener->messages.size();
  run.Seconds(3);
  EXPECT_EQ(run.listener->events.back(), "left");
  EXPECT_EQ(run.listener->messages.size(), seen);
  EXPECT_FALSE(run.room->GetSelf());
  EXPECT_TRUE(run.room->GetConnectedParticipants().empty());
}

TEST(InProcessRoomServiceTest, TheWaitingRoomIsDrawnOverTheGameUntilTheRoomConnects) {
  RoomRun run(Lossless());
  run.Seconds(0.1f);
  run.room->ShowWaitingRoomUI();
  ASSERT_TRUE(run.room->waitingPage());
  // After 0.1 seconds only the device's own player is in the room.
  EXPECT_EQ(run.room->waitingPage()->lines().front(), "1 of 4 players");
  run.Seconds(0.8f);
  ASSERT_TRUE(run.room->waitingPage());
  EXPECT_EQ(run.room->waitingPage()->lines().front(), "2 of 4 players");
  // 2.4 seconds in total, past the connection, so the page has to have closed by itself.
  run.Seconds(1.5f);
  EXPECT_FALSE(run.room->waitingPage());
}

TEST(InProcessRoomServiceTest, TheWaitingRoomsLeaveButtonLeavesTheRoom) {
  RoomRun run(Lossless());
  run.Seconds(0.1f);
  run.room->ShowWaitingRoomUI();
  ASSERT_TRUE(run.room->waitingPage());
  run.room->waitingPage()->FindButton("Leave")->onClick.Invoke();
  // The room calls its listener from a later frame, not from inside the click, so time has to pass
  // before the event can be seen.
  run.Seconds(0.1f);
  EXPECT_EQ(run.listener->events.back(), "left");
  EXPECT_FALSE(run.room->waitingPage());
}

// The match layer's answers to each scripted fault, through ZRMultiPlay.
class RoomFaultTest : public test::MultiFixture {
 protected:
  std::shared_ptr<InProcessRoomService> UseLocalRoom(std::vector<RoomFault> faults) {
    InProcessRoomSettings settings = Lossless(5);
    settings.faults = std::move(faults);
    auto local = std::make_shared<InProcessRoomService>(settings);
    // The local room must be installed before the quick game is requested, because the request
    // goes to the service set at that moment.
    RoomService::Set(local);
    ZRMultiPlay::CreateQuickGame();
    return local;
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : log.Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  int DamageLines(int slot) const {
    int n = 0;
    // The trailing space keeps slot 1 from also matching a line for slot 10. Each match adds 1, as
    // the bool converts to int.
    for (const std::string& line : receiver->lines) n += line.starts_with("damage " + std::to_string(slot) + " ");
    return n;
  }
};

TEST_F(RoomFaultTest, AForgedSlotIsDropped) {
  // A fault gives its kind, its time in seconds and the index of the opponent concerned.
  auto local = UseLocalRoom({{RoomFault::Kind::ForgedSlot, 8, 0}});
  h.StepSeconds(12);
  EXPECT_TRUE(Logged("speaks for slot"));
  // The receiver must never be told of the forged value, whichever slot a line speaks of.
  for (const std::string& line : receiver->lines) EXPECT_EQ(line.find("1000000"), std::string::npos) << line;
}

TEST_F(RoomFaultTest, MalformedAndUnknownPacketsAreDroppedWithALogLine) {
  UseLocalRoom({{RoomFault::Kind::MalformedPayload, 8, 1}, {RoomFault::Kind::UnknownType, 9, 2}});
  h.StepSeconds(12);
  EXPECT_TRUE(Logged("not JSON"));
  EXPECT_TRUE(Logged("unknown type 9"));
}

TEST_F(RoomFaultTest, ADisconnectIsReportedAndTheOthersPlayOn) {
  auto local = UseLocalRoom({{RoomFault::Kind::Disconnect, 20, 1}});
  h.StepSeconds(2.5f);
  // Called once the room has connected, as the match page would do it, so that damage reaches the
  // receiver.
  ZRMultiPlay::Instance().OnMatchSetUp();
  // A copy, so id and slot stay readable whatever happens to the room's list after the disconnect.
  const SimulatedOpponent gone = local->opponents()[1];
  h.StepSeconds(20);
  EXPECT_TRUE(Logged("Multi peer disconnected: " + gone.profile().who.ParticipantId));
  // Counted after the disconnect, so 20 more seconds must add nothing for this slot but something
  // for each of the others.
  const int before = DamageLines(gone.profile().slot);
  std::map<int, int> othersBefore;
  for (const SimulatedOpponent& o : local->opponents()) othersBefore[o.profile().slot] = DamageLines(o.profile().slot);
  h.StepSeconds(20);
  EXPECT_EQ(DamageLines(gone.profile().slot), before);
  for (const SimulatedOpponent& o : local->opponents()) {
    if (o.profile().slot == gone.profile().slot) continue;
    EXPECT_GT(DamageLines(o.profile().slot), othersBefore[o.profile().slot]);
  }
  // The device and the two remaining opponents.
  EXPECT_EQ(local->GetConnectedParticipants().size(), 3u);
}

TEST_F(RoomFaultTest, WithoutItsOwnParticipantTheDeviceHasNoSlot) {
  auto local = UseLocalRoom({{RoomFault::Kind::NoOwnParticipant, 0, 0}});
  h.StepSeconds(2.5f);
  ZRMultiPlay& play = ZRMultiPlay::Instance();
  ASSERT_TRUE(play.IsGameStart);
  // The device still knows who it is, but its id is missing from the participants, so the lookup
  // gives -1 and only three players are counted.
  EXPECT_EQ(play.GetSlotIndex(play.GetSelf()->ParticipantId), -1);
  EXPECT_EQ(play.PlayerNum, 3);
}

TEST_F(RoomFaultTest, AFailedConnectionTakesThePlayerBackToTheLobby) {
  UseLocalRoom({{RoomFault::Kind::ConnectionFailure, 0, 0}});
  h.StepSeconds(2.5f);
  EXPECT_TRUE(Logged("could not be connected"));
  EXPECT_TRUE(ZRMultiPlay::GetNullCheck());
  // Compares the whole list: leaving the room is the one thing the receiver hears, with no match
  // event before or after it.
  EXPECT_EQ(receiver->lines, std::vector<std::string>{"room exit"});
}

}  // namespace
