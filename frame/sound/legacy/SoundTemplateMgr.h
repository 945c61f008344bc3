#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/sound/legacy/SoundTemplate.h"

namespace BaseFrame {

// The older sound templates by id.
class SoundTemplateMgr {
 public:
  // The template already registered under the id (never reloaded, whatever the path), or a new one.
  std::shared_ptr<SoundTemplate> CreateSoundTemplate(std::uint16_t id, std::uint8_t type, const std::string& path);
  // False when the id is taken.
  bool AddSoundTemplate(std::shared_ptr<SoundTemplate> soundTemplate);
  std::shared_ptr<SoundTemplate> GetSoundTemplate(std::uint16_t id) const;
  std::shared_ptr<SoundTemplate> RemoveSoundTemplate(std::uint16_t id);
  void RemoveAll() { m_mapData.clear(); }
  int GetCount() const { return static_cast<int>(m_mapData.size()); }
  // In id order.
  std::vector<std::shared_ptr<SoundTemplate>> GetList() const;

 private:
  std::map<std::uint16_t, std::shared_ptr<SoundTemplate>> m_mapData;
};

}  // namespace BaseFrame
