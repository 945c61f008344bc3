#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Log.h"
#include "engine/routine/Routine.h"
#include "frame/util/ComponentSingleton.h"
#include "platform/StaticEvent.h"

// The framework's platform component: achievement progress, the cloud text it is handed, the
// games service's screens, and the room events it logs.
class BF_Platform : public BaseFrame::ComponentSingleton<BF_Platform> {
 public:
  using Callback = std::function<void()>;
  using PeerIds = std::vector<std::optional<std::string>>;

  void ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback);
  // Keeps the text and the callback; nothing sends them.
  void SaveCloudData(const std::string& text, std::function<void(bool)> callback);
  void Init();
  void ShowLeaderboard();
  void ShowMultiLeaderboard();
  void ShowAchievements();

  void OnActionPeerJoined(const PeerIds& ids);
  void OnActionPeerLeft(const PeerIds& ids);
  void OnActionPeersDisconnected(const PeerIds& ids);
  void OnActionPeersConnected(const PeerIds& ids);
  void OnActionRoomAutomatching();
  void OnActionRoomConnecting();
  void ActionNewGameSaveRequest();
  // After this frame: logs the post and calls the callback. The screen's picture was never used
  // by the post, so it is not read.
  void PostWithScreenShot(Callback callback);

  // A record of type T from its JSON text (UTF-8 bytes); a text that is not one gives a default T
  // and a log line, as it comes from outside.
  template <class T>
  static T UnPacking(std::string_view text) {
    try {
      return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& e) {
      eng::Log::Warning(eng::LogCategory::Service, std::string("[BF_Platform] UnPacking refused: ") + e.what());
      return T{};
    }
  }

  bool bInit = false;
  bool bInitICloud = false;
  std::string strCloudData;
  std::function<void(bool)> didResultCloudSave;
  Callback didSuccess, didFail, didConnectedMulti, didDisconnectedMulti, didSetMultiPlayersInfo, didStartMultiGame,
      didExitMultiRoom;
  std::string inviteId;

  static inline StaticEvent<std::string> didFail_string;
  static inline StaticEvent<std::string> didCloudLoad_string;
  static inline StaticEvent<> didCloudLoadFail_string;
  static inline StaticEvent<bool> didMatchMulti;
  static inline StaticEvent<std::string, std::string> didSendMultiData;

 private:
  static void LogPeers(const std::string& event, const PeerIds& ids);
  eng::Routine PostScreenshot(Callback callback);
};
