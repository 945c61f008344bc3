#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The cells of one data line, read by position as their column's type. A cell that is
// missing or not of its column's type or range throws TableDataError naming the file,
// the line and the column.
class TableCells {
 public:
  TableCells(std::string_view file, int lineNumber, std::vector<std::string_view> cells);

  std::size_t size() const { return cells_.size(); }
  int Int(std::size_t cell, std::string_view column) const;
  std::uint32_t UInt(std::size_t cell, std::string_view column) const;
  std::uint16_t UShort(std::size_t cell, std::string_view column) const;
  float Float(std::size_t cell, std::string_view column) const;
  // An integer cell: 0 is false, any other value true.
  bool Bool(std::size_t cell, std::string_view column) const;
  std::string Text(std::size_t cell, std::string_view column) const;
  // Empty for an empty cell (the array is absent).
  std::vector<int> IntArray(std::size_t cell, std::string_view column) const;

  [[noreturn]] void Fail(std::size_t cell, std::string_view column, std::string_view why) const;

 private:
  std::string_view Cell(std::size_t cell, std::string_view column) const;
  std::int64_t WholeNumber(std::size_t cell, std::string_view column, std::int64_t min, std::int64_t max,
                           std::string_view typeName) const;

  std::string_view file_;
  int lineNumber_;
  std::vector<std::string_view> cells_;
};
