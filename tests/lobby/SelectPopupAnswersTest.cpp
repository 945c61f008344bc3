/*
 * Puts the common popup's two-button questions to the player, answers them with yes, no and the
 * back key, and compares game state, stored values and the navigation history with what that
 * answer should leave. The looping tests follow one path: preset the values the answer could
 * change, raise the question through Ask or OpenExitPopup, answer it with Give, then check. All
 * rounds of a loop share one fixture, so a round has to preset its values again and clear what it
 * left in the history before the next answer is tried.
 */
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/DataManager.h"
#include "engine/ads/LocalAdService.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "frame/navigation/PathType.h"
#include "platform/AdmobManager.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

enum class Answer { Yes, No, BackKey };

// Goes into the failure messages, because three answers run inside one test body and the line
// number alone would not tell which one failed.
const char* Name(Answer a) { return a == Answer::Yes ? "yes" : a == Answer::No ? "no" : "back key"; }

// Every two-button question answered yes, no and by the back key: what changes and what is stored.
class SelectPopupAnswersTest : public MenuFixture {
 protected:
  SelectPopupAnswersTest() {
    // The scene the questions reload; empty here, only the request is looked at.
    eng::SceneManager::RegisterScene("ZR_02_InGame", [] {});
    games->user = eng::GamesAccount{"G1", "First"};
  }
  ~SelectPopupAnswersTest() override {
    // These flags are statics and outlive the fixture, so a video offer accepted in one test would
    // still be marked in the next.
    DataManager::isAdBoat = DataManager::isAdTurtle = DataManager::isADView = DataManager::ADStart = false;
  }

  // The type number selects which question's yes and no handling the popup uses; the text is the
  // same for all of them.
  PopupUiViewController* Ask(std::uint16_t type) {
    PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup();
    popup->uiBaseSelectPopup("Question", type);
    return popup;
  }

  // The two buttons are called on the popup itself, while the back key goes through the navigation
  // and ignores the pointer. The question must therefore be what the navigation would close next.
  void Give(PopupUiViewController* popup, Answer answer) {
    if (answer == Answer::Yes) popup->OnOkButton();
    if (answer == Answer::No) popup->OnCancelButton();
    if (answer == Answer::BackKey) FlowNavigationHelper::BackKey();
  }

  bool QuestionOpen() const {
    // Looks through the whole history and not only at its end, and matches by class. A follow-up
    // notice shown in the same kind of popup therefore counts as an open question too.
    for (const auto& entry : FlowNavigationHelper::Navigator().History())
      if (dynamic_cast<PopupUiViewController*>(entry->uiEntity.get())) return true;
    return false;
  }

  // The scene change asked for last, as "scene/page"; empty when none.
  static std::string RequestedScene() {
    for (const auto& entry : FlowNavigationHelper::Navigator().History())
      if (entry->type == BaseFrame::PathType::Scene) return entry->name + "/" + entry->uri;
    return {};
  }

  // Returned by reference so that a test can preset the flag and read it back through the same
  // call.
  bool& Purchase() { return Player().PlayerBundle->GameSystemGroup.m_flagPurchase; }
};

TEST_F(SelectPopupAnswersTest, LeaveTheFishingOnlyOnYesThenThePageTheMenuAskedFor) {
  for (Answer answer : {Answer::Yes, Answer::No, Answer::BackKey}) {
    OpenMenu();
    // Every value starts away from what yes should leave: phase 3 has to drop to 0 and the
    // challenge count from 4 to 1, while no and the back key must leave 3 and 4 untouched.
    Fight().m_nPhase = 3;
    // The page is chosen before the question is asked; on yes it must come back as the second half
    // of the requested scene, MapSelect_Ui.
    Fight().uiBaseChangeSceneNumber = MenuViewController::kMapSelectPage;
    Player().SetFlagChallenge(true);
    Player().SetChallengeCount(4);
    Player().IsSecretMode(true);
    Give(Ask(1), answer);
    const bool yes = answer == Answer::Yes;
    EXPECT_EQ(Fight().m_nPhase, yes ? 0 : 3) << Name(answer);
    EXPECT_EQ(MenuOpen(), !yes) << Name(answer);
    EXPECT_EQ(Player().GetFlagChallenge(), !yes) << Name(answer);
    EXPECT_EQ(Player().GetChallengeCount(), yes ? 1 : 4) << Name(answer);
    EXPECT_EQ(Player().IsSecretMode(), !yes) << Name(answer);
    EXPECT_EQ(RequestedScene(), yes ? "ZR_02_InGame/MapSelect_Ui" : "") << Name(answer);
    // The requested scene change gets frames to run, then the history is emptied. A Scene entry
    // left behind would be found by RequestedScene in the next round and make a no look like a
    // yes.
    harness_.StepFrames(10);
    FlowNavigationHelper::Navigator().PopAll();
  }
}

