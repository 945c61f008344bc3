#pragma once
#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "e2e/CastFixture.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/BaseUIViewController.h"
#include "lobby/ReadyViewController.h"
#include "shop/ShopViewController.h"

namespace test {

// The game scene in Ready, entered the debug way, with the shop opened through its buttons.
class ShopGame {
 public:
  ShopGame() : game(7) {}
  ~ShopGame() { DataManager::IsPrevPageAqua = DataManager::isShopBackAqua = false; }

  ReadyViewController& Lobby() { return *dynamic_cast<ReadyViewController*>(game.Page()->_readyVc.get()); }
  BaseUIViewController& TopBar() { return *BaseFrame::BF_App::Ioc().GetInstance<BaseUIViewController>(); }
  GameSystemGroupBundle& System() { return game.Player().PlayerBundle->GameSystemGroup; }
  ShopViewController* Shop() {
    return BaseFrame::FlowNavigationHelper::GetPageViewController<ShopViewController>(BaseFrame::ePageUi::Shop_Ui);
  }
  bool ShopOpen() { return BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::Shop_Ui); }
  // Taps a button where it is drawn, then lets the page's effects run out.
  void Press(const eng::Ref<eng::Button>& button) {
    ASSERT_TRUE(button);
    game.TapObject(button->gameObject());
    game.harness.StepSeconds(0.5f);
  }
  void OpenFromLobby() {
    ASSERT_TRUE(game.ready);
    Press(Lobby()._shopBtn);
    ASSERT_TRUE(ShopOpen());
  }
  void Back() {
    game.BackKey();
    game.harness.StepSeconds(0.5f);
  }
  static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }

  test::CastFixture game;
};

}  // namespace test
