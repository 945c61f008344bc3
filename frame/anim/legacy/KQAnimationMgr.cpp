/*
 * Sorts an object's animation clips into numbered groups and keeps one group current.
 * SetUpPlayerAnimation fills the groups by clip name, OnChageAnimation starts one, and a per-frame
 * call advances it. OnUpdate falls back to the stand group when the current one ends, while
 * OnCheckUpdate leaves the next step to its caller.
 */
#include "frame/anim/legacy/KQAnimationMgr.h"

#include <string>

#include "engine/services/Random.h"

namespace BaseFrame {

namespace {

constexpr float kShootSpeedUp = 1.75f;

}  // namespace

// A null object, or one without an Animation, leaves the player empty, and the set-up then adds no
// groups.
KQAnimationMgr::KQAnimationMgr(eng::GameObject* sceneObject, std::uint8_t objectType, std::uint8_t rate)
    : m_bObjectType(objectType),
      m_bRate(rate),
      m_pSceneObject(sceneObject),
      m_pAnimation(sceneObject ? sceneObject->GetComponent<eng::Animation>() : nullptr) {}

void KQAnimationMgr::SetUpPlayerAnimation() {
  eng::Animation* player = m_pAnimation.get();
  if (!player) return;
  for (eng::AnimationState* state : player->GetStates()) {
    const std::string& name = state->name();
    if (name == "Idle") {
      AddAnimationGroup(kStandGroup, *state, eAniType::Loop);
    } else if (name == "RightMotion") {
      // This clip serves twice: as a loop among the stand clips and as a single play in its own
      // group.
      AddAnimationGroup(kStandGroup, *state, eAniType::Loop);
      AddAnimationGroup(21, *state, eAniType::Once);
    } else if (name == "LeftMotion") {
      AddAnimationGroup(20, *state, eAniType::Once);
    } else if (name == "Shoot") {
      // Raised before the clip is added, because a KQAnimation copies the state's speed when it is
      // built.
      state->speed *= kShootSpeedUp;
      AddAnimationGroup(kShotGroup, *state, eAniType::Once);
    } else if (name == "Victory") {
      AddAnimationGroup(kVictoryGroup, *state, eAniType::Once);
    } else if (name == "Lose") {
      AddAnimationGroup(kLoseGroup, *state, eAniType::Once);
    } else if (name.size() == 10 && name.starts_with("Ceremony0") && name[9] >= '1' && name[9] <= '6') {
      // The length and prefix tests come first, so index 9 is valid. "Ceremony03" gives '3' - '1'
      // = 2, the third ceremony group.
      AddAnimationGroup(static_cast<short>(kFirstCeremonyGroup + (name[9] - '1')), *state, eAniType::Once);
    }
  }
}

KQGroupAnimation& KQAnimationMgr::GroupFor(short id, const eng::AnimationState& state) {
  // The index operator inserts an empty pointer for a new id, which is filled at once. The first
  // clip added gives the group its name.
  auto& group = m_mapData[id];
  if (!group) group = std::make_unique<KQGroupAnimation>(id, state.name(), m_pSceneObject.get());
  return *group;
}

KQGroupAnimation* KQAnimationMgr::AddAnimationGroup(short id, const eng::AnimationState& state, eAniType type) {
  KQGroupAnimation& group = GroupFor(id, state);
  group.AddAnimation(state, type);
  return &group;
}

KQGroupAnimation* KQAnimationMgr::AddAnimationGroup(short id, const eng::AnimationState& state, eAniType type,
                                                    float delay) {
  KQGroupAnimation& group = GroupFor(id, state);
  group.AddAnimation(state, type, delay);
  return &group;
}

void KQAnimationMgr::OnChageAnimation(KQGroupAnimation* group) {
  if (!group) return;
  // The argument is 0 for the very first group and 1 after that, even if the previous group has
  // already finished.
  group->OnStartPlay(m_pCurAnimation ? 1 : 0);
  m_pCurAnimation = group;
}

void KQAnimationMgr::OnUpdate(float dt) {
  if (!m_pCurAnimation) return;
  m_pCurAnimation->OnUpdate(dt);
  // If there is no stand group, the null is ignored and the finished group stays current.
  if (!m_pCurAnimation->m_flagPlaying) OnChageAnimation(GetAnimationGroup(kStandGroup));
}

bool KQAnimationMgr::OnCheckUpdate(float dt) {
  // With no current group there is nothing to wait for, so the answer is "finished".
  if (!m_pCurAnimation) return true;
  m_pCurAnimation->OnUpdate(dt);
  return !m_pCurAnimation->m_flagPlaying;
}

KQGroupAnimation* KQAnimationMgr::GetAnimationGroup(short id) {
  // Searching with find keeps a query for an unknown id from adding an empty entry.
  auto found = m_mapData.find(id);
  return found == m_mapData.end() ? nullptr : found->second.get();
}

bool KQAnimationMgr::IsShotAnimation() const {
  // Ids 10 to 14 count as shots, both ends included.
  return m_pCurAnimation && m_pCurAnimation->m_wID >= 10 && m_pCurAnimation->m_wID <= 14;
}

void KQAnimationMgr::OnRandomCeremony() {
  // The integer draw leaves out its upper bound, so the id is 40 to 44; an id without a group
  // changes nothing.
  OnChageAnimation(GetAnimationGroup(static_cast<short>(eng::Random::Range(40, 45))));
}

}  // namespace BaseFrame
