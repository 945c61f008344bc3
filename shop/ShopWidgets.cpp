/*
 * Makes the shop's cards, labels, marks and touch layers from UiKit and LobbyWidgets parts, and
 * picks font sizes that let a text fit its label. Sizing reads the label's own width, so the
 * rectangle must be set before a text is fitted, and the fit must run again when the text changes.
 * SetText is the way in for page fields that may be empty and ends in the same one-line fit.
 */
#include "shop/ShopWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextFit.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "lobby/LobbyWidgets.h"

namespace {

constexpr int kSmallestFont = 16;
// The switch from one line to two: a one-line size of 20 stays, 19 goes to two lines.
constexpr int kFairFont = 20;
constexpr float kTwoLinesWidth = 1.8f;  // two lines hold a little less than twice one: words break whole
constexpr float kTwoLinesTall = 2.6f;   // two lines with their spacing, in font sizes

}  // namespace

const eng::Color ShopWidgets::kPanelText = UiKit::Hex("#3a2a18");
const eng::Color ShopWidgets::kCoinGold = UiKit::Hex("#ffd84a");
const eng::Color ShopWidgets::kMCoinViolet = UiKit::Hex("#c08cff");
const eng::Color ShopWidgets::kRestingTint = UiKit::Hex("#b4bcc4");

eng::Image* ShopWidgets::Card(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size) {
  return UiKit::Picture(name, parent, "panel", at, size);
}

eng::Text* ShopWidgets::FittedLabel(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                                    eng::Vector2 size, int largest, eng::Color colour, eng::TextAnchor alignment) {
  eng::Text* label = UiKit::Label(name, parent, text, at, size, largest, colour, alignment);
  SetFitted(*label, text, largest);
  return label;
}

void ShopWidgets::SetFitted(eng::Text& label, const std::string& text, int largest) {
  label.text = text;
  const float width = static_cast<eng::RectTransform*>(label.transform())->sizeDelta.x;
  label.fontSize = eng::TextFit::OneLine(text, width, largest, kSmallestFont);
}

void ShopWidgets::SetFittedOrTwoLines(eng::Text& label, const std::string& text, int largest) {
  // Wrapping is turned off first, so a label that an earlier text put on two lines can return to
  // one.
  label.wrap = false;
  SetFitted(label, text, largest);
  if (label.fontSize >= kFairFont) return;
  const float width = static_cast<eng::RectTransform*>(label.transform())->sizeDelta.x;
  const float height = static_cast<eng::RectTransform*>(label.transform())->sizeDelta.y;
  // The height limits the size: 80 tall gives 80 / 2.6, cut to 30, and 40 tall gives 15, raised to
  // 16. The clamp needs largest to be at least 16.
  const int lineHeight = std::clamp(static_cast<int>(height / kTwoLinesTall), kSmallestFont, largest);
  // The estimate treats both lines as one that is 1.8 widths long, 360 for a width of 200; the
  // smaller of it and the wrapped fit is used below.
  const int twoLines = eng::TextFit::OneLine(text, width * kTwoLinesWidth, lineHeight, kSmallestFont);
  label.wrap = true;
  label.fontSize = std::min(twoLines, eng::TextFit::Wrapped(text, width, lineHeight, kSmallestFont));
}

eng::Button* ShopWidgets::Button(const char* name, eng::Transform* parent, const char* sprite, const std::string& text,
                                 eng::Vector2 at, eng::Vector2 size, int fontSize) {
  return LobbyWidgets::TextButton(name, parent, sprite, text, at, size, fontSize);
}

eng::GameObject* ShopWidgets::CoinMark(const char* name, eng::Transform* parent, bool premium, eng::Vector2 at,
                                       float size) {
  if (!premium) return UiKit::Picture(name, parent, "coin", at, {size, size})->gameObject();
  eng::Image* mark = UiKit::Picture(name, parent, "knob", at, {size, size}, kMCoinViolet);
  // The M is a child of the mark, so it moves and hides with it; a mark of 50 gets a font of 30.
  UiKit::Label("M", mark->transform(), "M", {0, 0}, {size, size}, static_cast<int>(size * 0.6f));
  return mark->gameObject();
}

// The layer is not hidden here; a caller that wants it closed at first must switch it off.
eng::GameObject* ShopWidgets::Blocker(const char* name, eng::Transform* parent, float alpha) {
  eng::GameObject* layer = UiKit::Stretched(name, parent);
  auto* dark = layer->AddComponent<eng::Image>();
  dark->color = eng::Color{0, 0, 0, alpha};
  dark->raycastTarget = true;
  return layer;
}

std::string ShopWidgets::Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

void ShopWidgets::SetText(const eng::Ref<eng::Text>& label, const std::string& text, int largest) {
  if (eng::Text* t = label.get()) SetFitted(*t, text, largest);
}
