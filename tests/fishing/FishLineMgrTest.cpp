#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fishing/FishLineMgr.h"
#include "fishing/LineCurve.h"
#include "support/Harness.h"

namespace {

using eng::Vector3;

class FishLineMgrTest : public ::testing::Test {
 protected:
  FishLineMgrTest() {
    start->transform()->SetPosition({0, 2, 0});
    end->transform()->SetPosition({0, -2, 8});
    line = FishLineMgr::Create(start, end, FishLineMgr::kPhaseFish, 3);
  }
  // One frame of the rod: the line updated at full rate, then the engine's frame (schedules).
  void Frame(float fTime = 1) {
    line->OnUpdate(fTime);
    h.StepFrames(1);
  }

  test::Harness h;
  eng::GameObject* start = eng::GameObject::Create("RodTip");
  eng::GameObject* end = eng::GameObject::Create("Lure");
  std::shared_ptr<FishLineMgr> line;
};

TEST_F(FishLineMgrTest, ThreeMiddlePointsSitAtTheQuartersOfTheSegment) {
  ASSERT_EQ(line->m_nLineCount, 5);
  EXPECT_EQ(line->m_listLine.front().sceneObject(), start);
  EXPECT_EQ(line->m_listLine.back().sceneObject(), end);
  const Vector3 expected[] = {{0, 1, 2}, {0, 0, 4}, {0, -1, 6}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line->m_listLine[static_cast<std::size_t>(i + 1)].position(), expected[i]) << i;
    EXPECT_EQ(line->m_listLine[static_cast<std::size_t>(i + 1)].sceneObject()->name(), "FishLine" + std::to_string(i));
  }
  ASSERT_TRUE(line->m_pRenderer);
  EXPECT_FLOAT_EQ(line->m_pRenderer->startWidth, 0.002f);
  EXPECT_FLOAT_EQ(line->m_pRenderer->endWidth, 0.003f);
  EXPECT_EQ(line->m_pRenderer->positionCount(), 0);
}

TEST_F(FishLineMgrTest, APointOnlyMovesAndArrivesForANewTarget) {
  FishLine& point = line->m_listLine[1];
  int arrivals = 0;
  point.SetCallBack(7, [&](int id, eng::Object*) { arrivals += id == 7; });
  point.SetTarget(point.position(), 5);
  EXPECT_FALSE(point.m_flagMove);
  point.OnUpdate(1);
  EXPECT_EQ(arrivals, 0);
  // Closer than 0.1: on the target exactly, in the same update.
  const Vector3 target = point.position() + Vector3{0.05f, 0, 0.05f};
  point.SetTarget(target, 0.0001f);
  point.OnUpdate(0.0005f);
  EXPECT_EQ(point.position(), target);
  EXPECT_EQ(arrivals, 1);
  // The slow rate covers 5 % of the way per update at speed factor 5.
  point.SetTarget(target + Vector3{0, 0, 10}, 5);
  point.OnUpdate(0.0005f);
  EXPECT_NEAR(point.position().z, target.z + 0.5f, 1e-4f);
}

TEST_F(FishLineMgrTest, AMovedEndWakesTheLineAndItRestsAgainOnceEveryPointArrived) {
  end->transform()->SetPosition({1, -2, 10});
  Frame();
  EXPECT_TRUE(line->m_flagEndObjectMove);
  EXPECT_EQ(line->m_bStatus, 0);
  EXPECT_GT(line->m_pRenderer->positionCount(), 2);
  // The middle points run to the new segment at full rate and arrive; 0.1 s later the line rests.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(line->m_bStatus, 3);
  EXPECT_FALSE(line->m_flagRender);
  EXPECT_FALSE(line->m_flagEndObjectMove);
  EXPECT_EQ(line->m_listLine[2].position(), (Vector3{0.5f, 0, 5}));

  // At rest the curve is neither sampled nor set again.
  const std::vector<Vector3> marker{{9, 9, 9}};
  line->m_pRenderer->SetPositions(marker);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(line->m_pRenderer->positions(), marker);

  // The next move of an end wakes it in status 4.
  end->transform()->SetPosition({1, -2, 12});
  Frame();
  EXPECT_EQ(line->m_bStatus, 4);
  EXPECT_TRUE(line->m_flagRender);
  EXPECT_NE(line->m_pRenderer->positions(), marker);
}

