/*
 * Builds a language page by hand and checks its scroll height, its label colours and what a button
 * press changes. The fixture wires the page's fields before a frame has run, so a test can still
 * choose the app language; the first stepped frame then starts the page with it. Choosing a
 * language has to reach four places: the app's number, the stored number, the text language and
 * the player's view model.
 */
#include "frame/localization/LanguageViewController.h"

#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "model/PlayerViewModel.h"

namespace {

using BaseFrame::BF_App;
using BaseFrame::LanguageViewController;

// Rows are rounded up and each row, the last included, adds cell and spacing: 16 children in 3
// columns give 6 rows, 6 * 110 + 12 = 672. No children, or no columns to divide by, leave just the
// padding of 12.
TEST(LanguagePageContentHeight, CountsAPartRowAsARow) {
  struct Case {
    int children, columns;
    float expected;
  };
  // Cell 100 + spacing 10 per row, padding 5 + 7.
  for (const Case& c : {Case{16, 3, 6 * 110 + 12}, Case{15, 3, 5 * 110 + 12}, Case{16, 2, 8 * 110 + 12},
                        Case{1, 3, 110 + 12}, Case{0, 3, 12}, Case{16, 0, 12}})
    EXPECT_FLOAT_EQ(LanguageViewController::ContentHeight(100, 10, c.children, c.columns, 5, 7), c.expected)
        << c.children << " children in " << c.columns << " columns";
}

// A page like its template: a scroll view whose content holds a 3-column grid of 16 buttons,
// each with its label as first child.
class LanguageViewControllerTest : public LanguageFixture {
 protected:
  LanguageViewControllerTest() {
    // The player's view model comes from the app's container, where the page and the press test
    // share it; registering it here starts each test with a newly generated player.
    BF_App::Ioc().RegisterFactory<PlayerViewModel>(
        [] { return std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew())); });
    eng::GameObject* pageObject = eng::GameObject::CreateUI("Language_Ui");
    page = pageObject->AddComponent<LanguageViewController>();
    eng::GameObject* content = eng::GameObject::CreateUI("Content", pageObject->transform());
    page->_scrollRect = pageObject->AddComponent<eng::ScrollRect>();
    page->_scrollRect->content = content->GetComponent<eng::RectTransform>();
    page->_grid = content->AddComponent<eng::GridLayoutGroup>();
    page->_grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    page->_grid->constraintCount = 3;
    page->_grid->cellSize = {200, 80};
    page->_grid->spacing = {10, 20};
    page->_grid->padding.top = 30;
    page->_grid->padding.bottom = 40;
    page->_selectedColor = eng::Color{1, 1, 0, 1};
    page->_normalColor = eng::Color{1, 1, 1, 1};
    // The button's index is its language number, so the order in this array decides what a press
    // selects.
    for (int language = 0; language < LanguageViewController::kLanguageCount; ++language) {
      eng::GameObject* button = eng::GameObject::CreateUI("Button" + std::to_string(language), content->transform());
      page->_languageButtons[static_cast<std::size_t>(language)] = button->AddComponent<eng::Button>();
      labels.push_back(eng::GameObject::CreateUI("Label", button->transform())->AddComponent<eng::Text>());
    }
  }

  // Selected and normal colour differ in blue alone (0 against 1), so the blue comparison tells
  // them apart. A language of -1 matches no index and therefore asks for normal labels throughout.
  bool OnlySelected(int language) const {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const eng::Color expected = static_cast<int>(i) == language ? page->_selectedColor : page->_normalColor;
      if (labels[i]->color.r != expected.r || labels[i]->color.b != expected.b) return false;
    }
    return true;
  }

  // The page and the labels belong to their game objects; the fixture keeps plain pointers and
  // does not delete them.
  LanguageViewController* page = nullptr;
  std::vector<eng::Text*> labels;
};

TEST_F(LanguageViewControllerTest, SpawnGivesTheSixteenthLanguageItsRow) {
  // Called directly, without a frame, so the height comes from spawning and not from Start.
  page->OnSpawned();
  // 16 buttons in 3 columns take 6 rows.
  EXPECT_FLOAT_EQ(page->_scrollRect->content->sizeDelta.y, 6 * (80 + 20) + 30 + 40);
  EXPECT_TRUE(page->IsVisible);
}

TEST_F(LanguageViewControllerTest, StartMarksAndReappliesTheCurrentLanguage) {
  BF_App::Instance().language = 9;
  harness.StepFrames(1);
  EXPECT_TRUE(OnlySelected(9));
  // The test set the app's field alone; finding 9 in the store shows that Start ran the whole
  // change again.
  EXPECT_EQ(BF_App::LoadLanguage(), 9);
  EXPECT_EQ(BaseFrame::BF_Localization::Instance().GetCurrentLanguage(), "Portuguese");
}

TEST_F(LanguageViewControllerTest, PressingAButtonAppliesAndStoresItsLanguage) {
  // The page starts on 1, so each 13 checked below must come from the press.
  BF_App::Instance().language = 1;
  harness.StepFrames(1);
  page->_languageButtons[13]->onClick.Invoke();  // Thai
  EXPECT_EQ(BF_App::Instance().language, 13);
  EXPECT_EQ(BF_App::LoadLanguage(), 13);
  EXPECT_EQ(BaseFrame::BF_Localization::Instance().GetCurrentLanguage(), "Thai");
  EXPECT_EQ(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_9"), "โปรดตรวจสอบการเชื่อมต่อเครือข่าย");
  EXPECT_EQ(BF_App::Ioc().GetInstance<PlayerViewModel>()->GetLanuage(), 13);
  EXPECT_TRUE(OnlySelected(13));
}

// Valid numbers run from 0 to 15. The test tries the first number past the end and -1, which
// stands for no choice and cannot be chosen.
TEST_F(LanguageViewControllerTest, LanguageOutsideTheListIsRefused) {
  harness.StepFrames(1);
  EXPECT_THROW(page->OnChangeLanguage(16), std::out_of_range);
  EXPECT_THROW(page->OnChangeLanguage(-1), std::out_of_range);
}

TEST_F(LanguageViewControllerTest, NoLanguageChosenSelectsNothing) {
  BF_App::Instance().language = -1;
  // The page has to open with -1 although OnChangeLanguage refuses it: no label is marked and the
  // stored number stays -1.
  harness.StepFrames(1);
  EXPECT_TRUE(OnlySelected(-1));
  EXPECT_EQ(BF_App::LoadLanguage(), -1);
}

}  // namespace
