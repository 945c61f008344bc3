#pragma once
#include <memory>

#include "FightingViewModelTest.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"
#include "model/QuestManager.h"

// The fight model's fixture with the common popup ready and the quest chain bound to its models.
class FightingViewModelPopupTest : public FightingViewModelTest {
 protected:
  FightingViewModelPopupTest() {
    UsePopups();
    QuestManager::Instance().Init(player, fight);
  }
  // A start of the game over a new bundle: it reads back what the store holds.
  static std::shared_ptr<PlayerViewModel> ReadBack() {
    return std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())),
                                             Tables());
  }
  // The common popup in front, if the screen in front is one.
  static PopupUiViewController* FrontPopup() {
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }
};
