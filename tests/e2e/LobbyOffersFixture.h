/*
 * Brings up the game's lobby over a fake network, a fake games account and a scripted purchase
 * sheet, so that offers can be bought or blocked inside a test. The network and account are in
 * place from the start, but no store is connected until a test calls StartStore or UseStore. The
 * fakes are shared with the game, so a test can change them, or read what the sheet was asked,
 * while the game runs.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/CastFixture.h"
#include "engine/device/FakeReachability.h"
#include "engine/games/FakeGamesService.h"
#include "engine/games/GamesService.h"
#include "engine/store/LocalStore.h"
#include "engine/store/ScriptedPurchaseSheet.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"
#include "lobby/ReadyViewController.h"
#include "platform/GoogleIABManager.h"
#include "platform/StoreCatalog.h"
#include "platform/StoreInAppPurchaser.h"
#include "support/TempDir.h"

// The lobby in Ready over the stand-in store (every sheet answered "buy"), signed in to the
// games service, on the network.
class LobbyOffersFixture : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the game is already up when the fakes are
  // installed.
  LobbyOffersFixture() {
    eng::Device::SetReachability(network);
    games->user = games->account;
    eng::GamesService::Set(games);
  }
  // The purchase manager outlives the fixture, so it must let go of the player and the store here.
  ~LobbyOffersFixture() override {
    eng::GamesService::Reset();
    GoogleIABManager::Instance().Setup(nullptr, nullptr);
  }

  void StartStore() {
    eng::LocalStoreSettings settings;
    settings.database = dir / "store.db";
    // The listings come from the game's own tables, so the product ids match those the lobby asks
    // for.
    settings.listings = StoreCatalog::Listings(game.Player().Tables());
    UseStore(std::make_shared<StoreInAppPurchaser>(std::make_shared<eng::LocalStore>(std::move(settings), sheet), ""));
  }
  void UseStore(std::shared_ptr<IInAppPurchaser> store) {
    // The store has to be set before the service is initialized.
    GoogleIABManager::Instance().Setup(BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>(), std::move(store));
    GoogleIABManager::Instance().InitializePlatformService();
  }

  ReadyViewController& Lobby() { return *dynamic_cast<ReadyViewController*>(game.Page()->_readyVc.get()); }
  PackageOfferWidgets& Panels() { return Lobby().packages; }
  PlayerViewModel& Player() { return game.Player(); }
  // An empty reference counts as not shown, and so does an object whose parent is hidden.
  static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
  template <class C>
  static bool Shown(const eng::Ref<C>& component) {
    return component && component->gameObject()->activeInHierarchy();
  }
  // The common popup in front, if one is.
  static PopupUiViewController* Front() {
    // Only the top of the history is looked at; a popup beneath another screen gives null.
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }
  void Tap(const eng::Ref<eng::Button>& button) { game.TapObject(button->gameObject()); }
  void Tap(const eng::Ref<eng::GameObject>& object) { game.TapObject(object.get()); }

  std::shared_ptr<eng::FakeReachability> network = std::make_shared<eng::FakeReachability>();
  std::shared_ptr<eng::FakeGamesService> games = std::make_shared<eng::FakeGamesService>();
  test::TempDir dir{"tarnwick-lobby-offers"};
  std::shared_ptr<eng::ScriptedPurchaseSheet> sheet = std::make_shared<eng::ScriptedPurchaseSheet>();
  // Declared last and so destroyed first, while the folder and the fakes still exist.
  test::CastFixture game{7};
};
