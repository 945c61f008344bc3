#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "frame/time/OnCallBack.h"

namespace BaseFrame {

// Tracks the pointer for an owner that steps it every frame, with a long-press callback.
class InputManager {
 public:
  enum Touch { Pressed = 0, Held = 1, Released = 2 };

  InputManager(std::uint8_t type, float checkTime) : m_bType(type), m_fCheckTime(checkTime) {}

  void SetCallBack(OnCallBack callBack, int id, eng::Object* object);
  void ResetTouch() { m_flagTouched = {}; }
  eng::Vector2 GetPosition() const { return m_vCurPos; }
  bool IsTouched(int flag) const { return m_flagTouched.at(static_cast<std::size_t>(flag)); }
  eng::Vector2 start() const { return m_vStart; }
  eng::Vector2 end() const { return m_vEnd; }
  eng::Vector2 movement() const { return m_vDiffDir; }  // since the last position change
  eng::Vector2 direction() const { return m_vDir; }     // start minus current position

  // Once a frame; `time` advances the long-press timer in the owner's unit.
  void Update(float time);

  std::uint8_t m_bType;

 private:
  void Track(eng::Vector2 position, bool held, bool released);

  std::array<bool, 3> m_flagTouched{};
  eng::Vector2 m_vStart{};
  eng::Vector2 m_vEnd{};
  float m_fCheckTime;  // long-press delay
  float m_fCurTime = 0;
  bool m_flagCallBack = false;  // sent for this press
  OnCallBack m_pCallBack;
  int m_nCallBackID = 0;
  eng::Ref<eng::Object> m_pCallBackObject;
  eng::Vector2 m_vCurPos{};
  eng::Vector2 m_vDiffDir{};
  eng::Vector2 m_vDir{};
};

}  // namespace BaseFrame
