/*
 * Runs the smelting page as a view over the player's SmeltingGroup: each refresh reads it again
 * through SmeltingKind::Of, and changes go through Smelter. Show fills the four item rows,
 * OpenOption picks the kind the popup works on, and OpenLockPopup picks the option Lock will
 * toggle. m_pType and m_pLockSlot carry those choices between button presses, so they must be set
 * before the methods that read them. ShowSlots also caches the icon paths and levels that
 * OpenOption reuses, so it has to run first.
 */
#include "shop/SmeltingViewController.h"

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/BaseUIViewController.h"
#include "frame/views/UiKit.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRPlatform.h"
#include "shop/EquipPurchase.h"
#include "shop/ItemIcon.h"
#include "shop/ShopWidgets.h"
#include "shop/Smelter.h"
#include "shop/SmeltingKind.h"
#include "shop/SmeltingTexts.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

using UiKit::SetShown;
using UiKit::SetText;

namespace {

constexpr int kOptionTextSize = 28;
constexpr int kLockLabelSize = 24;
constexpr int kButtonSize = 32;
constexpr int kTitleSize = 40;

// A reference that was not wired counts as not shown, so the popup queries work on a partly built
// page.
bool Shown(const eng::Ref<eng::GameObject>& part) { return part && part->activeSelf(); }

void OnClick(const eng::Ref<eng::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

std::string Common(const std::string& key) { return BF_Localization::Instance().GetTextCommon(key); }
std::string Smelt(const std::string& key) { return BF_Localization::Instance().GetTextSmelt(key); }

// "{0}" of a text replaced by a number.
std::string WithNumber(std::string text, int number) {
  // Only the first marker is replaced: "Cost {0}" with 200 gives "Cost 200". A text without the
  // marker still shows the number, added after a space.
  if (const auto at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, std::to_string(number));
  return text + " " + std::to_string(number);
}

}  // namespace

void SmeltingViewController::Start() {
  BindButtons();
  // The lock price is a constant, so it is written once here; the re-roll price depends on the
  // locks and is rewritten by RefreshLocks.
  SetText(lock_Price_Txt, Common("Common_Title_Cost_M") + " : " + std::to_string(Smelter::kLockPrice) + " C");
}

void SmeltingViewController::BindButtons() {
  // kind is captured by value, so each listener keeps its own number after the loop has moved on.
  // The handlers take numbers from 1, the arrays are indexed from 0.
  for (int kind = 1; kind <= kKinds; ++kind) OnClick(m_pSlots[kind - 1].smeltingButton, [this, kind] { OpenOption(kind); });
  for (int slot = 1; slot <= kOptions; ++slot) OnClick(m_pOption_Lock[slot - 1], [this, slot] { OpenLockPopup(slot); });
  // The smelt button only asks. The re-roll runs from the callback handed to the confirmation
  // popup.
  OnClick(m_pSmeltBtn, [this] { BF_PopupManager::OpenSmeltConfirmPopup([this] { Smelting(); }); });
  OnClick(m_pCancelBtn, [this] { CloseOptionPopup(); });
  OnClick(m_pLockOkBtn, [this] { Lock(); });
  OnClick(m_pLockCancelBtn, [this] { SetShown(m_pLock_Popup, false); });
  OnClick(helpBtn, [this] { OpenHelp(); });
  OnClick(smeltingInfoBtn, [this] { OpenHelp(); });
  OnClick(m_pHelpOkBtn, [this] { CloseHelp(); });
  OnClick(m_pBackBtn, [this] { OnBackKey(); });
}

void SmeltingViewController::ResolveReferences() {
  auto& ioc = BF_App::Ioc();
  // This runs on every Show, so a service registered after an earlier Show is still found, while
  // references already set are kept.
  if (!baseVC && ioc.IsRegistered<BaseUIViewController>()) baseVC = ioc.GetInstance<BaseUIViewController>().get();
  if (!playerVM && ioc.IsRegistered<PlayerViewModel>()) playerVM = ioc.GetInstance<PlayerViewModel>();
}

void SmeltingViewController::Show() {
  ViewController::Show();
  ResolveReferences();
  ZRPlatform::Instance().FBAppEvent_InContents("Smelting");
  // The page stays open without a player and its buttons stay bound, which is why the handlers
  // that need playerVM test it again.
  if (!playerVM) {
    eng::Log::Error(eng::LogCategory::Contents, "The smelting page opened without a player; it shows nothing");
    return;
  }
  SetShown(m_pOption_Popup, false);
  SetShown(m_pLock_Popup, false);
  SetShown(m_pHelpPopup, false);
  ShowSlots();
  std::string help;
  // The help text is stored in numbered pieces joined without a separator: with a count of 6,
  // Popup_86_1 to Popup_86_6. Any line breaks must be in the pieces themselves.
  for (int piece = 1; piece <= devidedTxtCount; ++piece)
    help += BF_Localization::Instance().GetTextPopup("Popup_86_" + std::to_string(piece));
  SetText(help_Txt, help);
}

void SmeltingViewController::Hide() { ViewController::Hide(); }

int SmeltingViewController::EquippedId(int kind) const {
  // Without a player the base item stands in, which ShowSlots would show as level 0.
  return playerVM ? EquipPurchase::EquippedOf(*playerVM, kind) : EquipPurchase::BaseOf(kind);
}

void SmeltingViewController::ShowSlots() {
  const BF_Table& tables = BF_Table::Instance();
  for (int kind = 1; kind <= kKinds; ++kind) {
    const int id = EquippedId(kind);
    itemSprites[kind - 1] = tables.GetTblItem(id).szItemIconPath;
    // An item's level is its distance from the base id of its kind: with base 100, id 107 is level
    // 7. This relies on the ids of a kind being consecutive.
    itemLevels[kind - 1] = std::to_string(id - EquipPurchase::BaseOf(kind));
    Slot& slot = m_pSlots[kind - 1];
    if (slot.img) slot.img->SetSprite(ItemIcon::Sprite(itemSprites[kind - 1]));
    SetText(slot.level, "Lv." + itemLevels[kind - 1]);
  }
  SetSlotOptionLabel();
}

void SmeltingViewController::SetSlotOptionLabel() {
  if (!playerVM) return;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const SmeltingKind options = SmeltingKind::Of(playerVM->PlayerBundle->SmeltingGroup, kind);
    Slot& slot = m_pSlots[kind - 1];
    for (int i = 0; i < kOptions; ++i) {
      const auto text = SmeltingTexts::SlotLabel(options.types[i], options.values[i]);
      // An unknown option type gives no text, and the label then keeps its previous one.
      if (text && slot.optionLabels[i]) ShopWidgets::SetFittedOrTwoLines(*slot.optionLabels[i], *text, kOptionTextSize);
    }
    SetShown(slot.upgradeImg, options.upgrade);
  }
}

