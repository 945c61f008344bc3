/*
 * Loads a sound clip by path and keeps it until it is unloaded.
 */
#include "frame/sound/legacy/SoundTemplate.h"

#include <utility>

namespace BaseFrame {

SoundTemplate::SoundTemplate(std::uint16_t id, std::uint8_t type, std::string path)
    : m_wID(id), m_bType(type), m_szResouce(std::move(path)) {
  OnLoad();
}

std::shared_ptr<eng::AudioClip> SoundTemplate::OnLoad() {
  if (m_flagLoad) return m_pAudioClip;
  m_pAudioClip = eng::AudioClip::Load(m_szResouce);
  // A failed load leaves the flag false, so the next call tries again.
  m_flagLoad = m_pAudioClip != nullptr;
  return m_pAudioClip;
}

void SoundTemplate::UnLoadAsset() {
  m_pAudioClip.reset();
  m_flagLoad = false;
}

}  // namespace BaseFrame
