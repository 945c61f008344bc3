#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "frame/anim/legacy/VWGroupAnimation.h"

namespace BaseFrame {

// Clip groups of one unit by id, with its actions mapped to id ranges.
class VWAnimationMgr {
 public:
  static constexpr int kStand = 1;  // 1 is also the default stand
  static constexpr int kMove = 10;
  static constexpr int kHit = 20;
  static constexpr int kAttack = 50;
  static constexpr int kSkill = 60;
  static constexpr int kDie = 90;
  static constexpr int kSpawn = 100;

  explicit VWAnimationMgr(eng::Animation* player) : m_pAnimation(player) {}

  VWGroupAnimation* AddGroupAnimation(int id, std::uint8_t type);
  VWGroupAnimation* GetGroupAnimation(int id);
  void RemoveGroupAnimation(int id);
  VWAnimationClip* AddAnimationClip(int id, std::shared_ptr<const eng::AnimationClip> clip, eAniType type,
                                    int loopCount);

  void OnChangeAnimation(int id);
  // True once the current group has finished; the default stand then starts.
  bool OnUpdate(float dt);
  VWGroupAnimation* current() const { return m_pCurGroupAnimation; }

  void AwakeAnimation(bool spawn);
  void OnStand(int index);
  void OnMove(int index) { OnChangeAnimation(kMove + index); }
  void OnHitted(int index) { OnChangeAnimation(kHit + index); }
  void OnAttack(int index) { OnChangeAnimation(kAttack + index); }
  void OnSkill(int index) { OnChangeAnimation(kSkill + index); }
  void OnDie(int index) { OnChangeAnimation(kDie + index); }
  void OnSpawn(int index) { OnChangeAnimation(kSpawn + index); }

 private:
  eng::Ref<eng::Animation> m_pAnimation;
  std::map<int, std::unique_ptr<VWGroupAnimation>> m_mapData;
  VWGroupAnimation* m_pCurGroupAnimation = nullptr;
};

}  // namespace BaseFrame