void SmeltingViewController::SetOptionLabel() {
  if (!playerVM) return;
  const SmeltingKind options = SmeltingKind::Of(playerVM->PlayerBundle->SmeltingGroup, m_pType);
  // The section comes from the equipped item, so the range shown in the popup follows the item and
  // not only the option type.
  const int section = Smelter::Section(EquippedId(m_pType), m_pType);
  for (int i = 0; i < kOptions; ++i) {
    const auto text = SmeltingTexts::OptionText(options.types[i], options.values[i], section, BF_Table::Instance());
    if (text) SetText(option_Info_Txts[i], *text);
  }
}

void SmeltingViewController::OpenOption(int kind) {
  if (kind < 1 || kind > kKinds || !playerVM) return;
  // SetOptionLabel and RefreshLocks below read m_pType, so it has to change before they run.
  m_pType = kind;
  SetShown(m_pOption_Popup, true);
  SetOptionLabel();
  // The icon and level come from the cache ShowSlots filled, not from a new table lookup.
  if (m_pItem_Img) m_pItem_Img->SetSprite(ItemIcon::Sprite(itemSprites[kind - 1]));
  SetText(itemLevel_Txt, "Lv." + itemLevels[kind - 1]);
  RefreshLocks();
}

void SmeltingViewController::RefreshLocks() {
  const SmeltingKind options = SmeltingKind::Of(playerVM->PlayerBundle->SmeltingGroup, m_pType);
  // The total is needed before the loop, since each lock button depends on it. With options 1 and
  // 2 locked the count is 2 and button 3 disappears; with only option 1 locked all three stay.
  m_pLockCount = options.LockCount();
  for (int i = 0; i < kOptions; ++i) {
    const bool locked = options.locks[i];
    if (option_Lock_Labels[i])
      ShopWidgets::SetFitted(*option_Lock_Labels[i], Common(locked ? "Common_Title_Unlock_M_1" : "Common_Title_Lock_M"),
                             kLockLabelSize);
    SetShown(option_Lock_Icons[i], locked);
    // With two locked, the third option stays open: its lock button goes.
    if (m_pOption_Lock[i]) SetShown(m_pOption_Lock[i]->gameObject(), m_pLockCount < 2 || locked);
  }
  // The price is worked out from the current number of locks, so it has to be written again after
  // every toggle.
  SetText(option_Item_Price_Txt, WithNumber(Smelt("Smelt_Required_Cost"), Smelter::RerollCost(m_pLockCount)));
}

