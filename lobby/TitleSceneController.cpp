/*
 * Takes the player from the logo to the game scene through a chain of routines. Start plays the
 * logo, its end starts Background_Effect, and that runs the loading steps, loads the player and
 * fetches the view-model. A pending store update halts the chain at a question, and either answer
 * resumes it; otherwise it goes straight on to Finalized. Finalized starts the services, sets the
 * timers and changes the scene. The flags LogoEffect_Complete and isgameStart let each of these
 * two handovers happen once.
 */
#include "lobby/TitleSceneController.h"

#include "collection/aquarium/AquaSlotManager.h"
#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/routine/Generator.h"
#include "engine/routine/Waits.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameDebugStart.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/BF_SceneManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "platform/SystemInfomation.h"
#include "platform/ZRADs.h"
#include "platform/ZRIPA.h"
#include "platform/ZRTimeServer.h"

using BaseFrame::BF_App;

namespace {

// The start-up steps yield 1 to 10; the eleventh resumption ends them.
constexpr float kLoadingStepCount = 11;
constexpr const char* kOnceAppQuitKey = "isOnceApllicationQuit";

}  // namespace

void TitleSceneController::Start() {
  Initialize();
  if (m_pAOSLoadingImg) m_pAOSLoadingImg->SetActive(true);
  if (m_pIOSLoadingImg) m_pIOSLoadingImg->SetActive(false);
  BF_App& app = BF_App::Instance();
  // Stays false while the title is up; Finalized sets it.
  app.isGameStart = false;
  app.SetLanguage();
  if (_titleVc) _titleVc->Show();
  StartRoutine(PlayLogo());
}

// The logo comes in with a swing; its end starts the loading.
eng::Routine TitleSceneController::PlayLogo() {
  if (_logo) {
    _logo->transform()->SetLocalScale({0.6f, 0.6f, 1});
    // Grows from 0.6 to full size in 0.6 of the 1.2 seconds and then rests. The wait below also
    // runs without a logo, so loading starts at the same moment.
    eng::Tween::Scale(_logo->transform(), {1, 1, 1}, kLogoSeconds / 2);
  }
  co_await eng::WaitForSeconds(kLogoSeconds);
  Complete_LogoAni();
}

void TitleSceneController::Complete_LogoAni() {
  // A second call would start a second Background_Effect and load everything twice.
  if (LogoEffect_Complete) return;
  BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::Voice_Hook);
  LogoEffect_Complete = true;
  StartRoutine(Background_Effect());
}

eng::Routine TitleSceneController::Background_Effect() {
  co_await eng::WaitForSeconds(0.1f);
  // The cast's popups come and go through the navigator's common popup, pooled by the steps.
  InGameDebugStart::RegisterCommonPopup();
  // Waits for the whole step routine, so nothing below runs before the last step is done.
  co_await StartRoutine(LoadSteps());
  CheckStoreUpdate();
  LoadLocal();
  BF_App::Instance().InstallBindings();
  // Needs the bindings installed just above. Until this is set, Finalized returns without doing
  // anything.
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  _playerVm->PlayerBundle->GameInfo.m_isauthenticated = _playerVm->LoadPlatfromLogin();
  // While the question is pending, CloseSelectPopup makes the call to Finalized instead. A dialog
  // that is already showing is not opened again.
  if (!m_IsShowUpdate)
    Finalized();
  else if (!m_pSelectPopup || !m_pSelectPopup->activeSelf())
    OpenSelectPopup("Popup_11", kQuestionStoreUpdate);
}

// One step a frame, the bar following.
eng::Routine TitleSceneController::LoadSteps() {
  eng::Generator<int> steps = BF_App::Instance().LoadDataAsync();
  float done = 0;
  // MoveNext does a step's work and the frame wait lets the bar be drawn in between. With ten
  // yields the bar goes from 1/11, about 0.09, to 10/11, about 0.91, and the line after the loop
  // fills it.
  while (steps.MoveNext()) {
    if (_titleVc) _titleVc->SetProgress(++done / kLoadingStepCount);
    co_await eng::NextFrame{};
  }
  if (_titleVc) _titleVc->SetProgress(1);
}

void TitleSceneController::CheckStoreUpdate() {
  // The stored flag is cleared as soon as it is read, so one setting asks once; m_IsShowUpdate
  // carries the answer for the rest of this run.
  m_IsShowUpdate = EncryptedPlayerPrefs::GetBool(Define::KEY_MARKET_UPDATE, false);
  if (m_IsShowUpdate) EncryptedPlayerPrefs::SetBool(Define::KEY_MARKET_UPDATE, false);
}

