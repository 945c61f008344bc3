#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableMap.h"
#include "data/tables/tbl_pool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/util/Singleton.h"

namespace eng {
class SpawnPool;
}

namespace BaseFrame {

// The object pools, built once from tbl_pool: spawn and despawn by category and template name.
class BF_PoolManager : public Singleton<BF_PoolManager> {
 public:
  // The text of a category is the name of its pool.
  enum class Category { Fish, Ui, Object, Effect };
  static std::string_view CategoryName(Category category);

  // Builds the pools from every tbl_pool row, once until UnloadPool.
  void Init();
  void Init(const TableMap<tbl_pool>& rows);
  // Adds the row's template to its pool, making the pool (under the row's parent object) when needed.
  void LoadPool(const tbl_pool& record);
  // Destroys every pool with all its instances.
  void UnloadPool();

  // An instance at position zero, identity rotation, under `parent`; null when the pool refuses.
  eng::Transform* Spawn(Category category, const std::string& templateName, eng::Transform* parent);
  eng::Transform* Spawn(Category category, int rowIndex, eng::Transform* parent);
  template <class T>
  T* Spawn(Category category, const std::string& templateName, eng::Transform* parent) {
    eng::Transform* instance = Spawn(category, templateName, parent);
    return instance ? instance->gameObject()->GetComponent<T>() : nullptr;
  }
  // A screen: also fills its parent (anchored position and size offset zero, scale one).
  eng::Transform* SpawnUi(const std::string& templateName, eng::Transform* parent);

  // Back to whichever pool spawned it; an instance no pool spawned is left alone.
  void Despawn(eng::Transform* instance);
  // Back to that category's pool, after `seconds` of scaled time when above 0, else at once.
  void Despawn(Category category, eng::Transform* instance, float seconds);
  void DespawnUi(eng::Transform* instance) { Despawn(Category::Ui, instance, 0); }

  bool bLoaded = false;

 private:
  static eng::SpawnPool* FindPool(std::string_view poolName);
  eng::SpawnPool* MakePool(const tbl_pool& record);

  std::vector<std::string> _poolNames;  // the pools this manager made, in the order it made them
};

}  // namespace BaseFrame
