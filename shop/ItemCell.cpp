/*
 * Draws one row of the equipment grid and plays its effects. UpdateData copies the row, clears
 * what earlier effects left behind, derives the state from the equipped id and then draws texts,
 * colours, icon and price from it. The state set by ShowState steers both the look and the click,
 * so it has to be settled before DrawLook runs. A click goes on to the grid only for the item that
 * can be bought next.
 */
#include "shop/ItemCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "shop/EquipGrid.h"
#include "shop/EquipPurchase.h"
#include "shop/ItemIcon.h"

using BaseFrame::BF_Localization;

using UiKit::SetShown;
using UiKit::SetText;

namespace {

constexpr float kYardsPerMetre = 1.093613f;
constexpr float kSlotFadeSeconds = 0.2f;
constexpr int kNameSize = 24;
constexpr int kDescSize = 22;
constexpr int kSmallestText = 14;
const eng::Color kSoldColour = eng::Color::Rgb(0x137ca3);
const eng::Color kEquippedColour = eng::Color::Rgb(0x2fc7ff);
// Texts on paper, and on the dark cell of a sold item.
const eng::Color kNameOnPaper = eng::Color::Rgb(0x3a2a18);
const eng::Color kStatOnPaper = eng::Color::Rgb(0x2e9a44);
const eng::Color kLevelOnPaper = eng::Color::Rgb(0x2a78c8);
const eng::Color kOnDark = eng::Color::Rgb(0xe9f7ff);

// One line, shrunk to the cell's width in long languages.
void SetFitted(const eng::Ref<eng::Text>& label, const std::string& text, int largest) {
  if (!label) return;
  label->text = text;
  label->wrap = false;
  // The width is read from the label's own rectangle, so the layout must have sized the label
  // before the cell is filled.
  const float width = UiKit::Rect(label->gameObject())->sizeDelta.x;
  label->fontSize = UiKit::OneLineFontSize(text, width, largest, kSmallestText);
}

void Hush(const eng::Ref<eng::TweenAnimation>& effect) {
  if (!effect) return;
  effect->DOKill();
  effect->SetEnabled(false);
  // Killing the tween leaves the alpha where it stopped, so it is set to 0 to keep a half-faded
  // glow from staying on the cell.
  if (auto* group = effect->gameObject()->GetComponent<eng::CanvasGroup>()) group->alpha = 0;
}

void Replay(const eng::Ref<eng::TweenAnimation>& effect) {
  if (!effect) return;
  // Hush disables the effect, so it has to be enabled again before it restarts.
  effect->SetEnabled(true);
  effect->DORestart();
  effect->DOPlay();
}

}  // namespace

std::string ItemCell::StatLine(const tbl_item& item, bool usUnits) {
  const BF_Localization& texts = BF_Localization::Instance();
  switch (item.type) {
    case 1: return texts.GetTextCommon("Common_Title_ATK_L") + " " + std::to_string(item.wData1);
    case 2: return texts.GetTextCommon("Common_Title_Rolling_Reel_Speed_M") + " " + NumberText::General(item.wData2) + "%";
    case 3: return texts.GetTextCommon("Common_Title_Striking_Damage_M") + " " + NumberText::General(item.wData3) + "%";
    case 4:
      // Yards are truncated: 330 m is 360.89 yards and reads "360yd".
      if (usUnits) return std::to_string(static_cast<int>(static_cast<float>(item.wData4) * kYardsPerMetre)) + "yd";
      return std::to_string(item.wData4) + "m";
    default: return std::string();
  }
}

void ItemCell::UpdateData(const ItemCellData& data) {
  m_pCellData = data;
  m_pItemTemplate = data.m_pItemTemplate;
  // A hidden cell keeps the state of its former row, which is why OnClick also tests that the cell
  // is active.
  if (!m_pItemTemplate.hasValue) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (BaseFrame::BF_App::Ioc().IsRegistered<PlayerViewModel>())
    _playerVm = BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
  ResetEffects();
  const int id = m_pItemTemplate.index;
  const int kind = EquipPurchase::KindOf(id);
  // Without a player or a known kind the state is left alone; a new cell then stays Locked.
  if (kind != 0 && _playerVm) ShowState(id, EquipPurchase::EquippedOf(*_playerVm, kind));
  DrawTexts(kind, id);
  DrawLook();
  if (m_pUISpriteIcon) m_pUISpriteIcon->SetSprite(ItemIcon::Sprite(m_pItemTemplate.szItemIconPath));
  SetFitted(m_pUILabelName, BF_Localization::Instance().GetTextTbl_item("tbl_item_" + std::to_string(id)), kNameSize);
  // With no player there is no sale flag to ask, so the full table price is shown.
  const int price = _playerVm ? EquipPurchase::PriceOf(*_playerVm, m_pItemTemplate) : m_pItemTemplate.nPrice_Cost;
  SetText(m_pUILabelPrice, NumberText::N0(price));
  gameObject()->SetName(std::to_string(id));
}

