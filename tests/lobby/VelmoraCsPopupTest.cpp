/*
 * Opens the customer-service question through the popup manager and checks what the player then
 * sees, is paid and is sent to. The fixture installs the device fakes, starts a local web server
 * and points the lookup's static host and the user id at it before a question can open. Each test
 * calls Ask(), and those that continue press a button on the popup it returns. Since OK starts a
 * request that runs across frames, its test steps the harness until the request has ended before
 * reading coins or notices.
 */
#include <filesystem>
#include <memory>

#include "HubFixture.h"
#include "data/define/Define.h"
#include "engine/device/Device.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeReachability.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Log.h"
#include "lobby/VelmoraCsRewardLookup.h"
#include "standin/StandInWebServer.h"

namespace {

using BaseFrame::BF_PopupManager;

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";
constexpr const char* kUser = "A1B2C3D4E5F6";  // 1200 coins wait for this player in the sample content

// The customer-service question as the common popup shows it, over the local reward server.
class VelmoraCsPopupTest : public HubFixture {
 protected:
  // The server is started before its address is read, and the address is handed over before any
  // test body can open a question.
  VelmoraCsPopupTest() {
    eng::Device::SetReachability(reachability);
    eng::Device::SetLinkOpener(links);
    EXPECT_TRUE(server.Start());
    VelmoraCsRewardLookup::rewardServerHost = server.BaseUrl();
    DataManager::USER_UUID = kUser;
  }
  // The reward host is static and would outlive this fixture, leaving later tests with the address
  // of a stopped server.
  ~VelmoraCsPopupTest() override {
    VelmoraCsRewardLookup::rewardServerHost = TARNWICK_REWARD_SERVER_HOST;
    eng::Device::Reset();
  }

  PopupUiViewController& Ask() {
    BF_PopupManager::OpenVelmoraCsPopup();
    harness_.StepFrames(1);
    PopupUiViewController* popup = Front();
    // A fatal assertion cannot be used in a function that returns a value, so a missing popup is
    // only reported here.
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  std::shared_ptr<eng::FakeReachability> reachability = std::make_shared<eng::FakeReachability>();
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  StandInWebServer server{kContent};
  eng::Log::ScopedCapture log;
};

TEST_F(VelmoraCsPopupTest, OkAsksTheServerPaysTheWaitingCoinsAndSaysSo) {
  PopupUiViewController& question = Ask();
  EXPECT_EQ(question._noticeTxt, "Popup_44");
  EXPECT_TRUE(question._btnGroupShown);
  EXPECT_TRUE(question.widgets.velmoraCsRoot->activeSelf());
  EXPECT_TRUE(question._baseTouchText.empty());
  const int coins = Player().Coin.value();

  question.OnOkButton();
  // The wait ends when the request does, and one more frame is stepped before the notice is looked
  // up in front.
  ASSERT_TRUE(harness_.StepUntilAnswered([&] { return !question.velmoraCs()->isRequestRunning(); }));
  harness_.StepFrames(1);
  EXPECT_EQ(Player().Coin.value(), coins + 1200);
  PopupUiViewController* notice = Front();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->_noticeTxt, "Popup_46");
  EXPECT_FALSE(notice->widgets.velmoraCsRoot->activeSelf());
  EXPECT_EQ(BaseFrame::FlowNavigationHelper::GetHistoryCount(), 1);  // the question closed
}

// Both ways out must leave no popup behind. The opened links are counted after each, so a site
// opened by Cancel would show up before the help desk is tried.
TEST_F(VelmoraCsPopupTest, CancelAndTheHelpDeskCloseTheQuestionAndOnlyTheHelpDeskOpensASite) {
  PopupUiViewController& question = Ask();
  question.OnCancelButton();
  EXPECT_EQ(Front(), nullptr);
  EXPECT_TRUE(links->opened.empty());

  PopupUiViewController& again = Ask();
  again.VelmoraBtnMoveAction();
  EXPECT_EQ(Front(), nullptr);
  // The support address may be empty in this build, and then the button closes the question
  // without opening a link.
  EXPECT_EQ(links->opened.size(), Define::VELMORA_SUPPORT_URL_GL.empty() ? 0u : 1u);
}

TEST_F(VelmoraCsPopupTest, WithoutANetworkTheNoticeShowsInPlaceOfTheQuestion) {
  // The network goes away before the question is asked, so the popup must come up as a plain
  // notice with neither the button group nor the question's own root.
  reachability->reachable = false;
  PopupUiViewController& popup = Ask();
  EXPECT_EQ(popup._noticeTxt, "Popup_9");
  EXPECT_FALSE(popup._btnGroupShown);
  EXPECT_FALSE(popup.widgets.velmoraCsRoot->activeSelf());
}

}  // namespace
