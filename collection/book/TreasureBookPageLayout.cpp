/*
 * Builds the treasure book page in code and stores its widgets in the controller's and the cells'
 * fields. Register ties Build to the template name; Build creates the page object and its
 * controller first, because the builders below write into that controller. Backdrop, header, grid
 * and buff panel come before the help image and the buy popup, which have to lie on top. Texts
 * that depend on chapter or player stay empty here and are filled by the controller once the page
 * is shown.
 */
#include "collection/book/TreasureBookPageLayout.h"

#include <string>

#include "collection/book/BookWidgets.h"
#include "collection/book/TreasureBookCell.h"
#include "collection/book/TreasureBookViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/HexColor.h"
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

constexpr int kColumns = 4;
constexpr float kCellWidth = 150;
constexpr float kCellHeight = 170;
constexpr float kCellGap = 18;
constexpr float kGridTop = 380;
constexpr float kHeaderY = 455;
constexpr float kBuffPanelY = -290;

BaseFrame::BF_Localization& Texts() { return BaseFrame::BF_Localization::Instance(); }
eng::Color Unlit() { return eng::HexColor::Parse("#b4bcc4").value_or(eng::Color::white()); }

TreasureBookCell* BuildCell(TreasureBookViewController& page, Transform* grid, int i) {
  // The 1.5 is half of the column count less one, which centres four columns: x runs -252, -84,
  // 84, 252. It has to change together with kColumns.
  const float x = (i % kColumns - 1.5f) * (kCellWidth + kCellGap);
  // Positions are cell centres, hence the half height. The integer division gives the row, so the
  // three rows lie at 295, 107 and -81. The last one ends at -166, just above the buff panel,
  // whose top edge is at -190.
  const float y = kGridTop - kCellHeight / 2 - static_cast<float>(i / kColumns) * (kCellHeight + kCellGap);
  GameObject* go = W::Node("Cell", grid, {x, y}, {kCellWidth, kCellHeight});
  auto* cell = go->AddComponent<TreasureBookCell>();
  Transform* t = go->transform();
  W::Picture("Paper", t, "panel", {0, 0}, {kCellWidth, kCellHeight})->raycastTarget = true;
  cell->treasureBtn = go->AddComponent<eng::Button>();
  // The listener holds a plain pointer to the cell, which sits on the same object as the button.
  cell->treasureBtn->onClick.AddListener([cell] { cell->OnClick(); });
  // An empty slot shows its outline; a treasure owned covers it.
  W::Picture("Slot", t, "IM_nothing", {0, 18}, {100, 100});
  cell->m_pTreasure = W::Picture("Treasure", t, "", {0, 18}, {100, 100});
  cell->m_pUILabelCount = W::Label("Count", t, "", {0, -60}, {kCellWidth - 12, 36}, 26);
  // The controller finds this mark by name under the tapped cell to hide it, so the name must
  // equal its kNewIconName and the mark must stay a child of the cell.
  eng::Image* mark =
      W::Picture("Treasure_Slot_New_Icon", t, "button_warning", {kCellWidth / 2 - 26, kCellHeight / 2 - 18}, {56, 32});
  W::Label("N", mark->transform(), "N", {0, 0}, {56, 32}, 22, eng::Color::white());
  cell->m_pNewMark = mark->gameObject();
  cell->m_pPage = &page;
  return cell;
}

void BuildHeader(TreasureBookViewController& page, Transform* root) {
  GameObject* header = W::Node("Header", root, {0, kHeaderY}, {656, 96});
  W::Picture("Paper", header->transform(), "panel", {0, 0}, {656, 96});
  page.m_pLeftBtn = W::TextButton("LeftArrow", header->transform(), "button", "<", {-270, 0}, {96, 88});
  page.m_pRightBtn = W::TextButton("RightArrow", header->transform(), "button", ">", {270, 0}, {96, 88});
  page.m_pUILabelChapter = W::Label("Chapter", header->transform(), "", {0, 0}, {420, 80}, 44);
}

