#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/pool/SpawnPool.h"

namespace eng {

class Transform;

// The pools by name. Each pool lives on its own object "<poolName>Pool", which survives scene loads
// unless it was placed under another parent (and then lives as long as that parent).
class PoolManager {
 public:
  // A new pool; an existing pool of that name is returned as it is (with a warning).
  static SpawnPool* Create(const std::string& poolName, Transform* parent = nullptr);
  // The pool, or null.
  static SpawnPool* Get(const std::string& poolName);
  static bool Exists(const std::string& poolName) { return Get(poolName) != nullptr; }
  // Forgets the pool at once (a new one of the same name can be made in the same frame) and destroys
  // its object and every instance, spawned or not, at the end of the frame. False when there is none.
  static bool Destroy(const std::string& poolName);

 private:
  static std::unordered_map<std::string, Ref<SpawnPool>>& Pools();
};

}  // namespace eng
