/*
 * Checks how anchors, pivots and canvas scale turn into rectangles on screen. The fixture builds a
 * canvas with a scaler, Child() hangs elements below it, and the tests set the window size, then
 * compare RectLayout::ScreenRect with rectangles worked out by hand. Layout values and input have
 * y up, while screen rectangles count y down from the top edge. The window size and safe area are
 * shared Screen state, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "support/Harness.h"

namespace {

using namespace eng;

// Compares each side on its own, within a hundredth of a pixel to allow for float rounding; `what`
// tells apart the many calls within one test.
void ExpectRect(const RectF& actual, const RectF& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.w, expected.w, 0.01f) << what;
  EXPECT_NEAR(actual.h, expected.h, 0.01f) << what;
}

RectF Scaled(const RectF& r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

class RectLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = GameObject::CreateUI("Canvas");
    canvas_ = root->AddComponent<Canvas>();
    scaler_ = root->AddComponent<CanvasScaler>();
  }
  // The window size outlives the test, so it is put back for whichever runs next.
  void TearDown() override { Screen::SetSize(450, 800); }

  // The size is added to the span between the anchors. With equal anchors it is the element's own
  // size; with anchors {0, 0} and {1, 1} a size of -40 makes the element 40 units smaller than its
  // parent.
  RectTransform* Child(Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                       Vector2 size) {
    RectTransform* rt = GameObject::CreateUI("child", parent)->rectTransform();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
  }

  test::Harness harness_;
  Canvas* canvas_ = nullptr;
  CanvasScaler* scaler_ = nullptr;
};

// Positions have y up but atReference has y down. In "bottom_left" the lower edge sits 20 above
// the bottom and the height is 50, so the top is 1280 - 20 - 50 = 1210.
struct PlacementCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  RectF atReference;  // screen rect at 720 x 1280
};

class Placement : public RectLayoutTest, public testing::WithParamInterface<PlacementCase> {};

// The window opens at 450 x 800 and scales from the 720 x 1280 reference: same layout, 0.625 size.
TEST_P(Placement, ScreenRectAtBothWindowSizes) {
  const PlacementCase& c = GetParam();
  RectTransform* rt = Child(canvas_->transform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
  // The element is created once and measured at both sizes, so its rectangle has to follow the
  // window. The first entry spells out std::tuple so that the braced ones take its type.
  for (auto [w, h, scale] : {std::tuple{720, 1280, 1.0f}, {450, 800, 0.625f}}) {
    Screen::SetSize(w, h);
    ExpectRect(RectLayout::ScreenRect(*rt), Scaled(c.atReference, scale), std::to_string(w) + "x" + std::to_string(h));
  }
}

// "centred_moved_up" puts the centre at (390, 540), and half of 200 x 100 back from there gives
// (290, 490). "stretch_with_margin" shrinks 720 x 1280 by 40 each way about the centre, leaving 20
// on each side. "stretch_offset" keeps the full size, so moving it by (10, -10) pushes it past the
// right and bottom edges.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Placement,
    testing::Values(
        PlacementCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {260, 590, 200, 100}},
        PlacementCase{
            "centred_moved_up", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 100}, {200, 100}, {290, 490, 200, 100}},
        PlacementCase{"bottom_left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 1210, 100, 50}},
        PlacementCase{"top_right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {610, 10, 100, 50}},
        PlacementCase{
            "pivot_top_left_at_centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {360, 640, 100, 100}},
        PlacementCase{"stretch_with_margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 680, 1240}},
        PlacementCase{"stretch_offset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, -10}, {0, 0}, {10, 10, 720, 1280}},
        PlacementCase{"top_bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 0, 720, 120}},
        PlacementCase{"bottom_half", {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0}, {0, 640, 720, 640}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayoutTest, ChildrenNestInTheirParentsRect) {
  // The panel covers x 160 to 560 and y 440 to 840. The corner starts 10 in from its top left, and
  // the fill leaves 10 on each side, ending at (550, 830). The inner box hangs two levels deep on
  // that corner: 550 - 30 = 520 and 830 - 30 = 800.
  RectTransform* panel = Child(canvas_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  RectTransform* corner = Child(panel, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50});
  RectTransform* fill = Child(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  RectTransform* inner = Child(fill, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {30, 30});
  for (auto [w, h, s] : {std::tuple{720, 1280, 1.0f}, {450, 800, 0.625f}}) {
    Screen::SetSize(w, h);
    std::string size = std::to_string(w);
    ExpectRect(RectLayout::ScreenRect(*panel), Scaled({160, 440, 400, 400}, s), "panel " + size);
    ExpectRect(RectLayout::ScreenRect(*corner), Scaled({170, 450, 50, 50}, s), "corner " + size);
    ExpectRect(RectLayout::ScreenRect(*fill), Scaled({170, 450, 380, 380}, s), "fill " + size);
    ExpectRect(RectLayout::ScreenRect(*inner), Scaled({520, 800, 30, 30}, s), "inner " + size);
  }
}

TEST_F(RectLayoutTest, ScaleGrowsAroundThePivotAndCarriesToChildren) {
  Screen::SetSize(720, 1280);
  RectTransform* panel = Child(canvas_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  // Doubling about the centre (360, 640) gives 800 x 800 from (-40, 240). The child's offset
  // doubles along with its size, so 10 units in becomes 20 pixels and 50 becomes 100.
  panel->SetLocalScale({2, 2, 1});
  RectTransform* corner = Child(panel, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50});
  ExpectRect(RectLayout::ScreenRect(*panel), {-40, 240, 800, 800}, "panel");
  ExpectRect(RectLayout::ScreenRect(*corner), {-20, 260, 100, 100}, "corner");
}

TEST_F(RectLayoutTest, ScalerMatchesWidthHeightOrBetween) {
  Screen::SetSize(900, 1280);  // wider than the reference
  // The width ratio is 900 / 720 = 1.25 and the height ratio 1. Halfway is their geometric mean,
  // the square root of 1.25, and not the plain average 1.125.
  for (auto [match, scale] : {std::pair{0.0f, 1.25f}, {1.0f, 1.0f}, {0.5f, 1.118034f}}) {
    scaler_->matchWidthOrHeight = match;
    EXPECT_NEAR(canvas_->scaleFactor(), scale, 1e-4f) << match;
    // Brings the canvas's sizeDelta up to date with the new scale before it is read. At match 0
    // the canvas is 900 / 1.25 = 720 units wide.
    canvas_->SyncRectTransform();
    EXPECT_NEAR(canvas_->gameObject()->rectTransform()->sizeDelta.x, 900 / scale, 0.01f);
    EXPECT_NEAR(canvas_->gameObject()->rectTransform()->sizeDelta.y, 1280 / scale, 0.01f);
  }
  // This mode ignores both the window size and the match value left over from the loop.
  scaler_->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  EXPECT_EQ(canvas_->scaleFactor(), 1.0f);
}

TEST_F(RectLayoutTest, ExpandKeepsTheReferenceOnScreenAndShrinkFillsIt) {
  // Expand takes the smaller of the two ratios and Shrink the larger. At 360 x 1280 the width
  // gives 0.5 and the height 1, so Expand yields 0.5 and Shrink 1.
  for (auto [w, h, expand, shrink] : {std::tuple{1000, 700, 700 / 1280.0f, 1000 / 720.0f},
                                      {900, 1280, 1.0f, 1.25f}, {360, 1280, 0.5f, 1.0f}}) {
    Screen::SetSize(w, h);
    scaler_->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_NEAR(canvas_->scaleFactor(), expand, 1e-5f) << w << "x" << h;
    scaler_->screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_NEAR(canvas_->scaleFactor(), shrink, 1e-5f) << w << "x" << h;
  }
}

// A desktop window dragged to landscape: the canvas keeps the reference width (or height) and
// the other side follows the window's aspect.
TEST_F(RectLayoutTest, LandscapeWindowMatchesWidthOrHeight) {
  Screen::SetSize(1000, 700);
  RectTransform* full = Child(canvas_->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* bar = Child(canvas_->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
  RectTransform* corner = Child(canvas_->transform(), {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50});
  RectTransform* centred = Child(canvas_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  // At match 0 the scale is about 1.389 and the canvas 720 x 504 units; at match 1 it is about
  // 0.547 and the canvas some 1829 x 1280. Elements with fixed sizes shrink or grow with the
  // scale, while the stretched ones still span the window.
  for (auto [match, s] : {std::pair{0.0f, 1000 / 720.0f}, {1.0f, 700 / 1280.0f}}) {
    scaler_->matchWidthOrHeight = match;
    std::string what = "match " + std::to_string(match);
    canvas_->SyncRectTransform();
    Vector2 canvasSize = canvas_->gameObject()->rectTransform()->sizeDelta;
    EXPECT_NEAR(canvasSize.x, 1000 / s, 0.01f) << what;
    EXPECT_NEAR(canvasSize.y, 700 / s, 0.01f) << what;
    ExpectRect(RectLayout::ScreenRect(*full), {0, 0, 1000, 700}, "full " + what);
    ExpectRect(RectLayout::ScreenRect(*bar), {0, 0, 1000, 120 * s}, "bar " + what);
    // The top edge lies 20 + 50 = 70 units above the bottom of the window.
    ExpectRect(RectLayout::ScreenRect(*corner), {10 * s, 700 - 70 * s, 100 * s, 50 * s}, "corner " + what);
    ExpectRect(RectLayout::ScreenRect(*centred), {500 - 100 * s, 350 - 50 * s, 200 * s, 100 * s}, "centred " + what);
  }
}

TEST_F(RectLayoutTest, CanvasSizeReadsBackFromItsRectTransform) {
  for (auto [w, h] : {std::pair{450, 800}, {720, 1280}}) {
    Screen::SetSize(w, h);
    canvas_->SyncRectTransform();
    // Exact equality works because 450 / 720 and 800 / 1280 are both 0.625, which a float holds
    // exactly. The two ratios agree at both sizes, so the match value plays no part.
    EXPECT_EQ(canvas_->gameObject()->rectTransform()->sizeDelta, (Vector2{720, 1280})) << w;
  }
}

TEST_F(RectLayoutTest, SafeAreaBecomesAnchorsAndAScreenRect) {
  Screen::SetSize(720, 1280);
  Screen::SetSafeArea({0, 40, 720, 1180});  // y up: 40 px reserved at the bottom, 60 at the top
  Vector2 min, max;
  // The area spans y from 40 to 1220 counted from the bottom, and the anchors are those edges as
  // fractions of 1280. As a screen rectangle its top is 1280 - 1220 = 60.
  CanvasScaler::SafeAreaAnchors(min, max);
  EXPECT_NEAR(min.y, 40 / 1280.0f, 1e-6f);
  EXPECT_NEAR(max.y, 1220 / 1280.0f, 1e-6f);
  ExpectRect(CanvasScaler::SafeAreaRect(), {0, 60, 720, 1180}, "safe");
  // With no size or offset of its own, a panel on these anchors fills exactly the safe area.
  RectTransform* panel = Child(canvas_->transform(), min, max, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ExpectRect(RectLayout::ScreenRect(*panel), {0, 60, 720, 1180}, "panel");
  // TearDown puts back the window size alone, so the safe area is reset here.
  Screen::SetSafeArea({});
}

TEST_F(RectLayoutTest, ScreenToLocalIsRelativeToThePivotInCanvasUnits) {
  Screen::SetSize(450, 800);
  // The pivot is at pixel (225, 62.5), and the point tested lies (25, 50) pixels from it. Divided
  // by the scale of 0.625 that is (40, 80) canvas units.
  RectTransform* button = Child(canvas_->transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 200});
  // Input has y up: the button's pivot sits 100 canvas units (62.5 px) above the bottom edge.
  Vector2 local = RectLayout::ScreenToLocal(*button, {225 + 25, 62.5f + 50});
  EXPECT_NEAR(local.x, 40, 1e-3f);
  EXPECT_NEAR(local.y, 80, 1e-3f);
}

TEST_F(RectLayoutTest, GridPlacesActiveChildrenRowByRow) {
  Screen::SetSize(720, 1280);
  RectTransform* content = Child(canvas_->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {200, 100};
  // Cells start 15 from the left and 30 from the top, and step by 200 + 10 across and 100 + 20
  // down. That gives columns at 15, 225 and 435 and a second row at 150.
  grid->spacing = {10, 20};
  grid->padding = {15, 0, 30, 0};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<RectTransform*> cells;
  // The anchors and the 1 x 1 size given here do not last: Arrange places the active cells and
  // sizes them to cellSize.
  for (int i = 0; i < 5; ++i) cells.push_back(Child(content, {}, {}, {0.5f, 0.5f}, {}, {1, 1}));
  cells[1]->gameObject()->SetActive(false);
  grid->Arrange();
  ExpectRect(RectLayout::ScreenRect(*cells[0]), {15, 30, 200, 100}, "cell 0");
  ExpectRect(RectLayout::ScreenRect(*cells[2]), {225, 30, 200, 100}, "cell 2 takes the inactive one's place");
  ExpectRect(RectLayout::ScreenRect(*cells[3]), {435, 30, 200, 100}, "cell 3");
  ExpectRect(RectLayout::ScreenRect(*cells[4]), {15, 150, 200, 100}, "cell 4 starts row 2");

  grid->constraint = GridLayoutGroup::Constraint::Flexible;
  EXPECT_EQ(grid->ColumnsFor(720), 3);  // (720 - 15 + 10) / 210
  // Not even one cell fits in 100, yet the count stays at least one.
  EXPECT_EQ(grid->ColumnsFor(100), 1);
}

}  // namespace
