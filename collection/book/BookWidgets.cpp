/*
 * Builds the book pages' interface pieces by passing names, places and sizes on to UiKit, then
 * adds what the books need on top, such as touch handling, colours and text fitting. TextButton
 * and PopupPanel are composed from the simpler builders here, so a change to Picture or Label
 * reaches them too.
 */
#include "collection/book/BookWidgets.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/render/HexColor.h"
#include "engine/render/TextStyle.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "frame/navigation/ePopupUi.h"
#include "frame/views/UiKit.h"

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;

namespace {


using UiKit::Hex;

}  // namespace

const Color BookWidgets::kPanelText = Hex("#3a2a18");
const Color BookWidgets::kGold = Hex("#ffd84a");

// Stars outside 1 to 5 are clamped to the nearest end: 0 gives the first colour, 3 the third and 7
// the fifth.
Color BookWidgets::Rarity(int stars) {
  static const Color kRarity[] = {Hex("#b8c4cc"), Hex("#6fd07a"), Hex("#4fa8ff"), Hex("#c77dff"), Hex("#ffb23f")};
  return kRarity[stars < 1 ? 0 : (stars > 5 ? 4 : stars - 1)];
}

GameObject* BookWidgets::Node(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  return UiKit::Node(name.c_str(), parent, at, size);
}

GameObject* BookWidgets::Stretched(const std::string& name, Transform* parent) {
  return UiKit::Stretched(name.c_str(), parent);
}

// An empty sprite name reaches UiKit as a null pointer, not as an empty string.
eng::Image* BookWidgets::Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 at,
                                 Vector2 size, Color colour) {
  return UiKit::Picture(name.c_str(), parent, sprite.empty() ? nullptr : sprite.c_str(), at, size, colour);
}

eng::Text* BookWidgets::Label(const std::string& name, Transform* parent, const std::string& text, Vector2 at,
                              Vector2 size, int fontSize, Color colour, eng::TextAnchor alignment) {
  return UiKit::Label(name.c_str(), parent, text, at, size, fontSize, colour, alignment);
}

eng::Button* BookWidgets::TextButton(const std::string& name, Transform* parent, const std::string& sprite,
                                     const std::string& text, Vector2 at, Vector2 size) {
  eng::Image* face = Picture(name, parent, sprite, at, size);
  // Pictures take no touches by default, so the face must be switched on for its button to be
  // tapped.
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  // The text keeps a margin of 8 at each side and 4 above and below: a 96 x 88 button gets an 80 x
  // 80 label.
  Label("Label", face->gameObject()->transform(), text, {0, 0}, {size.x - 16, size.y - 8}, 36, Color::white());
  return button;
}

// The result is the inner panel, to which content is added. To show or hide the whole popup,
// switch its parent, the dark layer; switching the panel alone would leave the screen darkened.
GameObject* BookWidgets::PopupPanel(const std::string& name, Transform* parent, Vector2 size) {
  GameObject* layer = Stretched(name, parent);
  auto* dark = layer->AddComponent<eng::Image>();
  dark->color = Color::Rgb(0x000000, 0.55f);
  eng::Image* panel = Picture("Panel", layer->transform(), "panel", {0, 0}, size);
  panel->raycastTarget = true;  // a tap on the panel is not a tap on the layer behind it
  return panel->gameObject();
}

void BookWidgets::OpenHubPopup(const std::string& what, const std::function<void()>& open) {
  if (!eng::Templates::Has(std::string(BaseFrame::ToString(BaseFrame::ePopupUi::Popup_Ui)))) {
    eng::Log::Warning(eng::LogCategory::Contents, "The popup hub is not built yet; the " + what + " is not shown");
    return;
  }
  open();
}

// A reference that holds no object is passed over, so callers need not check first.
void BookWidgets::SetActive(const eng::Ref<GameObject>& object, bool active) {
  if (GameObject* go = object.get()) go->SetActive(active);
}

std::string BookWidgets::TwoDecimals(float value) {
  // Room for 31 characters; snprintf cuts a longer number short instead of writing past the end.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

void BookWidgets::SetFitted(eng::Text& label, const std::string& text, int largest, int smallest) {
  // The width comes from the label's sizeDelta, so its size must be set before this call.
  const float width = static_cast<eng::RectTransform*>(label.transform())->sizeDelta.x;
  label.text = text;
  label.fontSize = eng::TextFit::OneLine(text, width, largest, smallest);
}
