#pragma once
#include <map>
#include <string>

#include "data/tables/BF_Table.h"

namespace test {

// Table texts by resource name; every table starts as its two header lines only, so a
// test sets just the tables it is about and Init still finds all 18.
class TableFixture {
 public:
  TableFixture();

  void Set(const std::string& table, const std::string& dataLines, const std::string& lineEnd = "\n");
  void Remove(const std::string& table) { texts_.erase("TableData/" + table); }
  BF_Table MakeTable() const;

  static const char* const kTableNames[18];

 private:
  std::map<std::string, std::string> texts_;
};

}  // namespace test