TEST_F(SelectPopupAnswersTest, ReviewOpensTheStorePageOnlyOnYes) {
  for (Answer answer : {Answer::Yes, Answer::No, Answer::BackKey}) {
    links->opened.clear();
    Give(Ask(3), answer);
    EXPECT_FALSE(QuestionOpen()) << Name(answer);
    const std::vector<std::string> expected =
        answer == Answer::Yes ? std::vector<std::string>{"market://details?id=com.velmora.tarnwick"}
                              : std::vector<std::string>{};
    // The whole list is compared, so a second opening of the page would fail as well as a missing
    // one.
    EXPECT_EQ(links->opened, expected) << Name(answer);
  }
}

TEST_F(SelectPopupAnswersTest, CloudLoadStartsOnlyOnYes) {
  for (Answer answer : {Answer::Yes, Answer::No, Answer::BackKey}) {
    // The two flags start opposite to their state after yes: the sync flag has to fall and the
    // busy flag has to rise. With no or the back key both keep these presets and no call reaches
    // the games service.
    Fight().uiBaseSyncSave = true;
    Purchase() = false;
    games->calls.clear();
    Give(Ask(4), answer);
    const bool yes = answer == Answer::Yes;
    EXPECT_FALSE(QuestionOpen()) << Name(answer);
    EXPECT_EQ(Fight().uiBaseSyncSave, !yes) << Name(answer);
    EXPECT_EQ(Purchase(), yes) << "the cloud request's busy flag; " << Name(answer);
    EXPECT_EQ(!games->calls.empty(), yes) << Name(answer);
    harness_.StepFrames(2);
  }
}

TEST_F(SelectPopupAnswersTest, AccountSwitchYesAdoptsTheAccountNoAndTheBackKeySignItOut) {
  for (Answer answer : {Answer::Yes, Answer::No, Answer::BackKey}) {
    // The device id and the signed-in account differ on purpose, so the id afterwards shows which
    // one was kept: G2 after yes, DEVICE otherwise.
    SecurityPlayerPrefs::UserID = "DEVICE";
    SecurityPlayerPrefs::UserName = "";
    games->user = eng::GamesAccount{"G2", "Second"};
    Player().PlayerBundle->GameSystemGroup.m_isoneCheck = true;
    Purchase() = false;
    Give(Ask(5), answer);
    const bool yes = answer == Answer::Yes;
    EXPECT_FALSE(QuestionOpen()) << Name(answer);
    EXPECT_EQ(SecurityPlayerPrefs::UserID, yes ? "G2" : "DEVICE") << Name(answer);
    EXPECT_EQ(games->IsSignedIn(), yes) << "a declined account must not stay signed in; " << Name(answer);
    EXPECT_EQ(Player().PlayerBundle->GameSystemGroup.m_isoneCheck, yes) << "the question may come again; "
                                                                         << Name(answer);
    EXPECT_EQ(Purchase(), yes) << "the other account's saved game is loaded; " << Name(answer);
    if (yes) {
      // What the next start reads.
      SecurityPlayerPrefs::UserID.clear();
      // The id in memory has just been emptied, so G2 can only come from what the yes answer
      // stored.
      EXPECT_EQ(Player().LoadUserID(), "G2");
      EXPECT_EQ(SecurityPlayerPrefs::UserName, "Second");
    } else {
      EXPECT_FALSE(Player().PlayerBundle->GameInfo.m_isauthenticated) << Name(answer);
    }
    harness_.StepFrames(2);
  }
}

TEST_F(SelectPopupAnswersTest, SecretSpotIsMarkedOpenWhateverTheAnswerAndEnteredOnYes) {
  for (Answer answer : {Answer::Yes, Answer::No, Answer::BackKey}) {
    Player().IsSecretMode(false);
    // Cleared in each round, otherwise the first answer would leave the flag set and the other two
    // would pass without doing anything.
    Player().PlayerBundle->GameSystemGroup.m_flagOpenSecret = false;
    Give(Ask(7), answer);
    EXPECT_TRUE(Player().PlayerBundle->GameSystemGroup.m_flagOpenSecret) << Name(answer);
    EXPECT_EQ(Player().IsSecretMode(), answer == Answer::Yes) << Name(answer);
    EXPECT_EQ(RequestedScene(), answer == Answer::Yes ? "ZR_02_InGame/InGame_Ui" : "") << Name(answer);
    harness_.StepFrames(10);
    FlowNavigationHelper::Navigator().PopAll();
  }
}

