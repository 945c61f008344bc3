#include <gtest/gtest.h>

#include <ctime>

#include "data/bundle/PlayerBundleV1.h"
#include "model/PlayerViewModel.h"
#include "tests/multi/MatchFixture.h"
#include "frame/navigation/BF_PopupManager.h"
#include "engine/core/Time.h"

namespace test {
namespace {

TEST(MatchRunTest, AWholeMatchAgainstTheInProcessOpponentsEndsOnTheResultPage) {
  const std::clock_t start = std::clock();
  MatchFixture match;
  ASSERT_TRUE(match.game.ready);
  ASSERT_TRUE(match.StartMatch());
  EXPECT_EQ(match.ActiveScene(), "ZR_04_Multi");
  EXPECT_EQ(match.Multi().m_MultiPlayerInfoList.size(), 4u);
  ASSERT_TRUE(match.Hook());
  match.FightToTheEnd();
  ASSERT_TRUE(match.WaitForResult());
  const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  std::printf("match: landed %d, time left %d, cpu %.3f s\n", match.Multi().m_isMultiGameSuccess, match.Multi().m_wMultiTime, cpu);
}

}  // namespace
}  // namespace test
