/*
 * Feeds hand-made packets to FightingMultiViewModel and checks what ends up in the player's
 * bundle. Each packet names a slot, and an accepted one changes that slot's record in the
 * four-entry list the fixture prepares; the refused ones have to leave the records as they were.
 * Further tests cover the summed damage, emoticons on the match page, the casting bonus and the
 * draw of a fish.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeVibrator.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiPageLayout.h"
#include "multi/MultiPages.h"
#include "multi/MultiViewController.h"
#include "multi/packet/ePacketType.h"
#include "tests/multi/MultiFixture.h"

namespace test {
namespace {

class FightingMultiViewModelTest : public MultiFixture {
 protected:
  // The model writes into the bundle of its playerVm, so the player is bound and four fresh
  // records are in place before the first packet. The fake vibrator keeps tests off the device.
  FightingMultiViewModelTest() {
    eng::Device::SetVibrator(std::make_shared<eng::FakeVibrator>());
    model->playerVm = player;
    player->PlayerBundle->MultiGroup.m_MultiPlayerInfoList.assign(4, MultiViewController::NewRecord());
  }

  // Returns a reference into the list, so tests can preset a record as well as read it. at()
  // throws for a slot outside the list.
  ZRMultiPlayerInfo& Record(int slot) { return player->PlayerBundle->MultiGroup.m_MultiPlayerInfoList.at(static_cast<std::size_t>(slot)); }
  template <class P>
  static P Packet(ePacketType type, int slot) {
    // Only type and slot are filled in; the other fields keep the packet's own defaults until a
    // test sets them.
    P packet;
    packet.PacketType = static_cast<int>(type);
    packet.PlayerSlotIndex = slot;
    return packet;
  }

  std::shared_ptr<FightingMultiViewModel> model = std::make_shared<FightingMultiViewModel>();
};

TEST_F(FightingMultiViewModelTest, OnlyAMultiplayerFishIsAdoptedFromSlotZero) {
  auto packet = Packet<ZRPacketFishID>(ePacketType::FishID, 0);
  packet.FishID = 1005;
  model->SetMultiFishID(packet);
  EXPECT_EQ(model->m_wFishID, 1005);
  EXPECT_EQ(player->PlayerBundle->PlayerInfoGroup.m_wFishID, 1005);
  // The map follows from the fish: 1005 goes with multiplayer map 5.
  EXPECT_EQ(player->PlayerBundle->MapInfoGroup.m_wMultiMapID, 5);
  // An ordinary id, zero and the largest 16-bit value: each has to leave 1005 in both the model
  // and the bundle.
  for (std::uint16_t other : {std::uint16_t{7}, std::uint16_t{0}, std::uint16_t{65535}}) {
    packet.FishID = other;
    model->SetMultiFishID(packet);
    EXPECT_EQ(model->m_wFishID, 1005) << other;
    EXPECT_EQ(player->PlayerBundle->PlayerInfoGroup.m_wFishID, 1005) << other;
  }
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"not a multiplayer fish"}));
}

TEST_F(FightingMultiViewModelTest, ADamageBelowZeroOrBelowTheSlotsLastIsDropped) {
  struct Case {
    int last, received, kept;
  };
  // Damage is a running total, so 50 after 100 can only be an outdated report and the 100 stays.
  // An equal report changes nothing, and INT_MAX is still accepted.
  for (const Case c : {Case{100, 150, 150}, Case{100, 100, 100}, Case{100, 50, 100}, Case{100, -5, 100},
                       Case{0, INT_MAX, INT_MAX}}) {
    // Preset directly in the record, past the check under test, so each case starts from its own
    // last value.
    Record(2).Damage = c.last;
    auto packet = Packet<ZRPacketInGame>(ePacketType::InGame, 2);
    packet.Damage = c.received;
    model->SetMultiInGame(packet);
    EXPECT_EQ(Record(2).Damage, c.kept) << c.last << " then " << c.received;
  }
}

TEST_F(FightingMultiViewModelTest, TheRoomsDamageSumsBeyondTheIntRange) {
  for (int slot = 0; slot < 4; ++slot) Record(slot).Damage = INT_MAX;
  // The sum is 4 × 2147483647 = 8589934588, which needs 64 bits; 4LL makes the expected side wide
  // enough too.
  EXPECT_EQ(player->PlayerBundle->MultiGroup.MultiAllPlayerTotalDamage(), 4LL * INT_MAX);
}

TEST_F(FightingMultiViewModelTest, APacketForASlotOutsideTheListIsDropped) {
  // Slot 4 is the first one past the four records, and the -1 below lies just before them.
  auto info = Packet<ZRPacketPlayerInfo>(ePacketType::PlayerInfo, 4);
  info.PlayerName = "Far";
  model->SetMultiPlayerInfo(info);
  auto result = Packet<ZRPacketResult>(ePacketType::Result, -1);
  result.Damage = 5;
  model->SetMultiResult(result);
  for (int slot = 0; slot < 4; ++slot) {
    // "Unknown" is the name a fresh record carries, so it shows that the record was never filled.
    EXPECT_EQ(Record(slot).Name, "Unknown");
    EXPECT_EQ(Record(slot).Damage, 0);
  }
  EXPECT_FALSE(model->isUpdateMultiPlayerInfo);
}

TEST_F(FightingMultiViewModelTest, PlayerInfoFillsItsSlotsRecordAndAsksForARedraw) {
  auto info = Packet<ZRPacketPlayerInfo>(ePacketType::PlayerInfo, 1);
  info.PlayerName = "Mara";
  info.ParticipantId = "p1";
  info.Onbuff2 = true;
  info.Country = "de";
  info.Atk = 321;
  info.Badge = 4;
  // Set beforehand to show that the packet updates the record field by field and does not replace
  // it with a new one.
  Record(1).Damage = 77;
  model->SetMultiPlayerInfo(info);
  const ZRMultiPlayerInfo& r = Record(1);
  EXPECT_EQ(r.SlotIndex, 1);
  EXPECT_EQ(r.Name, "Mara");
  EXPECT_EQ(r.Country, "de");
  EXPECT_TRUE(r.Onbuff2);
  EXPECT_EQ(r.Atk, 321);
  EXPECT_EQ(r.Badge, 4);
  EXPECT_EQ(r.Damage, 77) << "player info leaves the damage";
  EXPECT_TRUE(model->isUpdateMultiPlayerInfo);
}

// An emoticon is recorded always, and drawn only on a match page that is registered and shown.
TEST_F(FightingMultiViewModelTest, AnEmoticonReachesOnlyARegisteredShownMatchPage) {
  eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
  auto* page = MultiPageLayout::Build(canvas->transform())->GetComponent<MultiViewController>();
  page->playerVm = player;  // as its set-up binds it
  auto packet = Packet<ZRPacketEmoticon>(ePacketType::Emoticon, 3);
  packet.EmoticonType = 2;
  model->SetMultiEmoticon(packet);  // no page registered
  EXPECT_EQ(Record(3).EmoticonType, 2);
  EXPECT_EQ(Record(3).EmoticonViewTime, 10);
  EXPECT_EQ(page->m_UsedEmoticonSlotCount, 0);
  // Registering and showing are separate conditions, so they are met one at a time and the slot
  // count is checked after each.
  MultiPages::Register(page);
  model->SetMultiEmoticon(packet);  // registered, not shown
  EXPECT_EQ(page->m_UsedEmoticonSlotCount, 0);
  page->Show();
  model->SetMultiEmoticon(packet);
  EXPECT_EQ(page->m_UsedEmoticonSlotCount, 1);
  MultiPages::Unregister(page);
  model->SetMultiEmoticon(packet);  // unregistered again, though still shown
  EXPECT_EQ(page->m_UsedEmoticonSlotCount, 1);
}

TEST_F(FightingMultiViewModelTest, TheCastsGradeSetsTheBonusDamageWithStrictBounds) {
  struct Case {
    float pin;
    int bonus;
    int bigFishRate;
  };
  MultiGroupBundle& multi = player->PlayerBundle->MultiGroup;
  // The order matters, because the bonus carries over from one round to the next. 0.99 gives 200,
  // exactly 1.0 already belongs to the next band and gives 100, and 4.4 and -9 then keep the 100
  // left by -4.39.
  for (const Case c : {Case{0.99f, 200, 10}, Case{1.0f, 100, 5}, Case{-4.39f, 100, 5}, Case{4.4f, 100, 5}, Case{-9, 100, 5}}) {
    model->CheckCastingPin(0, c.pin);
    EXPECT_EQ(multi.m_MultiAddDamage, c.bonus) << c.pin;  // beyond 4.4 degrees the earlier bonus stays
    EXPECT_EQ(model->m_wBigFishRate, c.bigFishRate) << c.pin;
  }
}

TEST_F(FightingMultiViewModelTest, TheSetUpDrawsAMultiplayerFishAndTheCastTakesTheHeldOne) {
  const std::uint16_t drawn = model->GetFishID(true);
  EXPECT_GT(drawn, 1000);
  // Put in by hand to show that GetFishID(false) returns the held fish without drawing a new one.
  player->PlayerBundle->PlayerInfoGroup.m_wFishID = 1003;
  EXPECT_EQ(model->GetFishID(false), 1003);
  EXPECT_GT(model->GetFishID(true), 1000);
}

}  // namespace
}  // namespace test
