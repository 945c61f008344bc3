/*
 * Filters the loaded tables into lists of copied rows and builds a fish model from a row. The list
 * methods scan a whole map through RowsWhere and differ in their condition; without a match they
 * return an empty list. CreateFishObj looks up the fish, creates the model, starts its swim clip,
 * then has FishScale and DressFishMaterial set its size and look. All lookups here rely on Init
 * having filled the maps.
 */
#include <array>
#include <utility>

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/world/Renderer.h"
#include "fishing/FishingClips.h"
#include "frame/global/ZRShaderManager.h"

namespace {

constexpr std::uint16_t kFirstMultiplayerFishId = 1001;
constexpr std::uint16_t kFallbackFishId = 24;
constexpr int kWhaleAnimation = 2;
constexpr const char* kSwimClip = "f_general_swim_1";

bool IsWild(const tbl_fishInfo& fish) { return fish.szResourcePath.find("2s9") != std::string::npos; }
// Id 1000 belongs to neither group: it fails this test and is below kFirstMultiplayerFishId.
bool IsSinglePlayer(const tbl_fishInfo& fish) { return fish.fishID < 1000; }
bool IsOrdinary(const tbl_fishInfo& fish) { return IsSinglePlayer(fish) && !IsWild(fish); }

template <class Row, class Keep>
std::vector<Row> RowsWhere(const TableMap<Row>& map, Keep keep) {
  std::vector<Row> rows;
  for (const auto& [key, row] : map) {
    if (keep(row)) rows.push_back(row);
  }
  return rows;
}

// Upper bounds (inclusive) of flength and the uniform scale of each band.
constexpr std::array<std::pair<int, float>, 19> kScaleBands = {{
    {4000, 0.7f},   {6000, 0.8f},   {8000, 0.9f},   {10000, 1.0f},  {15000, 1.2f},
    {20000, 1.4f},  {25000, 1.6f},  {30000, 1.8f},  {35000, 2.0f},  {40000, 2.1f},
    {50000, 2.2f},  {60000, 2.3f},  {70000, 2.4f},  {80000, 2.5f},  {90000, 2.6f},
    {100000, 2.7f}, {150000, 2.8f}, {200000, 2.9f}, {300000, 3.0f},
}};

}  // namespace

std::vector<tbl_fishInfo> BF_Table::GetList(std::uint16_t wMapID) const {
  return RowsWhere(m_tblFishInfo, [&](const tbl_fishInfo& f) { return f.nMap_ID == wMapID && IsOrdinary(f); });
}

std::vector<tbl_fishInfo> BF_Table::GetListRare(std::uint8_t bRarity, int wMapID) const {
  return RowsWhere(m_tblFishInfo, [&](const tbl_fishInfo& f) {
    return f.nMap_ID == wMapID && IsOrdinary(f) && f.nRarity <= bRarity;
  });
}

// Matches bRarity exactly, where GetListRare takes it as an upper limit, and tests only the id, so
// wild and ordinary fish both come back.
std::vector<tbl_fishInfo> BF_Table::GetListRareWild(std::uint8_t bRarity, int wMapID) const {
  return RowsWhere(m_tblFishInfo, [&](const tbl_fishInfo& f) {
    return f.nMap_ID == wMapID && IsSinglePlayer(f) && f.nRarity == bRarity;
  });
}

// The id is not tested, so a multiplayer fish with "2s9" in its path is listed too.
std::vector<tbl_fishInfo> BF_Table::GetListWild(int wMapID) const {
  return RowsWhere(m_tblFishInfo, [&](const tbl_fishInfo& f) { return f.nMap_ID == wMapID && IsWild(f); });
}

std::vector<tbl_fishInfo> BF_Table::GetChallenge(int wMapID) const {
  return RowsWhere(m_tblFishInfo, [&](const tbl_fishInfo& f) { return f.nMap_ID == wMapID && f.nRarity == 4; });
}

std::vector<tbl_fishInfo> BF_Table::GetSecretList(std::uint16_t bRarity) const {
  return RowsWhere(m_tblFishInfo, [&](const tbl_fishInfo& f) { return f.nRarity == bRarity; });
}

std::vector<tbl_fishInfo> BF_Table::GetListMulti() const {
  return RowsWhere(m_tblFishInfo, [](const tbl_fishInfo& f) { return f.fishID >= kFirstMultiplayerFishId; });
}

std::vector<tbl_item> BF_Table::GetItemListByType(int type) const {
  return RowsWhere(m_tblItem, [&](const tbl_item& item) { return item.type == type; });
}

// The argument's type picks the overload: a std::uint8_t variable gets this list, while a plain 21
// is an int and gets the one row with key 21.
std::vector<tbl_item> BF_Table::GetTblItem(std::uint8_t _type) const { return GetItemListByType(_type); }

