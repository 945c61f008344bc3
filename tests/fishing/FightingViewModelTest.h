#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/device/FakeReachability.h"
#include "fishing/FightingViewModel.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

// A fresh headless engine and in-memory store per test, the tables the game ships, and a fight
// model over a player model built as the title builds it. Restart() drops both models as a killed
// process would and builds them again over what the store holds.
class FightingViewModelTest : public ::testing::Test {
 protected:
  FightingViewModelTest();
  ~FightingViewModelTest() override;

  static const BF_Table& Tables();
  void Restart();
  // The common popup can be pushed (guide texts, notices), over this test's models; the network
  // is the fake `reachability`.
  void UsePopups();

  std::shared_ptr<eng::FakeReachability> reachability = std::make_shared<eng::FakeReachability>();
  test::Harness h;
  std::shared_ptr<PlayerViewModel> player;
  std::shared_ptr<FightingViewModel> fight;
};
