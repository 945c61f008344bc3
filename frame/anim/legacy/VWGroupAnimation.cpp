/*
 * Plays the clips of one action in turn on a shared clip player. Adding a clip also registers it
 * with the player, because playback works through the player's state of that name. OnPlay rewinds
 * and starts the first clip; OnUpdate then waits for the current clip to finish and starts the
 * next, returning true when none is left. m_nInex selects the current clip throughout, and an
 * index outside the list means there is none.
 */
#include "frame/anim/legacy/VWGroupAnimation.h"

#include <algorithm>

namespace BaseFrame {

namespace {

constexpr float kQuickFade = 0.1f;  // seconds

}  // namespace

VWGroupAnimation::VWGroupAnimation(int id, std::uint8_t type, eng::Animation* player)
    : m_nID(id), m_bType(type), m_pAnimation(player) {}

VWAnimationClip* VWGroupAnimation::AddAnimationClip(std::shared_ptr<const eng::AnimationClip> clip, eAniType type,
                                                    int loopCount) {
  VWAnimationClip entry(clip, type, loopCount);
  if (eng::Animation* player = m_pAnimation.get(); player && clip) {
    player->AddClip(clip, clip->name);
    if (eng::AnimationState* state = player->GetState(clip->name)) {
      state->wrapMode = entry.wrapMode();
      // The state's own speed replaces the constructor's 1 or -1, so a state at 1.5 plays a
      // Reverse entry at -1.5.
      entry.SetSpeed(entry.m_eAniType == eAniType::Reverse ? -state->speed : state->speed);
    }
  }
  m_listAniClip.push_back(std::move(entry));
  // The pointer is into the vector and is good only until clips are added or removed.
  return &m_listAniClip.back();
}

VWAnimationClip* VWGroupAnimation::GetAnimationClip(const std::string& name) {
  auto found = std::find_if(m_listAniClip.begin(), m_listAniClip.end(),
                            [&](const VWAnimationClip& entry) { return entry.GetClipName() == name; });
  return found == m_listAniClip.end() ? nullptr : &*found;
}

void VWGroupAnimation::RemoveAnimationClip(const std::string& name) {
  auto found = std::find_if(m_listAniClip.begin(), m_listAniClip.end(),
                            [&](const VWAnimationClip& entry) { return entry.GetClipName() == name; });
  if (found != m_listAniClip.end()) m_listAniClip.erase(found);
}

void VWGroupAnimation::OnPlay() {
  m_fCurTime = 0;
  m_fCurTotalTime = 0;
  m_nInex = 0;
  m_fTotalTime = 0;
  // Looping clips have no end of their own, so clips of 2 s and 3 s beside a loop give a total of
  // 5 s.
  for (const VWAnimationClip& entry : m_listAniClip)
    if (entry.m_eAniType != eAniType::Loop) m_fTotalTime += entry.m_fTotalAniTime;
  if (!m_listAniClip.empty()) OnChangeAnimationClip();
}

void VWGroupAnimation::OnChangeAnimationClip() {
  VWAnimationClip* entry = Current();
  eng::Animation* player = m_pAnimation.get();
  eng::AnimationState* state = CurrentState();
  if (!entry || !player || !state) return;
  // Speed and wrap mode are written again at each start, since entries with the same clip name
  // share one state on the player.
  state->speed = entry->m_fSpeed;
  switch (entry->m_eAniType) {
    case eAniType::Reverse:
      state->SetTime(entry->m_fTotalAniTime);  // played backwards from its end
      state->wrapMode = eng::WrapMode::Once;
      break;
    case eAniType::Once:
      state->wrapMode = eng::WrapMode::Once;
      break;
    case eAniType::Loop:
    case eAniType::Time:
      state->wrapMode = eng::WrapMode::Loop;
      break;
    case eAniType::None:
      break;
  }
  const std::string name = entry->GetClipName();
  if (player->isPlaying()) {
    player->CrossFade(name, kQuickFade);
    player->clip = entry->GetAnimationClip();
  } else {
    player->clip = entry->GetAnimationClip();
    player->Play(name);
  }
}

bool VWGroupAnimation::OnUpdate(float dt) {
  // An empty group, a missing player or an index past the end all count as finished. This check
  // also lets CurrentFinished use the entry and the player without testing them.
  if (!CurrentState()) return true;
  m_fCurTime += dt;
  m_fCurTotalTime += dt;
  if (!CurrentFinished()) return false;
  if (!GetNextAnimationClip()) return true;
  // Only the clip's time restarts, because a Time clip is measured from its own start; the group's
  // time runs on.
  m_fCurTime = 0;
  OnChangeAnimationClip();
  return false;
}

bool VWGroupAnimation::CurrentFinished() {
  const VWAnimationClip* entry = Current();
  switch (entry->m_eAniType) {
    case eAniType::Once:
    case eAniType::Reverse:
      return !m_pAnimation->isPlaying();
    case eAniType::Time:
      // A Time clip is played with a looping wrap mode, so the player wouldn't stop by itself and
      // elapsed time decides.
      return m_fCurTime > entry->m_fTotalAniTime;
    case eAniType::Loop:
    case eAniType::None:
      // Clips placed after a Loop or None entry are therefore not reached through OnUpdate.
      return false;
  }
  return false;
}

void VWGroupAnimation::OnStop() {
  if (eng::Animation* player = m_pAnimation.get(); player && Current()) player->Stop(Current()->GetClipName());
}

VWAnimationClip* VWGroupAnimation::GetNextAnimationClip() {
  // After the last clip the index stays past the end, so later updates keep returning true until
  // OnPlay rewinds it.
  ++m_nInex;
  return Current();
}

VWAnimationClip* VWGroupAnimation::Current() {
  if (m_nInex < 0 || static_cast<std::size_t>(m_nInex) >= m_listAniClip.size()) return nullptr;
  return &m_listAniClip[static_cast<std::size_t>(m_nInex)];
}

eng::AnimationState* VWGroupAnimation::CurrentState() {
  eng::Animation* player = m_pAnimation.get();
  VWAnimationClip* entry = Current();
  return player && entry ? player->GetState(entry->GetClipName()) : nullptr;
}

}  // namespace BaseFrame
