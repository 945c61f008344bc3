#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "multi/room/InProcessRoomSettings.h"
#include "platform/rooms/RoomParticipant.h"

// One simulated player of the in-process room. It plays a match as another device would, on
// the packets alone: its player info and the request for everyone's at its set-up (and the fish
// when it holds slot 0), its damage every 2 seconds while its clock says playing, a last report
// at its end, answers to requests and now and then an emoticon back.
class SimulatedOpponent {
 public:
  using Send = std::function<void(std::vector<std::uint8_t>)>;

  static constexpr double kReadyCountdown = 5;   // the match page's countdown before playing
  static constexpr double kMatchSeconds = 80;
  static constexpr double kFinishCount = 5;      // last seconds, in which no damage is sent
  static constexpr double kReportInterval = 2;

  struct Profile {
    RoomParticipant who;
    int slot = 0;
    std::string country;
    int atk = 0;
    int badge = 1;
    double strength = 1;
    std::uint16_t fishId = 0;  // announced when in slot 0
  };

  SimulatedOpponent(Profile profile, const InProcessRoomSettings& settings, std::uint32_t seed, Send send);

  const Profile& profile() const { return profile_; }
  int Damage() const { return damage_; }
  bool Finished() const { return finished_; }

  // Its match scene is loaded at `time`: set-up runs then.
  void StartAt(double time) { setUpAt_ = time; }
  void Update(double now);
  void Receive(const std::string& senderId, std::span<const std::uint8_t> bytes, double now);

 private:
  void SetUp(double now);
  void SendPlayerInfo();
  void ReportDamage(double now);
  int DrawDamage();

  Profile profile_;
  const InProcessRoomSettings& settings_;
  std::mt19937 random_;
  Send send_;
  std::optional<double> setUpAt_;
  bool setUp_ = false;
  bool finished_ = false;
  int damage_ = 0;
  double nextReport_ = 0;
  std::map<std::string, double> lastAnswer_;
  std::vector<std::pair<double, int>> emoticonsDue_;  // time, emoticon
};
