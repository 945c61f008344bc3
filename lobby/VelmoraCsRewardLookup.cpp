/*
 * Asks a server whether coins are waiting for this player and pays out what it answers.
 * SetVelmoraCsPopup opens the question under a new number, and the OK button posts a form through
 * a client made on first use. The handlers bring back the number they were sent with, which
 * decides whether the popup may still be touched; coins are paid either way. OnPurchase(true) puts
 * up a blocking backdrop, so the ways out of a lookup have to take it down again.
 */
#include "lobby/VelmoraCsRewardLookup.h"

#include <cctype>
#include <charconv>

#include "data/define/Define.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/net/WebForm.h"
#include "frame/app/BF_App.h"
#include "frame/util/BF_Util.h"
#include "frame/util/Log.h"
#include "model/PlayerViewModel.h"
#include "platform/HttpClient.h"

namespace {

constexpr std::string_view kRewardPath = "/VelmoraGameData/GameReward.aspx";
constexpr int kKoreanLanguage = 0;

// The result points into the caller's text, which must outlive it. The casts matter because
// std::isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  // Without this an empty text would pass as a number, as with a port left blank after its colon.
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// Shared by all lookups and checked again whenever the address is built. Left empty, it turns the
// lookup off.
std::string VelmoraCsRewardLookup::rewardServerHost = TARNWICK_REWARD_SERVER_HOST;

VelmoraCsRewardLookup::VelmoraCsRewardLookup(IVelmoraCsPopup& popup, std::shared_ptr<PlayerViewModel> player)
    : popup_(popup), player_(std::move(player)) {}

bool VelmoraCsRewardLookup::isRequestRunning() const {
  // A popup deactivated mid-lookup stops the client's transfer with no handler: that lookup is over.
  return requestRunning_ && client_ && client_->isBusy();
}

// An empty or refused address counts as not ready too, so the player sees the same notice as
// without a network.
bool VelmoraCsRewardLookup::ReadyToSend() const {
  return BaseFrame::BF_Util::CheckConnectNetwork(false) && !RewardAddress().empty();
}

void VelmoraCsRewardLookup::SetVelmoraCsPopup() {
  // Counted up before anything else, so a reply still on its way to an earlier question carries an
  // old number.
  ++question_;
  if (ReadyToSend()) {
    m_flagCsPopup = true;
    questionOpen_ = true;
    popup_.UiBaseCsPopup();
  } else {
    uiBaseCsNoti = true;
    popup_.uiBasePopup("Popup_9");  // no network connection
  }
}

void VelmoraCsRewardLookup::VelmoraBtnCancelAction() {
  m_flagCsPopup = false;
  OnQuestionClosed();
  popup_.ClosePopup();
}

void VelmoraCsRewardLookup::VelmoraBtnMoveAction() {
  // The flag is cleared on the first press, so another press before the next question does
  // nothing.
  if (!m_flagCsPopup) return;
  m_flagCsPopup = false;
  OnQuestionClosed();
  popup_.ClosePopup();
  OpenHelpDesk();
}

void VelmoraCsRewardLookup::OpenHelpDesk() {
  const bool korean = BaseFrame::BF_App::Instance().language == kKoreanLanguage;
  const std::string& site = korean ? Define::VELMORA_SUPPORT_URL_KR : Define::VELMORA_SUPPORT_URL_GL;
  if (site.empty()) {
    Log::Warning(LogCategory::Service, "Help desk: no site is set, nothing to open");
    return;
  }
  eng::Device::LinkOpener().Open(site);
}

void VelmoraCsRewardLookup::OnQuestionClosed() {
  // An answer still on its way must not leave the backdrop blocking the game.
  if (questionOpen_ && isRequestRunning()) popup_.OnPurchase(false);
  // Cleared so that a second call does not take the backdrop down again.
  questionOpen_ = false;
}

void VelmoraCsRewardLookup::VelmoraBtnOkAction() {
  if (isRequestRunning()) {
    Log::Warning(LogCategory::Service, "Reward lookup: a lookup is already running, the press is ignored");
    return;
  }
  // Goes up before sending; VelmoraCS takes it down itself if nothing can be sent.
  popup_.OnPurchase(true);
  VelmoraCS("Fishing");
}

void VelmoraCsRewardLookup::VelmoraCS(const std::string& scene) {
  if (isRequestRunning()) return;
  // Checked again because the network may have gone since the question opened.
  if (!ReadyToSend()) {
    popup_.OnPurchase(false);
    OnQuestionClosed();
    popup_.ClosePopup();
    popup_.OpenNoticePopup("Popup_9");  // no network connection
    return;
  }
  eng::WebForm form;
  form.AddField(Define::VELMORA_POST_FIELD_GAME_ID, Define::VELMORA_GAME_ID);
  form.AddField(Define::VELMORA_POST_FIELD_UUID, DataManager::USER_UUID);
  // Copied now, because question_ may have moved on when the answer comes. The weak pointer
  // expires with life_, and the handlers test it before they touch this object.
  const std::uint32_t question = question_;
  const std::weak_ptr<int> alive = life_;
  auto request = std::make_shared<HttpRequest>();
  request->PostForm(RewardAddress(), std::move(form))
      .OnComplete([this, alive, question](eng::WebRequest* www, HttpRequest&) {
        if (!alive.expired()) OnReply(question, www->text());
      })
      .OnError([this, alive, question](eng::WebRequest*, HttpRequest&) {
        if (!alive.expired()) OnFailure(question, "error");
      })
      .OnTimeOut([this, alive, question](eng::WebRequest*, HttpRequest&) {
        if (!alive.expired()) OnFailure(question, "time-out");
      })
      .OnFinish([this, alive, question](eng::WebRequest*, HttpRequest&) {
        if (alive.expired()) return;
        requestRunning_ = false;
        // A finish for an older question leaves the backdrop alone, as it may now belong to a
        // newer lookup.
        if (IsCurrent(question)) popup_.OnPurchase(false);
      });
  // Set before the request is handed over, so a finish reported from inside that call is not
  // overwritten. The log line gives the length of the user number, not the number itself.
  requestRunning_ = true;
  Log::VerboseFormat(LogCategory::Service, "Reward lookup ({0}) sent for a user number of {1} characters", scene,
                     DataManager::USER_UUID.size());
  Client().Request(std::move(request));
}

HttpClient& VelmoraCsRewardLookup::Client() {
  // The client sits on a child of the popup's object and is reused by later lookups.
  if (!client_) {
    eng::GameObject* holder = eng::GameObject::Create(kRequestObjectName, popup_.PopupObject().transform());
    HttpClient* client = holder->AddComponent<HttpClient>();
    client->SetClientID(holder->name());
    client_ = client;
  }
  return *client_;
}

void VelmoraCsRewardLookup::OnReply(std::uint32_t question, const std::string& reply) {
  const std::optional<int> coins = ParseReward(reply);
  if (!coins) {
    Log::WarningFormat(LogCategory::Service, "Reward lookup: a reply of {0} bytes is not a whole number from 0 to 1000000, nothing paid",
                       reply.size());
  }
  // An unreadable reply and a plain 0 both pay nothing; they differ in the warning above.
  const int granted = coins.value_or(0);
  Log::VerboseFormat(LogCategory::Service, "velmora cs result : {0}", granted);
  // Paid and saved before the question is looked at, so coins are not lost when the player has
  // already left the popup.
  if (granted > 0) {
    player_->AddCoin(granted);
    player_->SaveCoin();
  }
  const char* notice = granted > 0 ? "Popup_46" : "Popup_45";  // coins received / nothing waiting
  if (IsCurrent(question)) {
    popup_.OnPurchase(false);
    // Cleared before ClosePopup, so a call to OnQuestionClosed during the closing finds nothing to
    // do.
    questionOpen_ = false;
    popup_.ClosePopup();
    popup_.OpenNoticePopup(notice);
  } else if (granted > 0) {
    popup_.OpenNoticePopup(notice);  // paid after its question closed: still say so
  }
}

void VelmoraCsRewardLookup::OnFailure(std::uint32_t question, const char* what) {
  Log::WarningFormat(LogCategory::Service, "Reward lookup: {0}, nothing paid", what);
  // A failure for an older question is logged and not shown.
  if (!IsCurrent(question)) return;
  popup_.OnPurchase(false);
  questionOpen_ = false;
  popup_.ClosePopup();
  popup_.OpenNoticePopup("Popup_43");  // network error
}

// " 250 " gives 250 and "+5" gives 5, while "12a", a lone sign and an empty reply give no value. A
// reply of "0" is a valid zero.
std::optional<int> VelmoraCsRewardLookup::ParseReward(std::string_view reply) {
  std::string_view number = Trimmed(reply);
  const bool negative = !number.empty() && number.front() == '-';
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) number.remove_prefix(1);
  if (!AllDigits(number)) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Catches digit runs too long for a long long, such as twenty nines.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  // The limit is tested before narrowing to int, so the cast cannot overflow. With a minus sign
  // even "-0" is refused.
  if (negative || value > kMaximumReward) return std::nullopt;
  return static_cast<int>(value);
}

