/*
 * Walks the split save front to back: three head fields, then five fields a tank, then twelve a
 * fish. Read drives the walk; ReadTank moves a shared position forward, and ReadFish needs that
 * position to be exactly where the fish start. Values go straight into the target as they are
 * read, so after a refusal the target is half written and the caller has to drop it. Dates are put
 * in one form last, once the tanks and the fish are in place.
 */
#include "collection/aquarium/AquaSaveReader.h"

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSaveFields.h"
#include "data/tables/BF_Table.h"

namespace {

constexpr int kTanksOfEverySave = 5;  // the first saves had five tanks; later ones add tanks 5 and 6

std::string Position(std::size_t pos) { return "field " + std::to_string(pos); }

// A date-time text in the invariant form; nothing when it does not read.
std::optional<std::string> Normalised(const std::string& text) {
  const auto value = AquaDateText::Parse(text);
  if (!value) return std::nullopt;
  return AquaDateText::Write(*value);
}

}  // namespace

AquaSaveReader::Outcome AquaSaveReader::Read(std::span<const std::string> fields, std::size_t start,
                                             const BF_Table& tables, AquaSaveData& into) {
  Outcome outcome;
  // Positions from here on count from `start`, not from the front of the caller's fields. A
  // `start` past the end gives an empty view, which the head check then refuses.
  const AquaSaveFields read(start <= fields.size() ? fields.subspan(start) : std::span<const std::string>());
  const auto count = read.Int(0);
  const auto food = read.Int(1);
  const auto fullMark = read.Bool(2);
  // The fish count and the full mark must read, as the count fixes how many fields have to follow
  // the tanks. The feed stock can be mended, so it is not part of this test.
  if (!count || !fullMark || *count < 0) {
    outcome.refused = true;
    outcome.problems.push_back("its first three fields (fish count, feed, full mark) do not read");
    return outcome;
  }
  if (food) {
    into.m_FishFood = *food;
  } else {
    outcome.problems.push_back("the feed stock (field 1) does not read; it stays at " +
                               std::to_string(into.m_FishFood));
  }
  into.m_FishingSceneFullMark = *fullMark;
  std::size_t pos = AquaSaveData::kHeadFields;
  for (int tank = 0; tank < kTanksOfEverySave; ++tank) {
    if (!ReadTank(read, pos, tank, into)) {
      outcome.refused = true;
      outcome.problems.push_back("tank " + std::to_string(tank) + " does not read at " + Position(pos));
      return outcome;
    }
  }
  // Set whatever the save says, because tank 0 is owned in every aquarium.
  into.m_ActiveAqua[0] = true;
  // An older save has fewer tanks: its first fish field fails as a tank's owned flag, and the
  // fish start there.
  for (int tank = kTanksOfEverySave; tank < AquaSaveData::kTankCount && ReadTank(read, pos, tank, into); ++tank) {
  }
  if (!ReadFish(read, pos, *count, tables, into, outcome)) {
    outcome.refused = true;
    return outcome;
  }
  NormaliseDates(into, outcome);
  return outcome;
}

// Reads all five fields before storing one, so a tank that fails leaves `into` untouched. On
// failure `pos` is moved to the field that did not read, which Read names in its problem line. If
// the owned flag itself fails, `pos` stays put, and the search for tanks 5 and 6 relies on that.
bool AquaSaveReader::ReadTank(const AquaSaveFields& fields, std::size_t& pos, int tank, AquaSaveData& into) {
  const auto active = fields.Bool(pos);
  if (!active) return false;
  const auto full = fields.Bool(pos + 1);
  if (!full) return pos += 1, false;
  const auto slots = fields.Int(pos + 2);
  if (!slots || *slots < 0) return pos += 2, false;
  const auto date = fields.Text(pos + 3);
  if (!date) return pos += 3, false;
  const auto coolTime = fields.UInt(pos + 4);
  if (!coolTime) return pos += 4, false;
  const auto t = static_cast<std::size_t>(tank);
  into.m_ActiveAqua[t] = *active;
  into.m_SelectSceneFullMark[t] = *full;
  into.m_MaxSlotNum[t] = *slots;
  into.m_FeedBtnCoolTimeDate[t] = *date;
  into.m_FeedBtnCoolTime[t] = *coolTime;
  pos += AquaSaveData::kFieldsPerTank;
  return true;
}

