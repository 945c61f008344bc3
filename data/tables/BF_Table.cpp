/*
 * Fills 18 in-memory tables from tab-separated text and answers lookups by key with copied rows.
 * Init runs LoadAll, which goes through one Init method per table to LoadTable; that fetches the
 * text from source_, cuts it into lines and cells, and has a Read_ function turn a line into a
 * typed row. KeyOf then picks the key under which the row enters its map. Lookups made before Init
 * find empty maps. A table's shape lives in two places, its Read_ function and the column count
 * given to LoadTable, and both must change together.
 */
#include "data/tables/BF_Table.h"

#include <string>

#include "data/tables/TableCellParser.h"
#include "data/tables/TableCells.h"
#include "data/tables/TableDataError.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace {

constexpr int kReelItemType = 2;
constexpr float kReelSpeedLimit = 1000;

// Two separators give three pieces, empty ones included, so cell numbers stay aligned with columns
// when a cell is blank. Even an empty text gives one piece, so LoadTable can call front() and
// back() without a size test. The pieces are views: text must outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Lines are cut at '\n' alone, so a file with CRLF endings leaves '\r' on the last cell: "12\r"
// becomes "12" here and can then be read as a number.
std::string WithoutCarriageReturns(std::string_view cell) {
  std::string text;
  for (char c : cell) {
    if (c != '\r') text += c;
  }
  return text;
}

// Returns by value, so callers hold no pointer into a map that a later load clears.
template <class Row>
Row RowOrZero(const TableMap<Row>& map, int key) {
  const Row* row = map.Find(key);
  return row ? *row : Row{};
}

tbl_5FishingReward Read_tbl_5FishingReward(const TableCells& cells) {
  tbl_5FishingReward row;
  row.index = cells.Int(0, "index");
  row.Icon_Name = cells.Text(1, "Icon_Name");
  row.nReward_Min_Amount = cells.Int(2, "nReward_Min_Amount");
  row.nReward_Max_Amount = cells.Int(3, "nReward_Max_Amount");
  return row;
}

tbl_adShop Read_tbl_adShop(const TableCells& cells) {
  tbl_adShop row;
  row.index = cells.Int(0, "index");
  row.name = cells.Text(1, "name");
  row.nItem_Type = cells.Int(2, "nItem_Type");
  row.nItem_Index = cells.Int(3, "nItem_Index");
  row.nItem_Amounts = cells.Int(4, "nItem_Amounts");
  row.nAd_View_Max_Counts = cells.UInt(5, "nAd_View_Max_Counts");
  row.nAd_View_Cooltime = cells.UInt(6, "nAd_View_Cooltime");
  return row;
}

tbl_aquarium Read_tbl_aquarium(const TableCells& cells) {
  tbl_aquarium row;
  row.index = cells.Int(0, "index");
  row.name = cells.Text(1, "name");
  row.nPrice_Cost = cells.Int(2, "nPrice_Cost");
  row.fGrowth_Time = cells.Int(3, "fGrowth_Time");
  row.fFeed_time = cells.Int(4, "fFeed_time");
  row.fFeed_Cooltime = cells.Int(5, "fFeed_Cooltime");
  row.fTouch_Count_Min = cells.Int(6, "fTouch_Count_Min");
  row.fTouch_Count_Max = cells.Int(7, "fTouch_Count_Max");
  row.fGrowth_Complete_Coin = cells.Float(8, "fGrowth_Complete_Coin");
  row.fFeed_Plus_Coin = cells.Float(9, "fFeed_Plus_Coin");
  row.wData_Atk = cells.Int(10, "wData_Atk");
  row.wData_RealSpeed = cells.Int(11, "wData_RealSpeed");
  row.wData_StkDmg = cells.Int(12, "wData_StkDmg");
  row.wData_Line = cells.Int(13, "wData_Line");
  row.nAdd_Slot_Price_Cost = cells.Int(14, "nAdd_Slot_Price_Cost");
  return row;
}

tbl_buff Read_tbl_buff(const TableCells& cells) {
  tbl_buff row;
  row.index = cells.Int(0, "index");
  row.type = cells.Int(1, "type");
  row.name = cells.Text(2, "name");
  row.nBuff_Option_Type = cells.Int(3, "nBuff_Option_Type");
  row.fBuff_Option_Value = cells.Float(4, "fBuff_Option_Value");
  row.fDuration = cells.Float(5, "fDuration");
  row.fCool_Time = cells.Float(6, "fCool_Time");
  return row;
}

