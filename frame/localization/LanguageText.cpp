/*
 * Fills a label with a consent text, once on enabling and again on each changeEvent, until
 * disabling removes the listener.
 */
#include "frame/localization/LanguageText.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "frame/localization/LanguageManager.h"

namespace BaseFrame {

void LanguageText::Awake() {
  _label = gameObject()->GetComponent<eng::Text>();
  if (!_label) throw std::logic_error("LanguageText on \"" + gameObject()->name() + "\" needs a Text on its object");
}

void LanguageText::OnEnable() {
  _subscription = LanguageManager::Instance().changeEvent.AddListener([this] { Refresh(); });
  Refresh();
}

void LanguageText::OnDisable() {
  if (LanguageManager::HasInstance()) LanguageManager::Instance().changeEvent.RemoveListener(_subscription);
  _subscription = {};
}

void LanguageText::Refresh() {
  eng::Text* label = _label.get();
  if (!label) return;
  const std::string text = LanguageManager::Instance().getDeviceCountryText(type);
  // An empty result means a type outside the consent range, or a term that is missing or blank;
  // the label then keeps the text it had.
  if (!text.empty() && text != label->text) label->text = text;
}

}  // namespace BaseFrame
