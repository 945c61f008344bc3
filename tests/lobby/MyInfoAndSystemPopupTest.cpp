/*
 * Covers two popups reached from the settings: the player's figures and the system dialog with its
 * OK and cancel actions. The first is opened twice with changed player data in between, to show
 * that its texts are written again on opening. The second is followed through the navigator's
 * history, by back key and by button, while counters record which action ran.
 */
#include <string>

#include "SettingsFixture.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/MyInfoPopupViewController.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

class MyInfoAndSystemPopupTest : public SettingsFixture {
 protected:
  // Opens the popup through its manager and steps two frames before handing it out, so the callers
  // read texts that are already filled in.
  MyInfoPopupViewController& OpenMyInfo() {
    BF_PopupManager::OpenMyInfo();
    harness_.StepFrames(2);
    auto* popup =
        FlowNavigationHelper::GetPopupViewController<MyInfoPopupViewController>(BaseFrame::ePopupUi::MyInfo_Popup);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Null means either that nothing is open or that the front screen is of another type, since
  // dynamic_cast gives null for a mismatch. Tests use that null to show the dialog has gone.
  static SystemPopupViewController* SystemInFront() {
    const auto& history = FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<SystemPopupViewController*>(history.back()->uiEntity.get());
  }
};

TEST_F(MyInfoAndSystemPopupTest, MyInfoRedrawsThePlayersFiguresAtEveryOpening) {
  MyInfoPopupViewController& first = OpenMyInfo();
  EXPECT_EQ(first._levelValueTxt->text, Player().GetLevelText());
  EXPECT_EQ(first._lineValueTxt->text, Player().GetLineValueText());
  EXPECT_EQ(first._userRodTxt->text, Player().GetRodName());
  first._backBtn->onClick.Invoke();
  EXPECT_FALSE(FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::MyInfo_Popup));
  harness_.StepFrames(1);

  // Both changes are made while the popup is closed, so the new texts can only come from the
  // second opening.
  Player().SetLevel(12);
  Player().SetUSAUnit(true);
  MyInfoPopupViewController& second = OpenMyInfo();
  EXPECT_EQ(second._levelValueTxt->text, "12");
  EXPECT_NE(second._lineValueTxt->text.find("yd"), std::string::npos);
  EXPECT_EQ(second._attackValueTxt->text, Player().GetAttackValueText());
  EXPECT_EQ(second._strikingTimeValueTxt->text, Player().GetCapsuleSTimeText());
}

TEST_F(MyInfoAndSystemPopupTest, WithoutANavigatorTheNoticeIsLoggedAndItsWaitIsOver) {
  eng::Log::ScopedCapture log;
  bool ok = false;
  // With nowhere to show the dialog, the wait must report that it is over at once; a caller
  // waiting on it would otherwise never go on. The OK action does not run, as nobody confirmed
  // anything.
  EXPECT_FALSE(SystemPopupViewController::Popup("Notice", "text", [&] { ok = true; })->keepWaiting());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"System popup", "no navigator"}));
}

TEST_F(MyInfoAndSystemPopupTest, TheBackKeyOfANoticeRunsOkAndOfAQuestionRunsCancel) {
  FlowNavigationHelper::Navigator();  // the bootstrap scene's navigator
  int ok = 0, cancel = 0;
  auto wait = SystemPopupViewController::Popup("Notice", "Check your network", [&] { ++ok; });
  harness_.StepFrames(1);
  SystemPopupViewController* notice = SystemInFront();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->_title->text, "Notice");
  EXPECT_EQ(notice->_explain->text, "Check your network");
  // No cancel action was passed, so the dialog is a notice and hides its cancel button.
  EXPECT_FALSE(notice->_cancel->gameObject()->activeSelf());
  EXPECT_TRUE(wait->keepWaiting());
  FlowNavigationHelper::BackKey();
  // The frames let the closing finish before the counter, the wait and the history are checked.
  harness_.StepFrames(30);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(wait->keepWaiting());
  EXPECT_EQ(SystemInFront(), nullptr);

  // Passing a cancel action turns the dialog into a question. This call gives the popup itself, so
  // its buttons can be reached directly.
  SystemPopupViewController* question =
      SystemPopupViewController::Popup("Quit", "Leave now?", [&] { ++ok; }, [&] { ++cancel; });
  ASSERT_NE(question, nullptr);
  harness_.StepFrames(1);
  EXPECT_TRUE(question->_cancel->gameObject()->activeSelf());
  FlowNavigationHelper::BackKey();
  EXPECT_EQ(cancel, 1);
  // Still 1 from the notice: the back key on a question must not count as consent.
  EXPECT_EQ(ok, 1);

  SystemPopupViewController* again = SystemPopupViewController::Popup("Quit", "Leave now?", [&] { ++ok; }, {});
  harness_.StepFrames(1);
  again->_ok->onClick.Invoke();
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(SystemInFront(), nullptr);
}

}  // namespace
