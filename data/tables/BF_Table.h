#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableMap.h"
#include "data/tables/Tutorial.h"
#include "data/tables/tbl_5FishingReward.h"
#include "data/tables/tbl_adShop.h"
#include "data/tables/tbl_aquarium.h"
#include "data/tables/tbl_buff.h"
#include "data/tables/tbl_fishBook.h"
#include "data/tables/tbl_fishInfo.h"
#include "data/tables/tbl_item.h"
#include "data/tables/tbl_map.h"
#include "data/tables/tbl_package.h"
#include "data/tables/tbl_pool.h"
#include "data/tables/tbl_quest.h"
#include "data/tables/tbl_questReward.h"
#include "data/tables/tbl_shop.h"
#include "data/tables/tbl_smelting.h"
#include "data/tables/tbl_time.h"
#include "data/tables/tbl_treasure.h"
#include "data/tables/tbl_user.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class TableCells;

// The 18 design tables, read once at start-up and then only read. Every lookup and list
// hands out copies; a missing key gives the all-zero row (hasValue false). A table file
// that is missing or breaks its table's shape throws TableDataError from Init.
class BF_Table {
 public:
  // Returns the text of a resource ("TableData/tbl_user"), or nothing when there is none.
  using TextSource = std::function<std::optional<std::string>(const std::string& resourceName)>;

  static constexpr std::string_view szPath = "TableData/";
  static constexpr int kTreasureItemType = 21;

  explicit BF_Table(TextSource source);
  // The process-wide tables, read from resources/.
  static BF_Table& Instance();

  int tableCount = 999;      // load countdown: 17 at the start of Init, -1 after it
  int m_treasureAmount = 0;  // treasure items (type 21) less one

  void Init();
  bool IsTableComplete() const { return tableCount <= 0; }

  void InitTbl5FishingReward(std::string_view szPath);
  void InitTblAdShop(std::string_view szPath);
  void InitTblAquarium(std::string_view szPath);
  void InitTblBuff(std::string_view szPath);
  void InitTblFishBook(std::string_view szPath);
  void InitTblFishInfo(std::string_view szPath);
  void InitTblItem(std::string_view szPath);
  void InitTblMap(std::string_view szPath);
  void InitTblPackage(std::string_view szPath);
  void InitTblQuest(std::string_view szPath);
  void InitTblQuestReward(std::string_view szPath);
  void InitTblShop(std::string_view szPath);
  void InitTblSmelting(std::string_view szPath);
  void InitTblTreasure(std::string_view szPath);
  void InitTblUser(std::string_view szPath);
  void InitTblPool(std::string_view szPath);
  void InitTutorial(std::string_view szPath);
  void InitTblTime(std::string_view szPath);

  // Every '{' and '}' removed, split at ','.
  static std::vector<std::string> ArrayValue(std::string_view text);
  // Empty (absent) for an empty text; nothing when a piece is not an int.
  static std::optional<std::vector<int>> ParseToIntArray(std::string_view text);

  // Whole-map getters (shared, read only) and by-key lookups (copies).
  const TableMap<tbl_5FishingReward>& GetTbl5FishingReward() const { return m_tbl5FishingReward; }
  tbl_5FishingReward GetTbl5FishingReward(int index) const;
  const TableMap<tbl_adShop>& GetTblAdshop() const { return m_tblAdShop; }
  tbl_adShop GetTblAdshop(int index) const;
  const TableMap<tbl_aquarium>& GetTblAquarium() const { return m_tblAquarium; }
  tbl_aquarium GetTblAquarium(int index) const;
  const TableMap<tbl_buff>& GetTblBuff() const { return m_tblBuff; }
  tbl_buff GetTblBuff(int index) const;
  const TableMap<tbl_fishBook>& GetTblFishBook() const { return m_tblFishBook; }
  tbl_fishBook GetTblFishBook(int index) const;
  const TableMap<tbl_fishInfo>& GetTblFishInfo() const { return m_tblFishInfo; }
  tbl_fishInfo GetTblFishInfo(int _fishId) const;
  const TableMap<tbl_item>& GetTblItem() const { return m_tblItem; }
  tbl_item GetTblItem(int index) const;
  const TableMap<tbl_map>& GetTblMap() const { return m_tblMap; }
  tbl_map GetTblMap(int index) const;
  const TableMap<tbl_package>& GetTblPackage() const { return m_tblPackage; }
  tbl_package GetTblPackage(int index) const;
  const TableMap<tbl_quest>& GetTblQuest() const { return m_tblQuest; }
  tbl_quest GetTblQuest(int index) const;
  const TableMap<tbl_questReward>& GetTblQuestReward() const { return m_tblQuestReward; }
  tbl_questReward GetTblQuestReward(int index) const;
  const TableMap<tbl_shop>& GetTblShop() const { return m_tblShop; }
  tbl_shop GetTblShop(int index) const;
  const TableMap<tbl_smelting>& GetTblSmelting() const { return m_tblSmelting; }
  tbl_smelting GetTblSmelting(int index) const;
  const TableMap<tbl_treasure>& GetTblTreasure() const { return m_tblTreasure; }
  tbl_treasure GetTblTreasure(int index) const;
  const TableMap<tbl_user>& GetTblUser() const { return m_tblUser; }
  tbl_user GetTblUser(int index) const;
  const TableMap<tbl_pool>& GetTblPool() const { return m_tblPool; }
  tbl_pool GetTblPool(int index) const;
  const TableMap<Tutorial>& GetTutorial() const { return m_tutorial; }
  Tutorial GetTutorial(int index) const;
  const TableMap<tbl_time>& GetTblTime() const { return m_tblTime; }
  tbl_time GetTblTime(int index) const;

