/*
 * Keeps the music and looping sounds of one owner and drives them through a shared list. An
 * instance joins the list when created, is stepped by OnUpdate, and leaves once its m_flagPlay is
 * false or when it is removed. It must therefore be played before the next OnUpdate, or it may be
 * dropped as ended.
 */
#include "frame/sound/legacy/KQSoundMgr.h"

#include <algorithm>
#include <utility>

namespace BaseFrame {

namespace {

void StopIfPlaying(KQSound& sound) {
  if (sound.m_flagPlay) sound.OnStop();
}

}  // namespace

std::shared_ptr<KQSound> KQSoundMgr::CreateKQSound(std::shared_ptr<SoundTemplate> soundTemplate) {
  if (!soundTemplate) return nullptr;
  auto sound = std::make_shared<KQSound>(m_pSceneObject.get(), std::move(soundTemplate));
  // The manager neither updates nor stops a one-shot effect, so that falls to the caller.
  if (sound->m_bType != SoundTemplate::kEffect) m_listData.push_back(sound);
  return sound;
}

std::shared_ptr<KQSound> KQSoundMgr::GetKQSound(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_listData[static_cast<std::size_t>(index)];
}

std::shared_ptr<KQSound> KQSoundMgr::RemoveKQSound(int index) {
  // This copy keeps the instance alive past the erase and rejects a bad index.
  std::shared_ptr<KQSound> sound = GetKQSound(index);
  if (!sound) return nullptr;
  StopIfPlaying(*sound);
  m_listData.erase(m_listData.begin() + index);
  return sound;
}

void KQSoundMgr::RemoveKQSound(const std::shared_ptr<KQSound>& sound) {
  auto it = std::find(m_listData.begin(), m_listData.end(), sound);
  if (it == m_listData.end()) return;
  StopIfPlaying(**it);
  m_listData.erase(it);
}

void KQSoundMgr::RemoveAll() {
  AllStop();
  m_listData.clear();
}

void KQSoundMgr::AllStop() {
  for (const auto& sound : m_listData) StopIfPlaying(*sound);
}

bool KQSoundMgr::IsPlaying() const {
  return std::any_of(m_listData.begin(), m_listData.end(), [](const auto& sound) { return sound->m_flagPlay; });
}

void KQSoundMgr::OnUpdate(float dt) {
  for (const auto& sound : m_listData) sound->OnUpdate(dt);
  // With three ended sounds the list needs three updates to clear.
  auto ended = std::find_if(m_listData.begin(), m_listData.end(), [](const auto& sound) { return !sound->m_flagPlay; });
  if (ended != m_listData.end()) m_listData.erase(ended);
}

}  // namespace BaseFrame