// The text "null" in the icon cell keeps an item out of the list; an empty cell does not.
std::vector<tbl_item> BF_Table::GetShopList(std::uint8_t bClassify) const {
  return RowsWhere(m_tblItem, [&](const tbl_item& item) {
    return item.type == bClassify && item.szItemIconPath != "null";
  });
}

std::vector<tbl_fishBook> BF_Table::GetFishBookListByMapID(std::uint16_t wMapID) const {
  return RowsWhere(m_tblFishBook, [&](const tbl_fishBook& entry) { return entry.nMap_ID == wMapID; });
}

std::vector<tbl_smelting> BF_Table::GetTblSmeltList(std::uint16_t wType) const {
  // Smelting keys are line numbers, so file order is key order.
  return RowsWhere(m_tblSmelting, [&](const tbl_smelting& band) { return band.m_wType == wType; });
}

// The scan goes on to the end, so the last row wins if a type and section occur twice. No match
// gives a default row.
tbl_smelting BF_Table::GetTemplate(std::uint16_t wType, std::uint16_t wSection) const {
  tbl_smelting found;
  for (const tbl_smelting& band : GetTblSmeltList(wType)) {
    if (band.m_wSection == wSection) found = band;
  }
  return found;
}

// Takes the first band whose bound is not below flength, so kScaleBands must stay in rising order.
// A length of 12000 passes over 10000 and stops at 15000, scale 1.2; 10000 itself gives 1.0, and
// 300001 gives no value.
std::optional<float> BF_Table::ScaleForLength(int flength) {
  for (const auto& [upTo, scale] : kScaleBands) {
    if (flength <= upTo) return scale;
  }
  return std::nullopt;
}

void BF_Table::FishScale(const tbl_fishInfo& _pFishTemplate, eng::Transform& _FishObj) {
  if (const auto scale = ScaleForLength(_pFishTemplate.flength)) _FishObj.SetLocalScale({*scale, *scale, *scale});
}

eng::GameObject* BF_Table::CreateFishObj(std::uint16_t _FishID, bool _isSpecialFish) const {
  tbl_fishInfo fish = GetTblFishInfo(_FishID);
  // A missing row has fishID 0, so 0 cannot serve as a real fish id here.
  if (fish.fishID == 0) {
    eng::Log::Warning(eng::LogCategory::Contents,
                      "CreateFishObj: no fish " + std::to_string(_FishID) + "; showing fish 24");
    fish = GetTblFishInfo(kFallbackFishId);
  }
  const bool whale = fish.nType_Fish_Animation == kWhaleAnimation;
  auto swim = FishingClips::Load(whale ? "FishAni/f_whale_swim" : "FishAni_new/f_general_swim_1");
  auto second = FishingClips::Load("FishAni_new/abc");
  eng::GameObject* model = eng::Instantiate("Fish_New/" + fish.szResourcePath);
  // Callers must expect a null result when the model cannot be created.
  if (!model) {
    eng::Log::Error(eng::LogCategory::Contents, "CreateFishObj: no model \"Fish_New/" + fish.szResourcePath + "\"");
    return nullptr;
  }
  auto* player = model->GetComponent<eng::Animation>();
  if (!player) player = model->AddComponent<eng::Animation>();
  // The whale's swim is registered under the general name too, so every caller plays one name.
  if (swim) player->AddClip(swim, kSwimClip);
  if (second) player->AddClip(second);
  // Play goes by name, so the clip has to be added first.
  player->Play(kSwimClip);
  FishScale(fish, *model->transform());
  DressFishMaterial(*model, fish, _isSpecialFish);
  return model;
}

// Fills gaps and leaves the rest: a main texture the material already has is kept, and without a
// renderer nothing changes.
void BF_Table::DressFishMaterial(eng::GameObject& model, const tbl_fishInfo& fish, bool special) {
  auto* renderer = model.GetComponentInChildren<eng::Renderer>(true);
  if (!renderer) return;
  std::shared_ptr<eng::Material> material = renderer->material();
  const auto shader = ZRShaderManager::Instance().GetShader(special ? eZRShaderType::Specail : eZRShaderType::Normal);
  // Without a shader from the manager the material keeps its current one, and the textures below
  // are still filled in.
  if (shader) material->SetShader(shader->name());
  if (material->mainTexture().empty()) material->SetMainTexture("Fish_Model_New/Texture/" + fish.szResourcePath);
  if (special && material->GetTexture(ZRShaderManager::kMatCapProperty).empty()) {
    material->SetTexture(ZRShaderManager::kMatCapProperty, "Fish_Model_New/Texture/MatCap");
  }
}
