/*
 * Turns the engine's mouse state into per-frame touch flags, positions and a long-press callback.
 * The owner calls Update once a frame, which sets the flags and the timer and then lets Track work
 * out the movement.
 */
#include "frame/components/InputManager.h"

#include "engine/core/Input.h"

namespace BaseFrame {

void InputManager::SetCallBack(OnCallBack callBack, int id, eng::Object* object) {
  m_pCallBack = std::move(callBack);
  m_nCallBackID = id;
  m_pCallBackObject = object;
}

void InputManager::Update(float time) {
  // Flags hold for one update only, so Pressed and Released are seen for a single frame.
  m_flagTouched = {};
  const eng::Vector2 position = eng::Input::mousePosition();
  const bool pressed = eng::Input::GetMouseButtonDown(0);
  const bool released = eng::Input::GetMouseButtonUp(0);
  const bool held = eng::Input::GetMouseButton(0);
  if (pressed) {
    m_flagTouched[Pressed] = true;
    m_vStart = position;
    m_fCurTime = 0;
    m_flagCallBack = false;
    m_vDiffDir = {};
    m_vDir = {};
  }
  if (released) {
    m_flagTouched[Released] = true;
    m_vEnd = position;
  }
  if (held) {
    m_flagTouched[Held] = true;
    if (!m_flagCallBack) {
      m_fCurTime += time;
      if (m_fCurTime > m_fCheckTime) {
        // Set before the call, so a press sends the callback once however long it is held; the
        // next press clears it.
        m_flagCallBack = true;
        if (m_pCallBack) m_pCallBack(m_nCallBackID, m_pCallBackObject.get());
      }
    }
  } else if (!pressed && !released) {
    // A pointer that is only hovering is not tracked, so the position stays at its last touched
    // value.
    return;
  }
  Track(position, held, released);
}

void InputManager::Track(eng::Vector2 position, bool held, bool released) {
  // A pointer at rest keeps its last movement and direction; they are not set to zero.
  if (position.x == m_vCurPos.x && position.y == m_vCurPos.y) return;
  const eng::Vector2 previous = m_vCurPos;
  m_vCurPos = position;
  if (!held && !released) return;
  m_vDiffDir = position - previous;
  // This points back to the start: from (100, 100) to (130, 90) it is (-30, 10).
  m_vDir = m_vStart - position;
}

}  // namespace BaseFrame
