/*
 * Reuses template instances by moving them between two lists per template, spawned and despawned.
 * Spawn drops destroyed entries, takes a waiting instance or builds one, records it under a new
 * spawn id and activates it; Despawn finds that record and ReturnToPool undoes the steps. The
 * lists hold Refs, which can turn null when something else destroys an object, so they are tested
 * before use. In both directions the lists are updated before the behaviours' hooks run, so a hook
 * that calls back into the pool finds them current.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace eng {

namespace {
// Pool hooks may destroy behaviours at once; each is called only while it still lives.
template <class Hook>
void CallOnBehaviours(GameObject& root, Hook hook) {
  // The list is complete before the first hook runs, so a behaviour added by a hook is not called
  // in this round.
  std::vector<Ref<Behaviour>> behaviours;
  for (Behaviour* b : root.GetComponentsInChildren<Behaviour>(true)) behaviours.emplace_back(b);
  for (auto& b : behaviours)
    if (b) hook(*b);
}

}  // namespace

std::string SpawnPool::Describe(const std::string& templateName) const {
  return "Pool '" + poolName_ + "', template '" + templateName + "': ";
}

bool SpawnPool::AddTemplate(const std::string& templateName, PrefabSettings settings) {
  if (!CanAdd(templateName, settings)) return false;
  // The entry exists from here on, so the template counts as added even if preloading stops early.
  // Adding other templates to the map does not move it.
  TemplatePool& pool = templates_[templateName];
  pool.settings = settings;
  const int preload = PreloadAmount(templateName, settings);
  for (int i = 0; i < preload; ++i) {
    Transform* instance = Build(templateName);
    if (!instance) break;
    instance->gameObject()->SetActive(false);
    pool.despawned.emplace_back(instance);
  }
  return true;
}

bool SpawnPool::CanAdd(const std::string& templateName, const PrefabSettings& settings) const {
  if (closed_) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "the pool is being destroyed");
    return false;
  }
  if (HasTemplate(templateName)) {
    Log::Warning(LogCategory::Pool, Describe(templateName) + "already added; its first settings are kept");
    return false;
  }
  if (!Templates::Has(templateName)) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "no such template is registered");
    return false;
  }
  // With a cap below 1, AtCap would hold even for two empty lists and no instance could ever be
  // built.
  if (settings.limitInstances && settings.limitAmount < 1) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "a cap of " + std::to_string(settings.limitAmount) +
                    " instances allows none");
    return false;
  }
  return true;
}

// A preload of 10 under a cap of 4 gives 4, without a cap it gives 10, and -3 gives 0.
int SpawnPool::PreloadAmount(const std::string& templateName, const PrefabSettings& settings) const {
  if (settings.preloadAmount < 0) {
    Log::Warning(LogCategory::Pool, Describe(templateName) + "preload amount " + std::to_string(settings.preloadAmount) +
                      " read as 0");
    return 0;
  }
  if (settings.limitInstances && settings.preloadAmount > settings.limitAmount) {
    Log::Warning(LogCategory::Pool, Describe(templateName) + "preload amount " + std::to_string(settings.preloadAmount) +
                      " cut to the cap of " + std::to_string(settings.limitAmount));
    return settings.limitAmount;
  }
  return settings.preloadAmount;
}

Transform* SpawnPool::Spawn(const std::string& templateName, Transform* parent) {
  if (closed_) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "cannot spawn, the pool is being destroyed");
    return nullptr;
  }
  TemplatePool* pool = FindTemplate(templateName);
  if (!pool) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "cannot spawn, the template was never added to this pool");
    return nullptr;
  }
  // Must come before TakeInstance: destroyed entries would otherwise count towards the cap, or be
  // handed out as null.
  DropDestroyed(*pool);
  Transform* instance = TakeInstance(*pool, templateName);
  if (!instance) return nullptr;
  instance->SetParent(parent, false);
  // Recorded before activation and OnSpawned, so a hook can already despawn the instance or ask
  // IsSpawned about it.
  pool->spawned.push_back({instance, nextSpawnId_++});
  instance->gameObject()->SetActive(true);
  CallOnBehaviours(*instance->gameObject(), [](Behaviour& b) { b.OnSpawned(); });
  return instance;
}

// Tries a waiting instance first and builds only below the cap. With a cap of 2, A and B spawned
// in that order and none waiting, limitFIFO sends A back and hands it out again, while without it
// the spawn is refused. The lists are tested anew after ReturnToPool, since its OnDespawned hooks
// may have changed them.
Transform* SpawnPool::TakeInstance(TemplatePool& pool, const std::string& templateName) {
  if (pool.despawned.empty() && AtCap(pool) && pool.settings.limitFIFO && !pool.spawned.empty())
    ReturnToPool(pool, 0);  // the oldest spawned instance makes room
  if (!pool.despawned.empty()) {
    Transform* instance = pool.despawned.front().get();
    pool.despawned.erase(pool.despawned.begin());
    return instance;
  }
  if (AtCap(pool)) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "all " + std::to_string(pool.settings.limitAmount) +
                    " instances are spawned; spawn refused");
    return nullptr;
  }
  return Build(templateName);
}

Transform* SpawnPool::Build(const std::string& templateName) {
  // A new instance starts under the pool object, where preloaded ones stay; Spawn moves it to the
  // requested parent.
  GameObject* made = Templates::Instantiate(templateName, transform());
  if (!made) {
    Log::Error(LogCategory::Pool, Describe(templateName) + "the template built nothing");
    return nullptr;
  }
  return made->transform();
}

bool SpawnPool::Despawn(Transform* instance, float delaySeconds) {
  std::size_t index = 0;
  TemplatePool* pool = FindSpawner(instance, index);
  if (!pool) return false;
  if (delaySeconds > 0) {
    Ref<Transform> ref(instance);
    // Read now, because the record may be gone or replaced when the delay ends. A delay of zero or
    // less skips this and despawns at once.
    const std::uint64_t spawnId = pool->spawned[index].spawnId;
    Invoke([this, ref, spawnId] { DespawnIfStillSpawned(ref, spawnId); }, delaySeconds);
    return true;
  }
  ReturnToPool(*pool, index);
  return true;
}

// If an instance spawned with id 7 is despawned early and spawned again with id 8, the timer for 7
// finds 8 and leaves it alone.
void SpawnPool::DespawnIfStillSpawned(const Ref<Transform>& instance, std::uint64_t spawnId) {
  std::size_t index = 0;
  TemplatePool* pool = FindSpawner(instance.get(), index);
  if (pool && pool->spawned[index].spawnId == spawnId) ReturnToPool(*pool, index);
}

// The entry at index must refer to a live object: Despawn's callers get it from a pointer match,
// and Spawn has just dropped the destroyed ones.
void SpawnPool::ReturnToPool(TemplatePool& pool, std::size_t index) {
  Transform* instance = pool.spawned[index].transform.get();
  // The pointer is taken above because this erases the record. Appending at the back keeps the
  // longest waiting instance in front.
  pool.spawned.erase(pool.spawned.begin() + static_cast<std::ptrdiff_t>(index));
  pool.despawned.emplace_back(instance);
  GameObject& object = *instance->gameObject();
  object.SetActive(false);
  instance->SetParent(transform(), false);
  CallOnBehaviours(object, [](Behaviour& b) { b.OnDespawned(); });
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
  // A null argument would otherwise match an entry whose object has been destroyed.
  if (!instance) return false;
  return std::any_of(templates_.begin(), templates_.end(), [instance](const auto& entry) {
    const auto& spawned = entry.second.spawned;
    return std::any_of(spawned.begin(), spawned.end(), [instance](const Instance& i) { return i.transform.get() == instance; });
  });
}

int SpawnPool::spawnedCount(const std::string& templateName) const {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) return 0;
  const auto& spawned = it->second.spawned;
  // Counts live instances only, as destroyed ones stay listed until the next Spawn of this
  // template.
  return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [](const Instance& i) { return static_cast<bool>(i.transform); }));
}

int SpawnPool::despawnedCount(const std::string& templateName) const {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) return 0;
  const auto& despawned = it->second.despawned;
  return static_cast<int>(std::count_if(despawned.begin(), despawned.end(), [](const Ref<Transform>& t) { return static_cast<bool>(t); }));
}

void SpawnPool::OnDestroy() {
  // Waiting instances go with the pool object; spawned ones live elsewhere and go too.
  for (auto& [name, pool] : templates_)
    for (Instance& instance : pool.spawned)
      if (Transform* t = instance.transform.get()) eng::Destroy(t->gameObject());
}

SpawnPool::TemplatePool* SpawnPool::FindTemplate(const std::string& templateName) {
  auto it = templates_.find(templateName);
  return it == templates_.end() ? nullptr : &it->second;
}

// Searches all templates by pointer, and writes index only when a match is found.
SpawnPool::TemplatePool* SpawnPool::FindSpawner(const Transform* instance, std::size_t& index) {
  if (!instance) return nullptr;
  for (auto& [name, pool] : templates_)
    for (std::size_t i = 0; i < pool.spawned.size(); ++i)
      if (pool.spawned[i].transform.get() == instance) {
        index = i;
        return &pool;
      }
  return nullptr;
}

// Waiting instances count too: with a cap of 3, two spawned and one waiting are at the cap, yet
// TakeInstance can still hand out the waiting one.
bool SpawnPool::AtCap(const TemplatePool& pool) {
  return pool.settings.limitInstances &&
         static_cast<int>(pool.spawned.size() + pool.despawned.size()) >= pool.settings.limitAmount;
}

void SpawnPool::DropDestroyed(TemplatePool& pool) {
  // erase_if keeps the order of the rest, so the front is still the oldest, which limitFIFO relies
  // on.
  std::erase_if(pool.spawned, [](const Instance& i) { return !i.transform; });
  std::erase_if(pool.despawned, [](const Ref<Transform>& t) { return !t; });
}

}  // namespace eng
