#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/services/PrefsDatabase.h"

namespace eng {

// What can still be read of a damaged preference store: every row the table's own
// pages still give, reading past stretches that cannot be read, and the keys its
// index still names, so entries that could not be recovered are counted. Give it a
// copy: SQLite may write to the file it reads (replaying its log).
class PrefsSalvage {
 public:
  struct Entry {
    std::string key;
    PrefsDatabase::Value value;
  };

  struct Result {
    std::vector<Entry> entries;    // in row order: a key found twice, the later one is newer
    std::size_t lost = 0;          // rows or index keys seen whose entry could not be read
    bool unreadableParts = false;  // parts of the file not even that could be read from
  };

  static Result Read(const std::string& fileName);
};

}  // namespace eng
