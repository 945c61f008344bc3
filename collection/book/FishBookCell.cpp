/*
 * Fills one grid cell from a fish-book row and the player's record, and passes taps on to the
 * page. UpdateData may run again and again on the same cell, so it sets each part both ways, on or
 * off, instead of relying on what the last fish left behind. The player model must be set
 * beforehand; without it the cell stays hidden.
 */
#include "collection/book/FishBookCell.h"

#include <string>

#include "collection/book/BookWidgets.h"
#include "collection/book/FishBookRecord.h"
#include "collection/book/FishBookStage.h"
#include "collection/book/FishBookViewController.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"

namespace {
constexpr float kPictureWidth = 110;  // at fBook_Scale 100
constexpr float kPictureHeight = 55;
constexpr int kNameSize = 24;
constexpr int kSmallestNameSize = 16;
}  // namespace

bool FishBookCell::UpdateData(const FishBookCellData& data) {
  // The row is stored before the record is looked up, so after a false result these fields hold
  // the new row while m_FishInfo still holds the previous fish.
  m_CellData = data;
  m_FishBook = data.m_pFishBook;
  const std::optional<FishBookRecord> record =
      m_PlayerVM ? FishBookRecord::Of(*m_PlayerVM, BF_Table::Instance(), m_FishBook) : std::nullopt;
  // Also brings back a cell that an earlier row had hidden.
  gameObject()->SetActive(record.has_value());
  if (!record) return false;
  m_FishInfo = record->info;
  // Rarity 3 lights stars 0, 1 and 2 and turns off 3 and 4.
  for (int i = 0; i < kStars; ++i) {
    if (eng::GameObject* star = m_pStars[i].get()) star->SetActive(i < m_FishInfo.nRarity);
  }
  if (m_pUILabelCoin) m_pUILabelCoin->text = std::to_string(record->RewardValue());
  if (m_pUILabelCount) m_pUILabelCount->text = FishBookStage::CountLabel(record->stage, record->catches);
  const bool due = record->RewardDue();
  if (m_pCoin) m_pCoin->SetActive(due);
  if (m_pEffect) m_pEffect->SetActive(due);

  // Caught fish show their name and colours; the others a black silhouette.
  const bool discovered = record->Discovered();
  if (eng::Text* name = m_pUILabelFishName.get()) {
    const std::string key = "tbl_fishInfo_" + std::to_string(m_FishInfo.fishID);
    BookWidgets::SetFitted(*name, discovered ? BaseFrame::BF_Localization::Instance().GetTextTbl_fishInfo(key) : "???",
                           kNameSize, kSmallestNameSize);
  }
  if (eng::Image* picture = m_pFishImage.get()) {
    // Both cases use the same silhouette sprite; only the tint tells a caught fish from an unknown
    // one.
    picture->SetSprite(eng::Graphics::GetSprite("fish_silhouette"));
    picture->color = discovered ? BookWidgets::Rarity(m_FishInfo.nRarity) : eng::Color::black();
  }
  if (eng::GameObject* holder = m_pFish.get()) {
    auto* rect = static_cast<eng::RectTransform*>(holder->transform());
    rect->anchoredPosition = {static_cast<float>(m_FishInfo.fBook_Position_X),
                              static_cast<float>(m_FishInfo.fBook_Position_Y)};
    // The table's scale is a percentage: 150 gives a picture of 165 x 82.5. Zero or less counts as
    // full size, so the fish does not vanish.
    const float scale = m_FishInfo.fBook_Scale > 0 ? m_FishInfo.fBook_Scale / 100.0f : 1.0f;
    rect->sizeDelta = {kPictureWidth * scale, kPictureHeight * scale};
  }
  // The object's name carries the fish id along when OnClick hands this object to the page.
  gameObject()->SetName(std::to_string(m_FishInfo.fishID));
  return true;
}

void FishBookCell::OnClick() {
  if (FishBookViewController* page = m_pPage.get()) page->OnUIFishBookEventResult(gameObject());
}
