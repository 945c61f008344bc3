#pragma once
#include <string>

namespace eng {
class GameObject;
}

// What the customer-service reward question needs of the common popup that shows it and of the
// in-game view behind it. Texts are localisation keys of the popup group ("Popup_9").
class IVelmoraCsPopup {
 public:
  virtual ~IVelmoraCsPopup() = default;
  // The question's panels: the customer-service panel and the notice "Popup_44".
  virtual void UiBaseCsPopup() = 0;
  // A notice without reward in this popup, in place of the question.
  virtual void uiBasePopup(const std::string& key) = 0;
  virtual void ClosePopup() = 0;
  // A notice in a new popup.
  virtual void OpenNoticePopup(const std::string& key) = 0;
  // The in-game purchase backdrop (InGameViewController.OnPurchase).
  virtual void OnPurchase(bool shown) = 0;
  // The popup's own object: the request client lives on a child of it.
  virtual eng::GameObject& PopupObject() = 0;
};
