/*
 * Keeps one shared template per id in a map; callers share ownership, so a template removed here
 * lives on while a sound still uses it.
 */
#include "frame/sound/legacy/SoundTemplateMgr.h"

#include <utility>

namespace BaseFrame {

std::shared_ptr<SoundTemplate> SoundTemplateMgr::CreateSoundTemplate(std::uint16_t id, std::uint8_t type,
                                                                     const std::string& path) {
  if (auto existing = GetSoundTemplate(id)) return existing;
  auto created = std::make_shared<SoundTemplate>(id, type, path);
  // The template is registered even when its clip did not load; its OnLoad can try again later.
  m_mapData[id] = created;
  return created;
}

bool SoundTemplateMgr::AddSoundTemplate(std::shared_ptr<SoundTemplate> soundTemplate) {
  if (!soundTemplate) return false;
  // std::move is only a cast here, so m_wID is still readable; emplace leaves an existing entry in
  // place.
  return m_mapData.emplace(soundTemplate->m_wID, std::move(soundTemplate)).second;
}

std::shared_ptr<SoundTemplate> SoundTemplateMgr::GetSoundTemplate(std::uint16_t id) const {
  auto it = m_mapData.find(id);
  return it == m_mapData.end() ? nullptr : it->second;
}

std::shared_ptr<SoundTemplate> SoundTemplateMgr::RemoveSoundTemplate(std::uint16_t id) {
  auto it = m_mapData.find(id);
  if (it == m_mapData.end()) return nullptr;
  // Moved out first, because erase destroys the map node.
  auto removed = std::move(it->second);
  m_mapData.erase(it);
  return removed;
}

std::vector<std::shared_ptr<SoundTemplate>> SoundTemplateMgr::GetList() const {
  std::vector<std::shared_ptr<SoundTemplate>> list;
  for (const auto& [id, soundTemplate] : m_mapData) list.push_back(soundTemplate);
  return list;
}

}  // namespace BaseFrame
