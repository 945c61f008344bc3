/*
 * Checks the look derived for a fish: its build follows from the species, and its scale from the
 * length caught and the share grown. Nothing is loaded, as the species rows are made up here with
 * just an id and a length.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "collection/tank/AquaFishLook.h"
#include "data/tables/tbl_fishInfo.h"

namespace {

// The length is in hundredths of a centimetre, so 4000 is 40 cm.
tbl_fishInfo Species(std::uint16_t id, int lengthHundredths = 4000) {
  tbl_fishInfo fish;
  fish.fishID = id;
  fish.flength = lengthHundredths;
  return fish;
}

TEST(AquaFishLookTest, EachSpeciesHasItsOwnBuildAndTheSameOneEveryTime) {
  std::set<std::tuple<int, int, int, float>> builds;
  for (std::uint16_t id = 1; id <= 60; ++id) {
    const AquaFishLook a = AquaFishLook::OfKind(Species(id));
    const AquaFishLook b = AquaFishLook::OfKind(Species(id));
    EXPECT_EQ(a.stretch, b.stretch);
    EXPECT_EQ(a.stripes, b.stripes);
    // Multiplying by 20 and truncating sorts proportions into steps of 0.05, so builds that differ
    // by less can count as one.
    builds.insert({static_cast<int>(a.stretch * 20), static_cast<int>(a.depth * 20), a.stripes, a.finColour.r});
  }
  EXPECT_GE(builds.size(), 55u) << "hardly two species of sixty look alike";
}

TEST(AquaFishLookTest, AFishGrowsFromAboutHalfToItsFullSizeAndLongerCatchesLookLonger) {
  const tbl_fishInfo fish = Species(12, 4000);  // 40 cm
  // A grown fish scales by its length over the species length, 48 / 40 = 1.2. Half grown lies
  // midway between kYoungest and 1.
  struct Case {
    float length, grown, scale;
    bool fullyGrown;
  } cases[] = {
      {40, 0, AquaFishLook::kYoungest, false},
      {40, 0.5f, (AquaFishLook::kYoungest + 1) / 2, false},
      {40, 1, 1, true},
      {48, 1, 1.2f, true},
      {200, 1, AquaFishLook::kLargest, true},  // a length that does not fit the species is held in
      {1, 1, AquaFishLook::kSmallest, true},
      {40, -3, AquaFishLook::kYoungest, false},  // growth outside 0..1 is held in too
  };
  for (const Case& c : cases) {
    const AquaFishLook look = AquaFishLook::Of(fish, c.length, c.grown);
    EXPECT_NEAR(look.scale, c.scale, 1e-5f) << c.length << " cm, grown " << c.grown;
    EXPECT_EQ(look.fullyGrown, c.fullyGrown) << c.length << " cm, grown " << c.grown;
  }
}

}  // namespace
