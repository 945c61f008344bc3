/*
 * Turns the middle banner off, then opens the more-games scene or, when that is refused, the
 * developer page.
 */
#include "platform/Moregame_ui.h"

#include "frame/navigation/FlowNavigationHelper.h"
#include "platform/MoreManager.h"
#include "platform/ZRADs.h"

void Moregame_ui::Button_GotoMoreGame() {
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::MIDDLE, false);
  // Asked once per press, because the first answer uses up the view-rate roll.
  if (!MoreManager::Instance().isMoreViewOk()) {
    MoreManager::openMoregameDeveloperPage();
    return;
  }
  MoreManager::_ingameMoreGame = true;
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::MoreScene, BaseFrame::ePageUi::Null);
}
