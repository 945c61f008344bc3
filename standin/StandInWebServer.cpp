/*
 * Answers the game's web requests from a content folder, using httplib handlers registered in the
 * constructor. The handlers run on httplib's threads while the owner reads counters and changes
 * settings, so the state they share is guarded by mutex_. Start serves on a thread of its own and
 * Run on the caller's; both go through Bind first, which fixes the port that BaseUrl reports. A
 * reward request takes its misbehaviour from hostility_, or else looks up the player's coins and
 * marks them paid. Stop wakes a deliberately slow answer before it joins the thread.
 */
#include "standin/StandInWebServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iostream>

namespace {

constexpr std::size_t kHugeReplyBytes = 5 * 1024 * 1024;
constexpr auto kSlowReplyLimit = std::chrono::seconds(60);

// These are the names ParseHostility accepts; the usage text of the command-line program lists the
// same ones and has to be kept in step.
const std::map<std::string, StandInWebServer::Hostility> kHostilities = {
    {"none", StandInWebServer::Hostility::None},
    {"huge-reply", StandInWebServer::Hostility::HugeReply},
    {"redirect-to-file", StandInWebServer::Hostility::RedirectToFile},
    {"not-a-number", StandInWebServer::Hostility::NotANumber},
    {"negative", StandInWebServer::Hostility::Negative},
    {"slow", StandInWebServer::Hostility::Slow},
    {"closes-mid-reply", StandInWebServer::Hostility::ClosesMidReply},
    {"traversal-ids", StandInWebServer::Hostility::TraversalIds},
};

}  // namespace

StandInWebServer::StandInWebServer(std::filesystem::path content)
    : content_(std::move(content)), server_(std::make_unique<httplib::Server>()) {
  // No request can arrive before the server listens, so the reward tables are filled without
  // taking the lock.
  LoadRewards();
  server_->set_mount_point("/", (content_ / "www").string());
  server_->Post(kRewardPath, [this](const httplib::Request& request, httplib::Response& response) {
    AnswerReward(request, response);
  });
  const auto document = [this](const httplib::Request& request, httplib::Response& response) {
    AnswerDocument(request.path, response);
  };
  // The name may hold only letters, digits and underscores before .json, so a path with a further
  // slash or with dots in the name does not reach AnswerDocument.
  server_->Get(R"(/moregame/[A-Za-z0-9_]+\.json)", document);
  server_->Get(kNoticePath, document);
  server_->Get(kRegionPath, [this](const httplib::Request&, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    response.set_content(regionAnswer_, "text/plain");
  });
  // httplib calls the logger for answered requests of every kind, so the count takes in static
  // files and 404 answers too. request.path has no query, which lets requestsFor match on the
  // plain path.
  server_->set_logger([this](const httplib::Request& request, const httplib::Response&) {
    std::lock_guard lock(mutex_);
    ++requestsByPath_[request.path];
  });
}

int StandInWebServer::requestsFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = requestsByPath_.find(path);
  return found == requestsByPath_.end() ? 0 : found->second;
}

// The thread has to be joined before the members go: destroying a joinable std::thread ends the
// program.
StandInWebServer::~StandInWebServer() { Stop(); }

void StandInWebServer::SetHostility(Hostility hostility) {
  std::lock_guard lock(mutex_);
  hostility_ = hostility;
}

void StandInWebServer::SetRegionAnswer(std::string answer) {
  std::lock_guard lock(mutex_);
  regionAnswer_ = std::move(answer);
}

int StandInWebServer::rewardRequests() const {
  std::lock_guard lock(mutex_);
  return rewardRequests_;
}

bool StandInWebServer::ParseHostility(const std::string& name, Hostility& out) {
  auto found = kHostilities.find(name);
  // An unknown name leaves out unchanged.
  if (found == kHostilities.end()) return false;
  out = found->second;
  return true;
}

bool StandInWebServer::Bind(std::uint16_t port) {
  if (port == 0) {
    // For port 0 the system picks the port, and the returned number is kept so that port and
    // BaseUrl give the real address.
    const int bound = server_->bind_to_any_port("127.0.0.1");
    if (bound <= 0) return false;
    port_ = static_cast<std::uint16_t>(bound);
    return true;
  }
  if (!server_->bind_to_port("127.0.0.1", port)) return false;
  port_ = port;
  return true;
}

bool StandInWebServer::Start(std::uint16_t port) {
  // Binding happens on the calling thread, so a port in use is reported at once and port_ is set
  // before the server thread starts.
  if (!Bind(port)) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop asked before the loop runs would be missed, and the loop would never end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  // False here means the loop did not come up within two seconds; the thread still exists and is
  // joined by Stop.
  return server_->is_running();
}

bool StandInWebServer::Run(std::uint16_t port) { return Bind(port) && server_->listen_after_bind(); }

void StandInWebServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // The flag changes under the mutex so that WaitUntilStopped cannot test it, miss the
    // notification and then go to sleep.
    stopping_ = true;
  }
  // Waiting answers are woken before the join. Otherwise a slow one could hold up the shutdown for
  // as long as kSlowReplyLimit.
  stopped_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void StandInWebServer::LoadRewards() {
  std::ifstream file(content_ / "GameReward.json");
  // With exceptions turned off, a missing or malformed file gives a discarded value, which is not
  // an object and so takes the branch below.
  const auto table = nlohmann::json::parse(file, nullptr, false);
  if (!table.is_object()) {
    std::cerr << "web stand-in: " << (content_ / "GameReward.json") << " is missing or not JSON; no rewards wait\n";
    return;
  }
  // A game with firstVisit 100 and a waiting entry of 250 for player 7 pays 250 to player 7 and
  // 100 to any other player, each once. Entries of the wrong type are skipped without stopping the
  // load.
  for (const auto& [gameId, game] : table.items()) {
    if (!game.is_object()) continue;
    if (auto first = game.find("firstVisit"); first != game.end() && first->is_number_integer())
      firstVisitCoins_[gameId] = first->get<int>();
    auto waiting = game.find("waiting");
    if (waiting == game.end() || !waiting->is_object()) continue;
    for (const auto& [idx, coins] : waiting->items())
      if (coins.is_number_integer()) waiting_[gameId][idx] = coins.get<int>();
  }
}

int StandInWebServer::CoinsWaiting(const std::string& gameId, const std::string& idx) const {
  std::lock_guard lock(mutex_);
  auto game = waiting_.find(gameId);
  if (game != waiting_.end()) {
    auto player = game->second.find(idx);
    // A listed player's entry decides even when it is 0, so a player who has been paid does not
    // fall through to the first-visit coins.
    if (player != game->second.end()) return player->second;
  }
  auto firstVisit = firstVisitCoins_.find(gameId);
  if (firstVisit == firstVisitCoins_.end()) return 0;
  auto paid = paidFirstVisit_.find(gameId);
  const bool alreadyPaid = paid != paidFirstVisit_.end() && paid->second.count(idx);
  return alreadyPaid ? 0 : firstVisit->second;
}

std::string StandInWebServer::lastRewardBody() const {
  std::lock_guard lock(mutex_);
  return lastRewardBody_;
}

void StandInWebServer::AnswerReward(const httplib::Request& request, httplib::Response& response) {
  Hostility hostility;
  {
    std::lock_guard lock(mutex_);
    hostility = hostility_;  // read before the count, so a counted request has its mode
    ++rewardRequests_;
    lastRewardBody_ = request.body;
  }
  // These modes answer before any coins are looked up or marked paid, so the player's coins still
  // wait once the mode is set back.
  if (hostility != Hostility::None && hostility != Hostility::TraversalIds) return AnswerHostile(hostility, response);
  const std::string gameId = request.get_param_value("gameid");
  const std::string idx = request.get_param_value("idx");
  // CoinsWaiting takes mutex_ itself and std::mutex is not recursive, so it must be called with
  // the lock released.
  const int coins = CoinsWaiting(gameId, idx);
  {
    std::lock_guard lock(mutex_);
    // After a reply of 250 the entry is 0, and the same player's next request gets 0. The
    // assignment also creates an entry for a player who was not listed.
    waiting_[gameId][idx] = 0;  // handed out: the next lookup finds nothing
    paidFirstVisit_[gameId][idx] = true;
  }
  response.set_content(std::to_string(coins) + "\r\n", "text/plain");
}

void StandInWebServer::AnswerHostile(Hostility hostility, httplib::Response& response) {
  switch (hostility) {
    case Hostility::None:
    case Hostility::TraversalIds:
      break;
    case Hostility::HugeReply:
      response.set_content(std::string(kHugeReplyBytes, '1'), "text/plain");
      break;
    case Hostility::RedirectToFile:
      response.set_redirect("file:///etc/passwd");
      break;
    case Hostility::NotANumber:
      // The reply starts with digits, so a reader that stops at the first other character would
      // still take 500 from it.
      response.set_content("500 coins", "text/plain");
      break;
    case Hostility::Negative:
      response.set_content("-20", "text/plain");
      break;
    case Hostility::Slow:
      // The reply is an ordinary number; only its delay is unusual. It is sent after a stop or
      // after kSlowReplyLimit, whichever comes first.
      WaitUntilStopped();
      response.set_content("500", "text/plain");
      break;
    case Hostility::ClosesMidReply:
      // The header promises 100 bytes and the provider writes 2.
      response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("50", 2);
        return false;  // drops the connection with most of the promised body unsent
      });
      break;
  }
}

void StandInWebServer::WaitUntilStopped() {
  std::unique_lock lock(mutex_);
  // The wait releases mutex_ while it sleeps, so other requests are still answered. The predicate
  // returns at once if the stop came earlier and ignores spurious wake-ups.
  stopped_.wait_for(lock, kSlowReplyLimit, [this] { return stopping_; });
}

void StandInWebServer::AnswerDocument(const std::string& path, httplib::Response& response) {
  Hostility hostility;
  {
    std::lock_guard lock(mutex_);
    hostility = hostility_;
  }
  // The path matched a pattern of plain names, so it stays inside the content folder.
  const std::filesystem::path relative = std::filesystem::path(path).relative_path();
  // relative has lost its leading slash; joining an absolute path would discard content_. A
  // request for /moregame/a.json reads documents/moregame/a.json.
  std::filesystem::path file = content_ / "documents" / relative;
  // Only documents that have a counterpart in the hostile folder are swapped; the rest are served
  // as usual in this mode.
  if (hostility == Hostility::TraversalIds && std::filesystem::exists(content_ / "hostile" / relative))
    file = content_ / "hostile" / relative;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    response.status = 404;
    return;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string base = BaseUrl();
  // The search resumes after the inserted address, so replaced text is not scanned again. The 6 in
  // the replacement is the length of the marker.
  for (std::size_t at = text.find("{base}"); at != std::string::npos; at = text.find("{base}", at + base.size()))
    text.replace(at, 6, base);
  response.set_content(text, "application/json");
}