TEST_F(FishLineMgrTest, AfterARestTheSlowRateReTargetsAbout300UpdatesApart) {
  line->m_bStatus = 3;
  end->transform()->SetPosition({0, -2, 9});
  line->OnUpdate(0.0005f);  // wakes: following in status 4, the time gathered set to 1
  ASSERT_EQ(line->m_bStatus, 4);
  // The end keeps moving; count the updates on which the middle point is sent somewhere new.
  std::vector<int> retargets;
  for (int update = 1; update <= 1400; ++update) {
    end->transform()->SetPosition({0, -2, 9 + update * 0.001f});
    const Vector3 before = line->m_listLine[2].m_vTargetPos;
    line->OnUpdate(0.0005f);
    if (!(line->m_listLine[2].m_vTargetPos == before)) retargets.push_back(update);
  }
  // The gathered second first pays for a few at once, then one per 0.15 units (300 updates).
  ASSERT_GE(retargets.size(), 8u);
  EXPECT_EQ(retargets.front(), 1);
  const std::size_t last = retargets.size() - 1;
  EXPECT_NEAR(retargets[last] - retargets[last - 1], 300, 1);
  EXPECT_NEAR(retargets[last - 1] - retargets[last - 2], 300, 1);
}

TEST_F(FishLineMgrTest, TheCurveRunsThroughTheControlPointsAndStaysLeanWhereItIsStraight) {
  line->OnDrawLine();
  const std::vector<Vector3> straight = line->m_pRenderer->positions();
  ASSERT_GE(straight.size(), 2u);
  EXPECT_EQ(straight.front(), (Vector3{0, 2, 0}));
  EXPECT_EQ(straight.back(), (Vector3{0, -2, 8}));
  // 4 segments of 10 samples each; a straight line needs no refinement between them.
  EXPECT_LE(straight.size(), 4u * LineCurve::kSlicesPerSegment + 1);
  for (const Vector3& p : straight) EXPECT_NEAR(p.y, 2 - p.z / 2, 1e-4f);

  // A middle point pulled aside: the curve bends through it and is refined there.
  line->m_listLine[2].SetPosition({1, 0, 4});
  line->OnDrawLine();
  const std::vector<Vector3>& bent = line->m_pRenderer->positions();
  EXPECT_GT(bent.size(), straight.size());
  EXPECT_NE(std::find(bent.begin(), bent.end(), Vector3{1, 0, 4}), bent.end());
}

TEST_F(FishLineMgrTest, ClearingDestroysOnlyTheLinesOwnObjects) {
  eng::Ref<eng::GameObject> parent = line->GetLineObject();
  eng::Ref<eng::GameObject> middle = line->m_listLine[1].sceneObject();
  eng::Ref<eng::GameObject> tip = start;
  eng::Ref<eng::GameObject> lure = end;
  line->Clear();
  h.StepFrames(1);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(middle);
  EXPECT_TRUE(tip);
  EXPECT_TRUE(lure);
}

TEST_F(FishLineMgrTest, ARestCheckOfAReplacedLineIsDropped) {
  end->transform()->SetPosition({1, -2, 10});
  Frame();
  Frame();  // the points arrive: a rest check is pending
  std::weak_ptr<FishLineMgr> old = line;
  line = FishLineMgr::Create(start, end, FishLineMgr::kPhaseReady, 3);
  ASSERT_TRUE(old.expired());
  h.StepFrames(12);  // the pending check finds no line and does nothing
  EXPECT_EQ(line->m_bStatus, 0);
}

}  // namespace
