/*
 * Drives ZRMultiPlay through a fake room and checks what it lets in, what it sends back and when
 * it leaves. Incoming bytes enter through Receive and come out as lines on the recording receiver
 * or the result page, while outgoing traffic and room calls are read from the fake room.
 * UseFakeRoom comes first in each test, as it decides which slot this device holds. Several tests
 * keep the room's listener themselves, to play events that arrive after ZRMultiPlay has let the
 * room go.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "multi/ZRMultiPlay.h"
#include "multi/packet/ZRPacketCodec.h"
#include "multi/packet/ZRPacketHead.h"
#include "tests/multi/MultiFixture.h"

namespace {

using test::MultiFixture;

std::string Bytes(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// One row of the table: who sent which raw JSON, and what may come of it.
struct SlotCase {
  const char* what;
  std::string sender;
  std::string packet;
  std::string expected;  // the receiver's line; empty: dropped
};

class PacketSenderTest : public MultiFixture, public testing::WithParamInterface<SlotCase> {};

// This device is in slot 1 of p0 ... p3.
TEST_P(PacketSenderTest, APacketSpeaksOnlyForItsSendersSlot) {
  UseFakeRoom(1);
  Receive(GetParam().sender, GetParam().packet);
  if (GetParam().expected.empty()) {
    // The streamed front() is evaluated only when the expectation fails, which means lines has an
    // entry; with an empty list it is not called.
    EXPECT_TRUE(receiver->lines.empty()) << receiver->lines.front();
  } else {
    ASSERT_EQ(receiver->lines.size(), 1u);
    EXPECT_EQ(receiver->lines[0], GetParam().expected);
  }
}

// A packet passes when its slot is the sender's own, so p2 may report damage for slot 2 but not
// for 3 or 1. A packet from this device itself is dropped although its slot fits. Fish is taken
// from slot 0 alone, and a player info must also carry its sender's id. The last row has a valid
// head but text as Damage, so the head alone does not let a packet through. The what text becomes
// the test name, which gtest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PacketSenderTest,
    testing::Values(
        SlotCase{"DamageFromItsSlot", "p2", R"({"PacketType":1,"PlayerSlotIndex":2,"Damage":500})", "damage 2 500"},
        SlotCase{"DamageForAnotherSlot", "p2", R"({"PacketType":1,"PlayerSlotIndex":3,"Damage":500})", ""},
        SlotCase{"DamageForTheReceiversSlot", "p2", R"({"PacketType":1,"PlayerSlotIndex":1,"Damage":500})", ""},
        SlotCase{"OwnPacketComingBack", "p1", R"({"PacketType":1,"PlayerSlotIndex":1,"Damage":500})", ""},
        SlotCase{"SenderOutsideTheRoom", "p9", R"({"PacketType":1,"PlayerSlotIndex":0,"Damage":500})", ""},
        SlotCase{"FishFromSlotZero", "p0", R"({"PacketType":0,"PlayerSlotIndex":0,"FishID":1003})", "fish 0 1003"},
        SlotCase{"FishFromAnotherSlot", "p2", R"({"PacketType":0,"PlayerSlotIndex":2,"FishID":1003})", ""},
        SlotCase{"InfoOfItsSender", "p3",
                 R"({"PacketType":2,"PlayerSlotIndex":3,"PlayerName":"Ann","ParticipantId":"p3"})", "info 3 p3"},
        SlotCase{"InfoNamingSomeoneElse", "p3",
                 R"({"PacketType":2,"PlayerSlotIndex":3,"PlayerName":"Ann","ParticipantId":"p2"})", ""},
        SlotCase{"ResultFromItsSlot", "p0", R"({"PacketType":4,"PlayerSlotIndex":0,"Damage":70})", "result 0 70"},
        SlotCase{"UnknownType", "p2", R"({"PacketType":9,"PlayerSlotIndex":2})", ""},
        SlotCase{"NegativeType", "p2", R"({"PacketType":-1,"PlayerSlotIndex":2})", ""},
        SlotCase{"NotJson", "p2", "garbage", ""},
        SlotCase{"BrokenBodyAfterGoodHead", "p2", R"({"PacketType":1,"PlayerSlotIndex":2,"Damage":"lots"})", ""}),
    [](const testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.what); });

// The names and countries are packed as a peer might send them, and the expected values are what
// the receiver is handed.
TEST_F(MultiFixture, PeerNamesAreShortenedAndCountriesCheckedOnReceipt) {
  UseFakeRoom(1);
  struct Case {
    std::string name, country, shownName, shownCountry;
  };
  // Names of up to 13 characters stay; a longer one is cut to 10 plus "...", so the 14 of
  // "Fourteen_Chars" become "Fourteen_C...". Characters are counted, not bytes: the Korean name
  // has 14 characters in 42 bytes and keeps its first 10 whole. A line break turns into a space. A
  // country is kept when it is empty or two lower-case letters, and anything else becomes "aq".
  const std::vector<Case> cases = {
      {"Thirteen_Char", "de", "Thirteen_Char", "de"},
      {"Fourteen_Chars", "", "Fourteen_C...", ""},
      {"<color=red>Big</color>", "aq", "<color=red...", "aq"},
      {"가나다라마바사아자차카타파하", "kr", "가나다라마바사아자차...", "kr"},
      {"line\nbreak", "../../etc", "line break", "aq"},
      {"Ann", "DE", "Ann", "aq"},
      {"Ann", "deu", "Ann", "aq"},
      {"Ann", "d1", "Ann", "aq"},
  };
  for (const Case& c : cases)
    Receive(3, ZRMultiPlay::PackingPlayerInfo(3, c.name, "p3", false, false, c.country, 1, 1));
  // The loop below pairs infos with cases by index, so a single dropped packet would shift the
  // pairs or run past the end.
  ASSERT_EQ(receiver->infos.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(receiver->infos[i].PlayerName, cases[i].shownName) << cases[i].name;
    EXPECT_EQ(receiver->infos[i].Country, cases[i].shownCountry) << cases[i].country;
  }
}

TEST_F(MultiFixture, ARequestForPlayerInfoIsAnsweredOnlyAfterSetUpAndOncePerSenderPerSecond) {
  UseFakeRoom(0);
  // A fish id chosen here, so that the fish packet in the answer can be told from a default.
  player->PlayerBundle->PlayerInfoGroup.m_wFishID = 1004;
  ZRMultiPlay& play = ZRMultiPlay::Instance();
  Receive(2, ZRMultiPlay::PackingRequestPlayerInfo(2));
  EXPECT_TRUE(room->sent.empty()) << "answered before this room's set-up";

  play.OnMatchSetUp();
  // The same sender asks again at once and is answered: the request ignored before set-up did not
  // use up its one answer per second.
  Receive(2, ZRMultiPlay::PackingRequestPlayerInfo(2));
  // Slot 0 answers with two packets, first its player info and then the fish id, which is why the
  // counts below rise in twos.
  ASSERT_EQ(room->sent.size(), 2u);
  EXPECT_EQ(Bytes(room->sent[0]),
            R"({"PacketType":2,"PlayerSlotIndex":0,"PlayerName":"Me","ParticipantId":"p0","Onbuff1":false,)"
            R"("Onbuff2":false,"Country":"kr","Atk":0,"Badge":0})");
  EXPECT_EQ(Bytes(room->sent[1]), R"({"PacketType":0,"PlayerSlotIndex":0,"FishID":1004})");

  Receive(2, ZRMultiPlay::PackingRequestPlayerInfo(2));
  EXPECT_EQ(room->sent.size(), 2u) << "a second request within the second";
  Receive(3, ZRMultiPlay::PackingRequestPlayerInfo(3));
  EXPECT_EQ(room->sent.size(), 4u) << "another sender is answered";
  // Just over the one-second limit, so sender 2 is answered again and the total goes from 4 to 6.
  h.StepSeconds(1.05f);
  Receive(2, ZRMultiPlay::PackingRequestPlayerInfo(2));
  EXPECT_EQ(room->sent.size(), 6u);
}

// Fish packets are accepted from slot 0 only, so another device has just its player info to send:
// one packet of type 2 with its own slot.
TEST_F(MultiFixture, ADeviceOutsideSlotZeroAnswersARequestWithItsInfoAlone) {
  UseFakeRoom(2);
  ZRMultiPlay::Instance().OnMatchSetUp();
  Receive(0, ZRMultiPlay::PackingRequestPlayerInfo(0));
  ASSERT_EQ(room->sent.size(), 1u);
  std::string error;
  const auto head = ZRPacketCodec::UnPack<ZRPacketHead>(room->sent[0], error);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->PacketType, 2);
  EXPECT_EQ(head->PlayerSlotIndex, 2);
}

TEST_F(MultiFixture, AnEmoticonGoesToTheScreenOfTheSceneInFront) {
  UseFakeRoom(1);
  const std::vector<std::uint8_t> smile = ZRMultiPlay::PackingEmoticon(2, 1);
  EnterScene("ZR_04_Multi");
  Receive(2, smile);
  EnterScene("ZR_02_InGame");
  Receive(2, smile);
  BaseFrame::BF_App::Ioc().Unregister<IMultiEmoticonReceiver>();  // the result page has closed
  Receive(2, smile);
  EnterScene("ZR_03_Aqua");
  Receive(2, smile);
  // Four equal packets arrived, yet each screen has a single line. The other two went nowhere: the
  // one after the result page was unregistered, and the one in a scene that takes no emoticons.
  EXPECT_EQ(receiver->lines, std::vector<std::string>{"emoticon 2 1"});
  EXPECT_EQ(resultPage->lines, std::vector<std::string>{"emoticon 2 1"});
}

// Two progress reports must give one "waiting room" call; isShoWaitingRoomUI stays true until the
// room connects.
TEST_F(MultiFixture, TheRoomConnectsOnceWithTheWaitingRoomShownOnce) {
  UseFakeRoom(1);
  ZRMultiPlay::CreateQuickGame();
  ZRMultiPlay& play = ZRMultiPlay::Instance();
  play.OnRoomSetupProgress(20);
  play.OnRoomSetupProgress(60);
  EXPECT_EQ(room->calls, (std::vector<std::string>{"quick 3 3 0", "waiting room"}));
  EXPECT_TRUE(play.isShoWaitingRoomUI);
  play.OnRoomConnected(true);
  EXPECT_TRUE(play.IsGameStart);
  EXPECT_FALSE(play.isShoWaitingRoomUI);
  EXPECT_EQ(play.PlayerNum, 4);
  EXPECT_EQ(play.GetSlotIndex("p1"), 1);
  // An id that is not in the room gives -1, not slot 0, so a stranger cannot pass for the first
  // player.
  EXPECT_EQ(play.GetSlotIndex("p7"), -1);

  play.LeaveRoom();
  // GetNullCheck is true when no instance is held. After LeaveRoom in a running match it must stay
  // false, and the fake room must have seen no "leave" call.
  EXPECT_FALSE(ZRMultiPlay::GetNullCheck()) << "a running match is not left";
  EXPECT_EQ(room->calls.back(), "waiting room");
}

TEST_F(MultiFixture, AFailedConnectionLeavesTheRoomAndTheLobbyHearsOfIt) {
  UseFakeRoom(1);
  ZRMultiPlay::CreateQuickGame();
  // Held by the test because ZRMultiPlay drops its instance on failure; without this pointer there
  // might be no listener left to receive OnLeftRoom.
  std::shared_ptr<IRoomListener> listener = room->listener;
  listener->OnRoomConnected(false);
  EXPECT_EQ(room->calls.back(), "leave");
  EXPECT_TRUE(ZRMultiPlay::GetNullCheck());
  listener->OnLeftRoom();
  // The exit reaches the lobby although the instance is already gone, and it does so exactly once.
  EXPECT_EQ(receiver->lines, std::vector<std::string>{"room exit"});
}

TEST_F(MultiFixture, ANewQuickMatchLeavesTheRoomStillHeld) {
  UseFakeRoom(1);
  ZRMultiPlay::CreateQuickGame();
  std::shared_ptr<IRoomListener> first = room->listener;
  first->OnRoomSetupProgress(20);
  ZRMultiPlay::CreateQuickGame();
  // The order matters: the held room is left before the second search starts.
  EXPECT_EQ(room->calls, (std::vector<std::string>{"quick 3 3 0", "waiting room", "leave", "quick 3 3 0"}));
  EXPECT_NE(room->listener, first);
  // The first room's farewell arrives late, when the new search is running. It comes through the
  // old listener, so it must neither signal a room exit nor end the new instance.
  first->OnLeftRoom();
  EXPECT_TRUE(receiver->lines.empty()) << "the old room's end must not stop the new search";
  EXPECT_FALSE(ZRMultiPlay::Instance().IsGameEnd);
}

TEST_F(MultiFixture, SlotsStayAsTheRoomConnectedWhenAPlayerDropsOut) {
  UseFakeRoom(1);
  ZRMultiPlay::CreateQuickGame();
  ZRMultiPlay::Instance().OnRoomConnected(true);
  // With p0 erased, p3 moves from index 3 to index 2 in the room's list. If slots were looked up
  // in that list now, the damage sent for slot 3 would no longer match its sender and would be
  // dropped.
  room->participants.erase(room->participants.begin());  // p0 is gone
  ZRMultiPlay::Instance().OnPeersDisconnected({"p0"});
  Receive(3, ZRMultiPlay::PackingInGame(3, 40));
  EXPECT_EQ(receiver->lines, std::vector<std::string>{"damage 3 40"});
}

}  // namespace
