// The premium offer: its day window, its three shows, and closing it through its question.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/bundle/PlayerBundleV1.h"
#include "frame/localization/BF_Localization.h"
#include "lobby/PopupUiViewController.h"
#include "shop/PremiumOfferWindow.h"

namespace {

// The rule takes the current time as an argument, so a fixed noon makes the edge exact: 86399
// seconds after the start the window still holds, at 86400 it resets. An empty or unreadable start
// resets too, while a start ahead of now does not.
TEST(PremiumOfferWindowRule, TheWindowRunsOutAFullDayAfterItsStart) {
  const DateTime now = DateTime::FromCivil(2026, 6, 15, 12, 0, 0, DateTime::Kind::Local);
  struct Case {
    const char* name;
    std::string start;
    bool reset;
  };
  const Case cases[] = {
      {"never began", "", true},
      {"does not read", "yesterday-ish", true},
      {"an hour ago", now.AddSeconds(-3600).ToText(), false},
      {"a second short of a day", now.AddSeconds(-86399).ToText(), false},
      {"a day ago", now.AddSeconds(-86400).ToText(), true},
      {"ahead of now", now.AddSeconds(3 * 86400).ToText(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(PremiumOfferWindow::MustReset(c.start, now), c.reset) << c.name;
}

class PremiumOfferTest : public ::testing::Test, protected test::ShopGame {
 protected:
  GameInfoGroupBundle& Info() { return game.Player().PlayerBundle->GameInfo; }
  // The shop opened and left once, as a player looks in.
  bool OfferOnVisit() {
    OpenFromLobby();
    const bool shown = Shown(Shop()->m_pPremiumPopup);
    // The offer is dismissed here through ItemPack_Buy with false; the back key would raise the
    // closing question instead of leaving the shop.
    if (shown) Shop()->ItemPack_Buy(Shop()->m_pPremiumPopup, "pack_30000", false);
    Back();
    // Waits for the lobby to be in front again, because the next visit starts from there. The
    // limit keeps a stuck screen from hanging the test.
    game.StepUntil([] { return BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui); }, 600);
    return shown;
  }
  // The popup's controller can be found even while it is not showing, so a hidden one counts as no
  // question.
  PopupUiViewController* Question() {
    auto* popup = BaseFrame::FlowNavigationHelper::GetPopupViewController<PopupUiViewController>(BaseFrame::ePopupUi::Popup_Ui);
    return popup && popup->IsVisible ? popup : nullptr;
  }
};

// Level 5 is the first that sees the offer. A visit below it must not use up one of the three
// shows either, so the count stays 0.
TEST_F(PremiumOfferTest, ALevelFourPlayerNeverSeesTheOffer) {
  ASSERT_TRUE(game.ready);
  game.Player().SetLevel(4);
  EXPECT_FALSE(OfferOnVisit());
  EXPECT_EQ(Info().PackagePopupCount, 0);
}

TEST_F(PremiumOfferTest, ALevelFivePlayerSeesItOnThreeVisitsReadingThreeTwoAndOneTriesLeft) {
  ASSERT_TRUE(game.ready);
  game.Player().SetLevel(5);
  const std::string tries = BaseFrame::BF_Localization::Instance().GetTextCommon("Common_Title_Tries_Left_M");
  // The label counts the present show among those left: the first visit reads 3/3, the third 1/3,
  // and a fourth visit shows nothing.
  for (const char* left : {"3/3", "2/3", "1/3"}) {
    OpenFromLobby();
    ASSERT_TRUE(Shown(Shop()->m_pPremiumPopup)) << left;
    EXPECT_EQ(Shop()->PremiumLimiteCount_Label2->text, tries + left);
    Shop()->ItemPack_Buy(Shop()->m_pPremiumPopup, "pack_30000", false);
    Back();
    game.StepUntil([] { return BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui); }, 600);
  }
  EXPECT_FALSE(OfferOnVisit());
  EXPECT_EQ(game.Player().LoadPackagePopupCount(), 3);  // saved
  // A day after the window began it opens again.
  Info().PackagePopupDate = DateTime::Now().AddSeconds(-86400 - 60).ToText();
  // The start now lies a day and one minute back, so the window resets and the used-up count no
  // longer blocks the offer.
  EXPECT_TRUE(OfferOnVisit());
}

// Back does not close the offer directly: it puts a question over it, and the offer stays visible
// until the OK. Afterwards the shop itself is still open.
TEST_F(PremiumOfferTest, TheBackKeyAsksBeforeClosingAndItsOkClosesTheOffer) {
  ASSERT_TRUE(game.ready);
  game.Player().SetLevel(5);
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  ASSERT_TRUE(Shown(shop.m_pPremiumPopup));
  Back();
  PopupUiViewController* question = Question();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->_noticeTxt, BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_70"));
  EXPECT_TRUE(Shown(shop.m_pPremiumPopup));
  question->OnOkButton();
  game.harness.StepSeconds(0.5f);
  EXPECT_FALSE(Shown(shop.m_pPremiumPopup));
  EXPECT_EQ(Question(), nullptr);
  EXPECT_TRUE(ShopOpen());
}

TEST_F(PremiumOfferTest, OnItsThirdShowTheCloseQuestionSaysItWillNotReturnToday) {
  ASSERT_TRUE(game.ready);
  game.Player().SetLevel(5);
  // Two shows already counted make this visit the third. The start is set to now because an empty
  // or old one would reset the window and make this a first show, with the other question.
  Info().PackagePopupCount = 2;
  Info().PackagePopupDate = DateTime::Now().ToText();
  OpenFromLobby();
  Press(Shop()->m_pPremiumCloseBtn);
  ASSERT_NE(Question(), nullptr);
  EXPECT_EQ(Question()->_noticeTxt, BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_76"));
  Question()->OnCancelButton();
  game.harness.StepSeconds(0.5f);
  EXPECT_TRUE(Shown(Shop()->m_pPremiumPopup));  // cancel leaves it open
}

}  // namespace
