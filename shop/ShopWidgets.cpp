#include "shop/ShopWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "lobby/LobbyWidgets.h"

namespace {

constexpr int kSmallestFont = 16;
constexpr int kFairFont = 20;
constexpr float kTwoLinesWidth = 1.8f;  // two lines hold a little less than twice one: words break whole
constexpr float kNarrowGlyph = 0.6f;  // Latin, Cyrillic and the like, in font sizes
constexpr float kWideGlyph = 1.0f;    // the CJK scripts and Hangul

// The text's width in font sizes.
float Ems(const std::string& text) {
  float ems = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // continuation byte
    const bool wide = byte >= 0xE3 && byte <= 0xED;  // U+3000 to U+DFFF: CJK, kana, Hangul
    ems += wide ? kWideGlyph : kNarrowGlyph;
  }
  return ems;
}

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
  const float ems = Ems(text);
  const int fits = ems > 0 ? static_cast<int>(width / ems) : largest;
  label.fontSize = std::clamp(fits, kSmallestFont, largest);
}

void ShopWidgets::SetFittedOrTwoLines(eng::Text& label, const std::string& text, int largest) {
  label.wrap = false;
  SetFitted(label, text, largest);
  if (label.fontSize >= kFairFont) return;
  const float width = static_cast<eng::RectTransform*>(label.transform())->sizeDelta.x;
  const float height = static_cast<eng::RectTransform*>(label.transform())->sizeDelta.y;
  const int fits = static_cast<int>(width * kTwoLinesWidth / Ems(text));
  label.wrap = true;
  label.fontSize = std::clamp(std::min(fits, static_cast<int>(height / 2)), kSmallestFont, largest);
}

eng::Button* ShopWidgets::Button(const char* name, eng::Transform* parent, const char* sprite, const std::string& text,
                                 eng::Vector2 at, eng::Vector2 size, int fontSize) {
  return LobbyWidgets::TextButton(name, parent, sprite, text, at, size, fontSize);
}

eng::GameObject* ShopWidgets::CoinMark(const char* name, eng::Transform* parent, bool premium, eng::Vector2 at,
                                       float size) {
  if (!premium) return UiKit::Picture(name, parent, "coin", at, {size, size})->gameObject();
  eng::Image* mark = UiKit::Picture(name, parent, "knob", at, {size, size}, kMCoinViolet);
  UiKit::Label("M", mark->transform(), "M", {0, 0}, {size, size}, static_cast<int>(size * 0.6f));
  return mark->gameObject();
}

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
