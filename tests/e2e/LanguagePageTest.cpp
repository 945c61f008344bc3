// The menu's language page on the real game scene: its sixteen languages, a choice applied and
// stored at once, and the back key leading back to the menu.
#include <gtest/gtest.h>

#include "data/define/Define.h"
#include "e2e/CastFixture.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/localization/LanguageViewController.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/MenuViewController.h"
#include "support/OffscreenShot.h"

namespace {

using BaseFrame::ePageUi;
using BaseFrame::ePopupUi;
using BaseFrame::FlowNavigationHelper;
using BaseFrame::LanguageViewController;

TEST(LanguagePageTest, TheMenuOpensItAndAChoiceIsAppliedStoredAndMarked) {
  // Declared before the game, so the graphics are there while the screens are built and outlive
  // them.
  test::OffscreenGraphics graphics;
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  MenuViewController::Push();
  // The push needs some frames to finish before the menu can be looked up.
  game.harness.StepSeconds(1);
  auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(ePopupUi::Menu_Popup);
  ASSERT_NE(menu, nullptr);
  menu->LanguageBtnAction();
  game.harness.StepSeconds(1);
  ASSERT_TRUE(FlowNavigationHelper::IsForegroundPage(ePageUi::Language_Ui));
  auto* page = FlowNavigationHelper::GetPageViewController<LanguageViewController>(ePageUi::Language_Ui);
  ASSERT_NE(page, nullptr);
  for (std::size_t language = 0; language < LanguageViewController::kLanguageCount; ++language) {
    ASSERT_NE(page->_languageButtons[language].get(), nullptr) << language;
  }

  // The same number indexes the button, the entry in Define::aLanguage, and the language held by
  // the app and by the player. The three checks after the click make sure that the running texts,
  // the app and the player's setting all changed together.
  constexpr int kGerman = 7;
  page->_languageButtons[kGerman]->onClick.Invoke();
  EXPECT_EQ(BaseFrame::BF_Localization::Instance().GetCurrentLanguage(), Define::aLanguage[kGerman]);
  EXPECT_EQ(BaseFrame::BF_App::Instance().language, kGerman);
  EXPECT_EQ(game.Player().GetLanuage(), kGerman);
  auto label = [&](int language) {
    return page->_languageButtons[static_cast<std::size_t>(language)]->gameObject()->GetComponentInChildren<eng::Text>();
  };
  // Button 0 stands for the languages not chosen: its label must keep the normal colour.
  EXPECT_EQ(label(kGerman)->color, page->_selectedColor);
  EXPECT_EQ(label(0)->color, page->_normalColor);
  game.harness.StepFrames(2);
  test::Shoot("language-page.png");

  // The menu pointer was taken before the language page opened and is used after it closes, so the
  // menu must stay alive underneath.
  game.BackKey();
  game.harness.StepSeconds(1);
  EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::Language_Ui));
  EXPECT_TRUE(menu->IsVisible) << "the menu it was opened from shows again";
}

}  // namespace
