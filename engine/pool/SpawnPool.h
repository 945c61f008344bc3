#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/pool/PrefabSettings.h"

namespace eng {

class Transform;

// A named pool of template instances, living on its own object (made by PoolManager).
// Despawned instances wait inactive under the pool object; spawned ones live wherever they were put.
// Instances destroyed by someone else are dropped from the pool; destroying the pool destroys them all.
class SpawnPool final : public Behaviour {
 public:
  explicit SpawnPool(std::string poolName) : poolName_(std::move(poolName)) {}

  const std::string& poolName() const { return poolName_; }

  // Registers a template (built through Templates) and preloads its instances. Refused, with a log
  // line, for a name Templates does not know, a template already added (its settings stay) or a bad cap.
  bool AddTemplate(const std::string& templateName, PrefabSettings settings = {});
  bool HasTemplate(const std::string& templateName) const { return templates_.count(templateName) != 0; }

  // A waiting instance, or a new one; null (and a log line) at the cap unless limitFIFO.
  // Parents it (keeping its local placement), activates it, then calls OnSpawned on all its behaviours.
  Transform* Spawn(const std::string& templateName, Transform* parent = nullptr);
  // Deactivates the instance (stopping its routines), puts it back under the pool and calls OnDespawned,
  // at once or after `delaySeconds` of scaled time. False for an instance this pool has not spawned.
  // A delayed despawn is dropped if the instance was despawned in the meantime.
  bool Despawn(Transform* instance, float delaySeconds = 0);
  bool IsSpawned(const Transform* instance) const;

  int spawnedCount(const std::string& templateName) const;
  int despawnedCount(const std::string& templateName) const;

  // The pool is going away (PoolManager::Destroy): it refuses further spawns.
  void Close() { closed_ = true; }

 protected:
  void OnDestroy() override;

 private:
  struct Instance {
    Ref<Transform> transform;
    std::uint64_t spawnId;  // tells this spawn from a later one of the same instance
  };
  struct TemplatePool {
    PrefabSettings settings;
    std::vector<Instance> spawned;           // oldest first
    std::vector<Ref<Transform>> despawned;  // longest waiting first
  };

  std::string Describe(const std::string& templateName) const;  // log line context
  bool CanAdd(const std::string& templateName, const PrefabSettings& settings) const;
  int PreloadAmount(const std::string& templateName, const PrefabSettings& settings) const;
  TemplatePool* FindTemplate(const std::string& templateName);
  TemplatePool* FindSpawner(const Transform* instance, std::size_t& index);
  Transform* TakeInstance(TemplatePool& pool, const std::string& templateName);
  Transform* Build(const std::string& templateName);
  void ReturnToPool(TemplatePool& pool, std::size_t index);
  void DespawnIfStillSpawned(const Ref<Transform>& instance, std::uint64_t spawnId);
  static bool AtCap(const TemplatePool& pool);
  static void DropDestroyed(TemplatePool& pool);

  std::string poolName_;
  std::map<std::string, TemplatePool> templates_;
  std::uint64_t nextSpawnId_ = 1;
  bool closed_ = false;
};

}  // namespace eng