// fishID is plain data in this table. Rows are keyed by line, so finding the entry of a given fish
// means searching the rows, not calling GetTblFishBook with the fish's id.
tbl_fishBook Read_tbl_fishBook(const TableCells& cells) {
  tbl_fishBook row;
  row.fishID = cells.UShort(0, "fishID");
  row.nMap_ID = cells.Int(1, "nMap_ID");
  row.wData1 = cells.Int(2, "wData1");
  row.nReward_Type = cells.Int(3, "nReward_Type");
  row.nReward_Value_1 = cells.Int(4, "nReward_Value_1");
  row.nReward_Value_2 = cells.Int(5, "nReward_Value_2");
  row.nReward_Value_3 = cells.Int(6, "nReward_Value_3");
  return row;
}

// KeyOf reads cell 0 through the same UShort call, so a row's fishID and its map key agree.
tbl_fishInfo Read_tbl_fishInfo(const TableCells& cells) {
  tbl_fishInfo row;
  row.fishID = cells.UShort(0, "fishID");
  row.level = cells.Int(1, "level");
  row.name = cells.Text(2, "name");
  row.nMap_ID = cells.Int(3, "nMap_ID");
  row.nRarity = cells.Int(4, "nRarity");
  row.szResourcePath = cells.Text(5, "szResourcePath");
  row.szResourcePathOld = cells.Text(6, "szResourcePathOld");
  row.nHp = cells.Int(7, "nHp");
  // Every hit and every line rate divides by the fish's maximum hit points.
  if (row.nHp <= 0) cells.Fail(7, "nHp", "must be above 0, got " + std::to_string(row.nHp));
  row.flength = cells.Int(8, "flength");
  row.wReward_Exp = cells.Int(9, "wReward_Exp");
  row.wReward_Coin = cells.Int(10, "wReward_Coin");
  row.wStrength = cells.Int(11, "wStrength");
  row.wDexterity = cells.Int(12, "wDexterity");
  row.wDP = cells.Int(13, "wDP");
  row.fBook_Position_X = cells.Int(14, "fBook_Position_X");
  row.fBook_Position_Y = cells.Int(15, "fBook_Position_Y");
  row.fBook_Scale = cells.Int(16, "fBook_Scale");
  row.fBook_Pop_Position_X = cells.Int(17, "fBook_Pop_Position_X");
  row.fBook_Pop_Position_Y = cells.Int(18, "fBook_Pop_Position_Y");
  row.fBook_Pop_Scale = cells.Int(19, "fBook_Pop_Scale");
  row.nType_Fish_Animation = cells.Int(20, "nType_Fish_Animation");
  return row;
}

tbl_item Read_tbl_item(const TableCells& cells) {
  tbl_item row;
  row.index = cells.Int(0, "index");
  row.name = cells.Text(1, "name");
  row.type = cells.Int(2, "type");
  row.nPrice_Cost = cells.Int(3, "nPrice_Cost");
  row.wLevel = cells.Int(4, "wLevel");
  row.wAmount = cells.Int(5, "wAmount");
  row.wData1 = cells.Int(6, "wData1");
  row.wData2 = cells.Float(7, "wData2");
  // A reel's speed shortens the attack interval, (1000 - speed) / 1000 s; it must stay above 0.
  if (row.type == kReelItemType && row.wData2 >= kReelSpeedLimit) {
    // A speed of 400 gives an interval of 0.6 s and 999 gives 0.001 s; at 1000 it would be 0, so
    // the limit itself is refused too.
    cells.Fail(7, "wData2", "a reel speed of 1000 or more leaves no attack interval");
  }
  row.wData3 = cells.Float(8, "wData3");
  row.wData4 = cells.Int(9, "wData4");
  row.wData5 = cells.Int(10, "wData5");
  row.szItemTexturePath = cells.Text(11, "szItemTexturePath");
  row.szItemIconPath = cells.Text(12, "szItemIconPath");
  row.fIncrease_Striking_Time = cells.Int(13, "fIncrease_Striking_Time");
  row.fIncrease_XP = cells.Int(14, "fIncrease_XP");
  row.fIncrease_Coin = cells.Int(15, "fIncrease_Coin");
  return row;
}

tbl_map Read_tbl_map(const TableCells& cells) {
  tbl_map row;
  row.index = cells.Int(0, "index");
  row.name = cells.Text(1, "name");
  row.level = cells.Int(2, "level");
  row.reward = cells.Int(3, "reward");
  return row;
}

