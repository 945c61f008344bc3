#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/tables/BF_Table.h"
#include "fishing/BaseViewModel.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

// A fight model that only records what the fish and the rod tell it.
class RecordingFightModel : public BaseViewModel {
 public:
  void OnCallBackResult(int nValue, eng::Object* /*pObject*/) override { calls.push_back(nValue); }
  void DistanceFail() override { ++distanceFails; }
  int Count(int id) const { return static_cast<int>(std::count(calls.begin(), calls.end(), id)); }

  std::vector<int> calls;
  int distanceFails = 0;
};

// A headless engine at the fixed step with the shipped tables, the spot's templates, a player model
// over a new bundle and a recording fight model, for the fish, rod and line.
class CastObjectTest : public ::testing::Test {
 protected:
  CastObjectTest();
  ~CastObjectTest() override;

  static const BF_Table& Tables();

  test::Harness h;
  std::shared_ptr<PlayerViewModel> player;
  std::shared_ptr<RecordingFightModel> model = std::make_shared<RecordingFightModel>();
};
