#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FightingViewModelTest.h"
#include "data/tables/tbl_fishInfo.h"
#include "fishing/BaseViewModel.h"

// A fight model that only records what the fish and the rod tell it.
class RecordingFightModel : public BaseViewModel {
 public:
  void OnCallBackResult(int nValue, eng::Object* /*pObject*/) override { calls.push_back(nValue); }
  void DistanceFail() override { ++distanceFails; }
  int Count(int id) const { return static_cast<int>(std::count(calls.begin(), calls.end(), id)); }

  std::vector<int> calls;
  int distanceFails = 0;
};

// The fight model's fixture with the spot's templates and the player's bundle as the live one, and a
// recording fight model for the fish and the rod to report to.
class CastObjectTest : public FightingViewModelTest {
 protected:
  CastObjectTest();
  ~CastObjectTest() override;

  // A small fish of level 10 and 1000 HP (200 in the fight), of length 9000 (scale 1).
  static tbl_fishInfo HookedFishRow();

  std::shared_ptr<RecordingFightModel> model = std::make_shared<RecordingFightModel>();
};
