#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace BaseFrame {

// One sound file of the older sound objects, loaded by its resource path.
class SoundTemplate {
 public:
  static constexpr std::uint8_t kMusic = 1;
  static constexpr std::uint8_t kEffect = 2;
  static constexpr std::uint8_t kLoopEffect = 3;

  // Loads at once.
  SoundTemplate(std::uint16_t id, std::uint8_t type, std::string path);

  // The clip, loaded on the first call that finds it; none while the path has no sound.
  std::shared_ptr<eng::AudioClip> OnLoad();
  float GetPlayTime() const { return m_pAudioClip ? m_pAudioClip->length() : 0.0f; }
  void UnLoadAsset();

  std::uint16_t m_wID;
  std::uint8_t m_bType;
  std::string m_szResouce;
  std::shared_ptr<eng::AudioClip> m_pAudioClip;
  bool m_flagLoad = false;
};

}  // namespace BaseFrame