bool AquaSaveReader::ReadFish(const AquaSaveFields& fields, std::size_t pos, int count, const BF_Table& tables,
                              AquaSaveData& into, Outcome& outcome) {
  const std::size_t needed = static_cast<std::size_t>(count) * AquaSlot::kFieldCount;
  // The match must be exact, so both a cut-off text and one with extra fields are refused. A tank
  // 5 or 6 broken after its owned flag in a seven-tank save also ends here, because the moved
  // position leaves a remainder that is not a multiple of 12. `pos` never passes the field count,
  // so the unsigned subtraction cannot wrap.
  if (fields.size() - pos != needed) {
    outcome.problems.push_back("it counts " + std::to_string(count) + " fish, which need " + std::to_string(needed) +
                               " fields from " + Position(pos) + ", but " + std::to_string(fields.size() - pos) +
                               " follow");
    return false;
  }
  // Gathered aside and moved in at the end, so a record that does not read leaves the target's
  // fish list as it was.
  std::vector<AquaSlot> fish;
  for (int k = 0; k < count; ++k) {
    const std::size_t at = pos + static_cast<std::size_t>(k) * AquaSlot::kFieldCount;
    AquaSlot slot;
    if (!slot.SetUp(fields.All(), at)) {
      outcome.problems.push_back("fish record " + std::to_string(k) + " does not read at " + Position(at));
      return false;
    }
    // SetUp has already turned an unreadable feed count into 0; the field is read again only to
    // report it.
    if (!fields.UInt(at + AquaSlot::kFeedField)) {
      outcome.problems.push_back("fish record " + std::to_string(k) + "'s feed count (" +
                                 Position(at + AquaSlot::kFeedField) +
                                 ") does not read; the fish is kept with no feed");
    }
    if (slot.m_AquaID < 0 || slot.m_AquaID >= AquaSaveData::kTankCount) {
      outcome.problems.push_back("fish record " + std::to_string(k) + " names tank " + std::to_string(slot.m_AquaID) +
                                 ", which does not exist; it is left out");
      continue;
    }
    if (!tables.GetTblFishInfo(slot.m_FishID).hasValue) {
      outcome.problems.push_back("fish record " + std::to_string(k) + " names fish " + std::to_string(slot.m_FishID) +
                                 ", which the fish table does not know; it is left out");
      continue;
    }
    fish.push_back(std::move(slot));
  }
  into._slotList = std::move(fish);
  return true;
}

void AquaSaveReader::NormaliseDates(AquaSaveData& into, Outcome& outcome) {
  for (std::size_t tank = 0; tank < into.m_FeedBtnCoolTimeDate.size(); ++tank) {
    std::string& date = into.m_FeedBtnCoolTimeDate[tank];
    if (auto text = Normalised(date)) {
      date = *text;
    } else {
      outcome.problems.push_back("tank " + std::to_string(tank) + "'s free-feeding date does not read; it counts from now");
      date = AquaDateText::Now();
    }
  }
  for (std::size_t k = 0; k < into._slotList.size(); ++k) {
    std::string& catchTime = into._slotList[k].m_CatchTime;
    if (auto text = Normalised(catchTime)) {
      catchTime = *text;
    } else {
      // The number counts the fish that were kept. If record 1 was left out, record 2 is reported
      // here as kept fish 1.
      outcome.problems.push_back("kept fish " + std::to_string(k) + "'s catch time does not read; it counts from now");
      catchTime = AquaDateText::Now();
    }
  }
}
