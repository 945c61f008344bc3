#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "frame/app/BF_App.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

// The pieces both book pages are drawn from, in the game's palette (LOOK.md): panels, labels,
// buttons, rarity stars; and the popups of the popup hub, which may not be built yet.
class BookWidgets {
 public:
  static const eng::Color kPanelText;
  static const eng::Color kGold;
  static eng::Color Rarity(int stars);

  static eng::GameObject* Node(const std::string& name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
  static eng::GameObject* Stretched(const std::string& name, eng::Transform* parent);
  // Decoration takes no touches.
  static eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite,
                             eng::Vector2 at, eng::Vector2 size, eng::Color colour = eng::Color::white());
  static eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 at,
                          eng::Vector2 size, int fontSize, eng::Color colour = kPanelText,
                          eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
  static eng::Button* TextButton(const std::string& name, eng::Transform* parent, const std::string& sprite,
                                 const std::string& text, eng::Vector2 at, eng::Vector2 size);
  // A full-screen dark layer with a paper panel on it; returns the panel.
  static eng::GameObject* PopupPanel(const std::string& name, eng::Transform* parent, eng::Vector2 size);

  // Runs `open` when the popup hub's common popup can be spawned; otherwise logs one line naming
  // `what` and does nothing.
  static void OpenHubPopup(const std::string& what, const std::function<void()>& open);

  // Sets the text at the largest size up to `largest` whose one line fits the label's width (by an
  // average glyph width), at least `smallest`; names in some languages are long.
  static void SetFitted(eng::Text& label, const std::string& text, int largest, int smallest);

  static void SetActive(const eng::Ref<eng::GameObject>& object, bool active);
  // "0.00".
  static std::string TwoDecimals(float value);

  // A page that others call back registers itself in the app container on its first show. The
  // scene owns the page: the container only points at it, and forgets it when the page goes.
  template <class Page>
  static void RegisterPage(Page* page) {
    eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
    if (!ioc.IsRegistered<Page>()) ioc.RegisterInstance(std::shared_ptr<Page>(page, [](Page*) {}));
  }
  template <class Page>
  static void UnregisterPage(Page* page) {
    eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
    if (ioc.IsRegistered<Page>() && ioc.GetInstance<Page>().get() == page) ioc.Unregister<Page>();
  }
};
