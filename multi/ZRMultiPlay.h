#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "multi/packet/ZRPacketCodec.h"
#include "platform/rooms/IRoomListener.h"
#include "platform/rooms/RoomParticipant.h"

class BaseViewModel;
class PlayerViewModel;
struct ZRPacketHead;

// The match's one link to the games service's real-time rooms: the quick match of four, the
// room's set-up and connection, each participant's slot, and the six packets of a match.
// Every device runs the same code; slot 0 only announces the fish. Main thread only.
class ZRMultiPlay : public IRoomListener {
 public:
  static constexpr int MinOpponents = 3;
  static constexpr int MaxOpponents = 3;
  static constexpr int GameVariant = 0;

  int PlayerNum = 1;  // connected participants when the room connected
  bool IsGameStart = false;
  bool IsGameEnd = false;
  bool isShoWaitingRoomUI = false;
  std::shared_ptr<PlayerViewModel> _playerVm;
  std::shared_ptr<BaseViewModel> m_pUI;  // the match fight model, bound by Init

  ZRMultiPlay();

  static ZRMultiPlay& Instance();
  static bool GetNullCheck();

  void Init();
  static void CreateQuickGame();
  static void CreateWithInvitationScreen();
  static void AcceptFromInbox();
  static void AcceptInvitation(const std::string& invitationId);
  void LeaveRoom();
  // The match page calls it once its set-up has built this room's player list; a request for
  // player info is answered only from then on.
  void OnMatchSetUp();

  std::optional<RoomParticipant> GetSelf() const;
  std::optional<RoomParticipant> GetParticipant(const std::string& participantId) const;
  std::vector<RoomParticipant> GetParticipants() const;
  // Position of the participant in the connected list, -1 when absent.
  int GetSlotIndex(const std::string& participantId) const;

  void SendMessageFishID(int slot, std::uint16_t fishId);
  void SendMessageInGame(int slot, int damage);
  void SendMessagePlayerInfo(int slot, const std::string& name, const std::string& participantId, bool onbuff1,
                             bool onbuff2, const std::string& country, int atk, int badge);
  void SendMessageEmoticon(int slot, int emoticonType);
  void SendMessageResult(int slot, int badge, const std::string& country, int damage, int atk);
  void SendMessageRequestPlayerInfo(int slot);

  static std::vector<std::uint8_t> PackingFishID(int slot, std::uint16_t fishId);
  static std::vector<std::uint8_t> PackingInGame(int slot, int damage);
  static std::vector<std::uint8_t> PackingPlayerInfo(int slot, const std::string& name,
                                                     const std::string& participantId, bool onbuff1, bool onbuff2,
                                                     const std::string& country, int atk, int badge);
  static std::vector<std::uint8_t> PackingEmoticon(int slot, int emoticonType);
  static std::vector<std::uint8_t> PackingResult(int slot, int badge, const std::string& country, int damage,
                                                 int atk);
  static std::vector<std::uint8_t> PackingRequestPlayerInfo(int slot);

  // Empty, with a log line, when the bytes are not a packet of type T's form.
  template <class T>
  static std::optional<T> UnPacking(std::span<const std::uint8_t> bytes) {
    std::string error;
    std::optional<T> packet = ZRPacketCodec::UnPack<T>(bytes, error);
    if (!packet) LogDropped(error);
    return packet;
  }

  // The room's listener operations.
  void OnRoomSetupProgress(float percent) override;
  void OnRoomConnected(bool success) override;
  void OnLeftRoom() override;
  void OnParticipantLeft(const RoomParticipant& participant) override;
  void OnPeersConnected(const std::vector<std::string>& participantIds) override;
  void OnPeersDisconnected(const std::vector<std::string>& participantIds) override;
  void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                 const std::vector<std::uint8_t>& data) override;

  // Seconds between two answers to one sender's request for player info.
  static constexpr double kRequestAnswerInterval = 1.0;

 private:
  static void LogDropped(const std::string& why);
  void Broadcast(const std::vector<std::uint8_t>& bytes);
  bool SlotSpeaksForSender(const ZRPacketHead& head, const std::string& senderId, int senderSlot) const;
  void Dispatch(const ZRPacketHead& head, const std::string& senderId, int senderSlot,
                std::span<const std::uint8_t> bytes);
  void DispatchEmoticon(std::span<const std::uint8_t> bytes);
  void AnswerRequestPlayerInfo(const std::string& senderId);

  bool isMatchSetUp = false;
  // The room's order when it connected: slots stay put when a player drops out later.
  std::vector<RoomParticipant> roomOrder;
  std::map<std::string, double> lastAnswerTime;  // per sender, on the unscaled clock

  static std::shared_ptr<ZRMultiPlay> instance_;
};