tbl_package Read_tbl_package(const TableCells& cells) {
  tbl_package row;
  row.index = cells.Int(0, "index");
  row.type = cells.Int(1, "type");
  row.nName = cells.Text(2, "nName");
  row.nPrice_Cash = cells.Int(3, "nPrice_Cash");
  row.nItem_Type = cells.IntArray(4, "nItem_Type");
  row.nItem_List = cells.IntArray(5, "nItem_List");
  row.nItem_Counts = cells.IntArray(6, "nItem_Counts");
  row.nMax_Buy_Counts = cells.Int(7, "nMax_Buy_Counts");
  row.nMax_Buy_Counts_Reset_Time_Length = cells.Int(8, "nMax_Buy_Counts_Reset_Time_Length");
  return row;
}

tbl_quest Read_tbl_quest(const TableCells& cells) {
  tbl_quest row;
  row.index = cells.Int(0, "index");
  row.name = cells.Text(1, "name");
  row.type = cells.Int(2, "type");
  row.rairity = cells.Int(3, "rairity");
  row.nRequired_Counts = cells.Int(4, "nRequired_Counts");
  row.nOpen_Quest_Index = cells.Int(5, "nOpen_Quest_Index");
  row.nReward_Type = cells.Int(6, "nReward_Type");
  row.nReward_Amount_1 = cells.Int(7, "nReward_Amount_1");
  row.nReward_Amount_2 = cells.Int(8, "nReward_Amount_2");
  return row;
}

tbl_questReward Read_tbl_questReward(const TableCells& cells) {
  tbl_questReward row;
  row.index = cells.Int(0, "index");
  row.icon_Name = cells.Text(1, "icon_Name");
  row.nReward_Min_Amounts = cells.Int(2, "nReward_Min_Amounts");
  row.nReward_Max_Amounts = cells.Int(3, "nReward_Max_Amounts");
  return row;
}

tbl_shop Read_tbl_shop(const TableCells& cells) {
  tbl_shop row;
  row.index = cells.Int(0, "index");
  row.type = cells.Int(1, "type");
  row.nName = cells.Text(2, "nName");
  row.nType_price = cells.Int(3, "nType_price");
  row.nPrice_Cost = cells.Int(4, "nPrice_Cost");
  row.nItem_Amounts = cells.Int(5, "nItem_Amounts");
  row.nItem_Bouns_Amounts = cells.Int(6, "nItem_Bouns_Amounts");
  return row;
}

tbl_smelting Read_tbl_smelting(const TableCells& cells) {
  tbl_smelting row;
  row.m_wType = cells.Int(0, "m_wType");
  row.m_wSection = cells.Int(1, "m_wSection");
  row.m_wMin = cells.Float(2, "m_wMin");
  row.m_wMax = cells.Float(3, "m_wMax");
  row.wProbability = cells.Float(4, "wProbability");
  return row;
}

tbl_treasure Read_tbl_treasure(const TableCells& cells) {
  tbl_treasure row;
  row.index = cells.Int(0, "index");
  row.nName = cells.Text(1, "nName");
  row.nStart_Index = cells.Int(2, "nStart_Index");
  row.nEnd_Index = cells.Int(3, "nEnd_Index");
  row.nMax_Collect_Counts = cells.Int(4, "nMax_Collect_Counts");
  row.nAdd_Treasure_Cost = cells.IntArray(5, "nAdd_Treasure_Cost");
  row.fBuff_Option_Apply_Counts = cells.IntArray(6, "fBuff_Option_Apply_Counts");
  row.nBuff_Option_Type = cells.IntArray(7, "nBuff_Option_Type");
  row.fBuff_Option_Apply_Value = cells.IntArray(8, "fBuff_Option_Apply_Value");
  return row;
}

tbl_user Read_tbl_user(const TableCells& cells) {
  tbl_user row;
  row.level = cells.Int(0, "level");
  row.exp = cells.Int(1, "exp");
  row.exp_total = cells.Int(2, "exp_total");
  row.attack = cells.Int(3, "attack");
  row.strength = cells.Int(4, "strength");
  row.nReward_Money_Amounts = cells.Int(5, "nReward_Money_Amounts");
  row.nMax_Niddle_Amount = cells.Int(6, "nMax_Niddle_Amount");
  return row;
}

