#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

// The pieces the shop's panels are drawn from on the 720 x 1280 canvas, in the shared look.
class ShopWidgets {
 public:
  static const eng::Color kPanelText;
  static const eng::Color kCoinGold;
  static const eng::Color kMCoinViolet;
  static const eng::Color kRestingTint;  // over a card that cannot be pressed yet

  // A warm paper card that takes no touches.
  static eng::Image* Card(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
  // A label on paper whose font shrinks until its text fits one line of the label's width.
  static eng::Text* FittedLabel(const char* name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                                eng::Vector2 size, int largest, eng::Color colour = kPanelText,
                                eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
  static void SetFitted(eng::Text& label, const std::string& text, int largest);
  // One line while it reads at a fair size; else two lines at the size they fit.
  static void SetFittedOrTwoLines(eng::Text& label, const std::string& text, int largest);
  // A button with a white label that wraps and shrinks inside it.
  static eng::Button* Button(const char* name, eng::Transform* parent, const char* sprite, const std::string& text,
                             eng::Vector2 at, eng::Vector2 size, int fontSize = 32);
  // A round currency mark: "coin" gold, "mcoin" violet with an M.
  static eng::GameObject* CoinMark(const char* name, eng::Transform* parent, bool premium, eng::Vector2 at, float size);
  // A full-screen layer that swallows touches (dark at `alpha`).
  static eng::GameObject* Blocker(const char* name, eng::Transform* parent, float alpha);
  static std::string Common(const char* key);

  // The page's parts may be missing in a template drawn without them: these do nothing then.
  static void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* go = object.get()) go->SetActive(shown);
  }
  template <class C>
  static void SetShown(const eng::Ref<C>& component, bool shown) {
    if (C* c = component.get()) c->gameObject()->SetActive(shown);
  }
  static bool IsShown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
  // Sets the text, fitted to one line from `largest` down.
  static void SetText(const eng::Ref<eng::Text>& label, const std::string& text, int largest);
};
