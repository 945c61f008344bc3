#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

// A fresh engine, fake clock and in-memory store per test, the tables the game ships, and
// player models built over newly generated bundles, as the title builds them.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest();
  ~ModelTest() override;

  static const BF_Table& Tables();
  std::shared_ptr<PlayerBundleV1> NewBundle() const;
  // A model over a new bundle: a start of the game that reads back whatever the store holds.
  std::shared_ptr<PlayerViewModel> Start() const;
  // Seconds of the fake clock, which the cheat-resistant clock follows.
  void Wait(double seconds) { h.clock().Advance(std::chrono::duration<double>(seconds)); }
  void SetClockBack(double seconds) { Wait(-seconds); }

  test::Harness h;
};
