/*
 * Shows one treasure from its item row and the player's copies, and passes taps to the page. The
 * page must set m_PlayerVM before UpdateData, or the cell shows no copies.
 */
#include "collection/book/TreasureBookCell.h"

#include <string>

#include "collection/book/TreasureBookViewController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerViewModel.h"

void TreasureBookCell::UpdateData(const CellData& data) {
  m_CellData = data;
  m_ItemTemplate = data.m_pItemTemplate;
  if (m_ItemTemplate.index > kItemIdBase) {
    // Item 6012 gives position 11, the zero-based index of the player's counts and first-get
    // flags.
    m_pTreasuneNum = m_ItemTemplate.index % kItemIdBase - 1;
    if (m_pTreasure) m_pTreasure->SetSprite(eng::Graphics::GetSprite(m_ItemTemplate.szItemIconPath));
  }
  const std::uint16_t copies = m_PlayerVM ? m_PlayerVM->GetTreasureCount(m_pTreasuneNum) : 0;
  bool isNew = false;
  if (m_PlayerVM) {
    const auto& firstGets = m_PlayerVM->PlayerBundle->TreasureBookGroup.m_wTreasureFirstGet;
    isNew = firstGets && static_cast<std::size_t>(m_pTreasuneNum) < firstGets->size() && (*firstGets)[m_pTreasuneNum];
  }
  if (m_pTreasure) m_pTreasure->gameObject()->SetActive(copies >= 1);
  if (m_pNewMark) m_pNewMark->SetActive(isNew);
  if (m_pUILabelCount) m_pUILabelCount->text = std::to_string(copies) + "/5";
  // The page reads this name back as the item id when the cell is tapped.
  gameObject()->SetName(std::to_string(m_ItemTemplate.index));
}

void TreasureBookCell::OnClick() {
  if (TreasureBookViewController* page = m_pPage.get()) page->OnUITreasureBookEventResult(gameObject());
}
