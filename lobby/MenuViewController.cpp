/*
 * Runs the menu popup: it freezes the game while shown, opens the other pages and popups, and
 * follows sign-in and cloud requests to their end. Show takes the shared models, fills the screen
 * from the player's data and stops time and sound; Hide starts them again. Page buttons go through
 * OpenPage, which either hides the menu under the new page or, during a cast, asks first. Cloud
 * requests answer later: the platform object raises flags, and Update passes them to one of the
 * Cloud handlers once the menu is the popup in front. A finished load goes on from its notice to
 * RestartLoad.
 */
#include "lobby/MenuViewController.h"

#include "collection/aquarium/AquaSlotManager.h"
#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameFsm.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/StringFormat.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "platform/ADMOB_TYPE.h"
#include "platform/AD_TYPE.h"
#include "platform/ProjectInformation.h"
#include "platform/SystemInfomation.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;
using BaseFrame::ePageUi;
using BaseFrame::ePopupUi;

namespace {

const eng::Color kSignedInGrey{0.55f, 0.55f, 0.55f, 1};

// The deleter does nothing: the object belongs to the engine, and this shared pointer must neither
// delete it nor keep it alive.
template <class T>
std::shared_ptr<T> Lent(T* object) {
  return std::shared_ptr<T>(object, [](T*) {});
}

std::string PopupText(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }

// A missing part is skipped, and SetActive is called only on a real change.
void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

// Switches the whole game object the component sits on, not just the component.
template <class C>
void SetShown(const eng::Ref<C>& part, bool shown) {
  if (part) SetShown(eng::Ref<eng::GameObject>(part->gameObject()), shown);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void OnClick(const eng::Ref<eng::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

bool Reachable() { return eng::Device::Reachability().IsReachable(); }

// The screen is in the Ui pool the navigator spawns from.
bool Built(const std::string& screen) {
  using BaseFrame::BF_PoolManager;
  const eng::SpawnPool* screens =
      eng::PoolManager::Get(std::string(BF_PoolManager::CategoryName(BF_PoolManager::Category::Ui)));
  if (screens && screens->HasTemplate(screen)) return true;
  eng::Log::Info(eng::LogCategory::Navigation, "Menu: \"" + screen + "\" is not part of this build");
  return false;
}

bool Built(ePageUi page) { return Built(std::string(BaseFrame::ToString(page))); }

bool Built(ePopupUi popup) { return Built(std::string(BaseFrame::ToString(popup))); }

void BandBanner(bool shown) { ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::BAND, shown); }

std::string CurrentStateName() {
  if (!BF_App::Ioc().IsRegistered<IFsmGetter>()) return {};
  InGameFsm* fsm = BF_App::Ioc().GetInstance<IFsmGetter>()->GetFsm();
  return fsm ? fsm->GetCurrentState() : std::string();
}

// The model is passed by value so that the routine holds its own share while it waits. The outcome
// is read from the player bundle a frame after the login call.
eng::Routine SignInThenGrey(MenuViewController* menu, std::shared_ptr<PlayerViewModel> player) {
  ZRPlatform::Instance().Login();
  co_await eng::NextFrame{};
  // Greys at once only when the service answered within the frame; otherwise at the next show.
  if (player && player->PlayerBundle->GameInfo.m_isauthenticated && menu->_loginBtn) {
    menu->_loginBtn->SetInteractable(false);
    if (menu->_loginBtnTxt) menu->_loginBtnTxt->color = kSignedInGrey;
    if (menu->_loginImg) menu->_loginImg->color = kSignedInGrey;
  }
}

}  // namespace

void MenuViewController::Start() { BindButtons(); }

// Runs from Start and not from Show: Show runs again whenever the menu comes back, and AddListener
// would then add every action a second time.
void MenuViewController::BindButtons() {
  OnClick(_backBtn, [this] { BackBtnAction(); });
  OnClick(_shopBtn, [this] { ShopBtnAction(); });
  OnClick(_mapSelectBtn, [this] { MapSelectBtnAction(); });
  OnClick(_loginBtn, [this] { GoogleLoginBtnAction(); });
  OnClick(_treasureBookBtn, [this] { TreasureBtnAction(); });
  OnClick(_fishBookBtn, [this] { FishBookBtnAction(); });
  OnClick(_myInfoBtn, [this] { MyInfoBtnAction(); });
  OnClick(_languageBtn, [this] { LanguageBtnAction(); });
  OnClick(_settingBtn, [this] { SettingBtnAction(); });
  OnClick(_CSBtn, [this] { CSBtnAction(); });
  OnClick(_saveBtn, [this] { SaveBtnAction(); });
  OnClick(_loadBtn, [this] { LoadBtnAction(); });
}

void MenuViewController::Update() {
  FollowState();
  CheckCloudOutcome();
}

// The short user number is for the customer service; it shows only while the fishing waits.
void MenuViewController::FollowState() {
  const std::string state = CurrentStateName();
  // _shownState starts without a value, which equals no string, so the first frame always sets the
  // group, even for an empty state name.
  if (state == _shownState) return;
  _shownState = state;
  SetShown(_userInfoGroup, state == "Ready");
}

// Called at the start of Show and of the button handlers that use the models, so none of them
// depends on another having run first.
void MenuViewController::TakeModels() {
  auto& ioc = BF_App::Ioc();
  if (!ioc.IsRegistered<MenuViewController>()) ioc.RegisterInstance(Lent(this));
  if (!_playerVm) _playerVm = ioc.GetInstance<PlayerViewModel>();
  if (!_fightVm) _fightVm = ioc.GetInstance<FightingViewModel>();
  // Looks the menu up at each call in place of capturing this, so the callback holds no pointer to
  // a menu that has gone.
  ZRPlatform::Instance().showMenuBusy = [](bool shown) {
    if (auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(ePopupUi::Menu_Popup))
      menu->OnPurchase(shown);
  };
}

void MenuViewController::Show() {
  ViewController::Show();
  TakeModels();
  labels.Refresh();
  PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  // A finished load hides the button; a later save with its notice clears the flag, and the button
  // is back at the next Show.
  SetShown(_loadBtn, !bundle.GameInfo.m_wLoadFinish);
  SetShown(_menuRedBean, bundle.PlayerInfoGroup.m_flagShopRedBean);
  // Level 9 still sees the lock, level 10 does not.
  const bool treasureLocked = _playerVm->GetLevel() < kTreasureBookLevel;
  SetShown(MenuTreasureBookBtn_LimiteIcon, treasureLocked);
  SetShown(MenuTreasureBookBtn_Limite_Label, treasureLocked);
  SetText(MenuTreasureBookBtn_Limite_Label, "Lv." + std::to_string(kTreasureBookLevel));
  SetShown(_fishBookNewObject, _playerVm->GetFlagBookNew());
  SetShown(_treasureNewObject, _playerVm->GetFlagTreasureNew());
  _fightVm->IsOpenMenuBefore = true;
  DataManager::USER_UUID = SystemInfomation::USER_ID();
  SetText(_userIDNumTxt, DataManager::USER_UUID);
  SetText(_synchonizeTimeTxt, _playerVm->LoadCloudeSaveDate());
  BaseFrame::BF_Vibration::Cancel();
  // Stops game time until Hide sets it back to 1; a menu that went away without that reset would
  // leave the game standing.
  eng::Time::SetTimeScale(0);
  BaseFrame::BF_Sound::Instance().PauseEverything();
  BaseFrame::BF_Vibration::Cancel();
  ShowSignIn();
  OnPurchase(false);
  SetText(_loginBtnTxt, BF_Localization::Instance().GetTextCommon("Common_Title_Google_Login_M"));
  SetText(_versionText, "V." + ProjectInformation::Load().BundleVersion);
  BandBanner(true);
}

void MenuViewController::ShowSignIn() { SetSignInLook(ZRPlatform::Instance().Authenticated()); }

// Sets both looks, so a player who has signed out gets a white, working button again at the next
// Show.
void MenuViewController::SetSignInLook(bool signedIn) {
  const eng::Color look = signedIn ? kSignedInGrey : eng::Color::white();
  if (_loginBtn) _loginBtn->SetInteractable(!signedIn);
  if (_loginBtnTxt) _loginBtnTxt->color = look;
  if (_loginImg) _loginImg->color = look;
}

void MenuViewController::Hide() {
  eng::Time::SetTimeScale(1);
  BaseFrame::BF_Sound::Instance().UnppauseEverything();
  BandBanner(false);
  ViewController::Hide();
}

// Closing for good clears IsOpenMenuBefore; Hide alone leaves it set for a page opened from the
// menu. The null check covers a back key before the first Show.
void MenuViewController::OnBackKey() {
  ViewController::OnBackKey();
  if (_fightVm) _fightVm->IsOpenMenuBefore = false;
  FlowNavigationHelper::Pop(this);
}

void MenuViewController::BackBtnAction() { OnBackKey(); }

void MenuViewController::OpenMenu() {
  TakeModels();
  _fightVm->IsOpenMenuBefore = true;
  Show();
}

void MenuViewController::Push() {
  // A page opened from the menu left it hidden in the history: that one comes back.
  if (auto* kept = FlowNavigationHelper::GetPopupViewController<MenuViewController>(ePopupUi::Menu_Popup)) {
    // A visible menu is left alone, so a second call opens nothing on top of it.
    if (!kept->IsVisible) kept->Show();
    return;
  }
  if (Built(ePopupUi::Menu_Popup)) FlowNavigationHelper::PushPopup(ePopupUi::Menu_Popup);
}

void MenuViewController::OnPurchase(bool flag) { SetShown(m_pPurchaseBack, flag); }

ePageUi MenuViewController::PageOf(std::uint16_t number) {
  switch (number) {
    case kMapSelectPage: return ePageUi::MapSelect_Ui;
    case 2:
    case kShopPage: return ePageUi::Shop_Ui;
    case kFishBookPage: return ePageUi::FishBook_Ui;
    case 4: return ePageUi::AquaSelect_Ui;
    case kTreasureBookPage: return ePageUi::TreasureBook_Ui;
    case kLanguagePage: return ePageUi::Language_Ui;
    default: return ePageUi::Null;
  }
}

void MenuViewController::OpenPage(std::uint16_t number, ePageUi page) {
  // Stored before the phase check because the answer to the leave question needs it to find the
  // page. With a cast under way the menu stays up and only the question appears.
  _fightVm->uiBaseChangeSceneNumber = number;
  if (_fightVm->m_nPhase > 0) return AskLeaveFishing();
  if (!Built(page)) return;
  Hide();  // stays in the history: the lobby shows it again when the page closes
  FlowNavigationHelper::PushPage(page);
}

void MenuViewController::AskLeaveFishing() {
  if (PopupUiViewController* question = BF_PopupManager::SpawnCommonPopup())
    question->uiBaseSelectPopup(PopupText("Popup_8"), 1);
}

void MenuViewController::ShopBtnAction() {
  TakeModels();
  if (_fightVm->m_nPhase > 0) _fightVm->IsOpenMenuBefore = false;
  OpenPage(kShopPage, ePageUi::Shop_Ui);
}

void MenuViewController::MapSelectBtnAction() {
  TakeModels();
  OpenPage(kMapSelectPage, ePageUi::MapSelect_Ui);
}

void MenuViewController::TreasureBtnAction() {
  TakeModels();
  _fightVm->uiBaseChangeSceneNumber = kTreasureBookPage;
  // Refuses by level, whatever the lock picture shows; at level 9 the notice is filled with 10.
  if (_playerVm->GetLevel() < kTreasureBookLevel) {
    BF_PopupManager::OpenNoticePopup(StringFormat::Format(PopupText("Popup_77"), kTreasureBookLevel));
    return;
  }
  OpenPage(kTreasureBookPage, ePageUi::TreasureBook_Ui);
  // OpenPage reports nothing back: it may have asked the question or found no such screen. HasPage
  // tells whether the page was really opened.
  if (FlowNavigationHelper::HasPage(ePageUi::TreasureBook_Ui)) _fightVm->IsOpenMenuBefore = true;
}

void MenuViewController::FishBookBtnAction() {
  TakeModels();
  _fightVm->IsOpenMenuBefore = true;
  OpenPage(kFishBookPage, ePageUi::FishBook_Ui);
}

void MenuViewController::LanguageBtnAction() {
  TakeModels();
  OpenPage(kLanguagePage, ePageUi::Language_Ui);
}

// Unlike a page, this popup opens without Hide, so the game stays stopped under it.
void MenuViewController::MyInfoBtnAction() {
  if (Built(ePopupUi::MyInfo_Popup)) BF_PopupManager::OpenMyInfo();
}

void MenuViewController::SettingBtnAction() {
  if (Built(ePopupUi::Setting_Popup)) BF_PopupManager::OpenSetting();
}

void MenuViewController::CSBtnAction() { BF_PopupManager::OpenVelmoraCsPopup(); }

void MenuViewController::GoogleLoginBtnAction() {
  if (!Reachable()) {
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_9"));
    return;
  }
  TakeModels();
  StartRoutine(SignInThenGrey(this, _playerVm));
}

void MenuViewController::ShowCloudDate() {
  SetText(_synchonizeTimeTxt, _playerVm->PlayerBundle->SaveDataGroup.m_szCloudeSaveDate);
}

// Takes the models before anything else, so a caller may use _fightVm as soon as this returns
// true.
bool MenuViewController::CloudReachable() {
  TakeModels();
  if (Reachable()) return true;
  _fightVm->uiBaseSyncNoti = true;
  BF_PopupManager::OpenNoticePopup(PopupText("Popup_9"));
  return false;
}

void MenuViewController::SaveBtnAction() {
  if (!CloudReachable()) return;
  // CloudFailed reads this to choose the notice for a failed save. The answer arrives later,
  // through CheckCloudOutcome.
  _fightVm->uiBaseSyncSave = true;
  ZRPlatform::Instance().AutoSave();
}

void MenuViewController::LoadBtnAction() {
  if (!CloudReachable()) return;
  if (PopupUiViewController* question = BF_PopupManager::SpawnCommonPopup())
    question->uiBaseSelectPopup(PopupText("Popup_31"), 4);
}

// Only the menu in front tells the outcome; under another popup it waits for its turn.
void MenuViewController::CheckCloudOutcome() {
  if (!_playerVm || !FlowNavigationHelper::IsForegroundPopup(ePopupUi::Menu_Popup)) return;
  PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  // m_flagPurchase marks a request as pending. Each handler clears it, so an outcome is told once
  // even where its cloud flag stays up.
  if (!bundle.GameSystemGroup.m_flagPurchase) return;
  ZRPlatform& cloud = ZRPlatform::Instance();
  // Failure is tested first because mCloudLoad can be set along with it; CloudFailed tells those
  // cases apart.
  if (cloud.mCloudFail) {
    CloudFailed();
  } else if (cloud.mCloudSave) {
    CloudSaved();
  } else if (cloud.mCloudLoad) {
    CloudLoaded();
    return;
  } else {
    return;
  }
  // Cleared after the handler, since CloudSaved reads it to decide whether to stay silent.
  bundle.GameInfo.m_check = false;
}

void MenuViewController::CloudFailed() {
  OnPurchase(false);
  _playerVm->PlayerBundle->GameSystemGroup.m_flagPurchase = false;
  const ZRPlatform& cloud = ZRPlatform::Instance();
  // "Popup_33": the save failed; "Popup_30": no saved game; "Popup_34": the load failed.
  const char* notice = _fightVm->uiBaseSyncSave ? "Popup_33" : cloud.mCloudLoad ? "Popup_30" : "Popup_34";
  BF_PopupManager::OpenNoticePopup(PopupText(notice));
}

void MenuViewController::CloudSaved() {
  PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  // The request is over either way: a backdrop or busy flag left up would block the menu and the
  // next purchase or cloud request.
  OnPurchase(false);
  bundle.GameSystemGroup.m_flagPurchase = false;
  // The save that follows a store purchase says nothing.
  if (!bundle.GameInfo.m_check) {
    _playerVm->SaveCloudeSaveDate();
    ShowCloudDate();
    bundle.GameInfo.m_wLoadFinish = false;
    _playerVm->SaveLoadFinish();
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_29"));
    // Only a save that shows its notice counts for the quest.
    QuestManager::Instance().QuestCountUp(3, 0);
    QuestManager::Instance().SetQuestLabel();
  }
  // Left set, it would make the next pending request look like a finished save.
  ZRPlatform::Instance().mCloudSave = false;
}

// Keeps mCloudLoad set, because RestartLoad tests it once the notice is closed.
void MenuViewController::CloudLoaded() {
  OnPurchase(false);
  _playerVm->SaveCloudeSaveDate();
  ShowCloudDate();
  PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  bundle.GameSystemGroup.m_flagPurchase = false;
  bundle.GameInfo.m_wLoadFinish = true;
  _playerVm->SaveLoadFinish();
  // The callback holds this menu by pointer, so the menu has to last until the notice ends.
  if (PopupUiViewController* notice = BF_PopupManager::SpawnCommonPopup())
    notice->uiBaseEndCallPopup(PopupText("Popup_32"), [this] { RestartLoad(); });
}

void MenuViewController::RestartLoad() {
  BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Pop);
  ShowCloudDate();
  ZRPlatform& cloud = ZRPlatform::Instance();
  // Without a successful load nothing restarts, and the call ends by clearing the flags.
  if (cloud.mCloudLoad && !cloud.mCloudFail) {
    cloud.mCloudSave = cloud.mCloudLoad = cloud.mCloudFail = false;
    _playerVm->SetFlagChallenge(false);
    _playerVm->SetChallengeCount(1);
    _playerVm->SetFlagRetry(false);
    _playerVm->PlayerBundle->GameSystemGroup.m_flagFightingCameraAni = true;
    _fightVm->IsOpenMenuBefore = false;
    OnBackKey();
    if (AquaSlotManager::HasInstance()) AquaSlotManager::Instance().m_flagDataLoad = false;
    eng::SceneManager::LoadScene(std::string(BaseFrame::ToString(BaseFrame::eScene::ZR_00_EntryPoint)));
    BF_App::Instance().PopupRestartApp("cloud load");
    // The entry scene must not start at the scale of 0 that Show set, however the menu was closed.
    eng::Time::SetTimeScale(1);
  }
  // Covers the path where the test above failed, so that no old flag reaches the next request.
  cloud.mCloudSave = cloud.mCloudLoad = cloud.mCloudFail = false;
}
