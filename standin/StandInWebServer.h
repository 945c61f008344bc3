#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The maker's web services as a local stand-in on 127.0.0.1: the files under <content>/www are served
// as they are; the more-games documents and the cross-promotion notice come from <content>/documents
// with "{base}" replaced by the server's own address; the customer-service reward server answers from
// <content>/GameReward.json, paying each player's waiting coins once. Hostile modes make the answers
// misbehave the ways a real server can, so the game's handling of each can be seen: the reward answer
// by the first six, and TraversalIds serves the documents under <content>/hostile instead, whose ids
// and image names try to reach outside the game's cache folder.
class StandInWebServer {
 public:
  enum class Hostility { None, HugeReply, RedirectToFile, NotANumber, Negative, Slow, ClosesMidReply, TraversalIds };
  static constexpr const char* kRewardPath = "/VelmoraGameData/GameReward.aspx";
  static constexpr const char* kNoticePath = "/QorvExtNotify/ExtNotify.aspx";
  static constexpr const char* kRegionPath = "/GdprServer/euip.aspx";

  explicit StandInWebServer(std::filesystem::path content);
  ~StandInWebServer();
  StandInWebServer(const StandInWebServer&) = delete;
  StandInWebServer& operator=(const StandInWebServer&) = delete;

  // Listens on 127.0.0.1 (port 0: a free one) on a thread of its own; false when it cannot.
  bool Start(std::uint16_t port = 0);
  void Stop();
  // Serves until stopped, on the calling thread.
  bool Run(std::uint16_t port);

  std::uint16_t port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void SetHostility(Hostility hostility);
  // What the consent server's region query answers: "Y" (a listed region) or "N". The real server
  // decides by the caller's address; every caller of the stand-in is on the loopback, so it is a
  // setting, "N" unless set.
  void SetRegionAnswer(std::string answer);
  static bool ParseHostility(const std::string& name, Hostility& out);

  // What the reward server still holds for this player, and how many reward requests it answered.
  int CoinsWaiting(const std::string& gameId, const std::string& idx) const;
  int rewardRequests() const;
  // The form fields of the last reward request, in the order they came.
  std::string lastRewardBody() const;
  // How many requests for this path (without its query) were answered.
  int requestsFor(const std::string& path) const;

 private:
  bool Bind(std::uint16_t port);
  void LoadRewards();
  void AnswerReward(const httplib::Request& request, httplib::Response& response);
  void AnswerHostile(Hostility hostility, httplib::Response& response);
  void AnswerDocument(const std::string& path, httplib::Response& response);
  void WaitUntilStopped();

  std::filesystem::path content_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::uint16_t port_ = 0;

  mutable std::mutex mutex_;  // the server's threads answer while the tests read and set
  Hostility hostility_ = Hostility::None;
  std::string regionAnswer_ = "N";
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, std::map<std::string, int>> waiting_;  // game id -> player -> coins
  std::map<std::string, int> firstVisitCoins_;                // game id -> coins for a player not listed
  std::map<std::string, std::map<std::string, bool>> paidFirstVisit_;
  int rewardRequests_ = 0;
  std::string lastRewardBody_;
  std::map<std::string, int> requestsByPath_;
};
