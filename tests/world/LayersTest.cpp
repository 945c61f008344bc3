/*
 * Checks two name registries: object layers, which map names to bit numbers for masks, and sorting
 * layers, which map names to a draw order. Both are reached through static functions and nothing
 * here resets them, so the tests register names of their own and compare results with each other
 * instead of expecting fixed slots.
 */
#include "engine/world/Layers.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/world/SortingLayers.h"
#include "support/Harness.h"
#include "tests/world/CapturedLog.h"

namespace {

using eng::Layers;

TEST(Layers, GameDefaultsMapBothWays) {
  struct Entry {
    const char* name;
    int layer;
  };
  for (const Entry& e : {Entry{"Default", 0}, Entry{"Water", 4}, Entry{"UI", 5}, Entry{"Fish", 8}, Entry{"Rod", 9},
                         Entry{"WaterSplash", 10}}) {
    EXPECT_EQ(Layers::NameToLayer(e.name), e.layer) << e.name;
    EXPECT_EQ(Layers::LayerToName(e.layer), e.name);
  }
}

TEST(Layers, UnknownNamesAndNumbersGiveNothing) {
  EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
  // Shifting a 32-bit one by 32 is undefined in C++, so a number past the last layer has to give
  // an empty mask.
  EXPECT_EQ(Layers::MaskOf(32), 0u);
}

TEST(Layers, RegisteringTakesAFreeUserSlotOnceAndKeepsBuiltIns) {
  int layer = Layers::Register("LayersTestBoat");
  EXPECT_GE(layer, Layers::kFirstUserLayer);
  EXPECT_NE(layer, Layers::NameToLayer("Fish"));
  EXPECT_EQ(Layers::Register("LayersTestBoat"), layer);
  EXPECT_EQ(Layers::LayerToName(layer), "LayersTestBoat");
  EXPECT_EQ(Layers::Register("UI"), 5);
}

TEST(Layers, MaskOfNamesSkipsUnknownOnesWithALogLine) {
  world_test::CapturedLog log;
  EXPECT_EQ(Layers::GetMask({"UI", "Fish", "Nope"}), (1u << 5) | (1u << 8));
  EXPECT_EQ(log.Count("no layer named 'Nope'"), 1);
}

TEST(Layers, SetLayerRecursivelyReachesEveryDescendant) {
  test::Harness h;
  auto* fish = eng::GameObject::Create("fish");
  auto* fin = eng::GameObject::Create("fin", fish->transform());
  // A grandchild: a walk that stopped at direct children would leave it on its old layer.
  auto* tip = eng::GameObject::Create("tip", fin->transform());
  Layers::SetLayerRecursively(*fish, 5);
  EXPECT_EQ(fish->layer, 5);
  EXPECT_EQ(fin->layer, 5);
  EXPECT_EQ(tip->layer, 5);
}

TEST(SortingLayers, LaterLayersSortAboveAndUnknownOnesSortAsDefault) {
  int back = eng::SortingLayers::Register("SortingTestBack");
  int front = eng::SortingLayers::Register("SortingTestFront");
  EXPECT_EQ(eng::SortingLayers::IndexOf("Default"), 0);
  EXPECT_LT(back, front);
  EXPECT_EQ(eng::SortingLayers::Register("SortingTestBack"), back);
  world_test::CapturedLog log;
  // An unknown name sorts like "Default", which has index 0. The second lookup gives the same
  // value but adds no second log line.
  EXPECT_EQ(eng::SortingLayers::SortValueOf("SortingTestMissing"), 0);
  EXPECT_EQ(eng::SortingLayers::SortValueOf("SortingTestMissing"), 0);
  EXPECT_EQ(log.Count("SortingTestMissing"), 1);
}

}  // namespace
