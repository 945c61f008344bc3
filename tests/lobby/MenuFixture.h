/*
 * Puts the global state behind the menu tests in place and takes it down again. The constructor
 * registers the two layouts, refills the screen pool and installs fakes behind the device and
 * games singletons; the destructor resets those singletons so their state does not reach the next
 * test. Tests steer the fakes through the shared pointers held here, open the menu with OpenMenu
 * and read the navigator's history through the two static helpers.
 */
#pragma once
#include <memory>
#include <string>

#include "HubFixture.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeVibrator.h"
#include "engine/games/FakeGamesService.h"
#include "engine/games/GamesService.h"
#include "lobby/MapSelectPageLayout.h"
#include "lobby/MapSelectViewController.h"
#include "lobby/MenuPopupLayout.h"
#include "lobby/MenuViewController.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"

// The hub with the menu popup and the map selection page in the screen pool, a games service,
// a network and a link opener the tests control.
class MenuFixture : public HubFixture {
 protected:
  MenuFixture() {
    MenuPopupLayout::Register();
    MapSelectPageLayout::Register();
    TableMap<tbl_pool> rows;
    rows.Add(1, test::UiPoolRow(1, PopupUiLayout::kTemplateName));
    rows.Add(2, test::UiPoolRow(2, BaseUIViewController::kTemplateName));
    rows.Add(3, test::UiPoolRow(3, MenuViewController::kTemplateName));
    rows.Add(4, test::UiPoolRow(4, MapSelectViewController::kTemplateName));
    // The pool is a singleton, so it is emptied before these four rows go in. A screen with no
    // row, such as the language page, cannot be taken from it.
    BaseFrame::BF_PoolManager::Instance().UnloadPool();
    BaseFrame::BF_PoolManager::Instance().Init(rows);
    eng::Device::SetReachability(network);
    eng::Device::SetLinkOpener(links);
    eng::Device::SetInfo(device);
    eng::Device::SetVibrator(std::make_shared<eng::FakeVibrator>());
    eng::GamesService::Set(games);
    SecurityPlayerPrefs::UserID.clear();
    SecurityPlayerPrefs::UserName.clear();
  }
  ~MenuFixture() override {
    eng::GamesService::Reset();
    eng::Device::Reset();
    SecurityPlayerPrefs::UserID.clear();
    SecurityPlayerPrefs::UserName.clear();
    // The ad object is replaced rather than cleared field by field, which drops flags such as
    // m_isShowBandBanner that an open menu leaves set.
    ZRADs::Instance().m_AdCombine = std::make_unique<ZRADCombine>();
  }

  MenuViewController* OpenMenu() {
    return BaseFrame::FlowNavigationHelper::PushPopup<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup);
  }
  static bool MenuOpen() { return BaseFrame::FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Menu_Popup); }
  // The last history entry is the screen in front. With no history the result is an empty string,
  // since back() must not be called on an empty container.
  static std::string FrontName() {
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    return history.empty() ? std::string() : history.back()->name;
  }

  // These initializers run before the constructor body, so the fakes exist when the body hands
  // them to the engine.
  std::shared_ptr<eng::FakeReachability> network = std::make_shared<eng::FakeReachability>();
  std::shared_ptr<eng::FakeDeviceInfo> device = std::make_shared<eng::FakeDeviceInfo>();
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  std::shared_ptr<eng::FakeGamesService> games = std::make_shared<eng::FakeGamesService>();
};
