/*
 * Drives one opponent's match from two sides: Update moves it on by the clock, and Receive reacts
 * to packets from others. StartAt has to come first, as Update does nothing until that time is
 * reached. Receive only queues its emoticon replies; Update sends them once they are due. After
 * the last report finished_ makes both methods return at once.
 */
#include "multi/room/SimulatedOpponent.h"

#include <algorithm>

#include "multi/ZRMultiPlay.h"
#include "multi/eEmoticonType.h"
#include "multi/packet/ZRPacketEmoticon.h"
#include "multi/packet/ZRPacketHead.h"
#include "multi/packet/ePacketType.h"

namespace {

constexpr double kEmoticonReplyMin = 0.5;
constexpr double kEmoticonReplyMax = 2.0;

}  // namespace

SimulatedOpponent::SimulatedOpponent(Profile profile, const InProcessRoomSettings& settings, std::uint32_t seed,
                                     Send send)
    : profile_(std::move(profile)), settings_(settings), random_(seed), send_(std::move(send)) {}

void SimulatedOpponent::Update(double now) {
  if (finished_ || !setUpAt_ || now < *setUpAt_) return;
  if (!setUp_) SetUp(now);
  const double playFrom = *setUpAt_ + kReadyCountdown;
  // A match set up at 10 ends at 95, so reports stop before 90 and fall at 17, 19 and on to 89.
  // ReportDamage counts the next one from the planned time, not from now, so a late frame still
  // sends each report it missed.
  const double finishCountFrom = playFrom + kMatchSeconds - kFinishCount;
  while (nextReport_ <= now && nextReport_ < finishCountFrom) ReportDamage(nextReport_);
  if (now >= playFrom + kMatchSeconds) {
    // The last report, so that every device ends with the same ranking.
    send_(ZRMultiPlay::PackingInGame(profile_.slot, damage_));
    finished_ = true;
  }
  for (auto due = emoticonsDue_.begin(); due != emoticonsDue_.end();) {
    if (due->first > now) {
      ++due;
      continue;
    }
    send_(ZRMultiPlay::PackingEmoticon(profile_.slot, due->second));
    due = emoticonsDue_.erase(due);
  }
}

void SimulatedOpponent::SetUp(double now) {
  setUp_ = true;
  nextReport_ = now + kReadyCountdown + kReportInterval;
  SendPlayerInfo();
  send_(ZRMultiPlay::PackingRequestPlayerInfo(profile_.slot));
  if (profile_.slot == 0) send_(ZRMultiPlay::PackingFishID(0, profile_.fishId));
}

void SimulatedOpponent::SendPlayerInfo() {
  send_(ZRMultiPlay::PackingPlayerInfo(profile_.slot, profile_.who.DisplayName, profile_.who.ParticipantId, false,
                                       false, profile_.country, profile_.atk, profile_.badge));
}

void SimulatedOpponent::ReportDamage(double at) {
  damage_ += DrawDamage();
  send_(ZRMultiPlay::PackingInGame(profile_.slot, damage_));
  nextReport_ = at + kReportInterval;
}

int SimulatedOpponent::DrawDamage() {
  // The distribution needs an upper bound no lower than its lower one, hence the max. The scaled
  // result loses its fraction: 101 at strength 0.75 gives 75.
  std::uniform_int_distribution<int> base(settings_.damageMin, std::max(settings_.damageMin, settings_.damageMax));
  return static_cast<int>(base(random_) * profile_.strength);
}

void SimulatedOpponent::Receive(const std::string& senderId, std::span<const std::uint8_t> bytes, double now) {
  if (finished_) return;
  std::string error;
  const std::optional<ZRPacketHead> head = ZRPacketCodec::UnPack<ZRPacketHead>(bytes, error);
  if (!head) return;
  if (head->PacketType == static_cast<int>(ePacketType::RequestPlayerInfo)) {
    if (!setUp_) return;
    const auto last = lastAnswer_.find(senderId);
    // The limit is per sender, and only an answer sets the time, so requests dropped here do not
    // push the next answer further away.
    if (last != lastAnswer_.end() && now - last->second < ZRMultiPlay::kRequestAnswerInterval) return;
    lastAnswer_[senderId] = now;
    SendPlayerInfo();
    if (profile_.slot == 0) send_(ZRMultiPlay::PackingFishID(0, profile_.fishId));
    return;
  }
  if (head->PacketType != static_cast<int>(ePacketType::Emoticon)) return;
  std::uniform_real_distribution<double> chance(0, 1);
  // The draw stays below 1, so a rate of 0 never replies and a rate of 1 always does.
  if (chance(random_) >= settings_.emoticonReplyRate) return;
  std::uniform_real_distribution<double> delay(kEmoticonReplyMin, kEmoticonReplyMax);
  std::uniform_int_distribution<int> kind(static_cast<int>(eEmoticonType::HI), static_cast<int>(eEmoticonType::Sad));
  emoticonsDue_.emplace_back(now + delay(random_), kind(random_));
}