void BuildBuffPanel(TreasureBookViewController& page, Transform* root) {
  GameObject* panel = W::Node("Buff", root, {0, kBuffPanelY}, {656, 200});
  Transform* t = panel->transform();
  W::Picture("Paper", t, "panel", {0, 0}, {656, 200});
  for (int step = 0; step < TreasureBookViewController::kBuffSteps; ++step) {
    // Icons stand at -230, -134 and -38. The step label below is centred on -134, the middle icon,
    // so its three figures line up with them.
    const eng::Vector2 at{-230.0f + step * 96.0f, 30};
    // The unlit and the lit icon share one spot; OnOffBuff shows one and hides the other. Both get
    // their sprite from SetBuffIcon, since it changes with the chapter.
    page.m_pBuffOffIcon[step] = W::Picture("BuffOff" + std::to_string(step + 1), t, "", at, {80, 80}, Unlit());
    page.m_pBuffOnIcon[step] = W::Picture("BuffOn" + std::to_string(step + 1), t, "", at, {80, 80});
  }
  page.m_pUILabelRewardBuff = W::Label("BuffName", t, "", {150, 50}, {300, 50}, 32);
  page.m_pUILabelRewardValue = W::Label("BuffValue", t, "", {150, 0}, {300, 60}, 48, eng::Color::Rgb(0x2e9a44));
  W::Label("Steps", t, "1/5   3/5   5/5", {-134, -42}, {300, 36}, 24);
  // This button and the help button hang on the page root, not on the panel, so their y of -480 is
  // measured from the page's centre.
  page.m_pRewardBtn =
      W::TextButton("RewardBtn", root, "button", Texts().GetTextTbl_item("tbl_item_6000"), {-170, -480}, {300, 96});
  page.m_pHelpBtn = W::TextButton("HelpBtn", root, "button", "?", {170, -480}, {300, 96});
}

void BuildHelpImage(TreasureBookViewController& page, Transform* root) {
  GameObject* help = W::PopupPanel("InfoImg", root, {600, 360});
  W::Label("Text", help->transform(), Texts().GetTextPopup("Popup_54"), {0, 0}, {540, 300}, 32);
  // PopupPanel returns the inner panel; the field keeps its parent, so that switching it takes the
  // whole popup along. The buy popup does the same.
  page.InfoImg = help->transform()->parent()->gameObject();
}

void BuildBuyPopup(TreasureBookViewController& page, Transform* root) {
  GameObject* panel = W::PopupPanel("BuyPopup", root, {620, 680});
  page.m_pPopup = panel->transform()->parent()->gameObject();
  Transform* t = panel->transform();
  page.treasureNameTxt = W::Label("Name", t, "", {0, 270}, {480, 64}, 48);
  page.treasurePopupBackBtn = W::TextButton("BackBtn", t, "button_warning", "X", {250, 270}, {88, 88});
  page.treasureImg = W::Picture("Image", t, "IM_nothing", {0, 110}, {180, 180});
  page.TreasureBuyDiscription = W::Label("Description", t, "", {0, -50}, {560, 130}, 30);
  W::Picture("Coin", t, "coin", {-108, -160}, {56, 56});
  page.TreasureBuyPrice =
      W::Label("Price", t, "", {40, -160}, {220, 64}, 48, W::kPanelText, eng::TextAnchor::MiddleLeft);
  page.TreasureBuyBtn = W::TextButton("BuyBtn", t, "button_confirm", Texts().GetTextCommon("Common_Title_Purchase_M"),
                                      {0, -262}, {280, 96});
}

}  // namespace

// Has to run before the page is requested by its template name.
void TreasureBookPageLayout::Register() { eng::Templates::Register(kTemplateName, &Build); }

GameObject* TreasureBookPageLayout::Build(Transform* parent) {
  GameObject* page = W::Stretched(kTemplateName, parent);
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* controller = page->AddComponent<TreasureBookViewController>();
  Transform* root = page->transform();
  W::Picture("Backdrop", root, "water", {0, 0}, {720, 1280});
  BuildHeader(*controller, root);
  GameObject* grid = W::Node("Grid", root, {0, 0}, {720, 1280});
  for (int i = 0; i < TreasureBookViewController::kCells; ++i) {
    // The index is the link between cell and data: the controller puts row i of the chapter into
    // cell i.
    controller->m_cellList[i] = BuildCell(*controller, grid->transform(), i);
  }
  BuildBuffPanel(*controller, root);
  BuildHelpImage(*controller, root);
  BuildBuyPopup(*controller, root);
  // Both popups are built active and hidden last. The fields are used unchecked because the two
  // builders above have just set them.
  controller->m_pPopup->SetActive(false);
  controller->InfoImg->SetActive(false);
  return page;
}
