/*
 * Sets up the state the lobby tests share and puts the global parts of it back afterwards. The
 * constructor registers the drawn templates, fills the UI pool with rows that name them, gives the
 * player a fresh bundle and then installs the bindings and the popup manager. Derived fixtures and
 * tests reach the player, the fight and the front popup through the helpers, which read the popup
 * manager and the navigator anew on each call.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "data/tables/TableMap.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/localization/LocalizationPackage.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/pool/BF_PoolManager.h"
#include "lobby/BaseUIViewController.h"
#include "lobby/BaseUiLayout.h"
#include "lobby/PopupUiLayout.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"
#include "support/UiPoolRow.h"

// The common popup and the top bar with their drawn templates over a new player, in a headless
// engine; no shop, menu or my-info screen exists.
class HubFixture : public ::testing::Test {
 protected:
  HubFixture() {
    eng::Templates::Register(PopupUiLayout::kTemplateName, &PopupUiLayout::Build);
    eng::Templates::Register(BaseUIViewController::kTemplateName, &BaseUiLayout::Build);
    eng::Templates::Register(BaseUIViewController::kNewMarkTemplate, &BaseUiLayout::BuildNewMark);
    TableMap<tbl_pool> rows;
    rows.Add(1, test::UiPoolRow(1, PopupUiLayout::kTemplateName));
    rows.Add(2, test::UiPoolRow(2, BaseUIViewController::kTemplateName));
    // The pool manager is a singleton, so whatever an earlier test left in it is dropped before
    // the two rows go in.
    BaseFrame::BF_PoolManager::Instance().UnloadPool();
    BaseFrame::BF_PoolManager::Instance().Init(rows);
    if (BF_Table::Instance().tableCount != -1) BF_Table::Instance().Init();  // the shipped tables, once
    // A newly generated bundle per test keeps coins, flags and map choices of one test out of the
    // next.
    DataManager::Instance()._playerBundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
    BaseFrame::BF_App::Instance().InstallBindings();
    BaseFrame::BF_PopupManager::Init();
    eng::AudioMixer::Instance().UseBackend(std::make_unique<eng::NullAudioBackend>(8000));
  }
  ~HubFixture() override {
    eng::AudioMixer::Instance().Close();
    // Some tests stop time, and the scale is global; left at 0 it would freeze scaled time in
    // later tests.
    eng::Time::SetTimeScale(1);
    BaseFrame::LocalizationPackage::Reset();
  }

  // The common popup in front, if the screen in front is one.
  static PopupUiViewController* Front() {
    // The last history entry is the screen in front. Null means either that nothing is open or
    // that the front screen is of another kind, such as a page.
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }

  PlayerViewModel& Player() { return *BaseFrame::BF_PopupManager::playerVm(); }
  FightingViewModel& Fight() { return *BaseFrame::BF_PopupManager::fightVm(); }

  // As a member it is built before the constructor body runs and destroyed after the destructor
  // body, so the engine exists during both.
  test::Harness harness_;
};