void SmeltingViewController::OpenLockPopup(int slot) {
  if (slot < 1 || slot > kOptions || !playerVM) return;
  // Lock takes no argument and toggles the option remembered here.
  m_pLockSlot = slot;
  const bool locked = SmeltingKind::Of(playerVM->PlayerBundle->SmeltingGroup, m_pType).locks[slot - 1];
  SetShown(m_pLock_Popup, true);
  SetText(lock_Title_Txt, Common(locked ? "Common_Title_Unlock_M_2" : "Common_Title_Lock_M"));
  SetText(lock_Description_Txt, Smelt(locked ? "Smelt_Unlock_Description" : "Smelt_Lock_Description"));
  // The price line appears only when the popup offers to lock, not when it offers to unlock.
  if (lock_Price_Txt) SetShown(lock_Price_Txt->gameObject(), !locked);
  if (lock_Ok_Txt) ShopWidgets::SetFitted(*lock_Ok_Txt, Common(locked ? "Common_Title_Unlock_M_1" : "Common_Title_Lock_M"), kButtonSize);
  // The title was set above; this passes the same text through the fitting so a long translation
  // gets its size adjusted from kTitleSize.
  if (lock_Title_Txt) ShopWidgets::SetFitted(*lock_Title_Txt, lock_Title_Txt->text, kTitleSize);
}

void SmeltingViewController::Lock() {
  SetShown(m_pLock_Popup, false);
  if (!playerVM) return;
  // One OK button serves both directions, because ToggleLock works from the option's present
  // state. Without enough money the popup opens, and RefreshLocks then simply shows the state as
  // it stands.
  if (Smelter::ToggleLock(*playerVM, m_pType, m_pLockSlot) == Smelter::Result::NoMoney)
    BF_PopupManager::OpenNoMoneyPopup();
  RefreshLocks();
}

void SmeltingViewController::Smelting() {
  BaseFrame::FlowNavigationHelper::BackKey();  // closes the confirmation
  if (!playerVM) return;
  // Running out of money leaves before the sounds, effects and label updates, so the page shows no
  // sign of a re-roll.
  if (Smelter::Reroll(*playerVM, m_pType, BF_Table::Instance()) == Smelter::Result::NoMoney) {
    BF_PopupManager::OpenNoMoneyPopup();
    return;
  }
  BF_Sound::Instance().PlayEffect(eSound::FX_Enchant_02);
  // The effects go on before the routine that takes them off a second later; CloseOptionPopup can
  // take them off sooner.
  ShowEffects(true);
  StartRoutine(HideEffectsLater());
  // The popup and the item row behind it hold separate copies of the option texts, so both are
  // refreshed.
  SetOptionLabel();
  SetSlotOptionLabel();
  BF_Sound::Instance().PlayEffect(eSound::FX_Enchant_01);
}

void SmeltingViewController::ShowEffects(bool unlockedOnly) {
  const SmeltingKind options = SmeltingKind::Of(playerVM->PlayerBundle->SmeltingGroup, m_pType);
  // With true, the effects light on the options a re-roll may change: if only option 1 is locked,
  // 2 and 3 light up. With false, all go dark.
  for (int i = 0; i < kOptions; ++i) SetShown(m_pEffect[i], unlockedOnly && !options.locks[i]);
}

eng::Routine SmeltingViewController::HideEffectsLater() {
  co_await eng::WaitForSeconds(1);
  for (const auto& effect : m_pEffect) SetShown(effect, false);
}

void SmeltingViewController::CloseOptionPopup() {
  // The effects are hidden with the popup, so they are not still lit if it is opened again within
  // their second.
  for (const auto& effect : m_pEffect) SetShown(effect, false);
  SetShown(m_pOption_Popup, false);
}

void SmeltingViewController::OpenHelp() {
  // Without this return a second press while help is open would call Up on the bar again, with
  // only one Down from CloseHelp to answer it.
  if (Shown(m_pHelpPopup)) return;
  SetShown(m_pHelpPopup, true);
  if (BaseUIViewController* bar = baseVC.get()) bar->Up();
}

void SmeltingViewController::CloseHelp() {
  SetShown(m_pHelpPopup, false);
  if (BaseUIViewController* bar = baseVC.get()) bar->Down();
}

bool SmeltingViewController::OptionPopupOpen() const { return Shown(m_pOption_Popup); }
bool SmeltingViewController::LockPopupOpen() const { return Shown(m_pLock_Popup); }
bool SmeltingViewController::HelpOpen() const { return Shown(m_pHelpPopup); }

void SmeltingViewController::OnBackKey() {
  if (Shown(m_pWaiting)) return;
  // The checks run from the innermost layer outwards and each returns, so one press closes one
  // layer. The lock popup is tested before the option popup because it opens from there.
  if (HelpOpen()) return CloseHelp();
  if (LockPopupOpen()) return SetShown(m_pLock_Popup, false);
  if (OptionPopupOpen()) return CloseOptionPopup();
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
}