tbl_pool Read_tbl_pool(const TableCells& cells) {
  tbl_pool row;
  row.index = cells.Int(0, "index");
  row.category = cells.Text(1, "category");
  row.path = cells.Text(2, "path");
  row.template_Name = cells.Text(3, "template_Name");
  row.preloadAmount = cells.Int(4, "preloadAmount");
  row.limitInstances = cells.Bool(5, "limitInstances");
  row.limitAmount = cells.Int(6, "limitAmount");
  row.limitFIFO = cells.Bool(7, "limitFIFO");
  row.parentName = cells.Text(8, "parentName");
  return row;
}

Tutorial Read_Tutorial(const TableCells& cells) {
  Tutorial row;
  row.index = cells.Int(0, "index");
  row.type = cells.Int(1, "type");
  row.npc = cells.Int(2, "npc");
  row.korean = cells.Text(3, "korean");
  return row;
}

// Cells 0 and 2 are not stored, yet the line needs them: LoadTable parses cell 0 to recognise a
// data line, and cells 1 and 3 are found by position.
tbl_time Read_tbl_time(const TableCells& cells) {
  tbl_time row;
  row.type = cells.Int(1, "type");
  row.fCool_Time = cells.Float(3, "fCool_Time");
  return row;
}

}  // namespace

// No table is read until Init. An empty function is accepted here and makes LoadResourceText
// report the first table it is asked for as missing.
BF_Table::BF_Table(TextSource source) : source_(std::move(source)) {}

// The static local is built once, on the first call, even with several threads. Its tables are
// still empty then, so Init has to run on it before lookups find rows.
BF_Table& BF_Table::Instance() {
  static BF_Table table([](const std::string& name) { return eng::Resources::LoadText(name); });
  return table;
}

// Once the tables are complete, a further call returns without reading the files again. Only
// TableDataError is logged; another exception passes through without a log line.
void BF_Table::Init() {
  if (IsTableComplete()) return;
  try {
    LoadAll();
  } catch (const TableDataError& error) {
    eng::Log::Error(eng::LogCategory::System, std::string("Table data is broken, start-up stops: ") + error.what());
    throw;
  }
}

// An Init method touches only its own map and tableCount, so the order of the calls matters just
// for tbl_item, which must be loaded before the last line counts the treasures.
void BF_Table::LoadAll() {
  tableCount = 17;
  InitTbl5FishingReward("TableData/tbl_5FishingReward.txt");
  InitTblAdShop("TableData/tbl_adShop.txt");
  InitTblAquarium("TableData/tbl_aquarium.txt");
  InitTblBuff("TableData/tbl_buff.txt");
  InitTblFishBook("TableData/tbl_fishBook.txt");
  InitTblFishInfo("TableData/tbl_fishInfo.txt");
  InitTblItem("TableData/tbl_item.txt");
  InitTblMap("TableData/tbl_map.txt");
  InitTblPackage("TableData/tbl_package.txt");
  InitTblQuest("TableData/tbl_quest.txt");
  InitTblQuestReward("TableData/tbl_questReward.txt");
  InitTblShop("TableData/tbl_shop.txt");
  InitTblSmelting("TableData/tbl_smelting.txt");
  InitTblTreasure("TableData/tbl_treasure.txt");
  InitTblUser("TableData/tbl_user.txt");
  InitTblPool("TableData/tbl_pool.txt");
  InitTutorial("TableData/Tutorial.txt");
  InitTblTime("TableData/tbl_time.txt");
  // Casting to int before subtracting keeps the arithmetic signed: with no item of the treasure
  // type the value is -1, and with 5 such items it is 4.
  m_treasureAmount = static_cast<int>(GetItemListByType(kTreasureItemType).size()) - 1;
}

// SplitArray works with a buffer that ends with this call, so the pieces are copied into strings
// before they are returned.
std::vector<std::string> BF_Table::ArrayValue(std::string_view text) {
  std::vector<char> storage;
  std::vector<std::string> pieces;
  for (std::string_view piece : TableCellParser::SplitArray(text, storage)) pieces.emplace_back(piece);
  return pieces;
}

