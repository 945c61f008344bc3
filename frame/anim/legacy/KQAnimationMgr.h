#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/anim/legacy/KQGroupAnimation.h"

namespace BaseFrame {

// Clip groups of one character by a small id, with the character's set-up and moments.
class KQAnimationMgr {
 public:
  static constexpr short kStandGroup = 0;
  static constexpr short kShotGroup = 10;
  static constexpr short kVictoryGroup = 30;
  static constexpr short kLoseGroup = 31;
  static constexpr short kFirstCeremonyGroup = 40;

  KQAnimationMgr(eng::GameObject* sceneObject, std::uint8_t objectType, std::uint8_t rate);

  // Groups the character's clips by name; other clips are left out.
  void SetUpPlayerAnimation();
  KQGroupAnimation* AddAnimationGroup(short id, const eng::AnimationState& state, eAniType type = eAniType::Once);
  KQGroupAnimation* AddAnimationGroup(short id, const eng::AnimationState& state, eAniType type, float delay);

  void OnChageAnimation(KQGroupAnimation* group);
  // Runs the current group; when it has stopped, the stand group starts.
  void OnUpdate(float dt);
  // True once the current group has stopped (or without one).
  bool OnCheckUpdate(float dt);
  // True while the current group plays.
  bool IsPlayEnd() const { return m_pCurAnimation && m_pCurAnimation->m_flagPlaying; }
  KQGroupAnimation* GetAnimationGroup(short id);
  KQGroupAnimation* GetCurrentAnimationGroup() const { return m_pCurAnimation; }

  void OnAwakeAnimation() { OnChageAnimation(GetAnimationGroup(kStandGroup)); }
  void OnStand(short type) { OnChageAnimation(GetAnimationGroup(type)); }
  void OnShot(short type) { OnChageAnimation(GetAnimationGroup(static_cast<short>(kShotGroup + type))); }
  bool IsShotAnimation() const;
  void OnEmotion(short id) { OnChageAnimation(GetAnimationGroup(id)); }
  // One of the first five ceremonies; the sixth is never drawn.
  void OnRandomCeremony();
  void OnVictory() { OnChageAnimation(GetAnimationGroup(kVictoryGroup)); }
  void OnLose() { OnChageAnimation(GetAnimationGroup(kLoseGroup)); }

  std::uint8_t m_bObjectType;
  std::uint8_t m_bRate;

 private:
  KQGroupAnimation& GroupFor(short id, const eng::AnimationState& state);

  eng::Ref<eng::GameObject> m_pSceneObject;
  std::map<short, std::unique_ptr<KQGroupAnimation>> m_mapData;
  KQGroupAnimation* m_pCurAnimation = nullptr;
  eng::Ref<eng::Animation> m_pAnimation;
};

}  // namespace BaseFrame
