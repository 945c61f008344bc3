// A design table file: the first byte picks the table, the rest is its text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/BF_Table.h"
#include "data/tables/TableDataError.h"

namespace {

using Reader = void (BF_Table::*)(std::string_view);

// The remainder of the first byte by 18 indexes this list, so a byte of 20 picks entry 2,
// InitTblAquarium. Reordering or inserting entries changes which table a saved input reaches.
constexpr std::array<Reader, 18> kReaders = {
    &BF_Table::InitTbl5FishingReward, &BF_Table::InitTblAdShop,   &BF_Table::InitTblAquarium,
    &BF_Table::InitTblBuff,           &BF_Table::InitTblFishBook, &BF_Table::InitTblFishInfo,
    &BF_Table::InitTblItem,           &BF_Table::InitTblMap,      &BF_Table::InitTblPackage,
    &BF_Table::InitTblQuest,          &BF_Table::InitTblQuestReward, &BF_Table::InitTblShop,
    &BF_Table::InitTblSmelting,       &BF_Table::InitTblTreasure, &BF_Table::InitTblUser,
    &BF_Table::InitTblPool,           &BF_Table::InitTutorial,    &BF_Table::InitTblTime,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Reader reader = kReaders[data[0] % kReaders.size()];
  // A one-byte input gives an empty text, which is still passed to the reader.
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // The loader ignores the name it is asked for, so the path below does not choose the content.
  BF_Table tables([&text](const std::string&) { return std::optional<std::string>(text); });
  // TableDataError is the accepted refusal of bad text. Another exception type would leave this
  // function and end the run as a finding.
  try {
    (tables.*reader)("TableData/fuzz.txt");
  } catch (const TableDataError&) {
  }
  return 0;
}
