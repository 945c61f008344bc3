/*
 * Draws the map selection page and fills in the fields through which MapSelectViewController runs
 * it. Build makes the screen and controller, then the title and back button, then one cell per
 * ground in a scrolling grid. Texts with a fixed key are left empty and added to the controller's
 * labels, which its Show refreshes; level lines, marks, covers and frames get their state from its
 * DrawGround and DrawMarkers. The slot i in the controller's arrays stands for ground i + 1
 * throughout.
 */
#include "lobby/MapSelectPageLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/MapSelectViewController.h"

using BaseFrame::eTextCategory;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
namespace K = UiKit;

namespace {

const eng::Color kPanelText = K::Hex("#3a2a18");
constexpr Vector2 kCell{322, 196};
constexpr Vector2 kSpacing{20, 18};
constexpr float kViewTop = 410;     // below the top bar and the title
constexpr float kViewBottom = -600; // above the bottom margin

// One ground: the paper face that takes the tap, its texts, and the covers a state shows.
void BuildGround(MapSelectViewController& page, Transform* content, std::size_t i) {
  // Ids are 1-based: i = 0 gives the object "Map1" and the text key "tbl_map_Name_1".
  const std::string id = std::to_string(i + 1);
  eng::Image* face = K::Picture(("Map" + id).c_str(), content, "panel", {0, 0}, kCell);
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  // No listener is added here; the controller's Start connects every button in this array to
  // MapSelect_Event. Adding one here as well would handle a tap twice.
  page.m_pUIButtonMap[i] = button;
  Transform* t = face->gameObject()->transform();
  K::Picture("Water", t, "water", {0, 26}, {kCell.x - 28, 88});
  K::Picture("Fish", t, "fish_silhouette", {0, 26}, {110, 54}, K::Hex("#0b3f66"));
  eng::Text* name = K::Label("MapName", t, "", {0, -44}, {kCell.x - 24, 40}, 30, kPanelText);
  page.m_pUILabelMapName[i] = name;
  page.labels.Add(name, eTextCategory::tbl_map, "tbl_map_Name_" + id, 30, 18);
  // Left empty and not added to the labels, because the text depends on the player's level;
  // DrawGround writes it.
  page.m_pUILabelMapLevel[i] = K::Label("MapLevel", t, "", {0, -78}, {kCell.x - 24, 32}, 24, K::Hex("#2a78c8"));
  // The centre is at (131, 68) in a cell that reaches to (161, 98), so the 44-unit mark ends 8
  // units inside the right and top edges.
  eng::Image* wild = K::Picture("WildFishMark", t, "knob", {kCell.x / 2 - 30, kCell.y / 2 - 30}, {44, 44},
                                K::Hex("#ffb23f"));
  K::Label("W", wild->transform(), "W", {0, 0}, {44, 44}, 26);
  page.m_pUIWildFishMark[i] = wild->gameObject();
  // The current ground is framed in green; the frame is the button's marker child.
  GameObject* marker = K::Node(MapSelectViewController::kMarkerName, t, {0, 0}, kCell);
  const eng::Color green = K::Hex("#5cc86a");
  // Four bars, 8 units thick, are set in by half their thickness to stay within the cell: the top
  // one is centred at 98 - 4 = 94 and spans 90 to 98.
  for (const auto& [at, size] : {std::pair{Vector2{0, kCell.y / 2 - 4}, Vector2{kCell.x, 8}},
                                 std::pair{Vector2{0, -kCell.y / 2 + 4}, Vector2{kCell.x, 8}},
                                 std::pair{Vector2{-kCell.x / 2 + 4, 0}, Vector2{8, kCell.y}},
                                 std::pair{Vector2{kCell.x / 2 - 4, 0}, Vector2{8, kCell.y}}})
    K::Picture("Edge", marker->transform(), "white", at, size, green);
  K::Picture("Pin", marker->transform(), "knob", {-kCell.x / 2 + 26, kCell.y / 2 - 26}, {36, 36}, green);
  // Added after the cell's other parts and as large as the cell, so while it is shown it lies over
  // them and takes the tap in place of the button.
  eng::Image* cover = K::Picture("Lock", t, "white", {0, 0}, kCell, K::Hex("#000000a0"));
  cover->raycastTarget = true;  // a tap on a locked ground says why it is locked
  const int map = static_cast<int>(i) + 1;
  // The cover calls the same handler as the button, and the handler's IsOpen check leads to the
  // notice. The map number is captured by value; page refers to the component, not to a local of
  // this function, so it stays valid after the return.
  cover->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([&page, map] { page.MapSelect_Event(map); });
  GameObject* lock = cover->gameObject();
  K::Picture("Shackle", lock->transform(), "knob", {0, 28}, {54, 54}, K::Hex("#b4bcc4"));
  K::Picture("Body", lock->transform(), "white", {0, -4}, {70, 52}, K::Hex("#b4bcc4"));
  eng::Text* lockText = K::Label("LockTxt", lock->transform(), "", {0, -60}, {kCell.x - 24, 34}, 26);
  page.labels.Add(lockText, eTextCategory::Common, "Common_Title_Lock_M", 26, 18);
  page.m_pLock[i] = lock;
}

void BuildList(MapSelectViewController& page, Transform* root) {
  const K::ScrollGrid list = K::ColumnsScroll(root, kViewTop, kViewBottom, kCell, kSpacing, 2);
  page._scrollRect = list.scroll;
  page._grid = list.grid;
  // Each ground adds one direct child to the content, and the controller's SizeContent counts
  // those children to get the scroll height. Any extra child put here would change that height.
  for (std::size_t i = 0; i < MapSelectViewController::kMaps; ++i) BuildGround(page, list.content, i);
}

}  // namespace

void MapSelectPageLayout::Register() {
  // The check makes repeated calls harmless: the first registration stays.
  if (!eng::Templates::Has(MapSelectViewController::kTemplateName))
    eng::Templates::Register(MapSelectViewController::kTemplateName, &Build);
}

GameObject* MapSelectPageLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(MapSelectViewController::kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* page = screen->AddComponent<MapSelectViewController>();
  eng::Image* backdrop = K::Picture("Backdrop", screen->transform(), "water", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight});
  backdrop->raycastTarget = true;  // the fishing under the page takes no touch
  eng::Text* title = K::Label("Title", screen->transform(), "", {0, 468}, {440, 64}, 48);
  // 48 is the starting size; each refresh fits the title between 28 and 48 for the current
  // language.
  page->labels.Add(title, eTextCategory::Common, "Common_Title_Map_M", 48, 28);
  eng::Button* back = K::TextButton("BackBtn", screen->transform(), "button_warning", "<", {-300, 468}, {88, 88});
  back->onClick.AddListener([page] { page->OnBackKey(); });
  BuildList(*page, screen->transform());
  return screen;
}
