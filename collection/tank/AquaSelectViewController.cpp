/*
 * Draws the seven tank rows from the aquarium model and turns taps into a purchase, a visit or a
 * preview. Show loads the aquarium's save, Init fills the rows through SetActiveAqua in ascending
 * order, and SetBuffText writes the totals. A tap on an unowned tank goes to AquaTankStore::Buy;
 * the other row taps leave the tank and the preview flag in AquaSlotManager and change the scene.
 * Update watches the model's m_buyAqua flag and redraws the page once when it is set.
 */
#include "collection/tank/AquaSelectViewController.h"

#include <string>

#include "collection/aquarium/AquaSlotManager.h"
#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaTankBuffText.h"
#include "collection/tank/AquaTankStore.h"
#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameSceneController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "lobby/BaseUIViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/StorePurchaseHooks.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;
using BaseFrame::FlowNavigationHelper;

namespace {

// The value BF_App::LoadLanguage() is compared with; Init shows the refund-policy button for this
// language alone.
constexpr int kKorean = 0;

}  // namespace

void AquaSelectViewController::Start() {
  for (int t = 0; t < kTanks; ++t) {
    if (eng::Button* b = m_pUIButtonAqua[static_cast<std::size_t>(t)].get())
      b->onClick.AddListener([this, t] { FishTankSlotBtnAction(t); });
    // Tank 0 counts as owned in every method here, so its preview button gets no listener.
    if (t == 0) continue;
    if (eng::GameObject* preview = m_pPreview[static_cast<std::size_t>(t)].get()) {
      if (auto* b = preview->GetComponent<eng::Button>()) b->onClick.AddListener([this, t] { FishTankSlotReviewBtnAction(t); });
    }
  }
  if (m_pUIButtonCoolingOff) m_pUIButtonCoolingOff->onClick.AddListener([this] { CoolingOffBtnAction(); });
}

void AquaSelectViewController::OnDestroy() {
  BookWidgets::UnregisterPage(this);
  // Only the page that installed the backdrop callback clears it, so one installed by another page
  // stays in place.
  if (m_backdropInstalled) StorePurchaseHooks::Installed().purchaseBackdrop = nullptr;
}

void AquaSelectViewController::Show() {
  ViewController::Show();
  BookWidgets::RegisterPage(this);
  // A callback that is already there is left alone. The one set here holds a Ref and tests it on
  // each call, so it does nothing when the Ref no longer yields a page.
  if (!StorePurchaseHooks::Installed().purchaseBackdrop) {
    eng::Ref<AquaSelectViewController> self(this);
    StorePurchaseHooks::Installed().purchaseBackdrop = [self](bool on) {
      if (AquaSelectViewController* page = self.get()) page->OnPurchase(on);
    };
    m_backdropInstalled = true;
  }
  // Either view model may be unregistered: without the player's, lengths show in metres; without
  // the fight's, the back key skips its popup check.
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (BF_App::Ioc().IsRegistered<FightingViewModel>()) fightVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  // The aquarium's save is read before the tanks are drawn from it.
  AquaSlotManager::Instance().OnDataLoad();
  Init();
  SetBuffText();
}

void AquaSelectViewController::Hide() { ViewController::Hide(); }

bool AquaSelectViewController::UsUnit() const { return playerVm && playerVm->GetUSAUnit(); }

void AquaSelectViewController::Init() {
  OnPurchase(false);
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  // The ascending order matters: SetActiveAqua hands the sale state from one tank to the next
  // through m_isPurchase, and tank 0 sets it first.
  for (int t = 0; t < kTanks; ++t) {
    const auto i = static_cast<std::size_t>(t);
    BookWidgets::SetActive(m_pMarkFull[i], aquarium.m_SelectSceneFullMark[i]);
    BookWidgets::SetActive(m_pMarkMax[i], aquarium.CheckMaxMarkAquaList(t));
    if (eng::Text* buff = m_pUILabelAquaBuff[i].get()) {
      // Template ids start at 1, so tank 3 reads row 4. Tank 0 has no buff and its label is left
      // as it is.
      if (t > 0) buff->text = AquaTankBuffText::Of(t, aquarium.GetTemplate(static_cast<std::uint16_t>(t + 1)), UsUnit());
    }
    SetActiveAqua(t);
  }
  m_FlagAquaPopup = -1;
  m_AquaSlotSellMoney = 70000;
  if (m_pUIButtonCoolingOff) m_pUIButtonCoolingOff->gameObject()->SetActive(BF_App::LoadLanguage() == kKorean);
}

