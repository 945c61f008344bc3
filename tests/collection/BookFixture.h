#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/BF_Table.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

// A fresh engine and in-memory store, the shipped tables and a player model over a new bundle,
// as the title builds it; Restart builds the next run's model from what the store holds.
class BookFixture : public ::testing::Test {
 protected:
  BookFixture();
  ~BookFixture() override;

  static const BF_Table& Tables() { return BF_Table::Instance(); }
  std::shared_ptr<PlayerViewModel> Restart() const;
  // The first fish-book row of a map.
  static const tbl_fishBook& FirstRowOfMap(int map);

  test::Harness h;
  std::shared_ptr<PlayerViewModel> player;
};
