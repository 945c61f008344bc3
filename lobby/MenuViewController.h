#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/navigation/ePageUi.h"
#include "frame/views/ViewController.h"
#include "lobby/LocalisedLabels.h"

class FightingViewModel;
class PlayerViewModel;

// The menu popup "Menu_Popup" (drawn by MenuPopupLayout): the game's other pages, the my-info,
// settings and customer-service popups, the games-service sign-in and the cloud save and load.
// While it is shown the game stands still (time scale 0, sounds paused) under the band banner.
class MenuViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Menu_Popup";
  static constexpr int kTreasureBookLevel = 10;

  // Page numbers a leave-the-fishing answer opens (the fight model's uiBaseChangeSceneNumber).
  static constexpr std::uint16_t kMapSelectPage = 1;
  static constexpr std::uint16_t kFishBookPage = 3;
  static constexpr std::uint16_t kShopPage = 5;
  static constexpr std::uint16_t kTreasureBookPage = 6;
  static constexpr std::uint16_t kLanguagePage = 7;

  void OnBackKey() override;
  void Show() override;
  void Hide() override;

  // The cloud request's busy backdrop over the menu.
  void OnPurchase(bool flag);
  // After a cloud load's notice: back to the entry scene with the loaded progress.
  void RestartLoad();
  // Marks the menu as open before the next page and shows it.
  void OpenMenu();
  // Shows the menu popup: the one a page left hidden in the history, else a new one in front.
  static void Push();

  void BackBtnAction();
  void ShopBtnAction();
  void MapSelectBtnAction();
  void GoogleLoginBtnAction();
  void TreasureBtnAction();
  void FishBookBtnAction();
  void MyInfoBtnAction();
  void LanguageBtnAction();
  void SettingBtnAction();
  void CSBtnAction();
  void SaveBtnAction();
  void LoadBtnAction();

  // The cloud outcome the menu shows while it is the popup in front; run every frame.
  void CheckCloudOutcome();
  // The page a leave-the-fishing answer opens for a page number; Null for any other number.
  static BaseFrame::ePageUi PageOf(std::uint16_t number);

  // ---- screen parts (the template sets them) ----
  eng::Ref<eng::Button> _backBtn, _shopBtn, _mapSelectBtn, _treasureBookBtn, _fishBookBtn, _myInfoBtn, _languageBtn,
      _settingBtn, _CSBtn;
  eng::Ref<eng::Button> _loginBtn;
  eng::Ref<eng::Image> _loginImg;
  eng::Ref<eng::Text> _loginBtnTxt;
  eng::Ref<eng::GameObject> MenuTreasureBookBtn_LimiteIcon;
  eng::Ref<eng::Text> MenuTreasureBookBtn_Limite_Label;
  eng::Ref<eng::GameObject> _treasureNewObject, _fishBookNewObject;
  eng::Ref<eng::GameObject> _userInfoGroup;
  eng::Ref<eng::Text> _userIDTxt, _userIDNumTxt;
  eng::Ref<eng::Button> _saveBtn, _loadBtn;
  eng::Ref<eng::Text> _saveBtnTxt, _loadBtnTxt;
  eng::Ref<eng::Text> _synchonizeTxt, _synchonizeTimeTxt;
  eng::Ref<eng::Text> _versionText;
  eng::Ref<eng::GameObject> m_pPurchaseBack;
  eng::Ref<eng::GameObject> _menuRedBean;

  LocalisedLabels labels;  // the fixed texts of the template

  std::shared_ptr<PlayerViewModel> _playerVm;
  std::shared_ptr<FightingViewModel> _fightVm;

 protected:
  void Start() override;
  void Update() override;

 private:
  void BindButtons();
  void FollowState();
  void TakeModels();
  void ShowSignIn();
  void SetSignInLook(bool signedIn);
  void ShowCloudDate();
  // A page button: the page at once when no cast is under way, else the leave-the-fishing question.
  void OpenPage(std::uint16_t number, BaseFrame::ePageUi page);
  void AskLeaveFishing();
  // Online, or the no-network notice (and uiBaseSyncNoti) and false.
  bool CloudReachable();
  void CloudFailed();
  void CloudSaved();
  void CloudLoaded();

  std::optional<std::string> _shownState;  // the in-game state the user number last followed
};