  // Fish pools of the cast. Ordinary fish: id below 1000 and not wild ("2s9" in the
  // resource name); multiplayer fish: id above 1000.
  std::vector<tbl_fishInfo> GetList(std::uint16_t wMapID) const;
  std::vector<tbl_fishInfo> GetListRare(std::uint8_t bRarity, int wMapID) const;
  std::vector<tbl_fishInfo> GetListRareWild(std::uint8_t bRarity, int wMapID) const;
  std::vector<tbl_fishInfo> GetListWild(int wMapID) const;
  std::vector<tbl_fishInfo> GetChallenge(int wMapID) const;
  std::vector<tbl_fishInfo> GetSecretList(std::uint16_t bRarity) const;
  std::vector<tbl_fishInfo> GetListMulti() const;

  std::vector<tbl_item> GetItemListByType(int type) const;
  // The list overload of GetTblItem: it takes the kind as a byte, the lookup an int id.
  std::vector<tbl_item> GetTblItem(std::uint8_t _type) const;
  std::vector<tbl_item> GetShopList(std::uint8_t bClassify) const;
  std::vector<tbl_fishBook> GetFishBookListByMapID(std::uint16_t wMapID) const;
  std::vector<tbl_smelting> GetTblSmeltList(std::uint16_t wType) const;
  tbl_smelting GetTemplate(std::uint16_t wType, std::uint16_t wSection) const;

  // Fish model for the aquarium from a fish id; an id without a row shows fish 24.
  eng::GameObject* CreateFishObj(std::uint16_t _FishID, bool _isSpecialFish) const;
  // Uniform scale from flength; above 300000 the transform keeps its scale.
  static void FishScale(const tbl_fishInfo& _pFishTemplate, eng::Transform& _FishObj);
  // The fish's first renderer takes the plain or the special shader and its textures.
  static void DressFishMaterial(eng::GameObject& model, const tbl_fishInfo& fish, bool special);
  static std::optional<float> ScaleForLength(int flength);

 private:
  enum class RowKey { FirstCell, FishId, LineFrom1, LineFrom0 };

  template <class Row>
  void LoadTable(std::string_view path, RowKey key, std::size_t columns, TableMap<Row>& map,
                 Row (*read)(const TableCells&));
  void LoadAll();
  static int KeyOf(RowKey key, const TableCells& cells, int firstCell, std::size_t lineIndex);
  std::string LoadResourceText(const std::string& resourceName) const;

  TextSource source_;
  TableMap<tbl_5FishingReward> m_tbl5FishingReward;
  TableMap<tbl_adShop> m_tblAdShop;
  TableMap<tbl_aquarium> m_tblAquarium;
  TableMap<tbl_buff> m_tblBuff;
  TableMap<tbl_fishBook> m_tblFishBook;
  TableMap<tbl_fishInfo> m_tblFishInfo;
  TableMap<tbl_item> m_tblItem;
  TableMap<tbl_map> m_tblMap;
  TableMap<tbl_package> m_tblPackage;
  TableMap<tbl_quest> m_tblQuest;
  TableMap<tbl_questReward> m_tblQuestReward;
  TableMap<tbl_shop> m_tblShop;
  TableMap<tbl_smelting> m_tblSmelting;
  TableMap<tbl_treasure> m_tblTreasure;
  TableMap<tbl_user> m_tblUser;
  TableMap<tbl_pool> m_tblPool;
  TableMap<Tutorial> m_tutorial;
  TableMap<tbl_time> m_tblTime;
};
