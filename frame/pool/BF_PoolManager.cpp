/*
 * Keeps one engine pool per category, filled with templates from the tbl_pool rows, and spawns and
 * despawns instances from them. Init has to run before Spawn, which looks the pool up by the
 * category's name and logs an error when there is none. _poolNames lists the pools made here:
 * Despawn by instance searches them, and UnloadPool destroys them, after which Init can build
 * again.
 */
#include "frame/pool/BF_PoolManager.h"

#include <algorithm>
#include <array>

#include "data/tables/BF_Table.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/services/Log.h"

namespace BaseFrame {

namespace {

// Indexed by Category, so the order must match the enum: Category::Object is 2 and gives "Object".
constexpr std::array<std::string_view, 4> kCategoryNames = {"Fish", "Ui", "Object", "Effect"};

bool IsCategoryName(const std::string& name) {
  return std::find(kCategoryNames.begin(), kCategoryNames.end(), name) != kCategoryNames.end();
}

// A parent made here survives scene changes; one found by name is used as it is.
eng::Transform* ParentObject(const std::string& parentName) {
  if (eng::GameObject* found = eng::GameObject::Find(parentName)) return found->transform();
  eng::GameObject* made = eng::GameObject::Create(parentName);
  eng::DontDestroyOnLoad(made);
  return made->transform();
}

}  // namespace

std::string_view BF_PoolManager::CategoryName(Category category) {
  return kCategoryNames.at(static_cast<std::size_t>(category));
}

eng::SpawnPool* BF_PoolManager::FindPool(std::string_view poolName) {
  return eng::PoolManager::Get(std::string(poolName));
}

void BF_PoolManager::Init() { Init(BF_Table::Instance().GetTblPool()); }

void BF_PoolManager::Init(const TableMap<tbl_pool>& rows) {
  if (bLoaded) return;
  for (const auto& [index, record] : rows) LoadPool(record);
  // Set even when rows were skipped, so a second Init does not try them again.
  bLoaded = true;
}

void BF_PoolManager::LoadPool(const tbl_pool& record) {
  if (!IsCategoryName(record.category)) {
    eng::Log::Warning(eng::LogCategory::Pool, "tbl_pool row " + std::to_string(record.index) +
                                                  ": no pool category '" + record.category + "'; row skipped");
    return;
  }
  eng::SpawnPool* pool = FindPool(record.category);
  // Only the row that makes the pool has its parentName used.
  if (!pool) pool = MakePool(record);
  // The first row for a template wins; a later row with the same name and category changes neither
  // its preload nor its limits.
  if (pool->HasTemplate(record.template_Name)) return;
  if (!eng::Templates::Has(record.template_Name)) {
    eng::Log::Warning(eng::LogCategory::Pool, "tbl_pool row " + std::to_string(record.index) + ": template '" +
                                                  record.path + record.template_Name + "' not found; row skipped");
    return;
  }
  pool->AddTemplate(record.template_Name,
                    {record.preloadAmount, record.limitInstances, record.limitAmount, record.limitFIFO});
}

eng::SpawnPool* BF_PoolManager::MakePool(const tbl_pool& record) {
  eng::SpawnPool* pool = eng::PoolManager::Create(record.category, ParentObject(record.parentName));
  pool->transform()->SetLocalPosition({0, 0, 0});
  pool->transform()->SetLocalRotation({});
  if (std::find(_poolNames.begin(), _poolNames.end(), record.category) == _poolNames.end())
    _poolNames.push_back(record.category);
  return pool;
}

void BF_PoolManager::UnloadPool() {
  bLoaded = false;
  // The parent objects are not destroyed here; ParentObject looks for them by name on the next
  // Init.
  for (const std::string& name : _poolNames) eng::PoolManager::Destroy(name);
  _poolNames.clear();
}

eng::Transform* BF_PoolManager::Spawn(Category category, const std::string& templateName, eng::Transform* parent) {
  eng::SpawnPool* pool = FindPool(CategoryName(category));
  if (!pool) {
    eng::Log::Error(eng::LogCategory::Pool,
                    "No pool '" + std::string(CategoryName(category)) + "' to spawn '" + templateName + "' from");
    return nullptr;
  }
  eng::Transform* instance = pool->Spawn(templateName, parent);
  if (!instance) return nullptr;
  // A reused instance may still have the place of its last use, so both are reset.
  instance->SetLocalPosition({0, 0, 0});
  instance->SetLocalRotation({});
  return instance;
}

eng::Transform* BF_PoolManager::Spawn(Category category, int rowIndex, eng::Transform* parent) {
  // The row gives only the template name; its own category is not compared, so `category` must
  // name the pool that holds the template.
  return Spawn(category, BF_Table::Instance().GetTblPool(rowIndex).template_Name, parent);
}

eng::Transform* BF_PoolManager::SpawnUi(const std::string& templateName, eng::Transform* parent) {
  eng::Transform* instance = Spawn(Category::Ui, templateName, parent);
  if (!instance) return nullptr;
  // Any other kind of transform gets only the scale reset.
  if (auto* rect = dynamic_cast<eng::RectTransform*>(instance)) {
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
  }
  instance->SetLocalScale({1, 1, 1});
  return instance;
}

void BF_PoolManager::Despawn(eng::Transform* instance) {
  if (!instance) return;
  for (const std::string& name : _poolNames)
    if (eng::SpawnPool* pool = FindPool(name); pool && pool->IsSpawned(instance)) {
      pool->Despawn(instance);
      return;
    }
}

void BF_PoolManager::Despawn(Category category, eng::Transform* instance, float seconds) {
  eng::SpawnPool* pool = FindPool(CategoryName(category));
  // The IsSpawned test makes a repeated despawn do nothing, which UiNavigation relies on when it
  // clears a screen that has just closed itself.
  if (!instance || !pool || !pool->IsSpawned(instance)) return;
  pool->Despawn(instance, seconds > 0 ? seconds : 0);
}

}  // namespace BaseFrame
