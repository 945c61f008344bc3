#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "collection/aquarium/AquaSlotManager.h"
#include "support/Harness.h"

// A fresh engine and store, the shipped tables and the aquarium model, with its notices recorded;
// save texts are built field by field as the game writes them.
class AquariumFixture : public ::testing::Test {
 protected:
  AquariumFixture();
  ~AquariumFixture() override;

  // One fish record (12 fields, each preceded by ';').
  static std::string Fish(int tank, int fishId, const std::string& catchTime = "12/30/2026 10:00:00",
                          const std::string& length = "23.5");
  // A save of `tanks` tank records (tank 0 owned, the rest not) and these fish; the count field
  // says how many fish there are unless `count` gives another.
  static std::string Save(int tanks, const std::vector<std::string>& fish, std::optional<int> count = {});
  void Store(const std::string& text);
  // The aquarium as the next run loads it from the store (after `text` is stored, when given).
  void Restart();
  void Restart(const std::string& text);
  std::string Stored(const std::string& key = "AquaSlotData") const;

  test::Harness h;
  AquaSlotManager* aqua = nullptr;
  std::vector<std::string> notices;
};
