/*
 * Builds the shop's equipment grid out of engine objects and wires the parts to the EquipGrid and
 * ItemCell fields that later drive them. Build makes a clipped viewport, a content strip with a
 * grid layout, and a fixed pool of cells; it loads no items, which is SetGrid's work. Install
 * hands the shop page a builder that fits the grid to the page's panel and ties the two together.
 */
#include "shop/EquipGridLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/views/UiKit.h"
#include "shop/EquipGrid.h"
#include "shop/ItemCell.h"
#include "shop/ShopPageLayout.h"
#include "shop/ShopViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

namespace {

constexpr float kCellWidth = 200;
constexpr float kCellHeight = 272;
constexpr float kGap = 22;
constexpr float kPadding = 16;
const eng::Color kPanelText = K::Hex("#3a2a18");

eng::TweenAnimation* Effect(GameObject* go, eng::TweenAnimation::AnimationType type, float seconds) {
  auto* effect = go->AddComponent<eng::TweenAnimation>();
  effect->animationType = type;
  // Left without autoplay and disabled, so building or showing a cell starts no effect.
  effect->autoPlay = false;
  effect->duration = seconds;
  effect->SetEnabled(false);
  return effect;
}

// Starts fully transparent; the Fade put on it ends at 1, which brings it into view.
GameObject* Glow(const char* name, Transform* parent, const char* sprite, eng::Vector2 size) {
  eng::Image* image = K::Picture(name, parent, sprite, {0, 0}, size, K::Hex("#ffd84a"));
  image->gameObject()->AddComponent<eng::CanvasGroup>()->alpha = 0;
  return image->gameObject();
}

void BuildMarks(ItemCell& cell, Transform* t) {
  eng::Image* sold = K::Picture("Sold", t, "IM_sold", {0, 20}, {170, 52});
  K::Label("Check", sold->transform(), "\xE2\x9C\x93", {0, 0}, {170, 52}, 40);  // a tick: no word to translate
  cell.m_pSold = sold->gameObject();
  // The offset comes to (74, 110) from the middle of the cell. With a half size of 24 the star
  // reaches 98 and 134, two units inside the edges at 100 and 136.
  eng::Image* equip = K::Picture("Equip", t, "star", {kCellWidth / 2 - 26, kCellHeight / 2 - 26}, {48, 48},
                                 K::Hex("#ffd84a"));
  cell.m_pEquip = equip->gameObject();
  // One parent holds the shade and the padlock, so switching m_pLock shows or hides them together.
  // The shade is 192 by 264, which leaves a rim of 4 units on each side.
  GameObject* lock = K::Node("Lock", t, {0, 0}, {kCellWidth, kCellHeight});
  K::Picture("Shade", lock->transform(), "white", {0, 0}, {kCellWidth - 8, kCellHeight - 8}, eng::Color{0, 0, 0, 0.35f});
  K::Picture("Shackle", lock->transform(), "IM_lock_shackle", {0, 74}, {40, 44});
  eng::Image* padlock = K::Picture("Padlock", lock->transform(), "IM_lock", {0, 44}, {60, 48});
  K::Picture("Keyhole", padlock->transform(), "IM_keyhole", {0, 0}, {14, 14});
  cell.m_pLock = lock;
}

ItemCell* BuildCell(EquipGrid& grid, Transform* content, int i) {
  GameObject* go = K::Node("Cell", content, {0, 0}, {kCellWidth, kCellHeight});
  auto* cell = go->AddComponent<ItemCell>();
  Transform* t = go->transform();
  eng::Image* paper = K::Picture("Paper", t, "panel", {0, 0}, {kCellWidth, kCellHeight});
  paper->raycastTarget = true;
  cell->m_pCellImage = paper;
  cell->m_pCellButton = go->AddComponent<eng::Button>();
  cell->m_pCellButton->onClick.AddListener([cell] { cell->OnClick(); });
  // The icon's slot and its glow hang under this node, so scaling it to 1.25 carries both along,
  // while the paper, texts and marks stay still.
  GameObject* rotate = K::Node("BtnRotate", t, {0, 58}, {120, 120});
  cell->BtnRotate = Effect(rotate, eng::TweenAnimation::AnimationType::Scale, 0.4f);
  cell->BtnRotate->endValueV3 = {1.25f, 1.25f, 1};
  cell->EffectAlpha1 = Effect(Glow("EffectAlpha1", rotate->transform(), "star", {130, 130}),
                              eng::TweenAnimation::AnimationType::Fade, 0.4f);
  cell->EffectAlpha1->endValueFloat = 1;
  eng::Image* slot = K::Picture("Slot", rotate->transform(), "icon_placeholder", {0, 0}, {104, 104}, K::Hex("#e9f7ff"));
  slot->raycastTarget = true;
  cell->m_pUIButtonSlot = slot->gameObject()->AddComponent<eng::Button>();
  cell->m_pUIButtonSlot->onClick.AddListener([cell] { cell->OnClick(); });
  cell->m_pUISpriteIcon = K::Picture("Icon", slot->transform(), "IC_rod", {0, 0}, {84, 84});
  cell->EffectAlpha2 = Effect(Glow("EffectAlpha2", t, "banner", {kCellWidth, kCellHeight}),
                              eng::TweenAnimation::AnimationType::Fade, 0.6f);
  cell->EffectAlpha2->endValueFloat = 1;
  cell->m_pUILabelNumber = K::Label("Number", t, "", {-kCellWidth / 2 + 30, kCellHeight / 2 - 26}, {52, 40}, 28,
                                    K::Hex("#2a78c8"));
  cell->m_pUILabelName = K::Label("Name", t, "", {0, -28}, {kCellWidth - 16, 36}, 24, kPanelText);
  cell->m_pUILabelDesc = K::Label("Desc", t, "", {0, -62}, {kCellWidth - 16, 32}, 22, K::Hex("#2e9a44"));
  cell->m_pUILabelPriceICon = K::Picture("PriceIcon", t, "coin", {-62, -104}, {32, 32})->gameObject();
  cell->m_pUILabelPrice = K::Label("Price", t, "", {24, -104}, {130, 36}, 26, kPanelText, eng::TextAnchor::MiddleLeft);
  BuildMarks(*cell, t);
  cell->m_pGrid = &grid;
  // EquipGrid looks cells up by an item number in the name, so a cell still called Cell0 stands
  // for no item.
  go->SetName("Cell" + std::to_string(i));
  return cell;
}

}  // namespace

