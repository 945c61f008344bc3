#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace BaseFrame {

// Typewriter text: reveals its text one character at a time, then starts again from empty.
class TextDisplay {
 public:
  TextDisplay(eng::GameObject* sceneObject, std::string text, float secondsPerCharacter);

  void OnUpdate(float frameTime);
  int shownLength() const { return m_nCurLen; }

 private:
  std::string m_szText;
  float m_fCheckTime;  // seconds per character
  float m_fCurTime = 0;
  int m_nTextLen;      // characters, not bytes
  int m_nCurLen = 0;
  eng::Ref<eng::Text> m_pTextMesh;
};

}  // namespace BaseFrame
