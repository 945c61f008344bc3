/*
 * Holds one loaded set per type: both ways of adding look the type up first and hand back the set
 * already held, so a returned pointer stays valid until RemoveAll.
 */
#include "frame/components/NumberTextureMgr.h"

namespace BaseFrame {

NumberTexture* NumberTextureMgr::AddNumberTexture(std::uint8_t type) {
  if (NumberTexture* known = GetNumberTexture(type)) return known;
  return AddNumberTexture(std::make_unique<NumberTexture>(type));
}

NumberTexture* NumberTextureMgr::AddNumberTexture(std::unique_ptr<NumberTexture> set) {
  if (!set) return nullptr;
  if (NumberTexture* known = GetNumberTexture(set->type())) return known;
  set->OnDataLoad();
  // Taken before the move, which leaves `set` null; the heap object itself stays where it is.
  NumberTexture* added = set.get();
  m_mapData.emplace(added->type(), std::move(set));
  return added;
}

NumberTexture* NumberTextureMgr::GetNumberTexture(std::uint8_t type) const {
  auto found = m_mapData.find(type);
  return found == m_mapData.end() ? nullptr : found->second.get();
}

}  // namespace BaseFrame
