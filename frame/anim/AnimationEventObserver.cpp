/*
 * Routes an animator's clip events to handlers stored by key. Awake hooks the animator, and the
 * string parameter of each event then picks the handler to run.
 */
#include "frame/anim/AnimationEventObserver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "frame/util/Log.h"

namespace BaseFrame {

void AnimationEventObserver::Awake() {
  if (auto* animator = gameObject()->GetComponent<eng::Animator>())
    animator->AddEventHandler("OnAnimationEvent", [self = eng::Ref<AnimationEventObserver>(this)](const eng::AnimationEvent& e) {
      if (self) self->OnAnimationEvent(e.stringParameter);
    });
}

void AnimationEventObserver::Register(const std::string& key, std::function<void()> handler) {
  if (!_eventHandlerDic.emplace(key, std::move(handler)).second)
    Log::ErrorFormat(LogCategory::System, "{0}는 이미 등록되어 있는 키 이다", key);
}

void AnimationEventObserver::Unregister(const std::string& key) {
  if (_eventHandlerDic.erase(key) == 0) Log::ErrorFormat(LogCategory::System, "{0}는 이미 등록되어 있지 않은 키 이다", key);
}

void AnimationEventObserver::OnAnimationEvent(const std::string& key) {
  auto found = _eventHandlerDic.find(key);
  // An event with an unknown key or an empty handler passes silently.
  if (found != _eventHandlerDic.end() && found->second) found->second();
}

}  // namespace BaseFrame