EquipGrid* EquipGridLayout::Build(Transform* parent, eng::Vector2 at, eng::Vector2 size) {
  GameObject* panel = K::Node("EquipGrid", parent, at, size);
  auto* grid = panel->AddComponent<EquipGrid>();
  grid->m_pPanel = panel;
  GameObject* viewport = K::Node("Viewport", panel->transform(), {0, 0}, size);
  viewport->AddComponent<eng::RectMask2D>();
  viewport->AddComponent<eng::Image>()->color = eng::Color{0, 0, 0, 0};  // takes the drags
  GameObject* content = K::Node("Content", viewport->transform(), {0, 0}, {size.x, size.y});
  // Both anchors and the pivot sit at the top centre, so when SetScrollHeightSize changes the
  // height, the content grows downwards and the first row stays in place.
  K::Rect(content)->anchorMin = K::Rect(content)->anchorMax = {0.5f, 1};
  K::Rect(content)->pivot = {0.5f, 1};
  auto* layout = content->AddComponent<eng::GridLayoutGroup>();
  layout->cellSize = {kCellWidth, kCellHeight};
  layout->spacing = {kGap, kGap};
  layout->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = kColumns;
  // Equal side padding centres the columns. Two columns, for example, take twice 200 plus one gap
  // of 22, or 422, so a panel 500 wide would get 39 on each side.
  const float used = kColumns * kCellWidth + (kColumns - 1) * kGap;
  layout->padding = {(size.x - used) / 2, (size.x - used) / 2, kPadding, kPadding};
  grid->m_pGrid = layout;
  auto* scroll = viewport->AddComponent<eng::ScrollRect>();
  scroll->content = K::Rect(content);
  scroll->viewport = K::Rect(viewport);
  grid->_scrollRect = scroll;
  // Cells are made once and reused when the kind changes. List row i goes into cell i, so this
  // order is the order of the items in the grid.
  for (int i = 0; i < kCells; ++i) grid->m_cellList.push_back(BuildCell(*grid, content->transform(), i));
  return grid;
}

void EquipGridLayout::Install() {
  ShopPageLayout::InstallEquipmentGrid([](ShopViewController& shop, Transform* panel) -> IShopEquipmentGrid* {
    const eng::Vector2 size = K::Rect(panel->gameObject())->sizeDelta;
    EquipGrid* grid = Build(panel, {0, 0}, size);
    // Without this link the grid acts as if it stood alone: its OK buys through OnConfirmOk, and
    // PrepareBuy has no page to pass the item number to.
    grid->m_pShop = &shop;
    return grid;
  });
}
