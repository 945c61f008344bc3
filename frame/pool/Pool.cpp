/*
 * Keeps inactive clones of one template on a stack, hands them out and takes them back. Each clone
 * carries a PoolObject with the pool's name, by which a returned object is recognised, and
 * isPooled tells whether it is on the stack. Growth starts while one object is still left.
 */
#include "frame/pool/Pool.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "frame/util/Log.h"

namespace BaseFrame {

Pool::Pool(std::string poolName, const std::string& templateName, eng::GameObject* rootObject, int initialCount,
           PoolInflationType type)
    : inflationType(type), poolName(std::move(poolName)), _templateName(templateName) {
  Stamp();
  if (!eng::Templates::Has(_templateName)) return;
  // Written this->poolName because the parameter of the same name was moved from above.
  _rootObj = eng::GameObject::Create(this->poolName + "Pool", rootObject ? rootObject->transform() : nullptr);
  PopulatePool(1);
  PopulatePool(std::max(initialCount, 1));
}

void Pool::Stamp() { lastUsedTime = eng::Time::time(); }

void Pool::PopulatePool(int count) {
  if (!_rootObj) return;
  for (int i = 0; i < count; ++i) {
    eng::GameObject* clone = eng::Templates::Instantiate(_templateName, _rootObj->transform());
    if (!clone) return;
    auto* po = clone->GetComponent<PoolObject>();
    if (!po) po = clone->AddComponent<PoolObject>();
    po->poolName = poolName;
    AddObjectToPool(*po);
  }
}

void Pool::AddObjectToPool(PoolObject& po) {
  eng::GameObject* go = po.gameObject();
  go->SetActive(false);
  go->SetName(poolName);
  _availableObjStack.emplace_back(&po);
  po.isPooled = true;
  go->transform()->SetParent(_rootObj->transform(), false);
}

eng::GameObject* Pool::NextAvailableObject(bool autoActive) {
  Stamp();
  // Objects destroyed behind the pool's back are gone from the stack.
  std::erase_if(_availableObjStack, [](const eng::Ref<PoolObject>& po) { return !po; });
  if (_availableObjStack.size() <= 1) {
    int increase = 0;
    if (inflationType == PoolInflationType::INCREMENT) increase = 1;
    // Adds as many as exist: 1 free and 3 in use add 4, so 5 are free and 4 remain after this
    // hand-out.
    if (inflationType == PoolInflationType::DOUBLE) increase = availableCount() + std::max(objectsInUse, 0);
    if (increase <= 0) return nullptr;
    PopulatePool(increase);
  }
  if (_availableObjStack.empty()) return nullptr;
  PoolObject* po = _availableObjStack.back().get();
  _availableObjStack.pop_back();
  ++objectsInUse;
  po->isPooled = false;
  if (autoActive) po->gameObject()->SetActive(true);
  return po->gameObject();
}

void Pool::ReturnObjectToPool(eng::GameObject* object) {
  PoolObject* po = object ? object->GetComponent<PoolObject>() : nullptr;
  // Pools are told apart by name alone, so each needs a name of its own.
  if (!po || po->poolName != poolName) {
    ::Log::Error(LogCategory::Pool, "Trying to add object to incorrect pool " +
                                                (po ? po->poolName : std::string()) + " " + poolName);
    return;
  }
  --objectsInUse;
  // An object already on the stack is not added twice, or two callers could be given the same one.
  if (!po->isPooled) AddObjectToPool(*po);
}

}  // namespace BaseFrame
