/*
 * Binds the dialog's two buttons and plays its opening whenever it is enabled; both buttons end in
 * buttonCancle, which destroys the dialog and then runs onClose.
 */
#include "lobby/PopupRequest.h"

#include <utility>

#include "data/define/Define.h"
#include "engine/tween/Tween.h"
#include "frame/util/BF_Util.h"

void PopupRequest::OnEnable() {
  // A dialog shown again binds afresh: one listener per button.
  if (m_lateBtn) {
    m_lateBtn->onClick.RemoveAllListeners();
    m_lateBtn->onClick.AddListener([this] { buttonCancle(); });
  }
  if (m_reviewBtn) {
    m_reviewBtn->onClick.RemoveAllListeners();
    m_reviewBtn->onClick.AddListener([this] { buttonReview(); });
  }
  if (eng::GameObject* root = uiRoot.get()) {
    eng::Transform* grows = root->transform();
    eng::Tween::Kill(grows, true);  // from its own scale, not from where a cut-off opening stopped
    const eng::Vector3 scale = grows->localScale();
    // A resting scale of 1 starts at 0.8 and is back at 1 after 0.15 seconds.
    grows->SetLocalScale(scale * kOpenScale);
    eng::Tween::Scale(grows, scale, kOpenSeconds).SetEase(eng::Ease::OutQuad);
  }
}

void PopupRequest::buttonCancle() {
  // Taken out of the member first, so the callback runs from a local copy and a second press finds
  // nothing to call.
  std::function<void()> close = std::move(onClose);
  onClose = nullptr;
  eng::Destroy(gameObject());
  if (close) close();
}

void PopupRequest::buttonReview() {
  BaseFrame::BF_Util::OpenUrl(BaseFrame::BF_Util::GetMarketUrl(Define::IOS_ID, Define::ANROID_ID));
  buttonCancle();
}
