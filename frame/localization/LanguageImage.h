#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListenerToken.h"
#include "frame/localization/Language.h"

namespace BaseFrame {

// Shows the current language's sprite of its type on the image of its object, and follows
// language changes while enabled.
class LanguageImage : public eng::Behaviour {
 public:
  explicit LanguageImage(Language::Type type = Language::Type::Test, bool imageEnabled = true)
      : type(type), imageEnabled(imageEnabled) {}

  void Refresh();

  Language::Type type;
  // While false, the image is shown only when a sprite was found for it.
  bool imageEnabled;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Ref<eng::Image> _image;
  eng::ListenerToken _subscription;
};

}  // namespace BaseFrame
