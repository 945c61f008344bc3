#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace eng {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Calls listeners for the pointer events on its object. It takes presses and drags alike, so
// a drag that starts on it stays with it rather than scrolling a view behind it.
class EventTrigger : public Behaviour, public PointerHandler {
 public:
  using Event = UiEvent<const PointerEventData&>;

  ListenerToken AddListener(EventTriggerType type, Event::Listener listener) {
    return entry(type).AddListener(std::move(listener));
  }
  bool RemoveListener(EventTriggerType type, ListenerToken token) { return entry(type).RemoveListener(token); }
  Event& entry(EventTriggerType type) { return events_[static_cast<std::size_t>(type)]; }

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
  void OnPointerUp(const PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
  void OnPointerClick(const PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
  void OnBeginDrag(const PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
  void OnDrag(const PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
  void OnEndDrag(const PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

 private:
  void Fire(EventTriggerType type, const PointerEventData& data) {
    if (isActiveAndEnabled()) entry(type).Invoke(data);
  }
  std::array<Event, 6> events_;
};

}  // namespace eng