void TitleSceneController::LoadLocal() {
  // With no last login stored, the device's own user id is used.
  const std::string userId = EncryptedPlayerPrefs::GetString(Define::KEY_CHECK_LOGIN_LAST_ID, SystemInfomation::USER_ID());
  DataManager::Instance().LoadFromLocal(userId, Define::GUEST_NICK_NAME);
}

void TitleSceneController::OpenSelectPopup(const std::string& textKey, int type) {
  // Remembered so that closing the dialog knows which question was answered.
  m_type = type;
  if (m_pSelectPopupLabel) m_pSelectPopupLabel->text = BaseFrame::BF_Localization::Instance().GetTextPopup(textKey);
  if (m_pSelectPopup) m_pSelectPopup->SetActive(true);
}

void TitleSceneController::CloseSelectPopup() {
  if (m_pSelectPopup) m_pSelectPopup->SetActive(false);
  // Both buttons arrive here, so the game goes on after a yes as well as after a no.
  if (m_type == kQuestionStoreUpdate) {
    m_IsShowUpdate = false;
    Finalized();
  }
}

void TitleSceneController::OnSelectOk() {
  // Noted before closing, because CloseSelectPopup runs on through Finalized to the scene change;
  // the store page is opened after that.
  const bool storeUpdate = m_type == kQuestionStoreUpdate;
  CloseSelectPopup();
  if (storeUpdate) BaseFrame::BF_Util::OpenUrl(_appMarketUrl);
}

void TitleSceneController::OnSelectCancel() { CloseSelectPopup(); }

void TitleSceneController::Finalized() {
  // Without the view-model there is no player to start with, and a repeated call must not
  // initialise the services again.
  if (!_playerVm || isgameStart) return;
  isgameStart = true;
  BF_App& app = BF_App::Instance();
  app.isGameStart = true;
  SceneController::Finalized();
  app.isCrossPromotion = false;
  _playerVm->PlayerBundle->GameInfo.m_isauthenticated = _playerVm->LoadPlatfromLogin();
  _playerVm->PlayerBundle->GameSystemGroup.m_flagFishingStart = true;
  eng::PlayerPrefs::SetString(kOnceAppQuitKey, "false");
  // Reads back the text just stored, so the app holds the string "false" and not a bool.
  app.isOnceAppQuit = eng::PlayerPrefs::GetString(kOnceAppQuitKey, "");
  DataManager::GlobalDataApply();
  StartServices();
  // Must be stored before RecomputeTimers, which takes its time from this field.
  ZRTimeServer::m_TimeServerDateTime = ZRTimeServer::GetTimeServer();
  RecomputeTimers();
  EncryptedPlayerPrefs::SetBool(kAppFirstPlayKey, false);
  // Comes last, so the services and timers are set up before the game scene is requested.
  BaseFrame::BF_SceneManager::Instance().ChangeScene(BaseFrame::eGameScene::ZR_02_InGame);
}

void TitleSceneController::StartServices() {
  BaseFrame::BF_PopupManager::Init();
  QuestManager::Instance().Init();
  BaseFrame::BF_Sound::Instance().Init();
  AquaSlotManager::Instance().Init();
  AquaSlotManager::Instance().OnDataLoad();
  ZRADs::Instance().m_AdCombine->Combine_Init();
  ZRIPA::Instance().Init();
}

void TitleSceneController::RecomputeTimers() {
  // Taken once, so every timer below is reckoned from the same moment.
  const eng::TimePoint now = ZRTimeServer::m_TimeServerDateTime;
  BaseFrame::BF_AppTimers& timers = BF_App::Instance().timers();
  timers.SetNeedle(now, false);
  timers.SetSpecialBuff(now);
  timers.SetSecretModeTime(now);
  timers.SetAdBoatTime(now);
  timers.SetLureEffectTime(now);
  timers.SetAdTurtleTime(now);
  timers.SetTurtleEffectTime(now);
  timers.SetAdCoinAfterTime(now);
  timers.SetAdNeedleAfterTime(now);
  timers.SetAdFeedAfterTime(now);
  timers.SetAdStimeCapsuleAfterTime(now);
  timers.SetAdXpCapsuleAfterTime(now);
  timers.SetAdCoinCapsuleAfterTime(now);
  timers.SetAdMcoinAfterTime(now);
}
