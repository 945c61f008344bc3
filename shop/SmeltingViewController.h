#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class BaseUIViewController;
class PlayerViewModel;

// The smelting page "Smelting_Ui": the four equipped items with their three options each, the
// option popup that re-rolls one item's unlocked options, the lock popup and the help popup.
// The rules are Smelter's; this page shows them and answers the buttons.
class SmeltingViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Smelting_Ui";
  static constexpr int kKinds = 4;
  static constexpr int kOptions = 3;

  struct Slot {
    eng::Ref<eng::Image> img;
    eng::Ref<eng::Text> level;
    eng::Ref<eng::Button> smeltingButton;
    eng::Ref<eng::GameObject> upgradeImg;
    std::array<eng::Ref<eng::Text>, kOptions> optionLabels;
  };

  void Show() override;
  void Hide() override;
  // Closes the innermost open layer: help, lock popup, option popup, then the page.
  void OnBackKey() override;

  void OpenOption(int kind);
  void OpenLockPopup(int slot);
  // The smelting confirmation's OK: the re-roll of the shown kind.
  void Smelting();
  // The lock popup's OK: locks or unlocks the option of the open lock popup.
  void Lock();
  void SetOptionLabel();
  void SetSlotOptionLabel();
  void OpenHelp();
  void CloseHelp();
  void CloseOptionPopup();
  bool OptionPopupOpen() const;
  bool LockPopupOpen() const;
  bool HelpOpen() const;

  int m_pType = 1;       // kind in the option popup, 1 to 4
  int m_pLockSlot = 1;   // option of the open lock popup, 1 to 3
  int m_pLockCount = 0;  // locked options of the shown kind
  int devidedTxtCount = 6;
  std::array<std::string, kKinds> itemSprites;  // icon path of each equipped item
  std::array<std::string, kKinds> itemLevels;
  eng::Ref<BaseUIViewController> baseVC;
  std::shared_ptr<PlayerViewModel> playerVM;

  std::array<Slot, kKinds> m_pSlots;
  eng::Ref<eng::GameObject> m_pOption_Popup;
  eng::Ref<eng::Image> m_pItem_Img;
  eng::Ref<eng::Text> itemLevel_Txt;
  std::array<eng::Ref<eng::Text>, kOptions> option_Info_Txts;
  std::array<eng::Ref<eng::Button>, kOptions> m_pOption_Lock;
  std::array<eng::Ref<eng::GameObject>, kOptions> option_Lock_Icons;
  std::array<eng::Ref<eng::Text>, kOptions> option_Lock_Labels;
  std::array<eng::Ref<eng::GameObject>, kOptions> m_pEffect;
  eng::Ref<eng::Text> option_Item_Price_Txt;
  eng::Ref<eng::Button> m_pSmeltBtn, m_pCancelBtn;
  eng::Ref<eng::GameObject> m_pLock_Popup;
  eng::Ref<eng::Text> lock_Title_Txt, lock_Description_Txt, lock_Price_Txt, lock_Ok_Txt;
  eng::Ref<eng::Button> m_pLockOkBtn, m_pLockCancelBtn;
  eng::Ref<eng::GameObject> m_pHelpPopup;
  eng::Ref<eng::Text> help_Txt;
  eng::Ref<eng::Button> m_pHelpOkBtn, helpBtn, smeltingInfoBtn, m_pBackBtn;
  eng::Ref<eng::GameObject> m_pWaiting;  // nothing shows it

 protected:
  void Start() override;

 private:
  void BindButtons();
  void ResolveReferences();
  void ShowSlots();
  void RefreshLocks();
  void ShowEffects(bool unlockedOnly);
  eng::Routine HideEffectsLater();
  int EquippedId(int kind) const;
};
