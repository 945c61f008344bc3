#include "lobby/PopupItemLayout.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/UiKit.h"
#include "lobby/PopupUiViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

namespace {

const eng::Color kPanelText = K::Hex("#3a2a18");

void BuildItemCard(PopupUiViewController& popup, Transform* popupRoot) {
  PopupItemWidgets& w = popup.itemWidgets;
  eng::Image* card = K::Picture("ItemCard", popupRoot, "panel", {0, 330}, {520, 260});
  Transform* t = card->transform();
  w.itemRoot = card->gameObject();
  // The backing shares its position with the item picture; at 150 against 120 units it leaves a
  // 15-unit frame on each side.
  K::Picture("ImgBack", t, "icon_placeholder", {-160, 10}, {150, 150}, K::Hex("#e9f7ff"));
  w.itemImg = K::Picture("ItemImg", t, "icon_placeholder", {-160, 10}, {120, 120});
  w.grownMark = K::Picture("GrownMark", t, "star", {-218, 72}, {44, 44}, K::Hex("#ffd84a"))->gameObject();
  w.itemTitle = K::Label("ItemTitle", t, "", {70, 70}, {300, 64}, 32, kPanelText);
  // Count and price sit under their own nodes so that a whole row can be hidden through countRow
  // or priceRow.
  GameObject* count = K::Node("CountRow", t, {70, 10}, {300, 48});
  w.countRow = count;
  w.countTxt = K::Label("CountTxt", count->transform(), "", {0, 0}, {300, 48}, 32, kPanelText);
  GameObject* price = K::Node("PriceRow", t, {70, -62}, {300, 64});
  w.priceRow = price;
  w.priceIcon = K::Picture("PriceIcon", price->transform(), "coin", {-90, 0}, {48, 48});
  w.priceTxt = K::Label("PriceTxt", price->transform(), "", {40, 0}, {200, 60}, 40, kPanelText,
                        eng::TextAnchor::MiddleLeft);
  w.expIcon = K::Picture("ExpIcon", t, "star", {-160, -100}, {36, 36}, K::Hex("#4fa8ff"))->gameObject();
}

void BuildVideoIcon(PopupUiViewController& popup) {
  // Without an OK label there is nothing to hang the icon on; videoIcon then stays unset, so code
  // that uses it has to check.
  if (!popup.widgets.btnGroupOkTxt) return;
  // The label is a child of the OK button, so its parent is the button and the icon moves and
  // hides with it.
  Transform* ok = popup.widgets.btnGroupOkTxt->transform()->parent();
  popup.itemWidgets.videoIcon = K::Picture("VideoIcon", ok, "icon_buff", {-96, 28}, {40, 40});
  popup.itemWidgets.videoIcon->gameObject()->SetActive(false);
}

// Makes one icon-and-amount row. The label is the return value and the icon comes back through the
// reference, because the caller keeps both.
eng::Text* AmountRow(const char* name, Transform* parent, float y, int size, eng::Ref<eng::Image>& icon) {
  GameObject* row = K::Node(name, parent, {0, y}, {400, 72});
  icon = K::Picture("Icon", row->transform(), "coin", {-90, 0}, {56, 56});
  return K::Label("Amount", row->transform(), "", {50, 0}, {220, 72}, size, kPanelText, eng::TextAnchor::MiddleLeft);
}

void BuildSecretPanel(PopupUiViewController& popup, Transform* screen) {
  PopupItemWidgets& w = popup.itemWidgets;
  eng::Image* panel = K::Picture("SecretReward", screen, "panel_tall", {0, 60}, {600, 620});
  Transform* t = panel->transform();
  w.secretRoot = panel->gameObject();
  K::Picture("Treasure", t, "IC_treasure_01", {0, 220}, {120, 120});
  w.secretValueTxt = AmountRow("Value", t, 110, 40, w.secretIcons[0]);
  w.secretIncreaseTxt = K::Label("Increase", t, "", {0, 40}, {300, 56}, 40, K::Hex("#2a78c8"));
  w.secretRewardTxt = AmountRow("Reward", t, -30, 56, w.secretIcons[1]);
  w.secretRewardBtn = K::TextButton("RewardBtn", t, "button_confirm", "", {-140, -200}, {240, 96});
  // The listener holds the popup by reference, which works because the button lives under the
  // popup's own screen object.
  w.secretRewardBtn->onClick.AddListener([&popup] { popup.SecretRewardBtn(); });
  w.secretRewardBtnIcon = K::Picture("Icon", w.secretRewardBtn->transform(), "coin", {-56, 0}, {44, 44});
  w.secretRewardBtnTxt = K::Label("Amount", w.secretRewardBtn->transform(), "", {30, 0}, {140, 80}, 34);
  // The two buttons are 280 apart and 240 wide, which leaves a 40-unit gap between them.
  w.secretVideoBtn = K::TextButton("VideoBtn", t, "button", "", {140, -200}, {240, 96});
  w.secretVideoBtn->onClick.AddListener([&popup] { popup.SecretADRewardBtn(); });
  eng::Image* play = K::Picture("VideoMark", w.secretVideoBtn->transform(), "arrow_up", {-88, 0}, {36, 32});
  // The arrow sprite is turned a quarter about z to serve as the play mark.
  play->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, -90));
  w.secretVideoRewardTxt = K::Label("VideoAmount", w.secretVideoBtn->transform(), "", {44, 0}, {110, 80}, 34);
  w.secretIcons[2] = K::Picture("VideoIcon", w.secretVideoBtn->transform(), "coin", {-36, 0}, {40, 40});
  w.secretRoot->SetActive(false);
}

}  // namespace

// itemRoot is used unchecked at the end, so BuildItemCard has to have run by then.
void PopupItemLayout::Build(PopupUiViewController& popup, Transform* popupRoot, Transform* screen) {
  BuildItemCard(popup, popupRoot);
  BuildVideoIcon(popup);
  BuildSecretPanel(popup, screen);
  popup.itemWidgets.itemRoot->SetActive(false);
}
