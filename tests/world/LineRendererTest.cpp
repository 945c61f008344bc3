/*
 * Checks the point list of a line and then the strip of triangles it turns into on screen. The
 * first tests call the component alone; the fixture adds a camera, lets WorldRenderer append that
 * camera's items to a list and measures the resulting vertices in pixels. World x = 0 lands on
 * pixel 400, so each expected number follows from 400 plus 100 times the world coordinate.
 */
#include "engine/world/LineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldRenderer.h"
#include "support/Harness.h"
#include "tests/world/CapturedLog.h"
#include "tests/world/ScreenSize.h"

namespace {

using eng::DrawItem;
using eng::LineRenderer;
using eng::Vector3;

LineRenderer* MakeLine() { return eng::GameObject::Create("line")->AddComponent<LineRenderer>(); }

TEST(LineRenderer, KeepsPositionsThroughCountChanges) {
  test::Harness h;
  LineRenderer* line = MakeLine();
  line->SetPositionCount(3);
  line->SetPosition(0, {1, 2, 3});
  line->SetPosition(2, {7, 8, 9});
  EXPECT_EQ(line->positions(), (std::vector<Vector3>{{1, 2, 3}, {0, 0, 0}, {7, 8, 9}}));
  // Growing keeps the old points and fills the new slots with zero; shrinking cuts from the end.
  line->SetPositionCount(5);
  EXPECT_EQ(line->positionCount(), 5);
  EXPECT_EQ(line->GetPosition(2), (Vector3{7, 8, 9}));
  EXPECT_EQ(line->GetPosition(4), Vector3::zero());
  line->SetPositionCount(1);
  EXPECT_EQ(line->positions(), (std::vector<Vector3>{{1, 2, 3}}));
  const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 1}};
  // Replaces the count as well: the line held one point before this call and holds two after it.
  line->SetPositions(points);
  EXPECT_EQ(line->positions(), points);
}

TEST(LineRenderer, RefusesBadIndicesAndCountsWithALogLine) {
  test::Harness h;
  LineRenderer* line = MakeLine();
  line->SetPositionCount(2);
  world_test::CapturedLog log;
  line->SetPosition(2, {5, 5, 5});
  line->SetPosition(-1, {5, 5, 5});
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->positions(), (std::vector<Vector3>{{}, {}}));
  // Reading out of range returns zero, while the refused writes above leave both points and the
  // count as they were.
  EXPECT_EQ(line->GetPosition(9), Vector3::zero());
  EXPECT_EQ(log.Count("index 2"), 1);
  EXPECT_EQ(log.Count("index -1"), 1);
  EXPECT_EQ(log.Count("position count -3"), 1);
}

// Orthographic camera looking down +z: 100 pixels per unit on an 800 x 800 window.
class LineDrawingTest : public ::testing::Test {
 protected:
  // Declared before the harness, so the size is set before the harness is built and put back after
  // it is destroyed.
  world_test::ScreenSize screen_{800, 800};
  test::Harness harness_;
  eng::Camera* camera_ = nullptr;

  void SetUp() override {
    auto* go = eng::GameObject::Create("camera");
    go->transform()->SetPosition({0, 0, -10});
    camera_ = go->AddComponent<eng::Camera>();
    camera_->orthographic = true;
    // Half the visible height: 8 units over 800 pixels make 100 pixels per unit.
    camera_->orthographicSize = 4;
  }

  // Spread of the strip's vertices across the line at screen x (a horizontal line).
  static float ThicknessAt(const DrawItem& item, float x) {
    // Start values outside any screen position; if no vertex lies within half a pixel of x, the
    // result is hugely negative and the comparison fails.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : item.vertices)
      if (std::abs(v.position.x - x) < 0.5f) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
      }
    return hi - lo;
  }

  DrawItem OnlyItem() {
    eng::DrawList list;
    eng::WorldRenderer().AppendCamera(*camera_, list);
    EXPECT_EQ(list.size(), 1u);
    // The expectation above does not end the function, so an empty list must not reach front().
    return list.empty() ? DrawItem{} : list.front();
  }
};

TEST_F(LineDrawingTest, WidthRunsFromStartToEndInWorldUnits) {
  LineRenderer* line = MakeLine();
  const std::vector<Vector3> points{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
  line->SetPositions(points);
  line->startWidth = 0.2f;
  line->endWidth = 0.6f;
  line->startColor = eng::Color::white();
  line->endColor = eng::Color{0.4f, 1, 1, 1};
  DrawItem item = OnlyItem();
  EXPECT_EQ(item.kind, DrawItem::Kind::Line);
  EXPECT_EQ(item.vertices.size(), 12u);  // two segments, two triangles each
  // The points at x = -2, 0 and 2 land on pixels 200, 400 and 600. Width 0.2 gives 20 pixels, 0.6
  // gives 60, and the middle point, halfway along, gets 0.4, so 40.
  EXPECT_NEAR(ThicknessAt(item, 200), 20.0f, 1e-3f);
  EXPECT_NEAR(ThicknessAt(item, 400), 40.0f, 1e-3f);
  EXPECT_NEAR(ThicknessAt(item, 600), 60.0f, 1e-3f);
  // The rightmost vertex belongs to the last point and so carries the end colour.
  auto last = std::max_element(item.vertices.begin(), item.vertices.end(),
                               [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
  EXPECT_NEAR(last->color.r, 0.4f, 1e-5f);
}

TEST_F(LineDrawingTest, HairlinesAreStillOnePixelWide) {
  LineRenderer* line = MakeLine();
  const std::vector<Vector3> points{{-1, 0, 0}, {1, 0, 0}};
  line->SetPositions(points);
  // 0.002 units would be 0.2 pixels, below the minimum width.
  line->startWidth = line->endWidth = 0.002f;
  EXPECT_NEAR(ThicknessAt(OnlyItem(), 300), LineRenderer::kMinimumPixelWidth, 1e-4f);
}

TEST_F(LineDrawingTest, LocalPointsFollowTheTransform) {
  LineRenderer* line = MakeLine();
  line->useWorldSpace = false;
  line->transform()->SetPosition({1, 1, 0});
  const std::vector<Vector3> points{{-1, 0, 0}, {1, 0, 0}};
  line->SetPositions(points);
  line->startWidth = line->endWidth = 0.1f;
  DrawItem item = OnlyItem();
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& v : item.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    // The offset of 1 puts the line at pixel 400 + 100 = 500, and half of its 10 pixel width lies
    // on either side.
    EXPECT_NEAR(v.position.y, 500.0f, 5.0f + 1e-3f);
  }
  EXPECT_NEAR(minX, 400.0f, 1e-3f);
  EXPECT_NEAR(maxX, 600.0f, 1e-3f);
}

}  // namespace