// Draws one row and relies on being called for tanks 0 to 6 in order. m_isPurchase is the carry:
// an owned tank sets it, the next unowned tank uses it up. With tanks 0 to 2 owned, tank 3 gets no
// lock and a live button, while tanks 4 to 6 are locked.
void AquaSelectViewController::SetActiveAqua(int tank) {
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  const auto i = static_cast<std::size_t>(tank);
  eng::Button* button = m_pUIButtonAqua[i].get();
  const bool owned = tank == 0 || aquarium.m_ActiveAqua[i];
  if (owned) {
    m_isPurchase = true;
    BookWidgets::SetActive(m_pLock[i], false);
    BookWidgets::SetActive(m_event[i], false);
    BookWidgets::SetActive(m_pPreview[i], false);
    if (button) button->SetInteractable(true);
    if (eng::Text* count = m_fishCountTxt[i].get()) {
      count->gameObject()->SetActive(true);
      count->text = "(" + std::to_string(aquarium.SlotUsed(tank)) + "/" + std::to_string(aquarium.SlotMax(tank)) + ")";
    }
    BookWidgets::SetActive(m_piOSAquaPurchase[i], false);
    if (m_pUILabelAquaPurchase[i]) m_pUILabelAquaPurchase[i]->gameObject()->SetActive(true);
    return;
  }
  BookWidgets::SetActive(m_event[i], true);
  BookWidgets::SetActive(m_pPreview[i], true);
  // Only the first tank after the owned ones is for sale.
  BookWidgets::SetActive(m_pLock[i], !m_isPurchase);
  if (button) button->SetInteractable(m_isPurchase);
  // Cleared only after the lock and the button have read it, so that the following unowned tank
  // comes out locked.
  m_isPurchase = false;
  if (m_fishCountTxt[i]) m_fishCountTxt[i]->gameObject()->SetActive(false);
  BookWidgets::SetActive(m_piOSAquaPurchase[i], true);
  // Locked tanks show their price too, although their button does not respond.
  if (eng::Text* price = m_pUILabelAquaPurchase[i].get()) {
    price->gameObject()->SetActive(true);
    price->text = AquaTankStore::PriceText(tank);
  }
}

void AquaSelectViewController::SetBuffText() {
  const auto totals = AquaTankBuffText::Totals(AquaSlotManager::Instance().m_AquaBuff, UsUnit());
  for (std::size_t i = 0; i < m_pBuffText.size(); ++i) {
    // Totals returns its strings in label order, so m_pBuffText has to be bound as attack,
    // striking, reel speed, line.
    if (eng::Text* label = m_pBuffText[i].get()) label->text = totals[i];
  }
}

void AquaSelectViewController::Update() {
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  if (!aquarium.m_buyAqua) return;
  // All rows are redrawn, not just the bought one, because a purchase also moves the sale state to
  // the tank after it.
  for (int t = 0; t < kTanks; ++t) SetActiveAqua(t);
  SetBuffText();
  aquarium.m_buyAqua = false;
}

void AquaSelectViewController::OnPurchase(bool on) { BookWidgets::SetActive(m_pPurchaseBack, on); }

void AquaSelectViewController::OnBackKey() {
  // While the fight view model reports a popup, the key is left alone and the page stays.
  if (fightVm && fightVm->m_flagPopup) return;
  FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  if (auto* bar = dynamic_cast<BaseUIViewController*>(InGameSceneController::TopBar())) bar->MenuOpenCheck();
}

void AquaSelectViewController::FishTankSlotBtnAction(int tank) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  // Only ownership is tested here. The sale order is kept by SetActiveAqua, which makes an unowned
  // row's button interactable only right after an owned one.
  if (tank > 0 && tank < kTanks && !aquarium.m_ActiveAqua[static_cast<std::size_t>(tank)]) {
    AquaTankStore::Buy(tank, [](const std::string& key) {
      // A notice handler installed in the model takes precedence; the hub popup is the fallback.
      if (auto& notice = AquaSlotManager::Instance().openNotice) return notice(key);
      BookWidgets::OpenHubPopup("notice " + key, [&key] {
        BaseFrame::BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup(key));
      });
    });
    return;
  }
  EnterTank(tank, false);
}

void AquaSelectViewController::FishTankSlotReviewBtnAction(int tank) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  EnterTank(tank, true);
  ZRPlatform::Instance().FBAppEvent_InContents("Aquarium");
}

// The two model fields are the hand-over to the aquarium page, which reads them in its own Show,
// so they are written before the scene changes. An out-of-range tank returns first and leaves both
// the model and the scene untouched.
void AquaSelectViewController::EnterTank(int tank, bool preview) {
  if (tank < 0 || tank >= kTanks) return;
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  aquarium.m_PreviewAqua = preview;
  aquarium.m_SelectAquaID = tank;
  FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_03_Aqua, BaseFrame::ePageUi::Aqua_Ui);
}

void AquaSelectViewController::CoolingOffBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  const std::string& address = Define::VELMORA_REFUND_URL_KR;
  if (address.empty()) {
    eng::Log::Info(eng::LogCategory::Contents, "Tank selection: no refund-policy address is set; nothing opened");
    return;
  }
  BaseFrame::BF_Util::OpenUrl(address);
}
