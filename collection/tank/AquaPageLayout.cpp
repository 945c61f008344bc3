/*
 * Builds the aquarium page as a tree of widgets in code and hands the controller what it works
 * with. Build creates the page object and its AquaViewController first, then runs the section
 * builders, which store widgets in the controller's fields and bind buttons to its methods. Labels
 * whose text depends on the game's state start out empty. The cells of the slot list are not made
 * during Build: the page asks for them later through makeCell, which leads back to BuildCell.
 * Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "collection/tank/AquaPageLayout.h"

#include <string>

#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaCell.h"
#include "collection/tank/AquaViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/InterfaceModelView.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using W = BookWidgets;

namespace {

// BuildCell centres the columns by subtracting 2, the middle index of five, so a change here needs
// that number changed too. Five cells of 124 with gaps of 8 take 652 of the panel's 690 units.
constexpr int kColumns = 5;
constexpr float kCellWidth = 124;
constexpr float kCellHeight = 130;
constexpr float kCellGap = 8;
constexpr float kHeaderY = 455;
constexpr float kMenuY = -560;
// The list panel is 624 high, so centred here its top edge is at 122. The two detail panels, 280
// high around 282, end at 142, which leaves 20 units between them and the list.
constexpr float kListY = -190;
constexpr float kDetailY = 282;
constexpr float kMoveRowHeight = 96;

// Both lookups run while the page is being built, so a label filled from them keeps the language
// of that moment until something sets its text again.
std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }
std::string Aqua(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextAquarium(key); }

// The listeners bound through here hold the page by reference or pointer, so a button must not
// outlive its controller. That holds as long as the buttons stay below the page object that
// carries it.
void Bind(eng::Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

// A button whose label fits its face in every language.
eng::Button* FittedButton(const char* name, Transform* parent, const char* sprite, const std::string& text, Vector2 at,
                          Vector2 size, int largest = 32, int smallest = 18) {
  // The text goes in twice: TextButton makes the caption, then SetFitted sets it again with a
  // range of font sizes. The caption is found by its child name "Label", so that name has to match
  // what TextButton creates.
  eng::Button* button = W::TextButton(name, parent, sprite, text, at, size);
  if (auto* label = button->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>())
    W::SetFitted(*label, text, largest, smallest);
  return button;
}

// The back, shop and share buttons hang directly on the root, while the name plate and the wave
// button sit in the "Header" group. Hiding m_pHeaderGroup therefore leaves the first three on
// screen.
void BuildHeader(AquaViewController& page, Transform* root) {
  page.m_pBackBtn = W::TextButton("BackBtn", root, "button", "<", {-296, kHeaderY}, {96, 88});
  Bind(page.m_pBackBtn.get(), [&page] { page.OnBackKey(); });
  GameObject* header = W::Stretched("Header", root);
  page.m_pHeaderGroup = header;
  GameObject* plate = W::Node("TankPlate", header->transform(), {-44, kHeaderY}, {380, 80});
  W::Picture("Paper", plate->transform(), "panel", {0, 0}, {380, 80});
  page.m_pTankName = W::Label("TankName", plate->transform(), "", {-40, 0}, {270, 64}, 32);
  page.m_pTankCount = W::Label("TankCount", plate->transform(), "", {140, 0}, {96, 64}, 26);
  page.m_pWaveBtn = W::TextButton("WaveBtn", header->transform(), "button", "~", {184, kHeaderY}, {88, 88});
  Bind(page.m_pWaveBtn.get(), [&page] { page.WaveBtnAction(); });
  page.m_pShopBtn = FittedButton("ShopBtn", root, "button_confirm", Common("Common_Title_Shop_M"), {290, kHeaderY},
                                 {136, 88});
  Bind(page.m_pShopBtn.get(), [&page] { page.ShopBtnAction(); });
  // Placed 100 below the shop button in the same column. Its caption is empty because the arrow
  // picture serves as its face.
  page.m_pShareBtn = W::TextButton("ShareBtn", root, "button", "", {290, kHeaderY - 100}, {96, 88});
  W::Picture("Arrow", page.m_pShareBtn->transform(), "arrow_up", {0, 0}, {48, 40});
  Bind(page.m_pShareBtn.get(), [&page] { page.ShareBtnAction(); });
  // Stands at the height of the bottom menu, so the two overlap if both are active.
  page.m_pScreenShotLogo = W::Label("ScreenShotLogo", root, "Tarnwick", {0, -560}, {400, 60}, 36)->gameObject();
}

// One button with three faces of the same size in the same place: ready, wait and feeding. They
// are all left active here, and the controller gets a handle to each so that it can show the one
// that applies.
void BuildFeedButton(AquaViewController& page, Transform* menu) {
  eng::Button* feed = W::TextButton("FeedBtn", menu, "", "", {200, kMenuY}, {240, 110});
  page.m_pFeedBtn = feed->gameObject();
  Transform* t = feed->transform();
  page.m_pFeedReady = W::Picture("Ready", t, "button_confirm", {0, 0}, {240, 110})->gameObject();
  page.m_pFeedWait = W::Picture("Wait", t, "button_disabled", {0, 0}, {240, 110})->gameObject();
  page.m_pFeedFeeding = W::Picture("Feeding", t, "button", {0, 0}, {240, 110})->gameObject();
  // This text is a child of the feeding face and appears and vanishes with it. The icon, title and
  // time below are children of the button itself, so switching faces does not touch them.
  W::Label("FeedingText", page.m_pFeedFeeding->transform(), Aqua("Aquarium_Feeding_M"), {0, 0}, {220, 90}, 32,
           eng::Color::white());
  W::Picture("FeedIcon", t, "bubble", {-84, 0}, {56, 44}, UiKit::Hex("#a07a48"));
  W::Label("FeedTitle", t, Common("Common_Title_Feed_M"), {26, 20}, {170, 44}, 28, eng::Color::white());
  page.m_pFeedLabel = W::Label("FeedTime", t, "", {26, -22}, {170, 44}, 30, eng::Color::white());
  Bind(feed, [&page] { page.FishFeedBtnAction(); });
}

void BuildBottomMenu(AquaViewController& page, Transform* root) {
  GameObject* menu = W::Stretched("BottomMenu", root);
  page.m_pBottomMenu = menu;
  Transform* t = menu->transform();
  W::Picture("Shelf", t, "panel", {0, kMenuY}, {700, 150}, eng::Color{1, 1, 1, 0.85f});
  // The open and close buttons share one position and one action. The action gets no argument
  // telling which was pressed, so it has to work out from the page's own state whether to open or
  // close the list.
  eng::Button* open = FittedButton("SlotOpenBtn", t, "button", Aqua("Aquarium_Fish_List_M"), {-236, kMenuY}, {200, 100});
  page.m_pSlotOpenBtn = open->gameObject();
  Bind(open, [&page] { page.AquaSlotBtnAction(); });
  eng::Button* close = FittedButton("SlotCloseBtn", t, "button_warning", Aqua("Aquarium_Fish_List_M"), {-236, kMenuY}, {200, 100});
  page.m_pSlotCloseBtn = close->gameObject();
  Bind(close, [&page] { page.AquaSlotBtnAction(); });
  eng::Button* stockBtn = W::TextButton("FeedStockBtn", t, "panel", "", {-30, kMenuY}, {160, 100});
  GameObject* stock = stockBtn->gameObject();
  page.m_pFeedStockBtn = stock;
  Bind(stockBtn, [&page] { page.FeedStockBtnAction(); });
  W::Picture("Icon", stock->transform(), "bubble", {-44, 0}, {52, 42}, UiKit::Hex("#a07a48"));
  page.m_pFeedStockLabel = W::Label("Count", stock->transform(), "", {24, 0}, {96, 60}, 36);
  BuildFeedButton(page, t);
  // The two sell buttons cover the same stretch of the shelf as the feed stock and feed buttons:
  // this one spans x -100 to 100, the stock button -110 to 50. The two pairs are alternatives, and
  // showing both at once would stack them.
  eng::Button* all = FittedButton("AllSellBtn", t, "button_warning", Aqua("Aquarium_Sell_All_M"), {0, kMenuY}, {200, 100}, 28);
  page.m_pAllSellBtn = all->gameObject();
  Bind(all, [&page] { page.AllFishSellBtnAction(); });
  eng::Button* grown = FittedButton("MaxAllSellBtn", t, "button_confirm", Aqua("Aquarium_Sell_Grown_M"), {220, kMenuY},
                                    {220, 100}, 28);
  page.m_pMaxAllSellBtn = grown->gameObject();
  Bind(grown, [&page] { page.MaxAllFishSellBtnAction(); });
}

void BuildSlotPanel(AquaViewController& page, Transform* root) {
  // Four rows of 138 make 552, and 72 more for the margins gives 624. The content node is 564 high
  // and sits 24 below the centre, which leaves 60 units free above the first row and 20 below the
  // last.
  const float height = 4 * (kCellHeight + kCellGap) + 72;
  GameObject* panel = W::Node("SlotPanel", root, {0, kListY}, {690, height});
  page.m_pSlotPanel = panel;
  eng::Image* paper = W::Picture("Paper", panel->transform(), "panel", {0, 0}, {690, height});
  // The paper takes touches itself, so a tap in the gap between two cells stops at the panel and
  // does not go through to what lies behind.
  paper->raycastTarget = true;
  GameObject* content = W::Node("Content", panel->transform(), {0, -24}, {690, height - 60});
  page.m_pCellContent = content;
  // Leaves the making of cells to the page, which decides when and how many. The function is
  // stored in the very page it refers to, so the reference stays valid for as long as the function
  // does.
  page.makeCell = [&page](Transform* parent, int index) { return AquaPageLayout::BuildCell(page, parent, index); };
}

void BuildGrowPanel(AquaViewController& page, Transform* root) {
  GameObject* panel = W::Node("GrowPanel", root, {-118, kDetailY}, {452, 280});
  page.m_pGrowPanel = panel;
  Transform* t = panel->transform();
  W::Picture("Paper", t, "panel", {0, 0}, {452, 280})->raycastTarget = true;
  // The water and the model view have the same centre and size, so the model appears in front of
  // the water. Move or resize them together.
  W::Picture("Water", t, "water", {-118, 10}, {196, 230});
  GameObject* view = W::Node("ModelView", t, {-118, 10}, {196, 230});
  auto* model = view->AddComponent<InterfaceModelView>();
  // At 70 canvas units to a world unit, the 196 wide view spans 2.8 world units across.
  model->canvasUnitsPerWorldUnit = 70;
  // The model view doubles as a button, so a tap on the fish's picture reaches the page as well.
  eng::Button* spot = view->AddComponent<eng::Button>();
  Bind(spot, [&page] { page.FishGrowSpotBtnAction(); });
  page.m_pMoveEffect = W::Picture("MoveEffect", view->transform(), "bubble", {0, 0}, {180, 140}, UiKit::Hex("#ffd84a"))
                           ->gameObject();
  page.m_pGrowName = W::Label("Name", t, "", {98, 100}, {236, 50}, 36);
  W::Label("FullTitle", t, Aqua("Aquarium_Full_Value_M"), {98, 54}, {236, 36}, 22);
  W::Picture("Coin", t, "coin", {20, 18}, {34, 34});
  page.m_pMaxSellMoney = W::Label("MaxSellMoney", t, "", {96, 18}, {120, 40}, 28, W::kPanelText, eng::TextAnchor::MiddleLeft);
  page.m_pExtFeedMoney = W::Label("ExtFeedMoney", t, "", {184, 18}, {80, 40}, 24, UiKit::Hex("#2e9a44"));
  W::Label("GrowTitle", t, Aqua("Aquarium_Growth_M"), {98, -28}, {236, 34}, 22);
  W::Picture("GaugeBack", t, "gauge_frame", {98, -66}, {220, 36});
  // The bar is 8 smaller than its frame both ways, which leaves a rim of 4. As a filled image it
  // shows growth by the share that is drawn, so its size never has to change.
  eng::Image* gauge = W::Picture("Gauge", t, "toggle_on", {98, -66}, {212, 28});
  gauge->type = eng::Image::Type::Filled;
  gauge->fillMethod = eng::Image::FillMethod::Horizontal;
  page.m_pGrowGauge = gauge;
  page.m_pGrowTime = W::Label("GrowTime", t, "", {98, -108}, {236, 40}, 28);
  // The four marks lie on one spot and are all left active, so the controller has to pick which
  // one shows. Their order fixes the meaning of the index in m_pGrowGradeMarks, and BuildCell
  // repeats the same list for the cells; keep the two in step.
  static const char* kMarks[] = {"IC_mk_challenge", "IC_mk_wild", "IC_mk_boss", "icon_buff"};
  for (int i = 0; i < 4; ++i) {
    page.m_pGrowGradeMarks[static_cast<std::size_t>(i)] =
        W::Picture("Grade" + std::to_string(i), t, kMarks[i], {-196, 112}, {44, 44})->gameObject();
  }
}

// Titles get their text here, while the map name, date and price stay empty until a fish is
// picked.
void BuildExplainPanel(AquaViewController& page, Transform* root) {
  GameObject* panel = W::Node("ExplainPanel", root, {230, kDetailY}, {228, 280});
  page.m_pExplainPanel = panel;
  Transform* t = panel->transform();
  W::Picture("Paper", t, "panel", {0, 0}, {228, 280})->raycastTarget = true;
  W::Label("CaughtTitle", t, Aqua("Aquarium_Caught_M"), {0, 114}, {210, 30}, 20);
  page.m_pMapName = W::Label("MapName", t, "", {0, 84}, {210, 34}, 24);
  page.m_pCatchDate = W::Label("Date", t, "", {0, 54}, {210, 30}, 22);
  W::Label("ValueTitle", t, Aqua("Aquarium_Value_M"), {0, 22}, {210, 30}, 20);
  W::Picture("Coin", t, "coin", {-70, -10}, {32, 32});
  page.m_pSellMoney = W::Label("SellMoney", t, "", {16, -10}, {150, 36}, 28);
  // Sell and move stand side by side on faces only 104 wide with 6 units between them, hence a
  // smaller font range than FittedButton's default.
  eng::Button* sell = FittedButton("SellBtn", t, "button_warning", Aqua("Aquarium_Sell_M"), {-54, -96}, {104, 88}, 26, 14);
  Bind(sell, [&page] { page.FishSellPriceBtnAction(); });
  eng::Button* move = FittedButton("MoveBtn", t, "button", Aqua("Aquarium_Move_M"), {56, -96}, {104, 88}, 26, 14);
  Bind(move, [&page] { page.FishMoveBtnAction(); });
}

// Builds one tank's row for the move popup. `tank` counts from 0, but the row's name and the text
// key count from 1, so tank 0 uses "Aquarium_Name_1".
void BuildMoveRow(AquaViewController& page, Transform* panel, int tank) {
  // Rows are 104 apart: tank 0 is at 326 and tank 6 at -298. That last row ends at -346, 38 above
  // the top of the OK and Cancel buttons, so an eighth row would run into them.
  const float y = 326 - static_cast<float>(tank) * (kMoveRowHeight + 8);
  eng::Button* row = W::TextButton("Aqua_FishTankMoveSelect_Slot_Button_" + std::to_string(tank + 1), panel, "panel", "",
                                   {0, y}, {600, kMoveRowHeight});
  const auto i = static_cast<std::size_t>(tank);
  page.m_pMoveSlotBtn[i] = row;
  // The tank number is captured by value, because the parameter is gone by the time the row is
  // tapped.
  Bind(row, [&page, tank] { page.FishTankSlotBtnAction(tank); });
  Transform* t = row->transform();
  // Larger than the row by 6 on each side, so it shows as a rim. The gap between rows is 8, so the
  // rim stops short of the next row.
  page.m_pMoveSelectMark[i] = W::Picture("Selected", t, "banner", {0, 0}, {612, kMoveRowHeight + 12}, eng::Color{1, 1, 1, 0.6f})
                                  ->gameObject();
  page.m_pMoveCurrentMark[i] = W::Picture("Current", t, "toggle_on", {-262, 30}, {56, 28})->gameObject();
  eng::Text* name = W::Label("Name", t, "", {-178, 0}, {220, 60}, 28);
  W::SetFitted(*name, BaseFrame::BF_Localization::Instance().GetTextAquarium("Aquarium_Name_" + std::to_string(tank + 1)), 28,
               18);
  // The children from here to "Event" are not stored in a controller field. Code that updates them
  // has to reach them through the row, so their long names should be treated as an interface.
  W::Label("Aqua_FishTankMoveSelect_Slot_Button_Buff_Text", t, "", {42, 0}, {220, 92}, 18);
  W::Label("Aqua_FishTankMoveSelect_Slot_Button_Purchase_Text", t, "", {226, 0}, {130, 60}, 26);
  W::Picture("Aqua_FishTankMoveSelect_Slot_Button_Lock", t, "overlay", {0, 0}, {600, kMoveRowHeight});
  W::Picture("Aqua_FishTankMoveSelect_Slot_Button_Full_Icon", t, "icon_buff", {270, 32}, {36, 36}, UiKit::Hex("#ff7a59"));
  W::Picture("Aqua_FishTankMoveSelect_Slot_Button_Equip", t, "coin", {160, 0}, {36, 36});
  // Zero size keeps it from covering anything, while the node still exists under its name.
  W::Picture("Aqua_FishTankMoveSelect_Slot_Button_TankPurchase", t, "banner", {0, 0}, {0, 0});
  // The first tank never starts with the event star; the other rows do.
  W::Picture("Event", t, "star", {-284, -30}, {32, 32}, W::kGold)->gameObject()->SetActive(tank > 0);
}

// More feed: a rewarded video, or the shop's feed packs.
void BuildFeedPopup(AquaViewController& page, Transform* root) {
  GameObject* panel = W::PopupPanel("FeedPopup", root, {560, 420});
  // PopupPanel returns the inner panel, whose parent is the layer around it. The layer is what the
  // controller keeps, so that hiding it takes the whole popup away and not just the panel.
  GameObject* layer = panel->transform()->parent()->gameObject();
  page.m_pFeedPopup = layer;
  layer->GetComponent<eng::Image>()->raycastTarget = true;
  // Makes the surrounding layer a button too, so a tap beside the panel reaches the page. That
  // needs the layer's image to accept touches, which the line above sees to.
  Bind(layer->AddComponent<eng::Button>(), [&page] { page.FeedPopupBackGroundBtnAction(); });
  Transform* t = panel->transform();
  W::Picture("Icon", t, "bubble", {0, 130}, {96, 76}, UiKit::Hex("#a07a48"));
  eng::Text* title = W::Label("Title", t, "", {0, 56}, {500, 56}, 40);
  W::SetFitted(*title, Common("Common_Title_Feed_M"), 40, 24);
  eng::Button* video = FittedButton("VideoBtn", t, "button_confirm", Common("Common_Title_Ad_Shop_M"), {0, -40}, {360, 88});
  // The two choices share one action: true stands for the video, false for the shop.
  Bind(video, [&page] { page.FeedPopupBtnAction(true); });
  eng::Button* shop = FittedButton("ShopBtn", t, "button", Common("Common_Title_Shop_M"), {0, -144}, {360, 88});
  Bind(shop, [&page] { page.FeedPopupBtnAction(false); });
}

void BuildMovePopup(AquaViewController& page, Transform* root) {
  GameObject* panel = W::PopupPanel("MovePopup", root, {660, 1000});
  // As in the feed popup, the field holds the layer around the panel and not the panel itself.
  page.m_pMovePopup = panel->transform()->parent()->gameObject();
  Transform* t = panel->transform();
  eng::Text* title = W::Label("Title", t, "", {0, 440}, {600, 60}, 36);
  W::SetFitted(*title, Aqua("Aquarium_Move_Title"), 36, 22);
  for (int tank = 0; tank < AquaViewController::kTanks; ++tank) BuildMoveRow(page, t, tank);
  page.m_pMoveOkBtn = FittedButton("OkBtn", t, "button_confirm", Common("Common_Btn_OK"), {-150, -428}, {240, 88});
  Bind(page.m_pMoveOkBtn.get(), [&page] { page.FishTankSlotBtnMoveAction(); });
  eng::Button* cancel = FittedButton("CancelBtn", t, "button_warning", Common("Common_Btn_Cancel"), {150, -428}, {240, 88});
  Bind(cancel, [&page] { page.FishTankSlotBtnCancelAction(); });
}

}  // namespace

// Places a cell by its index, left to right and then downwards. Index 7 is column 2 of row 1, so x
// is 0 and y is 276 - 65 - 138 = 73.
AquaCell* AquaPageLayout::BuildCell(AquaViewController& page, Transform* content, int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  const float x = (static_cast<float>(column) - 2) * (kCellWidth + kCellGap);
  // Half the height of four rows, 276, measured from the content's centre. Index 20 would start a
  // fifth row at y -341, below the content node's lower edge at -282.
  const float top = 2 * (kCellHeight + kCellGap);
  const float y = top - kCellHeight / 2 - static_cast<float>(row) * (kCellHeight + kCellGap);
  GameObject* go = W::Node("Cell", content, {x, y}, {kCellWidth, kCellHeight});
  auto* cell = go->AddComponent<AquaCell>();
  cell->m_pPage = &page;
  Transform* t = go->transform();
  W::Picture("Paper", t, "panel", {0, 0}, {kCellWidth, kCellHeight}, UiKit::Hex("#e9f7ff"))->raycastTarget = true;
  // The listener keeps a raw pointer to the cell, which is sound because the cell and the button
  // are components of the same object.
  go->AddComponent<eng::Button>()->onClick.AddListener([cell] { cell->OnClick(); });
  // The fish, empty and add groups each fill the cell and are all left active. Whoever fills the
  // cell has to show the one that matches the slot's state.
  GameObject* fish = W::Node("Fish", t, {0, 0}, {kCellWidth, kCellHeight});
  cell->m_pFishGroup = fish;
  Transform* f = fish->transform();
  cell->m_pFishImage = W::Picture("Picture", f, "fish_silhouette", {0, 18}, {92, 46});
  for (int i = 0; i < AquaCell::kStars; ++i) {
    // Stars are 20 apart with index 2 in the middle, so five of them run from -40 to 40.
    cell->m_pStars[static_cast<std::size_t>(i)] =
        W::Picture("Star" + std::to_string(i), f, "star", {static_cast<float>(i - 2) * 20, 52}, {18, 18}, W::kGold)->gameObject();
  }
  cell->m_pName = W::Label("Name", f, "", {0, -16}, {kCellWidth - 8, 26}, 20);
  // The size is right-aligned up to x 19 and the unit left-aligned from 21, so number and unit
  // stay together however many digits there are.
  cell->m_pSize = W::Label("Size", f, "", {-16, -40}, {70, 24}, 18, W::kPanelText, eng::TextAnchor::MiddleRight);
  cell->m_pUnit = W::Label("Unit", f, "", {38, -40}, {34, 24}, 16, W::kPanelText, eng::TextAnchor::MiddleLeft);
  W::Picture("GaugeBack", f, "gauge_frame", {0, -56}, {104, 12});
  eng::Image* gauge = W::Picture("Gauge", f, "toggle_on", {0, -56}, {100, 8});
  gauge->type = eng::Image::Type::Filled;
  gauge->fillMethod = eng::Image::FillMethod::Horizontal;
  cell->m_pGauge = gauge;
  cell->m_pMaxMark = W::Picture("MaxMark", f, "banner", {36, 52}, {44, 20}, UiKit::Hex("#5cc86a"))->gameObject();
  W::Label("Max", cell->m_pMaxMark->transform(), "MAX", {0, 0}, {44, 20}, 14, eng::Color::white());
  static const char* kMarks[] = {"IC_mk_challenge", "IC_mk_wild", "IC_mk_boss", "icon_buff"};
  // The count comes from AquaCell but the sprites from the list above, so raising kGradeMarks past
  // four needs more entries there.
  for (int i = 0; i < AquaCell::kGradeMarks; ++i) {
    cell->m_pGradeMarks[static_cast<std::size_t>(i)] =
        W::Picture("Grade" + std::to_string(i), f, kMarks[i], {-46, 40}, {26, 26})->gameObject();
  }
  GameObject* empty = W::Node("Empty", t, {0, 0}, {kCellWidth, kCellHeight});
  cell->m_pEmptyGroup = empty;
  W::Picture("Hole", empty->transform(), "bubble", {0, 8}, {64, 50}, eng::Color{0.1f, 0.3f, 0.5f, 0.25f});
  eng::Text* emptyText = W::Label("Text", empty->transform(), "", {0, -40}, {kCellWidth - 8, 28}, 20);
  W::SetFitted(*emptyText, Aqua("Aquarium_Empty_M"), 20, 14);
  GameObject* add = W::Node("Add", t, {0, 0}, {kCellWidth, kCellHeight});
  cell->m_pAddGroup = add;
  W::Picture("Plus", add->transform(), "button_confirm", {0, 10}, {64, 64});
  W::Label("PlusSign", add->transform(), "+", {0, 12}, {64, 64}, 44, eng::Color::white());
  eng::Text* addText = W::Label("Text", add->transform(), "", {0, -44}, {kCellWidth - 8, 28}, 20);
  W::SetFitted(*addText, Aqua("Aquarium_Add_Slot_M"), 20, 14);
  return cell;
}

// Has to run before the page is first asked for by its template name; AquaScene::Register does
// this together with the scene.
void AquaPageLayout::Register() { eng::Templates::Register(kTemplateName, &Build); }

GameObject* AquaPageLayout::Build(Transform* parent) {
  GameObject* page = W::Stretched(kTemplateName, parent);
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  // Must exist before the builders run, since they write into it and their listeners hold on to
  // it.
  auto* controller = page->AddComponent<AquaViewController>();
  Transform* root = page->transform();
  BuildHeader(*controller, root);
  BuildBottomMenu(*controller, root);
  BuildSlotPanel(*controller, root);
  BuildGrowPanel(*controller, root);
  BuildExplainPanel(*controller, root);
  // Hangs on the root although it stands at the menu's height, so it stays when the bottom menu is
  // hidden.
  eng::Button* watch = W::TextButton("WatchModeBtn", root, "button", "", {290, kMenuY}, {100, 100});
  W::Picture("Arrow", watch->transform(), "arrow_up", {0, 0}, {48, 40});
  controller->m_pWatchModeBtn = watch;
  Bind(watch, [controller] { controller->AquaWindowBtnAction(); });
  // The popups and the purchase backdrop come last because later siblings are drawn over earlier
  // ones.
  BuildFeedPopup(*controller, root);
  BuildMovePopup(*controller, root);
  GameObject* backdrop = W::Stretched("PurchaseBack", root);
  backdrop->AddComponent<eng::Image>()->color = eng::Color::Rgb(0x000000, 0.55f);
  // Lets the dark sheet swallow touches, so that nothing beneath it can be pressed while it is up.
  backdrop->GetComponent<eng::Image>()->raycastTarget = true;
  controller->m_pPurchaseBack = backdrop;
  return page;
}