std::string VelmoraCsRewardLookup::RewardAddress() {
  if (rewardServerHost.empty()) return {};
  if (!IsAllowedHost(rewardServerHost)) {
    Log::Warning(LogCategory::Service,
                 "Reward lookup: the reward server must be an https address (plain http only on 127.0.0.1)");
    return {};
  }
  // The path brings its own leading slash; a host ending in one has already been refused.
  return rewardServerHost + std::string(kRewardPath);
}

bool VelmoraCsRewardLookup::IsAllowedHost(const std::string& host) {
  std::string_view rest = host;
  const bool secure = rest.starts_with("https://");
  if (!secure && !rest.starts_with("http://")) return false;
  rest.remove_prefix(secure ? 8 : 7);
  const std::size_t colon = rest.find(':');
  // "host:8443" splits into the name "host" and the port "8443"; without a colon the name is the
  // whole rest.
  const std::string_view name = rest.substr(0, colon);
  const std::string_view port = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  if (colon != std::string_view::npos && !AllDigits(port)) return false;
  // These characters would start a path, query, fragment or user part, so the request could go to
  // a host other than the one the name seems to give.
  if (name.empty() || name.find_first_of("/?#@\\") != std::string_view::npos) return false;
  // Plain http passes for exactly this loopback address; "localhost" is refused.
  return secure || name == "127.0.0.1";
}
