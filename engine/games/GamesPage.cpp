/*
 * Builds a games screen from UI objects: a dimming image on the root, a panel above it and rows
 * stacked from the panel's top. Open makes the page and its title row, then AddLine and AddButton
 * append further rows through AddRow. The shared count rows_ sets both the next row's place and
 * the panel's height, so rows appear in the order of the calls.
 */
#include "engine/games/GamesPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr float kPanelWidth = 600;
constexpr float kRowHeight = 64;
constexpr float kRowGap = 10;

Text* AddLabel(RectTransform& parent, const std::string& text, int fontSize, Color color) {
  GameObject* label = GameObject::CreateUI("Label", &parent);
  label->rectTransform()->Stretch();
  Text* shown = label->AddComponent<Text>();
  shown->text = text;
  shown->fontSize = fontSize;
  shown->color = color;
  shown->alignment = TextAnchor::MiddleCenter;
  // The label is stretched over its whole row, so as a touch target it would cover the button
  // image beneath it.
  shown->raycastTarget = false;
  shown->supportRichText = false;  // the service shows account and player names exactly as they are
  return shown;
}

}  // namespace

GamesPage* GamesPage::Open(const std::string& title) {
  GameObject* root = GameObject::CreateUI("GamesServicePage");
  DontDestroyOnLoad(root);
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  Image* dim = root->AddComponent<Image>();  // catches every touch meant for the game behind
  dim->color = Color::Rgb(0x000000, 0.6f);

  GameObject* panel = GameObject::CreateUI("Panel", root->rectTransform());
  panel->AddComponent<Image>()->color = Color::Rgb(0x1E2A38);

  GamesPage* page = root->AddComponent<GamesPage>();
  // Must be set before the first AddRow, which parents its row to panel_ and resizes it.
  page->panel_ = panel->rectTransform();
  page->title_ = title;
  AddLabel(*page->AddRow("Title"), title, 40, Color::Rgb(0xFFD54A));
  return page;
}

RectTransform* GamesPage::AddRow(const std::string& name) {
  GameObject* row = GameObject::CreateUI(name, panel_);
  RectTransform* rect = row->rectTransform();
  // Anchored to the panel's top edge, so rows already placed keep their distance from it as the
  // panel grows.
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {kPanelWidth - 2 * kRowGap, kRowHeight};
  // Each row takes 64 + 10 units: the first sits at y = -10, the second at -84, and two rows make
  // the panel 158 high.
  rect->anchoredPosition = {0, -(kRowGap + static_cast<float>(rows_) * (kRowHeight + kRowGap))};
  ++rows_;
  panel_->sizeDelta = {kPanelWidth, kRowGap + static_cast<float>(rows_) * (kRowHeight + kRowGap)};  // grows with its rows
  return rect;
}

void GamesPage::AddLine(const std::string& text) {
  lines_.push_back(text);
  AddLabel(*AddRow("Line"), text, 30, Color::white());
}

Button* GamesPage::AddButton(const std::string& label, std::function<void()> onClick) {
  RectTransform* row = AddRow("Button");
  row->gameObject()->AddComponent<Image>()->color = Color::Rgb(0x3C7DD9);
  Button* button = row->gameObject()->AddComponent<Button>();
  button->onClick.AddListener(std::move(onClick));
  AddLabel(*row, label, 32, Color::white());
  buttons_.emplace_back(label, button);
  return button;
}

// Labels need not be unique; the button added first wins.
Button* GamesPage::FindButton(const std::string& label) const {
  for (const auto& [text, button] : buttons_)
    if (text == label) return button;
  return nullptr;
}

void GamesPage::Close() { Destroy(gameObject()); }

}  // namespace eng
