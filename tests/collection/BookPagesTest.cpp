/*
 * Opens the fish book and the treasure book as real pages and drives them through the handlers
 * that clicks, arrows and the back key use. Tests first write catches, treasures or settings to
 * the player model, then open the page and read its cells, labels and popups. The order matters
 * because a page takes its map and contents from the model when it opens or turns. Shots are
 * mostly for looking at; a single pixel is checked.
 */
#include <gtest/gtest.h>

#include "BookPageShot.h"
#include "collection/book/FishBookCell.h"
#include "collection/book/FishBookViewController.h"
#include "collection/book/TreasureBookCell.h"
#include "collection/book/TreasureBookViewController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"

namespace {

class BookPagesTest : public BookPageShot {
 protected:
  // Fish ids start at 1 and the best-length array at 0, hence the - 1. A length of 0 leaves the
  // recorded best as it is.
  void Catch(int fishId, int times, float length = 0) {
    for (int i = 0; i < times; ++i) player->SaveFishCount(fishId, true);
    if (length > 0) (*player->PlayerBundle->FishBookGroup.m_fFishBestLength)[fishId - 1] = length;
  }
  // Each call opens another page on the canvas, so a test calls it once and keeps the reference.
  FishBookViewController& FishBook() { return *Open("FishBook_Ui")->GetComponent<FishBookViewController>(); }
  TreasureBookViewController& TreasureBook() {
    return *Open("TreasureBook_Ui")->GetComponent<TreasureBookViewController>();
  }
  // Accepts a light, slightly warm colour; the blue limit is lower than the other two. Coordinates
  // are in the 450 x 800 window.
  static bool IsPaper(const eng::PixelBuffer& shot, int x, int y) {
    const auto p = shot.At(x, y);
    return p.r > 230 && p.g > 225 && p.b > 200;
  }
};

TEST_F(BookPagesTest, TheFishBookShowsTheMapsFishWithTheirCatches) {
  player->SetMapID(1);
  const int first = FirstRowOfMap(1).fishID;
  Catch(first, 4, 23.5f);
  Catch(first + 1, 5, 31.2f);
  (*player->PlayerBundle->FishBookGroup.m_wFishBookCount)[first + 2 - 1] = 1;  // rewarded once, no catches left
  FishBookViewController& page = FishBook();
  EXPECT_EQ(page.m_wMapID, 1);
  EXPECT_EQ(page.m_cellList[0]->m_pUILabelCount->text, "4/5");
  EXPECT_FALSE(page.m_cellList[0]->m_pCoin->activeSelf());
  EXPECT_EQ(page.m_cellList[1]->m_pUILabelCount->text, "5/5");
  EXPECT_TRUE(page.m_cellList[1]->m_pCoin->activeSelf());
  EXPECT_EQ(page.m_cellList[2]->m_pUILabelCount->text, "0/7");
  EXPECT_NE(page.m_cellList[2]->m_pUILabelFishName->text, "???");
  EXPECT_EQ(page.m_cellList[3]->m_pUILabelFishName->text, "???");
  EXPECT_EQ(page.m_cellList[0]->gameObject()->name(), std::to_string(first));
  const eng::PixelBuffer shot = Shoot("fish_book.png");
  EXPECT_TRUE(IsPaper(shot, 225, 100));  // the map header
}

// Two catches stay below the goal of 5, so the click opens the record and not a reward. 100 cm
// divided by 30.48 gives 3.28 ft. The popup is closed and opened again after the setting changes,
// and the new unit shows on that opening.
TEST_F(BookPagesTest, TheFishRecordShowsTheBestLengthInTheUnitOfTheSettings) {
  player->SetMapID(1);
  const int first = FirstRowOfMap(1).fishID;
  Catch(first, 2, 100.0f);
  FishBookViewController& page = FishBook();
  page.OnUIFishBookEventResult(page.m_cellList[0]->gameObject());
  ASSERT_TRUE(page.PopupOpen());
  EXPECT_EQ(page.m_pUILabelLength->text, "100.00");
  EXPECT_EQ(page.m_pUILabelUnit->text, "cm");
  Shoot("fish_book_record.png");
  page.OnBackKey();
  EXPECT_FALSE(page.PopupOpen());
  player->SetUSAUnit(true);
  page.OnUIFishBookEventResult(page.m_cellList[0]->gameObject());
  EXPECT_EQ(page.m_pUILabelLength->text, "3.28");
  EXPECT_EQ(page.m_pUILabelUnit->text, "ft");
}

TEST_F(BookPagesTest, AWildFishStaysLockedUntilTheMapsBookRewardIsTaken) {
  player->SetMapID(1);
  FishBookViewController& page = FishBook();
  // Cells count from 0, so cell 10 holds fish 11 of the first map.
  FishBookCell* wild = page.m_cellList[10].get();
  ASSERT_EQ(wild->m_FishInfo.fishID, 11);  // f011_m01_2s9, rarity 5
  EXPECT_TRUE(page.m_pWild_Lock->activeSelf());
  page.OnUIFishBookEventResult(wild->gameObject());
  EXPECT_TRUE(page.m_pWild_Popup->activeSelf());
  EXPECT_FALSE(page.m_pPopup->activeSelf());
  Shoot("fish_book_wild.png");
  page.OnBackKey();
  EXPECT_FALSE(page.PopupOpen());

  // Index 0 is the reward flag of map 1. Setting it does not redraw the page; turning to the next
  // map and back does, and the lock is gone afterwards.
  player->GetFlagBookReward()[0] = true;
  page.OnRightArrow();
  page.OnLeftArrow();
  EXPECT_FALSE(page.m_pWild_Lock->activeSelf());
  page.OnUIFishBookEventResult(wild->gameObject());
  EXPECT_TRUE(page.m_pPopup->activeSelf());
  EXPECT_FALSE(page.m_pWild_Popup->activeSelf());
}

// Left from map 1 goes to 13, and right from 13 goes back to 1. The first item's map is checked
// too, so the list has to follow the number.
TEST_F(BookPagesTest, TheFishBookArrowsWrapAroundTheThirteenMaps) {
  FishBookViewController& page = FishBook();
  ASSERT_EQ(page.m_wMapID, 1);
  page.OnLeftArrow();
  EXPECT_EQ(page.m_wMapID, 13);
  EXPECT_EQ(page.itemList.front().m_pFishBook.nMap_ID, 13);
  page.OnRightArrow();
  EXPECT_EQ(page.m_wMapID, 1);
}

// The reward popup reaches the page through the container, so the registered instance must be this
// very page. Clicking the cell selects the fish to be paid for.
TEST_F(BookPagesTest, TheFishBookRegistersItselfForThePopupHubAndPaysThroughIt) {
  player->SetMapID(1);
  const int first = FirstRowOfMap(1).fishID;
  Catch(first, 5);
  FishBookViewController& page = FishBook();
  auto& ioc = BaseFrame::BF_App::Ioc();
  ASSERT_TRUE(ioc.IsRegistered<FishBookViewController>());
  EXPECT_EQ(ioc.GetInstance<FishBookViewController>().get(), &page);
  page.OnUIFishBookEventResult(page.m_cellList[0]->gameObject());  // due: the reward popup's turn
  const int coins = player->GetCoin();
  ioc.GetInstance<FishBookViewController>()->FishBookRewardOkAction();
  EXPECT_EQ(player->GetCoin(), coins + FirstRowOfMap(1).nReward_Value_1);
  EXPECT_EQ(page.m_cellList[0]->m_pUILabelCount->text, "0/7");
  // Paying used up the five catches, and 0 of 7 is short of the next goal. A second confirmation
  // therefore adds no coins.
  ioc.GetInstance<FishBookViewController>()->FishBookRewardOkAction();
  EXPECT_EQ(player->GetCoin(), coins + FirstRowOfMap(1).nReward_Value_1);
}

TEST_F(BookPagesTest, TheTreasureBookShowsTheChapterAndItsBuff) {
  // Treasures 0 to 11 make up chapter 1: six with three copies, six with one. The chapter is
  // complete, yet the second buff icon stays off. Treasure 13 belongs to chapter 2, where a single
  // treasure does not turn on the first icon.
  for (int i = 0; i < 12; ++i) player->SetTreasureCount(i, i < 6 ? 3 : 1);
  player->SetTreasureCount(13, 2);
  (*player->PlayerBundle->TreasureBookGroup.m_wTreasureFirstGet)[2] = true;
  TreasureBookViewController& page = TreasureBook();
  EXPECT_EQ(page.m_pUILabelChapter->text, "Chapter 1");
  EXPECT_EQ(page.m_cellList[0]->m_pUILabelCount->text, "3/5");
  EXPECT_EQ(page.m_cellList[0]->gameObject()->name(), "6001");
  EXPECT_TRUE(page.m_cellList[2]->m_pNewMark->activeSelf());
  EXPECT_EQ(page.m_pUILabelRewardValue->text, "+ 200");
  EXPECT_TRUE(page.m_pBuffOnIcon[0]->gameObject()->activeSelf());
  EXPECT_FALSE(page.m_pBuffOnIcon[1]->gameObject()->activeSelf());
  Shoot("treasure_book.png");
  page.OnRightArrow();
  EXPECT_EQ(page.m_pUILabelChapter->text, "Chapter 2");
  EXPECT_FALSE((*player->PlayerBundle->TreasureBookGroup.m_wTreasureFirstGet)[2]);  // seen on leaving chapter 1
  EXPECT_FALSE(page.m_pBuffOnIcon[0]->gameObject()->activeSelf());
  // The first step returns to chapter 1 and the second wraps round to chapter 4, the last. No
  // treasure is owned there, so the buff reads 0.
  page.OnLeftArrow();
  page.OnLeftArrow();
  EXPECT_EQ(page.m_pUILabelChapter->text, "Chapter 4");
  EXPECT_EQ(page.m_pUILabelRewardValue->text, "+ 0m");
}

// Index 6 in the model is treasure id 7 on the page. One purchase takes it from 4 copies to 5,
// which fills the cell and closes the popup; opening it again shows no buy button. The added coins
// cover the price of 20000.
TEST_F(BookPagesTest, TheBuyPopupSellsCopiesUntilTheFifth) {
  player->AddCoin(100000);
  player->SetTreasureCount(6, 4);
  TreasureBookViewController& page = TreasureBook();
  page.OnUITreasureBookEventResult(page.m_cellList[6]->gameObject());
  ASSERT_TRUE(page.PopupOpen());
  EXPECT_EQ(page.SelectTreasureId, 7);
  EXPECT_EQ(page.TreasureBuyPrice->text, "20000");
  EXPECT_TRUE(page.TreasureBuyBtn->gameObject()->activeSelf());
  Shoot("treasure_book_buy.png");
  page.TreasureBuy();
  EXPECT_FALSE(page.PopupOpen());
  EXPECT_EQ(player->GetTreasureCount(6), 5);
  EXPECT_EQ(page.m_cellList[6]->m_pUILabelCount->text, "5/5");
  page.OnUITreasureBookEventResult(page.m_cellList[6]->gameObject());
  EXPECT_FALSE(page.TreasureBuyBtn->gameObject()->activeSelf());
}

}  // namespace

