#pragma once
#include <stdexcept>

// A table file that is missing or does not fit its table: the game data is broken and
// start-up cannot go on. The message names the file, the line and the column.
class TableDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
