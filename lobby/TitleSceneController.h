#pragma once
#include <memory>
#include <string>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/views/SceneController.h"
#include "lobby/TitleViewController.h"

class PlayerViewModel;

// The title scene: after the logo it runs the start-up steps one a frame, loads this device's
// player, installs the app's bindings, and its final step starts the services and the game scene.
class TitleSceneController : public BaseFrame::SceneController {
 public:
  static constexpr const char* kSceneName = "ZR_01_Title";
  static constexpr const char* FirstGameStartKey = "FirstGameStart";
  static constexpr const char* kAppFirstPlayKey = "AppFirstPlaying";
  static constexpr float kLogoSeconds = 1.2f;
  static constexpr int kQuestionStoreUpdate = 1;

  const std::string _appMarketUrl = Define::APP_MARKET_URL;
  eng::Ref<TitleViewController> _titleVc;
  eng::Ref<eng::GameObject> m_pSelectPopup;
  eng::Ref<eng::Text> m_pSelectPopupLabel;
  eng::Ref<eng::Button> m_pSelectOkBtn;
  eng::Ref<eng::Button> m_pSelectCancelBtn;
  eng::Ref<eng::GameObject> m_pAOSLoadingImg;
  eng::Ref<eng::GameObject> m_pIOSLoadingImg;
  eng::Ref<eng::GameObject> _logo;

  bool LogoEffect_Complete = false;
  std::shared_ptr<PlayerViewModel> _playerVm;
  int m_type = 0;
  bool isgameStart = false;
  bool m_IsShowUpdate = false;

  // The logo's end: the voice, then the loading.
  void Complete_LogoAni();
  void Finalized() override;
  // The question's buttons.
  void OnSelectOk();
  void OnSelectCancel();

 protected:
  void Start() override;

 private:
  eng::Routine PlayLogo();
  eng::Routine Background_Effect();
  eng::Routine LoadSteps();
  void CheckStoreUpdate();
  void LoadLocal();
  void OpenSelectPopup(const std::string& textKey, int type);
  void CloseSelectPopup();
  void RecomputeTimers();
  void StartServices();
};
