/*
 * Writes room events down as short lines in the order they come, for tests to compare. Messages
 * take a separate path: they go to messages with sender, text and arrival time, and add no line to
 * events. A test can hook onMessage to act while the room is still delivering.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/rooms/IRoomListener.h"

namespace test {

// Every room event as one line; messages also kept whole.
class RecordingRoomListener : public IRoomListener {
 public:
  struct Message {
    std::string sender;
    std::string text;
    double time;
  };
  std::vector<std::string> events;
  std::vector<Message> messages;
  std::function<void()> onMessage;  // runs inside the message callback

  // The cast cuts the fraction off, so 33.3 is written as "progress 33".
  void OnRoomSetupProgress(float percent) override { events.push_back("progress " + std::to_string(int(percent))); }
  void OnRoomConnected(bool success) override { events.push_back(success ? "connected" : "connect failed"); }
  void OnLeftRoom() override { events.push_back("left"); }
  void OnParticipantLeft(const RoomParticipant& p) override { events.push_back("participant left " + p.ParticipantId); }
  void OnPeersConnected(const std::vector<std::string>& ids) override {
    events.push_back("peers connected " + std::to_string(ids.size()));
  }
  void OnPeersDisconnected(const std::vector<std::string>& ids) override {
    // One line per id, unlike the connect event, which writes a single line with the count; an
    // empty list leaves no line here.
    for (const std::string& id : ids) events.push_back("peer disconnected " + id);
  }
  void OnRealTimeMessageReceived(bool, const std::string& sender, const std::vector<std::uint8_t>& data) override {
    messages.push_back({sender, {data.begin(), data.end()}, eng::Time::unscaledTimeAsDouble()});
    // The message is stored first, so the hook can read it as messages.back().
    if (onMessage) onMessage();
  }
};

}  // namespace test