void ItemCell::ResetEffects() {
  if (BtnRotate) {
    BtnRotate->DOKill();
    // A rotation stopped midway can leave the button scaled, so the scale goes back to 1 before
    // the cell is drawn again.
    BtnRotate->transform()->SetLocalScale({1, 1, 1});
    BtnRotate->SetEnabled(false);
  }
  Hush(EffectAlpha1);
  Hush(EffectAlpha2);
}

// With 1007 equipped, 1006 is sold, 1007 equipped, 1008 buyable and 1009 locked. This is the same
// next-item rule that EquipPurchase::Buy applies, so the two must change together.
void ItemCell::ShowState(int id, int equipped) {
  if (id < equipped) {
    state_ = State::Sold;
  } else if (id == equipped) {
    state_ = State::Equipped;
  } else if (id == equipped + 1) {
    state_ = State::Buyable;
  } else {
    state_ = State::Locked;
  }
  SetShown(m_pSold, state_ == State::Sold);
  SetShown(m_pEquip, state_ == State::Equipped);
  SetShown(m_pLock, state_ == State::Locked);
}

void ItemCell::DrawTexts(int kind, int id) {
  // The level is the distance from the kind's base item: 2007 reads "7".
  SetText(m_pUILabelNumber, kind == 0 ? std::string() : std::to_string(id - EquipPurchase::BaseOf(kind)));
  SetFitted(m_pUILabelDesc, StatLine(m_pItemTemplate, _playerVm && _playerVm->GetUSAUnit()), kDescSize);
}

void ItemCell::DrawLook() {
  // Undoes the lock that PlayClickEffect puts on the slot button; without it a clicked cell would
  // stay unresponsive after a redraw.
  if (m_pUIButtonSlot) m_pUIButtonSlot->SetInteractable(true);
  const bool priced = state_ == State::Locked || state_ == State::Buyable;
  if (m_pCellImage) {
    m_pCellImage->color = state_ == State::Sold       ? kSoldColour
                          : state_ == State::Equipped ? kEquippedColour
                                                      : eng::Color::white();
  }
  SetShown(m_pUILabelPriceICon, priced);
  if (m_pUILabelPrice) SetShown(eng::Ref<eng::GameObject>(m_pUILabelPrice->gameObject()), priced);
  // Only the cell's own button is switched off here. The slot button stays interactable, so
  // OnClick tests the state again.
  if (m_pCellButton) m_pCellButton->SetEnabled(state_ == State::Buyable);
  const bool dark = state_ == State::Sold;
  if (m_pUILabelName) m_pUILabelName->color = dark ? kOnDark : kNameOnPaper;
  if (m_pUILabelDesc) m_pUILabelDesc->color = dark ? kOnDark : kStatOnPaper;
  if (m_pUILabelNumber) m_pUILabelNumber->color = dark ? kOnDark : kLevelOnPaper;
  if (state_ == State::Buyable && m_pUIButtonSlot) m_pUIButtonSlot->colors.fadeDuration = kSlotFadeSeconds;
}

void ItemCell::OnClick() {
  if (state_ != State::Buyable || !gameObject()->activeSelf()) return;
  if (EquipGrid* grid = m_pGrid.get()) grid->OpenConfirmation(*this);
}

// The slot button stays locked after the routine ends, until the next UpdateData. The routine
// waits a single frame, not the length of the effect.
eng::Routine ItemCell::PlayClickEffect() {
  if (m_pUIButtonSlot) m_pUIButtonSlot->SetInteractable(false);
  Replay(EffectAlpha1);
  co_await eng::NextFrame();
}

// The effects overlap: the rotation starts at once, the first glow after 0.5 s, the second after 1
// s, and the routine ends after 2 s.
eng::Routine ItemCell::PlayChangeEffect() {
  Replay(BtnRotate);
  co_await eng::WaitForSeconds(0.5f);
  Replay(EffectAlpha1);
  co_await eng::WaitForSeconds(0.5f);
  Replay(EffectAlpha2);
  co_await eng::WaitForSeconds(1.0f);
}
