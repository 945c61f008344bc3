/*
 * Checks that the pool makes a room of four waiting players in order of arrival, and that silent,
 * removed and outdated entries drop out. The clock values are passed in by hand, so no test waits
 * for real time.
 */
#include <gtest/gtest.h>

#include "matchmaker/MatchPool.h"

namespace {

std::vector<std::string> Ids(const MatchPool::Room& room) {
  std::vector<std::string> ids;
  for (const MatchPool::Player& p : room.players) ids.push_back(p.id);
  return ids;
}

TEST(MatchPoolTest, FourWaitingPlayersMakeOneRoomInTheOrderTheyCame) {
  MatchPool pool;
  EXPECT_FALSE(pool.Add("p3", "C", 0, "r1"));
  EXPECT_FALSE(pool.Add("p1", "A", 1, "r1"));
  EXPECT_FALSE(pool.Add("p3", "C again", 2, "r1")) << "a repeated request keeps its place";
  EXPECT_FALSE(pool.Add("p9", "Z", 3, "r1"));
  EXPECT_EQ(pool.Waiting(), 3u);
  const auto room = pool.Add("p2", "B", 4, "r1");
  ASSERT_TRUE(room);
  EXPECT_EQ(Ids(*room), (std::vector<std::string>{"p3", "p1", "p9", "p2"}));
  EXPECT_EQ(room->players[0].name, "C again");
  EXPECT_EQ(pool.Waiting(), 0u);
  EXPECT_EQ(pool.RoomsOf("p9"), std::vector<std::string>{"r1"});
  EXPECT_TRUE(pool.RoomsOf("p7").empty());
}

TEST(MatchPoolTest, SilentOrLeavingPlayersAreForgotten) {
  MatchPool pool;
  pool.Add("p1", "A", 0, "r");
  pool.Add("p2", "B", 5, "r");
  pool.Add("p3", "C", 5, "r");
  // With 6 allowed, p1 goes because 7 - 0 = 7 is more, while p2 and p3 stay at 7 - 5 = 2.
  pool.Expire(7, 6);
  EXPECT_EQ(pool.Waiting(), 2u);
  pool.Remove("p2");
  EXPECT_EQ(pool.Waiting(), 1u);
  EXPECT_FALSE(pool.Add("p4", "D", 8, "r"));
  EXPECT_FALSE(pool.Add("p5", "E", 8, "r")) << "p1 and p2 no longer count";
}

TEST(MatchPoolTest, OldRoomsAreForgotten) {
  MatchPool pool;
  pool.Record({"old", {{"p1", "A", 0, 0}}, 0});
  // One past the lifetime of a room recorded at 0.
  pool.Expire(MatchPool::kRoomLifetime + 1, 6);
  EXPECT_TRUE(pool.RoomsOf("p1").empty());
}

}  // namespace
