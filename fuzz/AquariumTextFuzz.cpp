// An aquarium save text, split on ';' as the model splits it, read against the shipped tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "collection/aquarium/AquaSaveData.h"
#include "collection/aquarium/AquaSaveReader.h"
#include "data/tables/BF_Table.h"

namespace {

// Splits at each semicolon and keeps empty fields, so "a;;b" gives "a", an empty field and "b".
// Empty input gives one empty field, not an empty list.
std::vector<std::string> Fields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t at = text.find(';'); at != std::string_view::npos; at = text.find(';', from)) {
    fields.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  fields.emplace_back(text.substr(from));
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static runs Init on the first input only; later inputs reuse the same tables.
  static BF_Table& tables = [] () -> BF_Table& {
    BF_Table::Instance().Init();
    return BF_Table::Instance();
  }();
  const std::vector<std::string> fields = Fields(std::string_view(reinterpret_cast<const char*>(data), size));
  // A new record for each input keeps results from carrying over.
  AquaSaveData into = AquaSaveData::Fresh();
  (void)AquaSaveReader::Read(fields, 0, tables, into);
  return 0;
}
