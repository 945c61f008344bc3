/*
 * Keeps table texts in memory and serves them to a BF_Table through a loader function, so tests
 * call Set or Remove first and MakeTable last.
 */
#include "TableFixture.h"

namespace test {

const char* const TableFixture::kTableNames[18] = {
    "tbl_5FishingReward", "tbl_adShop", "tbl_aquarium", "tbl_buff",     "tbl_fishBook", "tbl_fishInfo",
    "tbl_item",           "tbl_map",    "tbl_package",  "tbl_quest",    "tbl_questReward", "tbl_shop",
    "tbl_smelting",       "tbl_treasure", "tbl_user",   "tbl_pool",     "Tutorial",     "tbl_time"};

TableFixture::TableFixture() {
  for (const char* name : kTableNames) Set(name, "");
}

void TableFixture::Set(const std::string& table, const std::string& dataLines, const std::string& lineEnd) {
  std::string text = "header" + lineEnd + "type" + lineEnd;
  // A last row without '\n' stays unterminated.
  for (char c : dataLines) {
    if (c == '\n') {
      text += lineEnd;
    } else {
      text += c;
    }
  }
  texts_["TableData/" + table] = text;
}

BF_Table TableFixture::MakeTable() const {
  // The lambda owns a copy of the map, so later Set or Remove calls don't reach a table already
  // made.
  return BF_Table([texts = texts_](const std::string& name) -> std::optional<std::string> {
    auto it = texts.find(name);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  });
}

}  // namespace test
