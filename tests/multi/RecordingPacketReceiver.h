/*
 * Turns each packet and the room exit into one text line, kept in arrival order, so that a test
 * can compare plain strings. The packet overrides go through Add, which takes the slot from the
 * packet head. Player infos are also kept whole, because their line carries only the participant
 * id.
 */
#pragma once
#include <string>
#include <vector>

#include "multi/IMultiPacketReceiver.h"
#include "multi/IMultiRoomExit.h"

namespace test {

// Stands in for the fight model, the result page and the lobby: one line per packet or call.
class RecordingPacketReceiver : public IMultiPacketReceiver, public IMultiRoomExit {
 public:
  std::vector<std::string> lines;
  std::vector<ZRPacketPlayerInfo> infos;

  void SetMultiFishID(const ZRPacketFishID& p) override { Add("fish", p, std::to_string(p.FishID)); }
  void SetMultiInGame(const ZRPacketInGame& p) override { Add("damage", p, std::to_string(p.Damage)); }
  void SetMultiPlayerInfo(const ZRPacketPlayerInfo& p) override {
    infos.push_back(p);
    Add("info", p, p.ParticipantId);
  }
  void SetMultiEmoticon(const ZRPacketEmoticon& p) override { Add("emoticon", p, std::to_string(p.EmoticonType)); }
  void SetMultiResult(const ZRPacketResult& p) override { Add("result", p, std::to_string(p.Damage)); }
  void OnMultiRoomExit() override { lines.push_back("room exit"); }

 private:
  // The line is kind, slot, value: a damage packet from slot 2 with Damage 500 becomes "damage 2
  // 500".
  void Add(const std::string& what, const ZRPacketHead& head, const std::string& value) {
    lines.push_back(what + " " + std::to_string(head.PlayerSlotIndex) + " " + value);
  }
};

}  // namespace test
