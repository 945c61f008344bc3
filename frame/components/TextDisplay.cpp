/*
 * Reveals a UTF-8 string by whole characters: the constructor counts them, and OnUpdate advances a
 * count on a timer and writes the matching prefix to the text component, if there is one.
 */
#include "frame/components/TextDisplay.h"

namespace BaseFrame {

namespace {

// Bytes of the form 10xxxxxx continue a character, so the three bytes of "가" count once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharacterCount(const std::string& text) {
  int count = 0;
  for (char c : text)
    if (!IsContinuationByte(c)) ++count;
  return count;
}

// The first `characters` characters of UTF-8 text.
std::string Prefix(const std::string& text, int characters) {
  std::size_t end = 0;
  for (int seen = 0; end < text.size(); ++end) {
    if (IsContinuationByte(text[end])) continue;
    if (seen == characters) break;
    ++seen;
  }
  return text.substr(0, end);
}

}  // namespace

// The count reads the member, as the parameter has been moved from; m_szText must stay declared
// before m_nTextLen.
TextDisplay::TextDisplay(eng::GameObject* sceneObject, std::string text, float secondsPerCharacter)
    : m_szText(std::move(text)), m_fCheckTime(secondsPerCharacter), m_nTextLen(CharacterCount(m_szText)) {
  if (sceneObject) m_pTextMesh = sceneObject->GetComponent<eng::Text>();
  if (m_pTextMesh) m_pTextMesh->text.clear();
}

void TextDisplay::OnUpdate(float frameTime) {
  m_fCurTime += frameTime;
  if (m_fCurTime <= m_fCheckTime) return;
  m_fCurTime = 0;
  // With three characters the length runs 1, 2, 3, 0, 1.
  m_nCurLen = m_nCurLen + 1 > m_nTextLen ? 0 : m_nCurLen + 1;
  if (m_pTextMesh) m_pTextMesh->text = Prefix(m_szText, m_nCurLen);
}

}  // namespace BaseFrame