// All or nothing: "{3,5}" gives 3 and 5, while "{3,x}" gives no value at all. Callers must test
// the optional first, since an empty list is a valid result and differs from nullopt.
std::optional<std::vector<int>> BF_Table::ParseToIntArray(std::string_view text) {
  std::vector<int> values;
  if (text.empty()) return values;
  std::vector<char> storage;
  for (std::string_view piece : TableCellParser::SplitArray(text, storage)) {
    const auto value = TableCellParser::ToInt32(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// A source that is not set and one that finds no such resource end in the same exception. An empty
// but existing text passes and gives a table without rows.
std::string BF_Table::LoadResourceText(const std::string& resourceName) const {
  std::optional<std::string> text = source_ ? source_(resourceName) : std::nullopt;
  if (!text) throw TableDataError(resourceName + ": the table file is missing");
  return *std::move(text);
}

// Row is deduced from both the map and the reader, so a reader for another table does not compile.
// The text behind the cells lives only for this call, so a reader must copy what it keeps.
template <class Row>
void BF_Table::LoadTable(std::string_view path, RowKey key, std::size_t columns, TableMap<Row>& map,
                         Row (*read)(const TableCells&)) {
  // Clearing first lets the same table be loaded again; otherwise the old keys would count as
  // duplicates.
  map.Clear();
  // "TableData/tbl_user.txt" becomes "TableData/tbl_user". The cut is at the first dot of the
  // whole path, so folder names must not contain one.
  const std::string resourceName(path.substr(0, path.find('.')));
  const std::string text = LoadResourceText(resourceName);
  const std::vector<std::string_view> lines = SplitAt(text, '\n');
  for (std::size_t lineIndex = 2; lineIndex < lines.size(); ++lineIndex) {
    std::vector<std::string_view> cells = SplitAt(lines[lineIndex], '\t');
    // Blank lines and lines that start with a tab are passed over, among them the empty piece
    // after a final newline. They still count in lineIndex, so line-based keys keep a gap there.
    if (cells.front().empty()) continue;
    // lastCell has to stay a named variable, because cells.back() becomes a view of it. On a line
    // with one cell, front() is that same view, so the first cell is parsed after the clean-up.
    const std::string lastCell = WithoutCarriageReturns(cells.back());
    cells.back() = lastCell;
    const auto firstCell = TableCellParser::ToInt32(cells.front());
    // Text that is not a number in the first cell ends the table: later lines are not read, even
    // if they hold good rows. An empty first cell skips just its own line.
    if (!firstCell) break;
    const TableCells row(resourceName, static_cast<int>(lineIndex) + 1, std::move(cells));
    // Extra cells are accepted; too few are refused before the reader asks for them. A tbl_user
    // line with 5 of its 7 cells is reported at cell 5, the first absent one.
    if (row.size() < columns) {
      row.Fail(row.size(), "line", "has " + std::to_string(row.size()) + " cells; the table has " +
                                       std::to_string(columns) + " columns");
    }
    Row record = read(row);
    // Set here for all tables, so a row from a file can be told from the zero row that a lookup
    // gives for an unknown key.
    record.hasValue = true;
    const int rowKey = KeyOf(key, row, *firstCell, lineIndex);
    // A repeated key is an error and does not replace the earlier row. Line keys cannot repeat;
    // this concerns tables keyed by first cell or fish id.
    if (!map.Add(rowKey, std::move(record))) row.Fail(0, "key", "key " + std::to_string(rowKey) + " is used twice");
  }
  --tableCount;
}

// The first data line, at index 2, gets key 1 with LineFrom1 and 0 with LineFrom0. FishId reads
// cell 0 again as UShort, the form in which the row stores it. FirstCell leaves the switch and
// returns the number LoadTable has already parsed.
int BF_Table::KeyOf(RowKey key, const TableCells& cells, int firstCell, std::size_t lineIndex) {
  switch (key) {
    case RowKey::FishId:
      return cells.UShort(0, "fishID");
    case RowKey::LineFrom1:
      return static_cast<int>(lineIndex) - 1;
    case RowKey::LineFrom0:
      return static_cast<int>(lineIndex) - 2;
    case RowKey::FirstCell:
      break;
  }
  return firstCell;
}

// The count passed is one more than the highest cell the reader asks for, here cell 3. Keys follow
// the lines, so inserting a line in the file moves the keys of the rows after it.
void BF_Table::InitTbl5FishingReward(std::string_view szPath) {
  LoadTable(szPath, RowKey::LineFrom1, 4, m_tbl5FishingReward, Read_tbl_5FishingReward);
}

void BF_Table::InitTblAdShop(std::string_view szPath) {
  LoadTable(szPath, RowKey::LineFrom1, 7, m_tblAdShop, Read_tbl_adShop);
}

void BF_Table::InitTblAquarium(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 15, m_tblAquarium, Read_tbl_aquarium);
}

void BF_Table::InitTblBuff(std::string_view szPath) {
  LoadTable(szPath, RowKey::LineFrom1, 7, m_tblBuff, Read_tbl_buff);
}

void BF_Table::InitTblFishBook(std::string_view szPath) {
  LoadTable(szPath, RowKey::LineFrom1, 7, m_tblFishBook, Read_tbl_fishBook);
}

void BF_Table::InitTblFishInfo(std::string_view szPath) {
  LoadTable(szPath, RowKey::FishId, 21, m_tblFishInfo, Read_tbl_fishInfo);
}

void BF_Table::InitTblItem(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 16, m_tblItem, Read_tbl_item);
}

void BF_Table::InitTblMap(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 4, m_tblMap, Read_tbl_map);
}

