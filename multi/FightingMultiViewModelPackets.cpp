/*
 * Applies the packets of a multiplayer match to the player list and passes some of them on to the
 * match page. Each handler first asks Record for the entry of the packet's slot and gives up if
 * there is none, so a bad slot changes nothing. It then writes the packet's values and raises an
 * isUpdate flag; the fish handler sets the fish and map instead. Damage and emoticons also go
 * straight to a registered page.
 */
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "frame/util/Log.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiPages.h"
#include "multi/MultiViewController.h"

namespace {

constexpr int kMatchEmoticonViewTime = 10;
constexpr int kMultiMapOffset = 1000;

void Dropped(const std::string& why) { Log::Warning(LogCategory::Service, "Multi packet dropped: " + why); }

}  // namespace

// Null means the packet cannot be applied: silently while there is no player view model, with a
// warning for a slot outside the list. With four entries, 0 to 3 pass while -1 and 4 fail. The
// pointer leads into the vector itself, so it must not be kept across a change of the list's size.
ZRMultiPlayerInfo* FightingMultiViewModel::Record(int slot) const {
  if (!playerVm) return nullptr;
  std::vector<ZRMultiPlayerInfo>& list = playerVm->PlayerBundle->MultiGroup.m_MultiPlayerInfoList;
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) {
    Dropped("slot " + std::to_string(slot) + " is outside the player list");
    return nullptr;
  }
  return &list[static_cast<std::size_t>(slot)];
}

void FightingMultiViewModel::SetMultiFishID(const ZRPacketFishID& packet) {
  if (!Record(packet.PlayerSlotIndex)) return;
  // Any other id would make every device fight a different fish, or one the tables do not have.
  if (!IsMultiFish(packet.FishID)) {
    Dropped("fish " + std::to_string(packet.FishID) + " is not a multiplayer fish");
    return;
  }
  playerVm->PlayerBundle->PlayerInfoGroup.m_wFishID = packet.FishID;
  m_wFishID = packet.FishID;
  // Fish 1003 gives map 3. The IsMultiFish check has to come first, because an id below 1000 would
  // wrap to a large map number in the cast.
  playerVm->PlayerBundle->MapInfoGroup.m_wMultiMapID = static_cast<std::uint16_t>(packet.FishID - kMultiMapOffset);
}

void FightingMultiViewModel::SetMultiInGame(const ZRPacketInGame& packet) {
  ZRMultiPlayerInfo* record = Record(packet.PlayerSlotIndex);
  if (!record) return;
  // A total only grows; a lower one is an old packet overtaken by a newer one, or a forged one.
  if (packet.Damage < 0 || packet.Damage < record->Damage) {
    Dropped("damage " + std::to_string(packet.Damage) + " of slot " + std::to_string(packet.PlayerSlotIndex) +
            " is below its last " + std::to_string(record->Damage));
    return;
  }
  // Stored before the page is looked up, so the total is kept even when no page is registered.
  record->Damage = packet.Damage;
  MultiViewController* page = MultiPages::Get<MultiViewController>();
  if (!page) return;
  page->SetMultiPlayerDamage(record->SlotIndex, record->Damage);
  isUpdateMultiInGame = true;
}

void FightingMultiViewModel::SetMultiPlayerInfo(const ZRPacketPlayerInfo& packet) {
  ZRMultiPlayerInfo* record = Record(packet.PlayerSlotIndex);
  if (!record) return;
  record->SlotIndex = packet.PlayerSlotIndex;
  record->Name = packet.PlayerName;
  record->ParticipantId = packet.ParticipantId;
  record->Onbuff1 = packet.Onbuff1;
  record->Onbuff2 = packet.Onbuff2;
  record->Country = packet.Country;
  record->Atk = packet.Atk;
  record->Badge = packet.Badge;
  packet.ShowDebug();
  isUpdateMultiPlayerInfo = true;
}

void FightingMultiViewModel::SetMultiEmoticon(const ZRPacketEmoticon& packet) {
  ZRMultiPlayerInfo* record = Record(packet.PlayerSlotIndex);
  if (!record) return;
  record->EmoticonType = packet.EmoticonType;
  // A further emoticon from the same slot replaces the last one and sets its view time back to 10.
  record->EmoticonViewTime = kMatchEmoticonViewTime;
  // Only a page that is up shows it; one on its way out (or gone) must not be touched.
  MultiViewController* page = MultiPages::Get<MultiViewController>();
  if (page && page->IsVisible) page->ShowEmoticon(packet.PlayerSlotIndex);
  isUpdateMultiEmoticon = true;
}

void FightingMultiViewModel::SetMultiResult(const ZRPacketResult& packet) {
  ZRMultiPlayerInfo* record = Record(packet.PlayerSlotIndex);
  if (!record) return;
  record->Badge = packet.Badge;
  record->Country = packet.Country;
  record->Damage = packet.Damage;
  record->Atk = packet.Atk;
  isUpdateMultiResult = true;
}
