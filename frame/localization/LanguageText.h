#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/ListenerToken.h"
#include "engine/ui/Text.h"
#include "frame/localization/Language.h"

namespace BaseFrame {

// Shows a consent text (by the phone network's country) on the label of its object, and follows
// language changes while enabled.
class LanguageText : public eng::Behaviour {
 public:
  explicit LanguageText(Language::Type type = Language::Type::Test) : type(type) {}

  void Refresh();

  Language::Type type;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::Text> _label;
  eng::ListenerToken _subscription;
};

}  // namespace BaseFrame
