#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"

class FightingViewModel;
class PlayerViewModel;

// The top bar of the game scene (page "Base_Ui", drawn by BaseUiLayout): level and experience,
// needles with the charge countdown, coins or premium coins, the menu button that turns into a back
// button while another page is in front, and the new marks. Its information group slides out of
// the way of large panels.
class BaseUIViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Base_Ui";
  static constexpr float kUpY = 170;
  static constexpr float kDownY = -46;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr const char* kNewMarkTemplate = "Lobby/NewMark";

  void Show() override;

  void Up();
  void Down();
  // Opens the menu popup again when it was open before the page now closing.
  void MenuOpenCheck();
  // Redraws the new marks of the menu button and of the fishing page's pause button.
  void SetMenuNew();
  void MenuBtnAction();
  void LevelBtnAction();
  void NiddleBtnAction();
  void CoinBtnAction();

  eng::Ref<eng::Button> _menuBtn;
  eng::Ref<eng::GameObject> _menuBtnIcon;      // three bars ("IC_menu")
  eng::Ref<eng::GameObject> _menuBtnBackIcon;  // the arrow ("IC_back")
  std::string _menuIconSprite = "IC_menu";
  eng::Ref<eng::Button> _levelBtn;
  eng::Ref<eng::Text> _levelTxt;
  eng::Ref<eng::Text> _levelExpTxt;
  eng::Ref<eng::Image> _levelExpGaugeImg;
  eng::Ref<eng::Button> _needleBtn;
  eng::Ref<eng::Text> _needleAmountTxt;
  eng::Ref<eng::Text> _needleChargeTxt;
  eng::Ref<eng::Button> _coinBtn;
  eng::Ref<eng::Image> _coinImg;
  std::string _coinIconSprite = "IC_coin";
  eng::Ref<eng::Text> _coinAmountTxt;
  eng::Ref<eng::GameObject> _infoGroup;
  std::string m_pNewObject = kNewMarkTemplate;  // template name of every new mark of the game scene
  eng::Ref<eng::GameObject> _pMenuNew;
  eng::Ref<eng::GameObject> _pPauseNew;
  bool m_isShowBCoin = false;
  std::string ePageUiString;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void BindButtons();
  void SubscribeFigures();
  void ChargeTick();
  void Slide(float y);
  void ShowCoins();
  void FollowFront();
  bool MenuButtonWanted() const;
  void SetMenuIcon(const std::string& sprite);
  // Shop button of the coin and needle slots.
  void OpenShop();
  eng::GameObject* NewMark(eng::Transform* parent);

  std::shared_ptr<PlayerViewModel> _playerVM;
  std::shared_ptr<FightingViewModel> _fightVM;
  bool _shownBCoin = false;
};
