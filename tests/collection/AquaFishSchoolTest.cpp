/*
 * Checks the school of fish that swims in a tank: adding and removing fish, the demonstration
 * shoal, the feeding show and the swimming bounds. The fixture fills the tables and registers the
 * fishing spot templates before it creates the school. Some tests advance time through the
 * harness, while the swimming test calls Step on the school directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "collection/tank/AquaFishSchool.h"
#include "collection/tank/AquaSchoolFish.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "fishing/FishingSpotTemplates.h"
#include "support/Harness.h"

namespace {

class AquaFishSchoolTest : public ::testing::Test {
 protected:
  // The harness is a member, so it is already running when this body creates game objects.
  AquaFishSchoolTest() {
    BF_Table::Instance().Init();
    FishingSpotTemplates::Register(BF_Table::Instance());
    school = eng::GameObject::Create("FishSchool")->AddComponent<AquaFishSchool>();
  }

  test::Harness h;
  AquaFishSchool* school = nullptr;
};

TEST_F(AquaFishSchoolTest, RebuildingATankOfThreeLeavesThreeFishNamedByTheirSlotsEachWithItsModel) {
  // Five fish are removed and three added within one frame, with slots 0 to 2 used again. Until
  // the frame ends the parent can still hold the old objects, so the child count is checked only
  // after a step.
  for (int i = 0; i < 5; ++i) school->ZRAddFish(i, 20, false);
  school->ZRAllRemoveFish();
  for (int i = 0; i < 3; ++i) school->ZRAddFish(i, static_cast<std::uint16_t>(20 + i), i == 1);
  h.StepFrames(1);  // the removed fish go at the end of the frame
  ASSERT_EQ(school->Fish().size(), 3u);
  EXPECT_EQ(school->fishCount, 3);
  eng::Transform* parent = school->transform()->Find(AquaFishSchool::kFishParentName);
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(parent->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(parent->GetChild(i)->gameObject()->name(), std::to_string(i));
    EXPECT_NE(parent->GetChild(i)->Find(AquaFishSchool::kModelName), nullptr);
  }
}

TEST_F(AquaFishSchoolTest, ADemonstrationIsThirtyToFiftyNineFishOfOneSpecies) {
  std::set<std::size_t> sizes;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    eng::Random::InitState(seed);
    // The school is not emptied between the twelve calls, so a size below 60 each time also shows
    // that a new shoal replaces the last one.
    school->ZRAddFishDemo(30);
    const std::size_t n = school->Fish().size();
    EXPECT_GE(n, 30u);
    EXPECT_LT(n, 60u);
    sizes.insert(n);
    std::set<std::string> models;
    for (const auto& fish : school->Fish()) models.insert(fish->model->GetChild(0)->gameObject()->name());
    EXPECT_EQ(models.size(), 1u);
  }
  EXPECT_GT(sizes.size(), 1u) << "the count is drawn";
}

TEST_F(AquaFishSchoolTest, TheFeedingShowLastsTenSecondsFromTheLastFeeding) {
  for (int i = 0; i < 4; ++i) school->ZRAddFish(i, 20, false);
  school->ZRFeeding();
  EXPECT_TRUE(school->m_isNowFeeding);
  EXPECT_EQ(school->settings.spawnArea, (eng::Vector3{1, 1, 0.8f}));
  // The second feeding comes at 9 s. At 18 s the show still runs, though the first feeding alone
  // would have ended it at 10 s; at 19.2 s, 10.2 s after the second, it is over.
  h.StepSeconds(9);
  school->ZRFeeding();
  h.StepSeconds(9);
  EXPECT_TRUE(school->m_isNowFeeding);
  h.StepSeconds(1.2f);
  EXPECT_FALSE(school->m_isNowFeeding);
  EXPECT_EQ(school->settings.spawnArea, (eng::Vector3{3, 10, 3}));
  EXPECT_FLOAT_EQ(school->settings.speedMultiplier, 2);
}

// However long they swim, the kept fish stay in their tank.
TEST_F(AquaFishSchoolTest, FishSwimBetweenWaypointsAndStayInTheirArea) {
  for (int i = 0; i < 20; ++i) school->ZRAddFish(i, static_cast<std::uint16_t>(10 + i), false);
  std::vector<eng::Vector3> start;
  for (const auto& fish : school->Fish()) start.push_back(fish->position);
  // The area is centred on the origin, so each axis reaches half its extent either way. An extent
  // of 3 gives 1.5, and with the tolerance a limit of 1.5 x 1.1 + 0.01 = 1.66.
  const eng::Vector3 half = school->settings.spawnArea * 0.5f;
  float moved = 0;
  // 3600 steps of 1/60 s make one minute of swimming.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    school->Step(1.0f / 60);
    for (const auto& fish : school->Fish()) {
      const eng::Vector3 p = fish->position;
      ASSERT_LE(std::abs(p.x), half.x * 1.1f + 0.01f);
      ASSERT_LE(std::abs(p.y), half.y * 1.1f + 0.01f);
      ASSERT_LE(std::abs(p.z), half.z * 1.1f + 0.01f);
    }
  }
  // Adds up the straight distances from start to end, not the paths swum, so the average shows
  // that the fish do not just stay in place.
  for (std::size_t i = 0; i < start.size(); ++i) moved += eng::Vector3::Distance(start[i], school->Fish()[i]->position);
  EXPECT_GT(moved / static_cast<float>(start.size()), 0.3f);
}

}  // namespace
