#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

class DeviceViewModel;
class HttpClient;

namespace eng {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace eng

// The older settings screen: the language list, sound, vibration and push switches, the length and
// weight units, the social page and customer support, the user id and the version. No screen name
// leads to it; it is drawn afresh whenever a template carrying it comes out of the pool.
class SettingViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Setting_Ui";
  static constexpr std::size_t kListedLanguages = 8;
  static constexpr float kCmBackgroundX = -231.5f;
  static constexpr float kYdBackgroundX = -85.5f;
  static constexpr float kUnitBackgroundY = 106.7f;
  static constexpr float kUnitSlideSeconds = 0.2f;
  static constexpr float kListSlideSeconds = 0.3f;
  static constexpr const char* kRequestObjectName = "SettingCsRequest";

  void OnSpawned() override;
  void OnDespawned() override;

  void OnClickClose();
  void OnClickLanguageList();
  void OnSoundToggle(bool value);
  void OnVibrationToggle(bool value);
  void OnClickLengthUnit();
  void OnClickWeightUnit();
  void OnPushToggle(bool value);
  void OnClickSocialPage();
  void OnClickCustomerSupport();
  void SelectLanguage(std::size_t index);
  // Handlers no control of the game reaches.
  void CallbackVelmoraCsUrl();
  void CallbackVelmoraCsResultCheck();

  bool IsLanguageListOpen() const;

  eng::Ref<eng::Button> _languageButton;
  eng::Ref<eng::GameObject> _languageListPanel;
  eng::Ref<eng::GameObject> _languageOpenArrow;
  eng::Ref<eng::GameObject> _languageCloseArrow;
  std::vector<eng::Ref<eng::Text>> _languageNameTextList;
  std::vector<eng::Ref<eng::Button>> _languageButtonList;
  eng::Ref<eng::Toggle> _soundToggle;
  eng::Ref<eng::Toggle> _vibrationToggle;
  eng::Ref<eng::GameObject> _vibrationCannotUseIt;
  eng::Ref<eng::Button> _lengthUnitButton;
  eng::Ref<eng::GameObject> _lengthUnitBackground;
  eng::Ref<eng::Text> _cmUnitText;
  eng::Ref<eng::Text> _ftUnitText;
  eng::Ref<eng::Button> _weightUnitButton;
  eng::Ref<eng::GameObject> _weightUnitBackground;
  eng::Ref<eng::Text> _kgUnitText;
  eng::Ref<eng::Text> _lbsUnitText;
  eng::Ref<eng::Toggle> _pushToggleButton;
  eng::Ref<eng::GameObject> _pushCannotUseIt;
  eng::Ref<eng::Button> _facebookButton;
  eng::Ref<eng::Button> _customerSupportButton;
  eng::Ref<eng::Button> _closeButton;
  eng::Ref<eng::Text> _userIdText;
  eng::Ref<eng::Text> _version;
  std::string USER_UUID;
  std::string VELMORA_GAME_ID;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BindHandlers();
  void OpenLanguageList();
  void CloseLanguageList();
  void DrawLengthUnit();
  void DrawWeightUnit();
  // The chosen unit's text white, the other grey, the sliding background under the chosen one.
  static void DrawUnit(const eng::Ref<eng::GameObject>& background, bool second, const eng::Ref<eng::Text>& first,
                       const eng::Ref<eng::Text>& secondText);
  static void SlideUnit(const eng::Ref<eng::GameObject>& background, bool second, std::function<void()> redraw);
  HttpClient& Client();

  std::shared_ptr<DeviceViewModel> _deviceViewModel;
  eng::Ref<HttpClient> _client;
};
