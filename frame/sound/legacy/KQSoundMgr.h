#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/sound/legacy/KQSound.h"

namespace BaseFrame {

// Sound instances on one owner object, updated together; one-shot effects are never kept.
class KQSoundMgr {
 public:
  explicit KQSoundMgr(eng::GameObject* owner) : m_pSceneObject(owner) {}

  std::shared_ptr<KQSound> CreateKQSound(std::shared_ptr<SoundTemplate> soundTemplate);
  std::shared_ptr<KQSound> GetKQSound(int index) const;
  int GetCount() const { return static_cast<int>(m_listData.size()); }
  const std::vector<std::shared_ptr<KQSound>>& GetList() const { return m_listData; }
  // Stops a playing instance before it leaves the list.
  std::shared_ptr<KQSound> RemoveKQSound(int index);
  void RemoveKQSound(const std::shared_ptr<KQSound>& sound);
  void RemoveAll();
  void AllStop();
  bool IsPlaying() const;
  // Updates every instance, then drops the first that no longer plays (one per update).
  void OnUpdate(float dt);

 private:
  eng::Ref<eng::GameObject> m_pSceneObject;
  std::vector<std::shared_ptr<KQSound>> m_listData;
};

}  // namespace BaseFrame
