/*
 * Builds a modal purchase sheet out of UI objects and holds the caller's callback until a button
 * is pressed. Show lays out the shade, the texts and the two buttons; both buttons lead to Answer,
 * which takes the sheet down and passes the choice on. An open sheet is known by root_, so Show
 * and Answer must keep it, the button references and answer_ in step.
 */
#include "engine/store/PurchaseSheetOverlay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr Color kShade = Color::Rgb(0x000000, 0.6f);
constexpr Color kSheet = Color::Rgb(0xF4F4F4);
constexpr Color kInk = Color::Rgb(0x202020);
constexpr Color kBuy = Color::Rgb(0x1A73E8);
constexpr Color kCancel = Color::Rgb(0xDADCE0);

// Placed from the bottom centre of its parent.
GameObject* Placed(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::CreateUI(name, parent);
  RectTransform* rect = go->rectTransform();
  // Anchor and pivot share the parent's bottom centre, so a position is the offset of the box's
  // own bottom edge: the title at y 360, 70 high, fills 360 to 430 of the 460 high sheet.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
  rect->pivot = {0.5f, 0.0f};
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

GameObject* Box(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
  GameObject* go = Placed(name, parent, position, size);
  go->AddComponent<Image>()->color = color;
  return go;
}

void Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& text,
           int fontSize, Color color) {
  auto* label = Placed(name, parent, position, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = TextAnchor::MiddleCenter;
  label->supportRichText = false;  // store texts are shown as they stand
  // A button's label covers the whole button, so it must let presses through to the box behind it.
  label->raycastTarget = false;
}

}  // namespace

// The button listeners hold `this`, so an open sheet must not stay behind. Its pending answer is
// dropped without being called.
PurchaseSheetOverlay::~PurchaseSheetOverlay() {
  if (GameObject* root = root_.get()) Destroy(root);
}

void PurchaseSheetOverlay::Show(const StoreProduct& product, std::function<void(bool buy)> answer) {
  if (root_) Answer(false);  // one sheet at a time: an older one counts as cancelled
  answer_ = std::move(answer);
  GameObject* root = GameObject::CreateUI("PurchaseSheet");
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  DontDestroyOnLoad(root);
  root_ = root;

  GameObject* shade = GameObject::CreateUI("Shade", root->transform());
  shade->rectTransform()->Stretch();
  shade->AddComponent<Image>()->color = kShade;  // takes every touch meant for the game

  GameObject* sheet = Box("Sheet", root->transform(), {0, 0}, {720, 460}, kSheet);
  Label("Title", sheet->transform(), {0, 360}, {660, 70}, product.title, 34, kInk);
  Label("Description", sheet->transform(), {0, 290}, {660, 60}, product.description, 24, kInk);
  Label("Price", sheet->transform(), {0, 220}, {660, 60}, product.priceText, 32, kInk);

  // Two 300 wide boxes centred on -170 and 170 span -320 to -20 and 20 to 320, which leaves a gap
  // of 40 between them.
  GameObject* cancel = Box("Cancel", sheet->transform(), {-170, 60}, {300, 100}, kCancel);
  Label("Label", cancel->transform(), {0, 0}, {300, 100}, "Cancel", 30, kInk);
  cancel_ = cancel->AddComponent<Button>();
  cancel_->onClick.AddListener([this] { Answer(false); });

  GameObject* buy = Box("Buy", sheet->transform(), {170, 60}, {300, 100}, kBuy);
  Label("Label", buy->transform(), {0, 0}, {300, 100}, "Buy", 30, Color::white());
  buy_ = buy->AddComponent<Button>();
  buy_->onClick.AddListener([this] { Answer(true); });
}

// Clears all state before the callback runs, so the callback finds no open sheet and may show the
// next one. The exchange empties answer_, so one Show is answered at most once.
void PurchaseSheetOverlay::Answer(bool buy) {
  if (GameObject* root = root_.get()) Destroy(root);
  root_ = nullptr;
  buy_ = nullptr;
  cancel_ = nullptr;
  if (std::function<void(bool)> answer = std::exchange(answer_, nullptr)) answer(buy);
}

}  // namespace eng
