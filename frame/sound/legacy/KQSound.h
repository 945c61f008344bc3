#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "frame/sound/legacy/SoundTemplate.h"

namespace BaseFrame {

// One playing instance of a sound template on an owner object. Music plays on the owner's own
// source; an effect plays on a temporary object that goes when its time is up. Fades run 1 in 3 s.
class KQSound {
 public:
  static constexpr std::uint8_t kNoFade = 0;
  static constexpr std::uint8_t kFadingIn = 1;
  static constexpr std::uint8_t kFadingOut = 2;
  static constexpr float kFadeSeconds = 3.0f;
  static constexpr std::int16_t kLoopPlayCount = 10000;

  KQSound(eng::GameObject* owner, std::shared_ptr<SoundTemplate> soundTemplate);

  void SetFadeIn() { m_bFadeInOutType = kFadingIn; }
  void SetFadeOut() { m_bFadeInOutType = kFadingOut; }
  // Nothing when the template has no clip. The clip plays from its start: startTime is not honoured,
  // the mixer has no seek.
  void OnPlay(eng::Vector3 position, float volume, float pitch, float startTime);
  // At the owner, the temporary object then following it.
  void OnPlay(float volume, float pitch, float startTime);
  void OnStop();
  void OnMute();
  bool IsPlaying() const;
  void OnFadeOut(float dt);
  void OnFadeIn(float dt);
  void OnUpdate(float dt);

  std::int16_t m_wID;
  std::shared_ptr<SoundTemplate> m_pSoundTemplate;
  eng::Ref<eng::GameObject> m_pSceneObject;
  eng::Ref<eng::GameObject> m_pSoundObject;
  eng::Ref<eng::AudioSource> m_pAudioSource;
  std::uint8_t m_bType;
  bool m_flagPlay = false;
  float m_fPlayTime;
  float m_fCurPlayTime = 0;
  std::int16_t m_wPlayCount;
  std::uint8_t m_bFadeInOutType = kNoFade;
  float m_fVolume = 1;
  float m_fCurVolume = 1;
  bool m_flagFadeOut = false;         // a fade-out is requested
  bool m_flagChangeStopMode = false;  // a stop is requested
  bool m_flagMute = false;

 private:
  void ApplyVolume();
  // Music and looping effects: fades only; they end by a finished fade-out or OnStop.
  void UpdateHeld(float dt);
  void UpdateTimed(float dt);
};

}  // namespace BaseFrame
