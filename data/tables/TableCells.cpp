/*
 * Gives typed access to the cells of one line and turns a bad cell into an exception that says
 * where it is. The readers fetch their text through one bounds check, and the integer ones share a
 * single parse and range check in 64 bits before narrowing. The file name and the cells are held
 * as views, so the text behind them must outlive this object.
 */
#include "data/tables/TableCells.h"

#include <limits>

#include "data/tables/BF_Table.h"
#include "data/tables/TableCellParser.h"
#include "data/tables/TableDataError.h"

TableCells::TableCells(std::string_view file, int lineNumber, std::vector<std::string_view> cells)
    : file_(file), lineNumber_(lineNumber), cells_(std::move(cells)) {}

void TableCells::Fail(std::size_t cell, std::string_view column, std::string_view why) const {
  std::string message(file_);
  message += " line " + std::to_string(lineNumber_) + ", column " + std::to_string(cell) + " (";
  message += column;
  message += "): ";
  message += why;
  throw TableDataError(message);
}

std::string_view TableCells::Cell(std::size_t cell, std::string_view column) const {
  if (cell >= cells_.size()) {
    Fail(cell, column, "missing; the line has only " + std::to_string(cells_.size()) + " cells");
  }
  return cells_[cell];
}

std::int64_t TableCells::WholeNumber(std::size_t cell, std::string_view column, std::int64_t min,
                                     std::int64_t max, std::string_view typeName) const {
  const std::string_view text = Cell(cell, column);
  const auto value = TableCellParser::ToInt64(text);
  // The range is tested on the 64-bit value, so the casts in the callers cannot wrap: 65536 read
  // as a ushort is refused here instead of becoming 0.
  if (!value || *value < min || *value > max) {
    Fail(cell, column, "'" + std::string(text) + "' is not " + std::string(typeName));
  }
  return *value;
}

int TableCells::Int(std::size_t cell, std::string_view column) const {
  return static_cast<int>(
      WholeNumber(cell, column, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "an int"));
}

std::uint32_t TableCells::UInt(std::size_t cell, std::string_view column) const {
  return static_cast<std::uint32_t>(
      WholeNumber(cell, column, 0, std::numeric_limits<std::uint32_t>::max(), "a uint (0 to 4294967295)"));
}

std::uint16_t TableCells::UShort(std::size_t cell, std::string_view column) const {
  return static_cast<std::uint16_t>(WholeNumber(cell, column, 0, 65535, "a ushort (0 to 65535)"));
}

float TableCells::Float(std::size_t cell, std::string_view column) const {
  const std::string_view text = Cell(cell, column);
  const auto value = TableCellParser::ToFloat(text);
  // Fail always throws, which is what makes the dereference below valid; IntArray relies on the
  // same.
  if (!value) Fail(cell, column, "'" + std::string(text) + "' is not a decimal number");
  return *value;
}

bool TableCells::Bool(std::size_t cell, std::string_view column) const { return Int(cell, column) != 0; }

// Copies the cell, so the result may outlive the line. White space is kept, whereas the number
// readers trim it.
std::string TableCells::Text(std::size_t cell, std::string_view column) const {
  return std::string(Cell(cell, column));
}

std::vector<int> TableCells::IntArray(std::size_t cell, std::string_view column) const {
  const std::string_view text = Cell(cell, column);
  const auto values = BF_Table::ParseToIntArray(text);
  if (!values) Fail(cell, column, "'" + std::string(text) + "' is not a list of ints");
  return *values;
}
