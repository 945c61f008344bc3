#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/anim/legacy/KQAnimation.h"

namespace BaseFrame {

// A sequence of clips played one after another on a scene object's clip player.
class KQGroupAnimation {
 public:
  KQGroupAnimation(short id, std::string name, eng::GameObject* sceneObject);

  KQAnimation& AddAnimation(const eng::AnimationState& state, eAniType type);
  KQAnimation& AddAnimation(const eng::AnimationState& state, eAniType type, float delay);

  // Mode 0 or 1 cross-fades over 0.1 s, 2 over the player's default, 3 plays only on an idle
  // player, higher modes start nothing.
  bool OnStartPlay(std::uint8_t mode);
  void OnPlay(std::uint8_t mode);
  void OnUpdate(float dt);
  void OnEndPlay();
  void OnCrossFade();
  void OnBlending();

  const KQAnimation* GetAnimation(std::size_t index) const;
  std::string GetAnimationName(std::size_t index) const;
  // 1 or 2 by how far the group has played.
  int CanAnimationChange() const;
  bool IsHaveAniType(eAniType type) const { return (m_bAniType & AniBits(type)) != 0; }
  bool IsStandAnimation() const { return m_wID < 10; }
  bool IsShotAnimation() const { return m_wID >= 11 && m_wID <= 19; }
  bool IsJumpAnimation(int /*unused*/ = 0) const { return m_wID >= 30 && m_wID <= 39; }
  void SetSceneObject(eng::GameObject* sceneObject) { m_pSceneObject = sceneObject; }

  short m_wID;
  std::string m_szName;            // the first clip's name
  float m_fTotalAniTime = 0;       // sum of the entries' durations
  float m_fCurAniTime = 0;         // seconds in the current entry
  float m_fCurTotalAniTime = 0;    // seconds in the group
  std::uint8_t m_bAniType = 0;     // the union of the entries' types
  std::vector<KQAnimation> m_listAni;
  std::uint8_t m_bAniIndex = 0;    // the next entry
  std::uint8_t m_bTotalAniIndex = 0;
  int m_nCurrentIndex = -1;        // the current entry, -1 before the first
  eng::Ref<eng::GameObject> m_pSceneObject;
  bool m_flagPlaying = false;

 private:
  eng::Animation* Player() const;
  const KQAnimation* Current() const { return GetAnimation(static_cast<std::size_t>(m_nCurrentIndex)); }
  bool HasNext() const { return m_bAniIndex < m_bTotalAniIndex; }
};

}  // namespace BaseFrame
