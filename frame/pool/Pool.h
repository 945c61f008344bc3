#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/pool/PoolInflationType.h"
#include "frame/pool/PoolObject.h"

namespace BaseFrame {

// The older stack pool of one template, kept beside BF_PoolManager; the game does not use it.
// New objects are built from the template by name, the engine's way of cloning.
class Pool {
 public:
  // Makes "<poolName>Pool" under `rootObject` and fills it with 1 + max(initialCount, 1) objects;
  // an unknown template leaves the pool empty.
  Pool(std::string poolName, const std::string& templateName, eng::GameObject* rootObject, int initialCount,
       PoolInflationType type);

  // Hands out an object, growing the pool when only one is left; null when it cannot grow.
  eng::GameObject* NextAvailableObject(bool autoActive);
  // Takes back an object of this pool; an object of another pool is refused with an error line.
  void ReturnObjectToPool(eng::GameObject* object);

  int availableCount() const { return static_cast<int>(_availableObjStack.size()); }

  float lastUsedTime = -1;  // game time (s) of the last construction or hand-out
  PoolInflationType inflationType;
  std::string poolName;
  int objectsInUse = 0;

 private:
  void AddObjectToPool(PoolObject& po);
  void PopulatePool(int count);
  void Stamp();

  std::string _templateName;
  std::vector<eng::Ref<PoolObject>> _availableObjStack;
  eng::Ref<eng::GameObject> _rootObj;  // the pool's own object
};

}  // namespace BaseFrame