namespace {

// Pictures only: the longest languages of the books' texts, to look at.
class BookPagesLanguageTest : public BookPagesTest, public testing::WithParamInterface<const char*> {};

TEST_P(BookPagesLanguageTest, BothBooksDrawInTheLanguage) {
  // Replaces the English chosen in the set-up, and does so before a page opens, so the pages are
  // built in this language.
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage(GetParam());
  player->SetMapID(4);
  // One catch for each fish of the map makes the cells show real names, whose length is the point
  // here, instead of question marks.
  for (const auto& [key, row] : Tables().GetTblFishBook()) {
    if (row.nMap_ID == 4) Catch(row.fishID, 1);
  }
  FishBookViewController& fish = FishBook();
  EXPECT_EQ(fish.m_wMapID, 4);
  Shoot(std::string("fish_book_") + GetParam() + ".png");
  // Both pages share one canvas, so the fish book is hidden to keep it out of the second picture.
  fish.gameObject()->SetActive(false);
  // Treasures 36 to 47 are chapter 4, which the left arrow reaches by wrapping round from chapter
  // 1.
  for (int i = 0; i < 12; ++i) player->SetTreasureCount(36 + i, 1);
  TreasureBookViewController& treasure = TreasureBook();
  treasure.OnLeftArrow();
  treasure.OnUITreasureBookEventResult(treasure.m_cellList[0]->gameObject());
  EXPECT_TRUE(treasure.PopupOpen());
  Shoot(std::string("treasure_book_") + GetParam() + ".png");
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage("English");
}

// The test runs once per language, and the language name goes into the picture names, so the runs
// do not overwrite each other's files.
INSTANTIATE_TEST_SUITE_P(Longest, BookPagesLanguageTest, testing::Values("German", "Russian", "Korean"));

}  // namespace
