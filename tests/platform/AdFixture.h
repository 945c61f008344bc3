/*
 * Builds a running game around a local ad network, so that tests can load, show and close ads
 * without a real one. The constructor goes from popup template and pool through tables, player
 * bundle and app bindings to the ad front, and the destructor releases what would outlive the
 * test. Tests reach the ad code through Front and Manager, move time with the harness, and look at
 * the result through the ad objects in the scene and the popup in front.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "data/tables/TableMap.h"
#include "data/tables/tbl_pool.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ads/LocalAdView.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/FakeVibrator.h"
#include "engine/ui/Button.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/localization/LocalizationPackage.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/pool/BF_PoolManager.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/AdmobManager.h"
#include "platform/ZRADs.h"
#include "frame/NavigationFixture.h"
#include "support/Harness.h"

namespace adtest {

// A started game as the title leaves it: player model, common popup, the app past its title,
// and the ad front initialised over a fresh local ad network.
class AdFixture : public ::testing::Test {
 protected:
  AdFixture() {
    // Registered under the name the pool row below refers to, so the popup manager can create the
    // common popup from code.
    eng::Templates::Register("Popup_Ui", [](eng::Transform* parent) {
      eng::GameObject* popup = eng::GameObject::CreateUI("Popup_Ui", parent);
      popup->AddComponent<PopupUiViewController>();
      return popup;
    });
    TableMap<tbl_pool> rows;
    rows.Add(1, navtest::UiRow(1, "Popup_Ui"));
    // The pool manager is a singleton that outlives the test; what an earlier one pooled is
    // unloaded before the new rows go in.
    BaseFrame::BF_PoolManager::Instance().UnloadPool();
    BaseFrame::BF_PoolManager::Instance().Init(rows);
    if (BF_Table::Instance().tableCount != -1) BF_Table::Instance().Init();  // the shipped tables, once
    DataManager::Instance()._playerBundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
    BaseFrame::BF_App::Instance().InstallBindings();
    BaseFrame::BF_App::Instance().isGameStart = true;
    BaseFrame::BF_PopupManager::Init();
    // A backend without sound output, so that the tests need no audio device.
    eng::AudioMixer::Instance().UseBackend(std::make_unique<eng::NullAudioBackend>(8000));
    eng::Device::SetVibrator(std::make_shared<eng::FakeVibrator>());  // the app's pause stops vibration
    BaseFrame::BF_Localization::Instance().Init();
    BaseFrame::BF_Localization::Instance().SetCurrentLanguage("English");
    // Has to come before Combine_Init: it puts a new ZRADCombine in place, and run afterwards it
    // would throw the initialised one away.
    ResetAdState();
    network_ = std::make_shared<eng::LocalAdService>();
    // The service is set before the front is initialised, so the front starts on this network and
    // not on one from an earlier test.
    NX::AdmobManager::UseService(network_);
    Front().Combine_Init();
  }
  ~AdFixture() override {
    eng::AudioMixer::Instance().Close();
    eng::Device::Reset();
    BaseFrame::LocalizationPackage::Reset();
    // Takes the network out of the static manager while the harness still exists, as members are
    // destroyed only after this body.
    NX::AdmobManager::UseService(nullptr);
    ResetAdState();
  }

  // The ad flags are static and keep their values from test to test. They are cleared at both
  // ends, so neither an earlier test nor this one leaves a reward or a failure count behind.
  static void ResetAdState() {
    ZRADs::Instance().m_AdCombine = std::make_unique<ZRADCombine>();
    DataManager::isADView = DataManager::ADStart = DataManager::isAdRewarded = false;
    DataManager::isAdShopCoin = DataManager::isAdShopNeedle = DataManager::isAdShopFeed = false;
    DataManager::isAdShopMcoin = DataManager::isAdShopStimeCapsule = DataManager::isAdShopXpCapsule = false;
    DataManager::isAdShopCoinCapsule = DataManager::isAdBoat = DataManager::isAdTurtle = false;
    DataManager::isAdRandomMcoin = DataManager::isAdSecret = DataManager::isCoinAdButtonClick = false;
    DataManager::ADGift = DataManager::ADRetry = false;
    DataManager::ADFailCount = 0;
  }

  // The reference is good until the next ResetAdState, which destroys the object behind it; fetch
  // it again after a reset.
  static ZRADCombine& Front() { return *ZRADs::Instance().m_AdCombine; }
  static NX::AdmobManager& Manager() { return NX::AdmobManager::Instance(); }
  static std::shared_ptr<PlayerViewModel> Player() {
    return BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
  }

  // Until every ad has answered its load.
  void WaitForLoads() { h.StepSeconds(network_->options().loadSeconds + 0.1f); }

  // Looks only at the root objects of the persistent scene, so an ad placed under a parent is not
  // counted. The comparison adds 1 for a match and 0 otherwise.
  static int CountAds(const std::string& name) {
    int count = 0;
    for (eng::GameObject* root : eng::Engine::Get().persistentScene().GetRootGameObjects()) count += root->name() == name;
    return count;
  }
  // Null in three cases: no object of that name, no LocalAdView on it, or a view in another state,
  // such as loaded but not yet shown.
  static eng::LocalAdView* Showing(const std::string& name) {
    eng::GameObject* ad = eng::GameObject::Find(name);
    eng::LocalAdView* view = ad ? ad->GetComponent<eng::LocalAdView>() : nullptr;
    return view && view->state() == eng::LocalAdView::State::Showing ? view : nullptr;
  }
  // The player's way out: the close button on the ad.
  void PressClose(const std::string& name) {
    eng::GameObject* button = eng::GameObject::Find(name + "/Overlay/Panel/CloseButton");
    // Ends the helper before the null button is used; the calling test itself goes on.
    ASSERT_NE(button, nullptr) << name << " shows no close button";
    button->GetComponent<eng::Button>()->onClick.Invoke();
    h.StepFrames(1);  // the resume arrives with the next frame
  }

  // The message of the common popup in front, if one is.
  static std::string NoticeInFront() {
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    if (history.empty()) return "";
    auto* popup = dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
    return popup ? popup->_noticeTxt : "";
  }

  test::Harness h;
  std::shared_ptr<eng::LocalAdService> network_;
};

}  // namespace adtest
