#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The small review-request dialog ("Popup_Request") a screen template can carry: "later" closes
// it, "review" opens the game's store page and closes it. It grows into place each time it shows.
class PopupRequest : public eng::Behaviour {
 public:
  static constexpr float kOpenSeconds = 0.15f;
  static constexpr float kOpenScale = 0.8f;  // of its own scale, at the start of the opening

  // The later button: the dialog goes, then onClose runs.
  void buttonCancle();
  // The review button: the store page, then as the later button.
  void buttonReview();

  eng::Ref<eng::Button> m_lateBtn;
  eng::Ref<eng::Button> m_reviewBtn;
  eng::Ref<eng::GameObject> m_blindBg;  // backdrop of the template
  eng::Ref<eng::GameObject> m_baseUi;   // frame of the template
  eng::Ref<eng::GameObject> uiRoot;     // the part that grows into place
  std::function<void()> onClose;

 protected:
  void OnEnable() override;
};
