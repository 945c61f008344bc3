/*
 * Drives one sound from start to stop. OnPlay makes a sound object, picks the audio source and
 * sets m_flagPlay; after that OnUpdate has to be called regularly, since it moves the fades and
 * ends what has run out. A fade-in must be chosen before OnPlay, which reads the fade state for
 * its starting volume. OnStop clears m_flagPlay, and further updates then do nothing.
 */
#include "frame/sound/legacy/KQSound.h"

#include <utility>

#include "engine/core/Transform.h"

namespace BaseFrame {

namespace {

constexpr float kFadeInStartVolume = 0.01f;
constexpr float kStopDelay = 0.01f;

}  // namespace

// Fields initialise in declaration order: m_wID is read before std::move empties the parameter,
// and the later ones read through m_pSoundTemplate. The template must not be null.
KQSound::KQSound(eng::GameObject* owner, std::shared_ptr<SoundTemplate> soundTemplate)
    : m_wID(static_cast<std::int16_t>(soundTemplate->m_wID)),
      m_pSoundTemplate(std::move(soundTemplate)),
      m_pSceneObject(owner),
      m_bType(m_pSoundTemplate->m_bType),
      m_fPlayTime(m_pSoundTemplate->GetPlayTime()),
      m_wPlayCount(m_bType == SoundTemplate::kLoopEffect ? kLoopPlayCount : 1) {}

void KQSound::OnPlay(eng::Vector3 position, float volume, float pitch, float /*startTime*/) {
  std::shared_ptr<eng::AudioClip> clip = m_pSoundTemplate->OnLoad();
  if (!clip) return;
  m_fVolume = volume;
  m_fCurVolume = m_bFadeInOutType == kFadingIn ? kFadeInStartVolume : volume;
  eng::GameObject* soundObject = eng::GameObject::Create("Audio: " + clip->name());
  soundObject->transform()->SetPosition(position);
  m_pSoundObject = soundObject;

  eng::GameObject* owner = m_pSceneObject.get();
  // Music reuses a source already on the owner, so a second music there takes that source over.
  // The sound object is made for music too, because OnStop acts only while it exists.
  eng::GameObject* carrier = m_bType == SoundTemplate::kMusic && owner ? owner : soundObject;
  eng::AudioSource* source = carrier->GetComponent<eng::AudioSource>();
  if (!source) source = carrier->AddComponent<eng::AudioSource>();
  m_pAudioSource = source;

  source->clip = clip;
  source->SetVolume(m_fCurVolume);
  source->pitch = pitch;
  m_fPlayTime = clip->length();
  source->loop = m_bType == SoundTemplate::kMusic || m_bType == SoundTemplate::kLoopEffect;
  // A 2 s clip gives 2 * 10000 = 20000 s, after which the timed destroy below removes the object
  // although its source loops.
  if (m_bType == SoundTemplate::kLoopEffect) m_fPlayTime = clip->length() * kLoopPlayCount;
  source->Play();
  m_flagPlay = true;
  if (m_bType != SoundTemplate::kMusic) eng::Destroy(soundObject, m_fPlayTime);
}

void KQSound::OnPlay(float volume, float pitch, float startTime) {
  eng::GameObject* owner = m_pSceneObject.get();
  // Without a clip the other overload returns silently, and SetParent would then move a sound
  // object left from an earlier play.
  if (!owner || !m_pSoundTemplate->OnLoad()) return;
  OnPlay(owner->transform()->position(), volume, pitch, startTime);
  if (eng::GameObject* soundObject = m_pSoundObject.get()) soundObject->transform()->SetParent(owner->transform());
}

void KQSound::OnStop() {
  if (eng::GameObject* soundObject = m_pSoundObject.get(); soundObject && m_flagPlay) {
    eng::Destroy(soundObject, kStopDelay);
    if (eng::AudioSource* source = m_pAudioSource.get(); source && source->isPlaying()) {
      source->loop = false;
      source->Stop();
    }
  }
  m_pSoundObject = nullptr;
  m_flagPlay = false;
}

void KQSound::OnMute() {
  m_flagMute = !m_flagMute;
  if (eng::AudioSource* source = m_pAudioSource.get()) source->SetMute(m_flagMute);
}

bool KQSound::IsPlaying() const {
  const eng::AudioSource* source = m_pAudioSource.get();
  return source && source->isPlaying();
}

void KQSound::OnFadeOut(float dt) {
  // The rate is relative to volume 1, not to m_fVolume: from 0.5 the fade lasts 1.5 s. The return
  // to kNoFade tells the update methods that it is over.
  m_fCurVolume -= dt / kFadeSeconds;
  if (m_fCurVolume < 0) {
    m_fCurVolume = 0;
    m_bFadeInOutType = kNoFade;
  }
  ApplyVolume();
}

void KQSound::OnFadeIn(float dt) {
  m_fCurVolume += dt / kFadeSeconds;
  if (m_fCurVolume > m_fVolume) {
    m_fCurVolume = m_fVolume;
    m_bFadeInOutType = kNoFade;
  }
  ApplyVolume();
}

void KQSound::ApplyVolume() {
  if (eng::AudioSource* source = m_pAudioSource.get()) source->SetVolume(m_fCurVolume);
}

void KQSound::OnUpdate(float dt) {
  if (!m_flagPlay) return;
  if (m_bType == SoundTemplate::kMusic || m_bType == SoundTemplate::kLoopEffect)
    UpdateHeld(dt);
  else
    UpdateTimed(dt);
}

void KQSound::UpdateHeld(float dt) {
  if (std::exchange(m_flagFadeOut, false)) m_bFadeInOutType = kFadingOut;
  if (m_bFadeInOutType == kFadingOut) {
    OnFadeOut(dt);
    if (m_bFadeInOutType == kNoFade) OnStop();
  } else if (m_bFadeInOutType == kFadingIn) {
    OnFadeIn(dt);
  }
}

void KQSound::UpdateTimed(float dt) {
  m_fCurPlayTime += dt;
  // A requested stop enters here early. With a fade-out also requested, OnStop waits for the
  // volume to run down; with no fade it comes in this same update.
  if (m_fCurPlayTime > m_fPlayTime || m_flagChangeStopMode) {
    if (std::exchange(m_flagFadeOut, false)) m_bFadeInOutType = kFadingOut;
    if (m_bFadeInOutType == kFadingOut) OnFadeOut(dt);
    if (m_bFadeInOutType == kNoFade) OnStop();
  } else if (m_bFadeInOutType == kFadingIn) {
    OnFadeIn(dt);
  }
}

}  // namespace BaseFrame
