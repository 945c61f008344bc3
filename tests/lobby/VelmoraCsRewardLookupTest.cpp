/*
 * Runs the reward lookup against a local web server, with a recording popup in place of the real
 * one, and checks that waiting coins are paid once or not at all. A lookup starts with
 * SetVelmoraCsPopup(), which shows the question, and VelmoraBtnOkAction(), which sends the
 * request; frames must then be stepped until it ends. The popup's call list shows the order of
 * what the player sees, while the player model and the server show where the coins are. Two tests
 * without the fixture cover reply parsing and the server address alone. The host and the transfer
 * timeout are static, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "lobby/VelmoraCsRewardLookup.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "platform/HttpClient.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"

namespace {

using Hostility = StandInWebServer::Hostility;
using Level = eng::Log::Level;

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";
constexpr const char* kUser = "A1B2C3D4E5F6";  // 1200 coins wait for this player in the sample content

// The tables are loaded on first use and kept until the process ends, so they stay valid for each
// player model built from them.
const BF_Table& Tables() {
  static BF_Table* tables = [] {
    auto* loaded = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    loaded->Init();
    return loaded;
  }();
  return *tables;
}

// The common popup as the lookup sees it: what it was asked to show, in order.
class RecordingPopup : public IVelmoraCsPopup {
 public:
  void UiBaseCsPopup() override { calls.push_back("question"); }
  void uiBasePopup(const std::string& key) override { calls.push_back("in place:" + key); }
  void ClosePopup() override { calls.push_back("close"); }
  void OpenNoticePopup(const std::string& key) override { calls.push_back("notice:" + key); }
  // The backdrop is kept both as a state and as an entry in the list, so a test can check that it
  // ended hidden and also when it changed.
  void OnPurchase(bool shown) override {
    backdrop = shown;
    calls.push_back(shown ? "backdrop on" : "backdrop off");
  }
  eng::GameObject& PopupObject() override { return *object; }

  // This is a real game object because the lookup hangs its request client under it, and because
  // putting it to sleep must cut a request off.
  eng::GameObject* object = eng::GameObject::Create("Popup_Ui");
  std::vector<std::string> calls;
  bool backdrop = false;
};

class VelmoraCsRewardLookupTest : public ::testing::Test {
 protected:
  // The model hooks are global. They are reset to their defaults and the level-up popup is taken
  // out, so a payment here has no popup to open besides the recorded one.
  VelmoraCsRewardLookupTest() {
    PlayerModelHooks::Installed() = PlayerModelHooks();
    PlayerModelHooks::Installed().openLevelUpPopup = nullptr;
    eng::Device::SetReachability(reachability);
    EXPECT_TRUE(server.Start());
    VelmoraCsRewardLookup::rewardServerHost = server.BaseUrl();
    DataManager::USER_UUID = kUser;
  }
  ~VelmoraCsRewardLookupTest() override {
    VelmoraCsRewardLookup::rewardServerHost = TARNWICK_REWARD_SERVER_HOST;
    // The hostile-server tests shorten this static timeout, so it is set back for whatever runs
    // next.
    eng::WebRequest::transferTimeout = std::chrono::seconds(30);
    eng::Device::Reset();
    PlayerModelHooks::Installed() = PlayerModelHooks();
  }

  // Opens the question and presses OK.
  void Ask() {
    lookup.SetVelmoraCsPopup();
    lookup.VelmoraBtnOkAction();
  }
  // Steps frames until the request has ended. It is false if that never happens, so callers assert
  // on it before they look at coins or notices.
  bool Answered() { return h.StepUntilAnswered([&] { return !lookup.isRequestRunning(); }); }
  // Asks the server, not the player, what is still held, which tells an unpaid reward from a lost
  // one.
  int Waiting() const { return server.CoinsWaiting(Define::VELMORA_GAME_ID, kUser); }

  // Members are built in this order and destroyed in reverse. The harness therefore exists before
  // the popup creates its game object and outlasts it.
  test::Harness h;
  std::shared_ptr<eng::FakeReachability> reachability = std::make_shared<eng::FakeReachability>();
  StandInWebServer server{kContent};
  std::shared_ptr<PlayerViewModel> player =
      std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())), Tables());
  RecordingPopup popup;
  // Declared after the popup and the player because it is built from both, and so it is also
  // destroyed before them.
  VelmoraCsRewardLookup lookup{popup, player};
  eng::Log::ScopedCapture log;
};

// An empty result means the reply is refused, which differs from zero: a reply of zero is a valid
// number with nothing in it.
TEST(VelmoraCsRewardReply, OnlyAWholeNumberWithinTheBoundPays) {
  struct Case {
    const char* reply;
    std::optional<int> coins;
  };
  // White space around the number and a plus sign are accepted, so a reply of 500 with a line
  // ending still pays 500. The bound is inclusive: 1000000 pays and 1000001 does not. Eleven nines
  // would not fit an int and must be refused, not wrapped. Trailing words, exponents and
  // hexadecimal are refused whole, so 5e2 does not pay 5.
  for (const Case& c : {Case{"500", 500}, Case{" 500\r\n", 500}, Case{"\t0 ", 0}, Case{"+7", 7},
                        Case{"1000000", 1000000}, Case{"1000001", std::nullopt}, Case{"99999999999", std::nullopt},
                        Case{"-20", std::nullopt}, Case{"500 coins", std::nullopt}, Case{"", std::nullopt},
                        Case{"5e2", std::nullopt}, Case{"0x10", std::nullopt}, Case{"-", std::nullopt}}) {
    EXPECT_EQ(VelmoraCsRewardLookup::ParseReward(c.reply), c.coins) << '"' << c.reply << '"';
  }
}

TEST(VelmoraCsRewardServer, MustBeHttpsExceptTheLocalStandIn) {
  eng::Log::ScopedCapture log;
  struct Case {
    const char* host;
    bool allowed;
  };
  // Plain http is allowed only when the host is exactly 127.0.0.1. Comparing the start of the
  // address would not be enough: in one case the digits are just the first labels of a longer host
  // name, and in two others they stand before an @ sign, where a URL keeps user information and
  // not the host.
  for (const Case& c : {Case{"https://rewards.example:33364", true}, Case{"https://rewards.example", true},
                        Case{"http://127.0.0.1:40123", true}, Case{"http://rewards.example:33364", false},
                        Case{"http://127.0.0.1.rewards.example", false}, Case{"http://127.0.0.1@rewards.example", false},
                        Case{"http://127.0.0.1:80@rewards.example", false}, Case{"file:///tmp", false},
                        Case{"rewards.example", false}}) {
    VelmoraCsRewardLookup::rewardServerHost = c.host;
    EXPECT_EQ(!VelmoraCsRewardLookup::RewardAddress().empty(), c.allowed) << c.host;
  }
  // No fixture restores the static host here, so the test does it itself.
  VelmoraCsRewardLookup::rewardServerHost = TARNWICK_REWARD_SERVER_HOST;
}

TEST_F(VelmoraCsRewardLookupTest, PaysWhatWaitsOnceAndSavesIt) {
  const int before = player->GetCoin();
  Ask();
  EXPECT_TRUE(popup.backdrop);
  ASSERT_TRUE(Answered());
  EXPECT_EQ(player->GetCoin(), before + 1200);
  // LoadCoin() is compared as well as the balance in memory, because a payment that was not saved
  // would be lost although the server has already handed it out.
  EXPECT_EQ(player->LoadCoin(), before + 1200);
  EXPECT_FALSE(popup.backdrop);
  // The backdrop must be gone and the question closed before the notice opens.
  EXPECT_EQ(popup.calls, (std::vector<std::string>{"question", "backdrop on", "backdrop off", "close",
                                                   "notice:Popup_46"}));
  EXPECT_EQ(server.lastRewardBody(), std::string("gameid=") + Define::VELMORA_GAME_ID + "&idx=" + kUser);

  // The second lookup finds nothing waiting. It gets a different notice and the balance stays at
  // the first payment, so 1200 is not paid twice.
  popup.calls.clear();
  Ask();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(player->GetCoin(), before + 1200);
  EXPECT_EQ(popup.calls.back(), "notice:Popup_45");
  // One request client for the popup object, named for its request.
  EXPECT_EQ(popup.object->transform()->childCount(), 1);
  EXPECT_TRUE(eng::GameObject::Find("Popup_Ui/VelmoraCsRequest"));
}

// One way for the server to misbehave, with the notice the player should get for it.
struct Hostile {
  const char* name;
  Hostility hostility;
  const char* notice;
};

class VelmoraCsHostileServerTest : public VelmoraCsRewardLookupTest, public ::testing::WithParamInterface<Hostile> {};

// Whatever arrives, four things must hold: no coins are paid, the backdrop is hidden, a warning is
// logged and the reward still waits on the server.
TEST_P(VelmoraCsHostileServerTest, PaysNothingLogsItAndLosesNothing) {
  server.SetHostility(GetParam().hostility);
  // Short enough that the slow server runs into the timeout quickly instead of holding the test
  // for the usual 30 seconds.
  eng::WebRequest::transferTimeout = std::chrono::milliseconds(300);
  const int before = player->GetCoin();
  Ask();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(player->GetCoin(), before);
  EXPECT_FALSE(popup.backdrop);
  EXPECT_EQ(popup.calls.back(), std::string("notice:") + GetParam().notice);
  EXPECT_TRUE(log.Contains(Level::Warning, {"Reward lookup", "nothing paid"}));
  EXPECT_EQ(Waiting(), 1200);  // still held for the next lookup
  // The user id goes out in the request body but must not reach any log line, whatever its level.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kUser), std::string::npos) << line.text;
}

// The notices fall into two groups. Popup_43 stands for an exchange that failed: too large,
// redirected, timed out or cut off. Popup_45 stands for a reply that arrived but holds no payable
// number, the same notice as when nothing waits.
INSTANTIATE_TEST_SUITE_P(
    Replies, VelmoraCsHostileServerTest,
    ::testing::Values(Hostile{"HugeReply", Hostility::HugeReply, "Popup_43"},
                      Hostile{"RedirectToFile", Hostility::RedirectToFile, "Popup_43"},
                      Hostile{"NotANumber", Hostility::NotANumber, "Popup_45"},
                      Hostile{"Negative", Hostility::Negative, "Popup_45"},
                      Hostile{"Slow", Hostility::Slow, "Popup_43"},
                      Hostile{"ClosesMidReply", Hostility::ClosesMidReply, "Popup_43"}),
    [](const auto& info) { return std::string(info.param.name); });

// The server is stopped after its address was handed over, so the address is well formed and the
// failure comes from the connection.
TEST_F(VelmoraCsRewardLookupTest, AServerThatIsDownPaysNothing) {
  server.Stop();
  Ask();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(popup.calls.back(), "notice:Popup_43");
  EXPECT_TRUE(log.Contains(Level::Warning, {"Web request to", "failed"}));
}

TEST_F(VelmoraCsRewardLookupTest, ASecondPressWhileTheLookupRunsSendsNothing) {
  Ask();
  // No frame is stepped between the two presses, so the first request is certain to be unfinished
  // when the second press arrives.
  lookup.VelmoraBtnOkAction();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(server.rewardRequests(), 1);
  EXPECT_TRUE(log.Contains(Level::Warning, {"already running"}));
}

TEST_F(VelmoraCsRewardLookupTest, ALookupCutOffWithItsPopupDoesNotBlockTheNext) {
  server.SetHostility(Hostility::Slow);
  Ask();
  // Waits until the server has received the request, so the popup is put away in the middle of a
  // lookup and not before it was sent.
  ASSERT_TRUE(h.StepUntilAnswered([&] { return server.rewardRequests() == 1; }));
  popup.object->SetActive(false);  // the pooled popup is put away mid-lookup
  h.StepFrames(1);
  popup.object->SetActive(true);
  // Putting the object away must also end the running state, or the next OK would be turned down
  // as already running.
  EXPECT_FALSE(lookup.isRequestRunning());
  server.SetHostility(Hostility::None);
  const int before = player->GetCoin();
  Ask();
  ASSERT_TRUE(Answered());
  // The whole 1200 is still there, because the interrupted lookup neither paid it nor used it up.
  EXPECT_EQ(player->GetCoin(), before + 1200);
}

TEST_F(VelmoraCsRewardLookupTest, ClosingTheQuestionHidesTheBackdropAndTheLateAnswerOnlyPays) {
  const int before = player->GetCoin();
  Ask();
  lookup.OnQuestionClosed();  // the back key
  EXPECT_FALSE(popup.backdrop);
  lookup.SetVelmoraCsPopup();  // the pooled popup shows a new question meanwhile
  // Cleared after the new question is up, so the list holds only what the late answer does. A
  // close entry in it would mean the answer had shut a question it does not belong to.
  popup.calls.clear();
  ASSERT_TRUE(Answered());
  EXPECT_EQ(player->GetCoin(), before + 1200);
  EXPECT_EQ(popup.calls, (std::vector<std::string>{"notice:Popup_46"}));  // the new question stays open
}

// Three ways to have nobody to ask: offline when the question opens, offline by the time OK is
// pressed, and no server address. The first and last replace the question in place; the middle one
// has to close a question already on screen.
TEST_F(VelmoraCsRewardLookupTest, WithoutNetworkOrServerNothingIsSent) {
  reachability->reachable = false;
  lookup.SetVelmoraCsPopup();
  EXPECT_TRUE(lookup.uiBaseCsNoti);
  EXPECT_EQ(popup.calls, (std::vector<std::string>{"in place:Popup_9"}));

  reachability->reachable = true;
  lookup.SetVelmoraCsPopup();
  reachability->reachable = false;  // lost before OK
  popup.calls.clear();
  lookup.VelmoraBtnOkAction();
  // The backdrop comes on before the network is checked, so this path has to take it down again.
  EXPECT_EQ(popup.calls, (std::vector<std::string>{"backdrop on", "backdrop off", "close", "notice:Popup_9"}));

  reachability->reachable = true;
  VelmoraCsRewardLookup::rewardServerHost.clear();
  popup.calls.clear();
  lookup.SetVelmoraCsPopup();
  EXPECT_EQ(popup.calls, (std::vector<std::string>{"in place:Popup_9"}));
  EXPECT_EQ(server.rewardRequests(), 0);
}

}  // namespace