TEST_F(SelectPopupAnswersTest, VideoOffersStartTheVideoOnlineOnYes) {

  // One row is one offer with one answer. The rewardFlag pointer lets both offers run through the
  // same loop although each marks its own static, and video tells whether that flag and isADView
  // must be set.
  struct Case {
    std::uint16_t type;
    bool* rewardFlag;
    Answer answer;
    bool online;
    bool video;
  };
  // Being offline is tried only with yes, the one answer that needs the network. For example, type
  // 8 with yes and online false expects no video and leaves isAdBoat false.
  const std::vector<Case> cases = {
      {8, &DataManager::isAdBoat, Answer::Yes, true, true},
      {8, &DataManager::isAdBoat, Answer::Yes, false, false},
      {8, &DataManager::isAdBoat, Answer::No, true, false},
      {8, &DataManager::isAdBoat, Answer::BackKey, true, false},
      {9, &DataManager::isAdTurtle, Answer::Yes, true, true},
      {9, &DataManager::isAdTurtle, Answer::Yes, false, false},
      {9, &DataManager::isAdTurtle, Answer::No, true, false},
      {9, &DataManager::isAdTurtle, Answer::BackKey, true, false},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.type) + " " + Name(c.answer) + (c.online ? " online" : " offline");
    *c.rewardFlag = DataManager::isADView = false;
    // A fresh ad network with a video ready.
    auto adNetwork = std::make_shared<eng::LocalAdService>();
    // The service has to be in place before Combine_Init, and the frames stepped afterwards run
    // just past its load time so that a video is ready when the question is answered.
    NX::AdmobManager::UseService(adNetwork);
    ZRADs::Instance().m_AdCombine = std::make_unique<ZRADCombine>();
    ZRADs::Instance().m_AdCombine->Combine_Init();
    harness_.StepSeconds(adNetwork->options().loadSeconds + 0.1f);
    // Set only after the video has loaded, so in the offline rows it is the missing network that
    // stops the video and not a missing ad.
    network->reachable = c.online;
    Give(Ask(c.type), c.answer);
    EXPECT_EQ(*c.rewardFlag, c.video) << what;
    EXPECT_EQ(DataManager::isADView, c.video) << what;
    const bool offlineNotice = c.answer == Answer::Yes && !c.online;
    // The question itself is gone here; what QuestionOpen finds after an offline yes is the
    // notice, identified by its text key below.
    EXPECT_EQ(QuestionOpen(), offlineNotice) << what;
    if (offlineNotice) {
      EXPECT_EQ(Front()->_noticeTxt, "Popup_9") << what;
    }
    FlowNavigationHelper::Navigator().PopAll();
    // Ends a video that a yes started before its service is taken away, so that the next row
    // begins with none running.
    ZRADs::Instance().m_AdCombine->Combine_Skip_Video();
    NX::AdmobManager::UseService(nullptr);
  }
}

TEST_F(SelectPopupAnswersTest, QuitStoresTheGroundAndEndsTheGameOnlyOnYes) {
  // Yes comes last because nothing in the loop takes a quit request back; asked earlier, it would
  // still be seen by the checks for no and the back key.
  for (Answer answer : {Answer::No, Answer::BackKey, Answer::Yes}) {
    // Ground 4 is stored and 6 is held in memory only, so LoadMapID tells whether the answer
    // saved: 6 after yes, 4 after the others.
    Player().SetMapID(4);
    Player().SaveMapID();
    BF_PopupManager::OpenExitPopup();
    ASSERT_NE(Front(), nullptr);
    EXPECT_TRUE(Front()->_moreGameRootShown) << "only the quit question offers more games";
    Player().SetMapID(6);  // changed while the question is up, not yet stored
    Give(Front(), answer);
    const bool yes = answer == Answer::Yes;
    EXPECT_FALSE(QuestionOpen() && !yes) << Name(answer);
    EXPECT_EQ(eng::Engine::Get().quitRequested(), yes) << Name(answer);
    EXPECT_EQ(Player().LoadMapID(), yes ? 6 : 4) << Name(answer);
  }
  // Ordinary questions raised after the quit one must not carry its more-games part over.
  Give(Ask(4), Answer::No);
  Ask(3);
  EXPECT_FALSE(Front()->_moreGameRootShown);
}

TEST_F(SelectPopupAnswersTest, AnUnlistedTypeIsClosedOnlyByTheBackKey) {
  // Neither button has an action for type 6, so both leave the popup open and the back key remains
  // the way out.
  PopupUiViewController* popup = Ask(6);
  popup->OnOkButton();
  popup->OnCancelButton();
  EXPECT_TRUE(QuestionOpen());
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(QuestionOpen());
}

}  // namespace
