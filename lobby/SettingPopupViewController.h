#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "frame/views/ViewController.h"

class FightingViewModel;
class PlayerViewModel;

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The settings popup "Setting_Popup": sound, vibration and the length unit, each applied and
// stored the moment it is switched, and for a player of the consent region who has agreed, the
// way back to the consent scene.
class SettingPopupViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kConsentScene = "ZR_00_GDPR";

  // Closes, unless the consent scene opened from here is still showing.
  void OnBackKey() override;
  void Show() override;
  void Hide() override;
  virtual void UnitChange(bool value);

  void VibrationOnBtnAction();
  void VibrationOffBtnAction();
  void SoundOnBtnAction();
  void SoundOffBtnAction();
  void UnitCmBtnAction();
  void UnitFtBtnAction();
  void OpenGDPR();

  void VibrationOnOff(bool value);
  void SoundOnOff(bool value);

  eng::Ref<eng::Button> _vibrationOnBtn;
  eng::Ref<eng::Image> _vibrationOnImg;
  eng::Ref<eng::Text> _vibrationOnTxt;
  eng::Ref<eng::Button> _vibrationOffBtn;
  eng::Ref<eng::Image> _vibrationOffImg;
  eng::Ref<eng::Text> _vibrationOffTxt;
  eng::Ref<eng::Button> _soundOnBtn;
  eng::Ref<eng::Image> _soundOnImg;
  eng::Ref<eng::Text> _soundOnTxt;
  eng::Ref<eng::Button> _soundOffBtn;
  eng::Ref<eng::Image> _soundOffImg;
  eng::Ref<eng::Text> _soundOffTxt;
  eng::Ref<eng::Button> _unitCmBtn;
  eng::Ref<eng::Image> _unitCmImg;
  eng::Ref<eng::Text> _unitCmTxt;
  eng::Ref<eng::Button> _unitFtBtn;
  eng::Ref<eng::Image> _unitFtImg;
  eng::Ref<eng::Text> _unitFtTxt;
  eng::Ref<eng::Button> _okBtn;
  eng::Color _onColor;
  eng::Color _offColor;
  eng::Color _onTextColor = eng::Color::white();
  eng::Color _offTextColor;
  eng::Ref<eng::GameObject> _gdpr;
  eng::Ref<eng::Button> _gdprBtn;

 protected:
  void Start() override;

 private:
  // The chosen button's face and label in the on colours, the other's in the off colours.
  void Mark(const eng::Ref<eng::Image>& chosenImg, const eng::Ref<eng::Text>& chosenTxt,
            const eng::Ref<eng::Image>& otherImg, const eng::Ref<eng::Text>& otherTxt) const;
  void ShowMaxDistance() const;
  bool Active() const { return gameObject()->activeInHierarchy(); }

  std::shared_ptr<PlayerViewModel> _playerVM;
  std::shared_ptr<FightingViewModel> _fightVM;
};