void BF_Table::InitTblPackage(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 9, m_tblPackage, Read_tbl_package);
}

void BF_Table::InitTblQuest(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 9, m_tblQuest, Read_tbl_quest);
}

void BF_Table::InitTblQuestReward(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 4, m_tblQuestReward, Read_tbl_questReward);
}

void BF_Table::InitTblShop(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 7, m_tblShop, Read_tbl_shop);
}

// The one table whose keys start at 0: its first row is GetTblSmelting(0), where a table with
// LineFrom1, such as m_tblBuff, starts at 1.
void BF_Table::InitTblSmelting(std::string_view szPath) {
  LoadTable(szPath, RowKey::LineFrom0, 5, m_tblSmelting, Read_tbl_smelting);
}

void BF_Table::InitTblTreasure(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 9, m_tblTreasure, Read_tbl_treasure);
}

void BF_Table::InitTblUser(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 7, m_tblUser, Read_tbl_user);
}

void BF_Table::InitTblPool(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 9, m_tblPool, Read_tbl_pool);
}

void BF_Table::InitTutorial(std::string_view szPath) {
  LoadTable(szPath, RowKey::FirstCell, 4, m_tutorial, Read_Tutorial);
}

void BF_Table::InitTblTime(std::string_view szPath) {
  LoadTable(szPath, RowKey::LineFrom1, 4, m_tblTime, Read_tbl_time);
}

// What index means in these lookups depends on the RowKey in the matching Init method: a line
// position for some tables, the first cell for others. Test hasValue when a missing key matters,
// because a zero row otherwise looks like real data.
tbl_5FishingReward BF_Table::GetTbl5FishingReward(int index) const { return RowOrZero(m_tbl5FishingReward, index); }
tbl_adShop BF_Table::GetTblAdshop(int index) const { return RowOrZero(m_tblAdShop, index); }
tbl_aquarium BF_Table::GetTblAquarium(int index) const { return RowOrZero(m_tblAquarium, index); }
tbl_buff BF_Table::GetTblBuff(int index) const { return RowOrZero(m_tblBuff, index); }
tbl_fishBook BF_Table::GetTblFishBook(int index) const { return RowOrZero(m_tblFishBook, index); }
tbl_fishInfo BF_Table::GetTblFishInfo(int _fishId) const { return RowOrZero(m_tblFishInfo, _fishId); }
tbl_item BF_Table::GetTblItem(int index) const { return RowOrZero(m_tblItem, index); }
tbl_map BF_Table::GetTblMap(int index) const { return RowOrZero(m_tblMap, index); }
tbl_package BF_Table::GetTblPackage(int index) const { return RowOrZero(m_tblPackage, index); }
tbl_quest BF_Table::GetTblQuest(int index) const { return RowOrZero(m_tblQuest, index); }
tbl_questReward BF_Table::GetTblQuestReward(int index) const { return RowOrZero(m_tblQuestReward, index); }
tbl_shop BF_Table::GetTblShop(int index) const { return RowOrZero(m_tblShop, index); }
tbl_smelting BF_Table::GetTblSmelting(int index) const { return RowOrZero(m_tblSmelting, index); }
tbl_treasure BF_Table::GetTblTreasure(int index) const { return RowOrZero(m_tblTreasure, index); }
tbl_user BF_Table::GetTblUser(int index) const { return RowOrZero(m_tblUser, index); }
tbl_pool BF_Table::GetTblPool(int index) const { return RowOrZero(m_tblPool, index); }
Tutorial BF_Table::GetTutorial(int index) const { return RowOrZero(m_tutorial, index); }
tbl_time BF_Table::GetTblTime(int index) const { return RowOrZero(m_tblTime, index); }
