#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "collection/aquarium/AquaSaveData.h"
#include "collection/aquarium/AquaSaveFields.h"

class BF_Table;

// Reads an aquarium save text, already split on ';', into a model. Seven-tank saves and the
// older five- and six-tank ones are read; anything that does not fit is refused whole.
class AquaSaveReader {
 public:
  struct Outcome {
    bool refused = false;               // the text does not read; the target is to be dropped
    std::vector<std::string> problems;  // why it was refused, or what was mended while reading
  };

  // Reads `fields` from `start` over `into`, whose tanks stand for those an older save lacks.
  // Mended, each with a problem line: a fish of an unknown tank or fish id is left out, a
  // date-time that does not read counts from now, a feed stock that does not read stays as
  // `into` has it, a fish's feed count that does not read counts as no feed. Every date-time
  // is kept in the invariant form.
  static Outcome Read(std::span<const std::string> fields, std::size_t start, const BF_Table& tables,
                      AquaSaveData& into);

 private:
  static bool ReadTank(const AquaSaveFields& fields, std::size_t& pos, int tank, AquaSaveData& into);
  static bool ReadFish(const AquaSaveFields& fields, std::size_t pos, int count, const BF_Table& tables,
                       AquaSaveData& into, Outcome& outcome);
  static void NormaliseDates(AquaSaveData& into, Outcome& outcome);
};
