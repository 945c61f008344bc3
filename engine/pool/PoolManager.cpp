/*
 * Keeps a table from pool names to the SpawnPool components it creates, each on an object of its
 * own. The table holds Refs, so a pool may disappear without telling it; Get notices that and
 * removes the stale entry, and Create and Destroy go through Get first.
 */
#include "engine/pool/PoolManager.h"

#include "engine/services/Log.h"
#include "engine/core/GameObject.h"

namespace eng {

std::unordered_map<std::string, Ref<SpawnPool>>& PoolManager::Pools() {
  static std::unordered_map<std::string, Ref<SpawnPool>> pools;
  return pools;
}

SpawnPool* PoolManager::Create(const std::string& poolName, Transform* parent) {
  if (poolName.empty()) {
    Log::Error(LogCategory::Pool, "A pool needs a name");
    return nullptr;
  }
  if (SpawnPool* existing = Get(poolName)) {
    Log::Warning(LogCategory::Pool, "Pool '" + poolName + "' exists already; the existing pool is kept");
    return existing;
  }
  GameObject* object = GameObject::Create(poolName + "Pool", parent);
  // A pool with a parent shares that parent's lifetime instead.
  if (!parent) DontDestroyOnLoad(object);
  auto* pool = object->AddComponent<SpawnPool>(poolName);
  Pools()[poolName] = pool;
  return pool;
}

SpawnPool* PoolManager::Get(const std::string& poolName) {
  auto& pools = Pools();
  auto it = pools.find(poolName);
  if (it == pools.end()) return nullptr;
  SpawnPool* pool = it->second.get();
  if (pool && !pool->gameObject()->IsDestroyPending()) return pool;
  pools.erase(it);  // destroyed, with its parent or with an earlier engine
  return nullptr;
}

bool PoolManager::Destroy(const std::string& poolName) {
  SpawnPool* pool = Get(poolName);
  if (!pool) return false;
  // The object lives on until the end of the frame, so closing it first refuses spawns through
  // pointers still held elsewhere.
  pool->Close();
  Pools().erase(poolName);
  eng::Destroy(pool->gameObject());
  return true;
}

}  // namespace eng
