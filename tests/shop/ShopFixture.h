#pragma once
#include "data/DataManager.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ads/LocalAdView.h"
#include "platform/AdmobManager.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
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
  ~ShopGame() {
    DataManager::IsPrevPageAqua = DataManager::isShopBackAqua = false;
    if (ads) NX::AdmobManager::UseService(nullptr);
  }

  // The ad front over a local ad network, as the title's last step starts it; its first ads loaded.
  void StartAds(eng::LocalAdOptions options = {}) {
    ads = std::make_shared<eng::LocalAdService>(options);
    NX::AdmobManager::UseService(ads);
    ZRADs::Instance().m_AdCombine = std::make_unique<ZRADCombine>();
    ZRADs::Instance().m_AdCombine->Combine_Init();
    game.harness.StepSeconds(options.loadSeconds + 0.1f);
  }
  // The rewarded video in front, if one is.
  static eng::LocalAdView* ShowingVideo() {
    eng::GameObject* ad = eng::GameObject::Find("LocalAd Rewarded");
    eng::LocalAdView* view = ad ? ad->GetComponent<eng::LocalAdView>() : nullptr;
    return view && view->state() == eng::LocalAdView::State::Showing ? view : nullptr;
  }
  void CloseVideo() {
    eng::GameObject* button = eng::GameObject::Find("LocalAd Rewarded/Overlay/Panel/CloseButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<eng::Button>()->onClick.Invoke();
    game.harness.StepFrames(2);
  }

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
  std::shared_ptr<eng::LocalAdService> ads;
};

}  // namespace test
