#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "lobby/IVelmoraCsPopup.h"

class HttpClient;
class PlayerViewModel;

// The customer-service reward question of the common popup: its OK asks the maker's reward server how
// many coins wait for this player and pays them. One per popup object, so a pooled popup keeps its
// request client. Only one lookup runs at a time; an answer that comes after its question closed
// still pays (the server has handed the coins out) but touches no popup but a new notice.
class VelmoraCsRewardLookup {
 public:
  static constexpr const char* kRequestObjectName = "VelmoraCsRequest";
  static constexpr int kMaximumReward = 1000000;
  // "https://host[:port]"; plain http only for the stand-in on 127.0.0.1. Empty: no reward server.
  static std::string rewardServerHost;

  VelmoraCsRewardLookup(IVelmoraCsPopup& popup, std::shared_ptr<PlayerViewModel> player);

  void SetVelmoraCsPopup();
  void VelmoraBtnOkAction();
  void VelmoraBtnCancelAction();
  void VelmoraBtnMoveAction();
  // The popup's back key and every other way the question closes.
  void OnQuestionClosed();
  void VelmoraCS(const std::string& scene);

  // The coins a reply grants: a whole decimal number from 0 to the bound, white space around it ignored;
  // none for anything else.
  static std::optional<int> ParseReward(std::string_view reply);
  // The help desk in the player's language (Korean or global), when its address is set.
  static void OpenHelpDesk();
  // The reward address when the host setting is usable; empty (with a log line) when it is not.
  static std::string RewardAddress();

  bool m_flagCsPopup = false;  // the question is open
  bool uiBaseCsNoti = false;   // the offline notice was shown instead
  bool isRequestRunning() const;

 private:
  static bool IsAllowedHost(const std::string& host);
  bool ReadyToSend() const;
  HttpClient& Client();
  void OnReply(std::uint32_t question, const std::string& reply);
  void OnFailure(std::uint32_t question, const char* what);
  bool IsCurrent(std::uint32_t question) const { return questionOpen_ && question == question_; }

  IVelmoraCsPopup& popup_;
  std::shared_ptr<PlayerViewModel> player_;
  eng::Ref<HttpClient> client_;
  std::uint32_t question_ = 0;  // counts the questions shown, so a late answer knows its own
  bool questionOpen_ = false;
  bool requestRunning_ = false;  // until the finish handler, or until the client lost the request
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // the request's handlers outlive nothing of this
};
