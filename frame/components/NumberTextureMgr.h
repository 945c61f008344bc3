#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "frame/components/NumberTexture.h"

namespace BaseFrame {

// The loaded digit sets by colour set.
class NumberTextureMgr {
 public:
  // Creates and loads the set when it is not there yet.
  NumberTexture* AddNumberTexture(std::uint8_t type);
  // Registers and loads the set when its type is not there yet; otherwise it is dropped.
  NumberTexture* AddNumberTexture(std::unique_ptr<NumberTexture> set);
  NumberTexture* GetNumberTexture(std::uint8_t type) const;
  void RemoveAll() { m_mapData.clear(); }
  std::size_t GetCount() const { return m_mapData.size(); }

 private:
  std::map<std::uint8_t, std::unique_ptr<NumberTexture>> m_mapData;
};

}  // namespace BaseFrame
