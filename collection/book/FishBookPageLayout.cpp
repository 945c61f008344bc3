/*
 * Builds the whole fish book page in code and stores the parts that change later in the fields of
 * its controller and cells. Build creates the controller first, because the header, cell and popup
 * builders all write into it. Labels created with empty text are placeholders to be filled later,
 * while fixed texts are looked up during building. Positions are offsets from the parent's centre,
 * with y growing upwards.
 */
#include "collection/book/FishBookPageLayout.h"

#include <string>

#include "collection/book/BookWidgets.h"
#include "collection/book/FishBookCell.h"
#include "collection/book/FishBookViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/ViewControllerEffector.h"

using eng::GameObject;
using eng::Transform;
using W = BookWidgets;

namespace {

// Three cells and two gaps take 3 x 200 + 2 x 24 = 648 of the canvas's 720, leaving 36 at each
// side. A wider cell or gap has to fit in that margin.
constexpr int kColumns = 3;
constexpr float kCellWidth = 200;
constexpr float kCellHeight = 220;
constexpr float kCellGap = 24;
// The header's lower edge is at 455 - 48 = 407, so the grid starts 27 below it.
constexpr float kGridTop = 380;  // below the top bar and the map header
constexpr float kHeaderY = 455;
constexpr float kStarSize = 28;

std::string Text(BaseFrame::eTextCategory category, const std::string& key) {
  return BaseFrame::BF_Localization::Instance().GetText(key, category);
}

// Five stars centred on `y`, the first `n` of which a fish shows.
template <class Stars>
void StarRow(Transform* parent, float y, float size, Stars& stars) {
  // The middle star, i = 2, lies at x = 0. With size 28 the step is 32, so the stars stand at -64,
  // -32, 0, 32 and 64. The container passed in must have room for five.
  for (int i = 0; i < 5; ++i) {
    const float x = (i - 2) * (size + 4);
    stars[i] = W::Picture("Star" + std::to_string(i + 1), parent, "star", {x, y}, {size, size}, W::kGold)->gameObject();
  }
}

// Cells fill row by row from the top left. Cell 4 is column 1, row 1, so x = 0 and y = 380 - 110 -
// 244 = 26. The eleventh cell, i = 10, falls in row 3 at y = -462 and ends at -572, still above
// the canvas's lower edge at -640.
FishBookCell* BuildCell(FishBookViewController& page, Transform* grid, int i) {
  const int column = i % kColumns;
  const int row = i / kColumns;
  const float x = (column - 1) * (kCellWidth + kCellGap);
  const float y = kGridTop - kCellHeight / 2 - row * (kCellHeight + kCellGap);
  GameObject* go = W::Node("Cell", grid, {x, y}, {kCellWidth, kCellHeight});
  auto* cell = go->AddComponent<FishBookCell>();
  Transform* t = go->transform();
  // The glow of a due reward sits behind the cell's paper.
  cell->m_pEffect = W::Picture("Effect", t, "banner", {0, 0}, {kCellWidth + 20, kCellHeight + 20})->gameObject();
  eng::Image* paper = W::Picture("Paper", t, "panel", {0, 0}, {kCellWidth, kCellHeight});
  // The button's own object has no image, so the paper is what receives the tap.
  paper->raycastTarget = true;
  cell->fishBookBtn = go->AddComponent<eng::Button>();
  // The listener keeps a plain pointer to the cell; button and cell are components of the same
  // object.
  cell->fishBookBtn->onClick.AddListener([cell] { cell->OnClick(); });
  StarRow(t, 88, kStarSize, cell->m_pStars);
  // The table's book placement moves the picture within its area.
  GameObject* area = W::Node("FishArea", t, {0, 44}, {kCellWidth, 80});
  // The same size that FishBookCell gives a fish at scale 100; UpdateData replaces both position
  // and size.
  GameObject* holder = W::Node("Fish", area->transform(), {0, 0}, {110, 55});
  cell->m_pFish = holder;
  eng::Image* picture = W::Picture("Picture", holder->transform(), "fish", {0, 0}, {0, 0});
  // The picture fills its holder, so resizing the holder is enough to scale the fish.
  static_cast<eng::RectTransform*>(picture->transform())->Stretch();
  cell->m_pFishImage = picture;
  cell->m_pUILabelFishName = W::Label("Name", t, "", {0, -42}, {kCellWidth - 12, 36}, 24);
  cell->m_pUILabelCount = W::Label("Count", t, "", {-48, -84}, {92, 34}, 24);
  W::Picture("CoinIcon", t, "coin", {22, -84}, {28, 28});
  cell->m_pUILabelCoin = W::Label("Coin", t, "", {72, -84}, {64, 34}, 24, W::kPanelText, eng::TextAnchor::MiddleLeft);
  // Centred at (78, 88) and 52 wide, the coin reaches 4 past the cell's right and top edges.
  cell->m_pCoin = W::Picture("DueCoin", t, "coin", {kCellWidth / 2 - 22, kCellHeight / 2 - 22}, {52, 52})->gameObject();
  // OnClick does nothing without this. The player model is not set here, so a cell cannot draw a
  // fish until it gets one.
  cell->m_pPage = &page;
  return cell;
}

void BuildHeader(FishBookViewController& page, Transform* root) {
  GameObject* header = W::Node("Header", root, {0, kHeaderY}, {656, 96});
  W::Picture("Paper", header->transform(), "panel", {0, 0}, {656, 96});
  page.m_pLeftBtn = W::TextButton("LeftArrow", header->transform(), "button", "<", {-270, 0}, {96, 88});
  page.m_pRightBtn = W::TextButton("RightArrow", header->transform(), "button", ">", {270, 0}, {96, 88});
  // The name spans -210 to 210 and the arrows begin at 222 from the centre, which leaves 12
  // between them on each side.
  page.m_pUILabelMapName = W::Label("MapName", header->transform(), "", {0, 0}, {420, 80}, 44);
  eng::Image* lock = W::Picture("WildLock", header->transform(), "icon_buff", {190, 30}, {44, 44}, W::Rarity(5));
  W::Label("W", lock->transform(), "W", {0, 0}, {44, 44}, 26, eng::Color::white());
  page.m_pWild_Lock = lock->gameObject();
}

void BuildRecordPopup(FishBookViewController& page, Transform* root) {
  GameObject* panel = W::PopupPanel("RecordPopup", root, {620, 760});
  // The field holds the dark layer, not the panel, so hiding it removes the dimming as well.
  page.m_pPopup = panel->transform()->parent()->gameObject();
  Transform* t = panel->transform();
  page.m_pUILabelFishName = W::Label("Name", t, "", {0, 318}, {560, 64}, 48);
  StarRow(t, 258, 40, page.m_pStars);
  page.m_pUIMark = W::Picture("Mark", t, "icon_buff", {-250, 318}, {64, 64}, W::Rarity(5));
  W::Picture("Water", t, "water", {0, 70}, {560, 300});
  GameObject* area = W::Node("FishArea", t, {0, 40}, {560, 300});
  GameObject* holder = W::Node("Fish", area->transform(), {0, 0}, {190, 95});
  page.m_pPopupFish = holder;
  eng::Image* picture = W::Picture("Picture", holder->transform(), "fish", {0, 0}, {0, 0});
  static_cast<eng::RectTransform*>(picture->transform())->Stretch();
  page.m_pPopupFishImage = picture;
  // The number is right-aligned and ends at x = 130, and the unit is left-aligned from x = 140, so
  // they stay together however many digits the length has.
  page.m_pUILabelLength =
      W::Label("Length", t, "", {-20, -150}, {300, 80}, 64, W::kPanelText, eng::TextAnchor::MiddleRight);
  page.m_pUILabelUnit = W::Label("Unit", t, "", {200, -158}, {120, 60}, 36, W::kPanelText, eng::TextAnchor::MiddleLeft);
  page.m_pUILabelDate = W::Label("Date", t, "", {0, -230}, {560, 44}, 32);
  W::Label("RankingTitle", t, Text(BaseFrame::eTextCategory::Ingame, "Ingame_RankingPoint"), {-80, -300}, {360, 44}, 32,
           W::kPanelText, eng::TextAnchor::MiddleRight);
  page.m_pUILabelRankingPoint =
      W::Label("RankingPoint", t, "", {204, -300}, {160, 44}, 32, W::kPanelText, eng::TextAnchor::MiddleLeft);
}

void BuildWildPopup(FishBookViewController& page, Transform* root) {
  GameObject* panel = W::PopupPanel("WildPopup", root, {600, 420});
  page.m_pWild_Popup = panel->transform()->parent()->gameObject();
  Transform* t = panel->transform();
  W::Picture("Silhouette", t, "fish_silhouette", {0, 90}, {300, 150}, eng::Color::black());
  eng::Image* mark = W::Picture("Lock", t, "icon_buff", {120, 140}, {64, 64}, W::Rarity(5));
  W::Label("W", mark->transform(), "W", {0, 0}, {64, 64}, 36, eng::Color::white());
  // Looked up once, when the page is built; a page that already exists keeps the text of that
  // moment.
  W::Label("Text", t, Text(BaseFrame::eTextCategory::Tutorial, "Tutorial_15_2"), {0, -90}, {540, 150}, 32);
}

}  // namespace

// Has to run before the page can be spawned by its template name.
void FishBookPageLayout::Register() { eng::Templates::Register(kTemplateName, &Build); }

GameObject* FishBookPageLayout::Build(Transform* parent) {
  GameObject* page = W::Stretched(kTemplateName, parent);
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* controller = page->AddComponent<FishBookViewController>();
  Transform* root = page->transform();
  W::Picture("Backdrop", root, "water", {0, 0}, {720, 1280});
  BuildHeader(*controller, root);
  GameObject* grid = W::Node("Grid", root, {0, 0}, {720, 1280});
  controller->gird = grid;
  for (int i = 0; i < FishBookViewController::kCells; ++i)
    controller->m_cellList[i] = BuildCell(*controller, grid->transform(), i);
  // The popups are built after the grid so that they lie over the cells.
  BuildRecordPopup(*controller, root);
  BuildWildPopup(*controller, root);
  // Hidden only after building, once the fields have been filled; the page starts with both popups
  // closed.
  controller->m_pPopup->SetActive(false);
  controller->m_pWild_Popup->SetActive(false);
  return page;
}
