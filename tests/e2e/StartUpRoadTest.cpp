/*
 * Follows the way from process start to the fishing page: consent scene, entry page with the
 * Korean texts, title with its loading, game scene. Each test builds a road fixture, starts it
 * with a language and a network country, steps frames and presses buttons, then checks the active
 * scene, the visible pages and the stored flags. A restart within a test keeps the store, which
 * shows what a later start remembers. DataManager::isplay is static and outlives the fixture, so
 * the tests that set it also put it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/DataManager.h"
#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "e2e/RoadFixture.h"
#include "engine/services/Log.h"
#include "frame/navigation/BF_SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "lobby/EntryPointSceneController.h"
#include "lobby/TitleSceneController.h"
#include "platform/DeviceConsentPrefs.h"
#include "platform/MoreScene.h"

namespace {

using test::RoadFixture;
using Type = eng::PlatformEvent::Type;

// The language numbers given to Start, which stores them before the first scene loads.
constexpr int kKorean = 0;
constexpr int kEnglish = 1;

// Reads the device-wide entry, the one a start consults before any player is loaded. A missing
// entry reads as not agreed.
bool StoredAgree() { return DeviceConsentPrefs::GetBool(GDPRManager::kAgreeKey, false); }
bool StoredEu() { return DeviceConsentPrefs::GetBool(GDPRManager::kEuKey, false); }

// Searches the current scene at every call and may give null. Fetch the controller again after a
// scene change or restart, as the old pointer belongs to a scene that is gone.
EntryPointSceneController* Entry() { return eng::GameObject::FindFirst<EntryPointSceneController>(); }
TitleSceneController* Title() { return eng::GameObject::FindFirst<TitleSceneController>(); }
// A missing group gives -1, which matches neither the 0 nor the 1 the tests expect.
float Alpha(const eng::Ref<eng::CanvasGroup>& group) { return group ? group->alpha : -1; }

TEST(StartUpRoad, AEuropeanNetworkCountryShowsThePolicyUntilAgreed) {
  RoadFixture road("de");
  road.Start();
  road.harness.StepFrames(30);
  // Still here after thirty frames, the same number within which the other countries reach the
  // entry page: the scene is waiting for an answer.
  EXPECT_EQ(road.ActiveScene(), GDPRManager::kSceneName);
  EXPECT_TRUE(RoadFixture::Shown("_PrivacyPolicy"));
  EXPECT_TRUE(StoredEu());
  EXPECT_FALSE(StoredAgree());

  ASSERT_TRUE(road.Press("_PrivacyPolicy", "Panel/Agree"));
  EXPECT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  EXPECT_TRUE(StoredAgree());
  EXPECT_TRUE(StoredEu());
}

TEST(StartUpRoad, AnyOtherNetworkCountryGoesStraightOnAndIsNeverAskedAgain) {
  // "ch" is a country in Europe but outside the EU, and the empty text stands for a phone that
  // reports no network country. Neither is shown the policy.
  for (const char* country : {"kr", "us", "ch", ""}) {
    SCOPED_TRACE(country);
    RoadFixture road(country);
    road.Start();
    EXPECT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
    EXPECT_FALSE(StoredEu());
    EXPECT_TRUE(StoredAgree());
  }
}

TEST(StartUpRoad, TheBackKeyOnTheFirstRunPolicyQuits) {
  RoadFixture road("fr");
  road.Start();
  road.harness.StepFrames(5);
  road.BackKey(Type::KeyDown);
  // The key going down does nothing yet; the quit comes with its release.
  EXPECT_FALSE(eng::Engine::Get().quitRequested());
  road.BackKey(Type::KeyUp);
  EXPECT_TRUE(eng::Engine::Get().quitRequested());
}

// The fault mended: a decline from the settings was stored under the player's prefix, so the next
// start (which reads the device-wide entry) went on as if agreed.
TEST(StartUpRoad, ADeclineFromTheSettingsHoldsAtTheNextStart) {
  RoadFixture road("de");
  road.Start();
  road.harness.StepFrames(5);
  ASSERT_TRUE(road.Press("_PrivacyPolicy", "Panel/Agree"));
  road.harness.StepFrames(5);

  SecurityPlayerPrefs::UserID = "PLAYER0001";  // a player is loaded when the settings reopen the scene
  // With this flag set the consent scene opens its settings page, although the agreement is
  // already stored.
  DataManager::isplay = true;
  road.Restart();
  road.harness.StepFrames(5);
  ASSERT_TRUE(RoadFixture::Shown("_PreferencesPrivacyPolicy"));
  ASSERT_TRUE(road.Press("_PreferencesPrivacyPolicy", "Panel/DisAgree"));
  EXPECT_TRUE(RoadFixture::Shown("_AppQuitNotice"));

  // The app closes without the refusal being taken back; the next start has no player yet.
  SecurityPlayerPrefs::UserID.clear();
  // With no player and no prefix, the next start can only find a refusal that was stored for the
  // whole device.
  DataManager::isplay = false;
  road.Restart();
  road.harness.StepFrames(5);
  EXPECT_FALSE(StoredAgree());
  EXPECT_TRUE(RoadFixture::Shown("_PrivacyPolicy"));
  EXPECT_EQ(road.ActiveScene(), GDPRManager::kSceneName);
}

TEST(StartUpRoad, RefusingToQuitOnTheSettingsNoticeKeepsTheAgreement) {
  RoadFixture road("de");
  // Set before the first start, so the settings page opens at once and no first-run answer is
  // needed.
  DataManager::isplay = true;
  road.Start();
  road.harness.StepFrames(5);
  ASSERT_TRUE(road.Press("_PreferencesPrivacyPolicy", "Panel/DisAgree"));
  ASSERT_TRUE(road.Press("_AppQuitNotice", "Panel/No"));
  // No Agree button was pressed in this test, so answering No to the quit must itself leave the
  // agreement stored.
  EXPECT_TRUE(StoredAgree());
  EXPECT_TRUE(RoadFixture::Shown("_PreferencesPrivacyPolicy"));
  DataManager::isplay = false;
}

TEST(StartUpRoad, TheAccountRemovalPageRemovesNothingAndItsNoOrBackKeyShowsTheQuitNotice) {
  RoadFixture road("de");
  DataManager::isplay = true;
  road.Start();
  road.harness.StepFrames(5);
  GDPRManager* manager = eng::GameObject::Find("GDPRManager")->GetComponent<GDPRManager>();
  // The pages are switched by hand to bring up the removal page alone, without the settings page
  // lying over it.
  manager->_PreferencesPrivacyPolicy->SetActive(false);
  for (bool byBackKey : {false, true}) {
    // Hidden again for each pass: a notice left over from the first one would let the second pass
    // without its key press doing anything.
    manager->_AppQuitNotice->SetActive(false);
    manager->_AccountRemove->SetActive(true);
    ASSERT_TRUE(road.Press("_AccountRemove", "Panel/Remove"));
    // Pressing Remove leaves the page as it was; only No or the back key closes it.
    EXPECT_TRUE(RoadFixture::Shown("_AccountRemove"));
    if (byBackKey)
      road.PressBackKey();
    else
      ASSERT_TRUE(road.Press("_AccountRemove", "Panel/No"));
    EXPECT_FALSE(RoadFixture::Shown("_AccountRemove"));
    EXPECT_TRUE(RoadFixture::Shown("_AppQuitNotice"));
  }
  DataManager::isplay = false;
}

// One button serves two pages: the first press swaps the privacy text for the terms, the second
// closes the group and brings up the push notice. Only the answer to that notice leads on to the
// title. The restart at the end then has to pass the entry page without showing the texts.
TEST(StartUpRoad, KoreanPlayersReadThePrivacyTermsAndPushPagesOnce) {
  RoadFixture road;
  road.Start(kKorean);
  ASSERT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  road.harness.StepFrames(20);
  EntryPointSceneController* entry = Entry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Alpha(entry->_termsGroup), 1);
  EXPECT_EQ(entry->_termsTitleText->text, EntryPointSceneController::kPrivacyTitle);
  // The text must hold real line breaks and no backslash followed by an n, which is how a break
  // looks while it is still written out.
  EXPECT_NE(entry->_termsExplainText->text.find("\n"), std::string::npos);  // the written line breaks restored
  EXPECT_EQ(entry->_termsExplainText->text.find("\\n"), std::string::npos);

  ASSERT_TRUE(road.Press("Terms", "Panel/Agree"));
  EXPECT_EQ(entry->_termsTitleText->text, EntryPointSceneController::kTermsTitle);
  EXPECT_FALSE(entry->_termsExplainText->text.empty());
  ASSERT_TRUE(road.Press("Terms", "Panel/Agree"));
  // Gives the groups time to fade, as their alpha is compared with exactly 0 and 1.
  road.harness.StepFrames(20);
  EXPECT_EQ(Alpha(entry->_termsGroup), 0);
  EXPECT_EQ(Alpha(entry->_pushGroup), 1);
  EXPECT_EQ(road.ActiveScene(), EntryPointSceneController::kSceneName);

  ASSERT_TRUE(road.Press("Push", "Dialog/Panel/Agree"));
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 10));
  EXPECT_TRUE(EncryptedPlayerPrefs::GetBool(Define::KEY_CHECK_AGREE, false));

  road.Restart(kKorean);
  ASSERT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  road.harness.StepFrames(2);
  EXPECT_EQ(Alpha(Entry()->_termsGroup), 0);
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 20));
}

TEST(StartUpRoad, ThePushNoticeWaitsForTheQuitQuestionToClose) {
  RoadFixture road;
  road.Start(kKorean);
  ASSERT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  road.harness.StepFrames(20);
  EntryPointSceneController* entry = Entry();
  // Two presses, one for the privacy text and one for the terms, bring the push notice up.
  entry->_termsAgreeButton->onClick.Invoke();
  entry->_termsAgreeButton->onClick.Invoke();
  road.PressBackKey();
  // Steps one second past the time after which the notice goes on by itself, so staying on the
  // entry page is due to the open quit question.
  road.harness.StepSeconds(EntryPointSceneController::kPushWaitSeconds + 1);
  EXPECT_EQ(road.ActiveScene(), EntryPointSceneController::kSceneName);
  EXPECT_EQ(Alpha(entry->_quitGroup), 1);
  road.PressBackKey();  // the second press hides the question
  EXPECT_EQ(Alpha(entry->_quitGroup), 0);
  // Nobody answers the push notice here: closing the question is enough to let the road go on.
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 20));
}

TEST(StartUpRoad, OthersSeeNoTextsAndAreStoredAsAgreed) {
  RoadFixture road;
  road.Start(kEnglish);
  ASSERT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  EXPECT_EQ(Alpha(Entry()->_termsGroup), 0);
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 20));
  // The same flag that Korean players set by reading the pages, so a later start treats both
  // alike.
  EXPECT_TRUE(EncryptedPlayerPrefs::GetBool(Define::KEY_CHECK_AGREE, false));
}

TEST(StartUpRoad, TheTitleStepsThroughItsLoadingWithARisingProgressIntoTheGameScene) {
  RoadFixture road;
  road.Start();
  ASSERT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 30));
  // Both lists take a value only when it differs from the last one, so a value that holds for many
  // frames is entered once.
  std::vector<float> progress;
  std::vector<std::string> tips;
  const bool reached = road.harness.StepUntil(
      [&] {
        // There is no title before its scene loads or after it is left, so those frames add
        // nothing.
        if (TitleSceneController* title = Title()) {
          const float now = title->_titleVc->Progress();
          if (progress.empty() || progress.back() != now) progress.push_back(now);
          if (tips.empty() || tips.back() != title->_titleVc->TipKey()) tips.push_back(title->_titleVc->TipKey());
          // No loading before the logo has ended.
          if (!title->LogoEffect_Complete) {
            EXPECT_EQ(now, 0);
          }
        }
        return road.ActiveScene() == "ZR_02_InGame";
      },
      600);
  ASSERT_TRUE(reached);
  ASSERT_GE(progress.size(), 11u);  // 0, then one rise a step
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
  // Equal neighbours were never recorded, so a failure here means that the progress fell back.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  // This compares texts, not numbers, which gives the right order as long as the keys end in a
  // single digit.
  for (const std::string& tip : tips) EXPECT_TRUE(tip >= "Title_Loading_1" && tip <= "Title_Loading_5") << tip;
  // The fallback is true, so false can only come from a value the title has stored.
  EXPECT_FALSE(EncryptedPlayerPrefs::GetBool(TitleSceneController::kAppFirstPlayKey, true));
  EXPECT_TRUE(BaseFrame::BF_App::Instance().isGameStart);
  // The fishing comes up ready for a cast.
  EXPECT_TRUE(road.harness.StepUntil(
      [] {
        // The checks run from left to right: the page and its state machine may not exist yet in
        // the first frames of the scene.
        InGameViewController* page = InGameSceneController::Resolve<InGameViewController>();
        return page && page->GetFsm() && page->GetFsm()->IsInState(InGameState::Ready);
      },
      600));
}

TEST(StartUpRoad, AStoreUpdateFlagAsksOnceAndEitherAnswerGoesOn) {
  for (const char* answer : {"Panel/Ok", "Panel/Cancel"}) {
    SCOPED_TRACE(answer);
    RoadFixture road;
    // Written after the fixture is built and before the start, so that the flag is already in the
    // store when the title looks for it.
    EncryptedPlayerPrefs::SetBool(Define::KEY_MARKET_UPDATE, true);
    road.Start();
    ASSERT_TRUE(road.harness.StepUntil([] { return RoadFixture::Shown("SelectPopup"); }, 600));
    // The flag is cleared by the time the popup shows, before any answer, so closing the app at
    // this point does not bring the question back.
    EXPECT_FALSE(EncryptedPlayerPrefs::GetBool(Define::KEY_MARKET_UPDATE, true));
    EXPECT_EQ(road.ActiveScene(), TitleSceneController::kSceneName);
    ASSERT_TRUE(road.Press("SelectPopup", answer));
    // Ten frames are enough because the loading is done when the question appears; only the change
    // of scene is left.
    EXPECT_TRUE(road.ReachesScene("ZR_02_InGame", 10));
  }
}

TEST(StartUpRoad, ASecondStartGoesStraightThroughConsentAndEntry) {
  RoadFixture road;
  road.Start();
  ASSERT_TRUE(road.ReachesScene("ZR_02_InGame", 600));
  // A fresh start with this country would stop at the policy page, so passing it shows that the
  // stored answer is used.
  road.telephony->networkCountry = "de";  // passed once, never asked again
  road.Restart();
  EXPECT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 20));
  EXPECT_TRUE(road.ReachesScene("ZR_02_InGame", 600));
}

TEST(StartUpRoad, AChangeToASceneTheGameDoesNotHaveIsLoggedAndTheSceneStaysUsable) {
  RoadFixture road;
  road.Start(kKorean);
  ASSERT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  road.harness.StepFrames(20);
  EntryPointSceneController* entry = Entry();
  // Opens the quit question first, so the failed change happens with a dialog up and its buttons
  // can be tried afterwards.
  road.PressBackKey();
  road.harness.StepFrames(10);
  {
    // The block ends the capture before the test goes on, so only the failed change is looked at.
    eng::Log::ScopedCapture log;
    BaseFrame::BF_SceneManager::Instance().ChangeScene(BaseFrame::eGameScene::MAX);  // no such scene
    road.harness.StepFrames(5);
    EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"MAX", "not part of the game"}));
  }
  EXPECT_EQ(road.ActiveScene(), EntryPointSceneController::kSceneName);
  // From here on the old page is used to the end: the question closes, both texts and the push
  // notice are answered, and a change to a real scene still works.
  entry->_quitCancelButton->onClick.Invoke();
  EXPECT_EQ(Alpha(entry->_quitGroup), 0);
  entry->_termsAgreeButton->onClick.Invoke();
  entry->_termsAgreeButton->onClick.Invoke();
  road.harness.StepFrames(20);
  entry->_pushAgreeButton->onClick.Invoke();
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 10));
}

TEST(StartUpRoad, TheQuitQuestionsMoreGamesButtonOpensTheMoreGamesSceneAndItsBackKeyTheTitle) {
  RoadFixture road;
  road.Start(kKorean);
  ASSERT_TRUE(road.ReachesScene(EntryPointSceneController::kSceneName, 30));
  road.harness.StepFrames(20);
  road.PressBackKey();
  road.harness.StepFrames(10);
  // Pressed where it is drawn, so the question must have faded in first; the ten frames above are
  // for that.
  ASSERT_TRUE(road.Press("Quit", "Dialog/Panel/MoreGame"));
  ASSERT_TRUE(road.ReachesScene(MoreScene::kSceneName, 10));
  road.harness.StepFrames(10);
  // Neither the terms nor the push notice was answered here, and the way back still leads to the
  // title.
  road.PressBackKey();  // and back on the road
  EXPECT_TRUE(road.ReachesScene(TitleSceneController::kSceneName, 30));
}

}  // namespace
