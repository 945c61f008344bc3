/*
 * Plays a group's clips in list order on the eng::Animation of its scene object. Entries are
 * appended first; OnStartPlay then rewinds to the first, and OnUpdate moves on by elapsed time and
 * by whether the player is still busy. OnPlay leaves m_nCurrentIndex on the entry being played and
 * m_bAniIndex one past it, which is what HasNext compares with the total. The player is looked up
 * at each use, so without one the sequence still advances by time alone.
 */
#include "frame/anim/legacy/KQGroupAnimation.h"

namespace BaseFrame {

namespace {

constexpr float kQuickFade = 0.1f;  // seconds

}  // namespace

KQGroupAnimation::KQGroupAnimation(short id, std::string name, eng::GameObject* sceneObject)
    : m_wID(id), m_szName(std::move(name)), m_pSceneObject(sceneObject) {}

KQAnimation& KQGroupAnimation::AddAnimation(const eng::AnimationState& state, eAniType type) {
  return AddAnimation(state, type, 0.0f);
}

KQAnimation& KQGroupAnimation::AddAnimation(const eng::AnimationState& state, eAniType type, float delay) {
  // The returned reference points into m_listAni, so a later AddAnimation can invalidate it.
  KQAnimation& entry = m_listAni.emplace_back(state, type, 1, delay);
  m_bTotalAniIndex = static_cast<std::uint8_t>(m_listAni.size());
  m_bAniType |= AniBits(type);
  m_fTotalAniTime += entry.m_fTotalAniTime;
  return entry;
}

eng::Animation* KQGroupAnimation::Player() const {
  eng::GameObject* object = m_pSceneObject.get();
  return object ? object->GetComponent<eng::Animation>() : nullptr;
}

bool KQGroupAnimation::OnStartPlay(std::uint8_t mode) {
  if (!m_pSceneObject) return false;
  m_bAniIndex = 0;
  m_flagPlaying = true;
  m_fCurTotalAniTime = 0;
  OnPlay(mode);
  return true;
}

void KQGroupAnimation::OnPlay(std::uint8_t mode) {
  m_fCurAniTime = 0;
  if (m_bAniIndex >= m_listAni.size()) return;
  m_nCurrentIndex = m_bAniIndex;
  const KQAnimation& entry = m_listAni[m_bAniIndex];
  ++m_bAniIndex;
  eng::Animation* player = Player();
  if (!player) return;
  player->wrapMode = entry.m_bAniType == eAniType::Loop ? eng::WrapMode::Loop : eng::WrapMode::Once;
  if (eng::AnimationState* state = player->GetState(entry.m_szName))
    state->speed = entry.m_bAniType == eAniType::Reverse ? -entry.m_fSpeed : entry.m_fSpeed;
  switch (mode) {
    case 0:
    case 1:
      player->CrossFade(entry.m_szName, kQuickFade);
      break;
    case 2:
      player->CrossFade(entry.m_szName);
      break;
    case 3:
      if (!player->isPlaying()) player->Play(entry.m_szName);
      break;
    default:
      break;
  }
}

void KQGroupAnimation::OnUpdate(float dt) {
  if (!m_flagPlaying) return;
  m_fCurAniTime += dt;
  m_fCurTotalAniTime += dt;
  const KQAnimation* entry = Current();
  const float entryTotal = entry ? entry->m_fTotalAniTime : 0.0f;
  eng::Animation* player = Player();
  if (player && player->isPlaying()) {
    // A purely looping group is never cut off here. A mix such as Once and Loop has the bits 3,
    // not 2, so it still moves on.
    if (entryTotal > 0 && m_bAniType != AniBits(eAniType::Loop) && m_fCurAniTime > entryTotal) {
      if (HasNext()) {
        OnPlay(0);
      } else {
        OnEndPlay();
      }
    }
    return;
  }
  // With an idle player the entry's time must still run out: at 2.0 s and steps of 0.5 s, the
  // fifth update moves on.
  if (m_fCurAniTime <= entryTotal) return;
  if (HasNext()) {
    OnPlay(0);
  } else {
    m_flagPlaying = false;
  }
}

void KQGroupAnimation::OnEndPlay() {
  // A group that has already ended must not stop the player, which may be running another group's
  // clip by now.
  if (!m_pSceneObject || !m_flagPlaying) return;
  m_flagPlaying = false;
  if (eng::Animation* player = Player()) player->Stop();
}

void KQGroupAnimation::OnCrossFade() {
  if (m_pSceneObject) m_flagPlaying = false;
}

void KQGroupAnimation::OnBlending() {
  if (m_pSceneObject) m_flagPlaying = false;
}

const KQAnimation* KQGroupAnimation::GetAnimation(std::size_t index) const {
  return index < m_listAni.size() ? &m_listAni[index] : nullptr;
}

std::string KQGroupAnimation::GetAnimationName(std::size_t index) const {
  const KQAnimation* entry = GetAnimation(index);
  return entry ? entry->m_szName : std::string();
}

int KQGroupAnimation::CanAnimationChange() const {
  // With a total of 10 s, 7.5 s played gives 2 and 8.5 s gives 1. A total of zero fails the
  // comparisons and gives 1.
  const float played = m_fCurTotalAniTime / m_fTotalAniTime;
  return played > 0.7f && played <= 0.8f ? 2 : 1;
}

}  // namespace BaseFrame
