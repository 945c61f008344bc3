/*
 * Turns date-time texts into local DateTime values and back. Parse tries DateTime::ParseText
 * first, and only a text it refuses goes to FromCultureForm, where Split breaks it into numbers
 * and a day-half marker. Those pieces are then put in order by digit counts and separator, and
 * checked as a real calendar date before a DateTime is built. ReadOrNow wraps Parse for callers
 * that need a value whatever the text holds.
 */
#include "collection/aquarium/AquaDateText.h"

#include <array>
#include <cctype>
#include <chrono>
#include <vector>

#include "engine/services/Log.h"

namespace {

constexpr int kBuddhistEraOffset = 543;  // Thai culture years run 543 ahead
// A year from here up is taken as Buddhist era: 2569 becomes 2026, while 2399 stays as it is.
constexpr int kFirstBuddhistEraYear = 2400;

enum class HalfDay { None, Morning, Afternoon };

// Day-half markers of the cultures the game has shipped in, upper-cased where they have case.
struct Marker {
  std::string_view text;
  HalfDay half;
};
constexpr std::array<Marker, 14> kMarkers = {{
    {"A.M.", HalfDay::Morning}, {"P.M.", HalfDay::Afternoon}, {"AM", HalfDay::Morning},
    {"PM", HalfDay::Afternoon}, {"오전", HalfDay::Morning},     {"오후", HalfDay::Afternoon},
    {"午前", HalfDay::Morning},   {"午後", HalfDay::Afternoon},   {"上午", HalfDay::Morning},
    {"下午", HalfDay::Afternoon}, {"SA", HalfDay::Morning},       {"CH", HalfDay::Afternoon},
    {"ก่อนเที่ยง", HalfDay::Morning}, {"หลังเที่ยง", HalfDay::Afternoon},
}};

struct Number {
  int value;
  // The digit count is kept because it, not the value, tells a year from a day or month.
  std::size_t digits;
};

// The numbers of the text, the separator after the first one and the day-half marker;
// nothing when the text holds anything else.
struct Pieces {
  std::vector<Number> numbers;
  char dateSeparator = 0;
  HalfDay half = HalfDay::None;
};

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Works on an upper-cased copy, so "pm" and "PM" match alike. An empty text gives empty pieces,
// which FromCultureForm then refuses for having too few numbers.
std::optional<Pieces> Split(std::string_view text) {
  const std::string upper = Upper(text);
  Pieces pieces;
  std::size_t pos = 0;
  while (pos < upper.size()) {
    const char c = upper[pos];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      Number number{0, 0};
      for (; pos < upper.size() && std::isdigit(static_cast<unsigned char>(upper[pos])); ++pos) {
        // Four digits at most keeps the value within 9999, and turns away run-together dates such
        // as "20261231".
        if (++number.digits > 4) return std::nullopt;
        number.value = number.value * 10 + (upper[pos] - '0');
      }
      pieces.numbers.push_back(number);
      if (pieces.numbers.size() == 1 && pos < upper.size()) pieces.dateSeparator = upper[pos];
      continue;
    }
    if (c == '/' || c == '-' || c == '.' || c == ':' || c == ' ' || c == ',' || c == 'T') {
      ++pos;
      continue;
    }
    bool matched = false;
    for (const Marker& marker : kMarkers) {
      // compare cuts the range at the end of the text, so a marker longer than the rest simply
      // fails to match. Once a half is set no marker matches, so a second one makes the whole text
      // unreadable.
      if (upper.compare(pos, marker.text.size(), marker.text) == 0 && pieces.half == HalfDay::None) {
        pieces.half = marker.half;
        pos += marker.text.size();
        matched = true;
        break;
      }
    }
    if (!matched) return std::nullopt;
  }
  return pieces;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool ValidCivil(int year, int month, int day, int hour, int minute, int second) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it is used as an index into kDays.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const int days = kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeap(year) ? 1 : 0);
  return day <= days && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::optional<DateTime> FromCultureForm(std::string_view text) {
  const auto pieces = Split(text);
  // Five numbers are a date with hour and minute, six add the seconds.
  if (!pieces || pieces->numbers.size() < 5 || pieces->numbers.size() > 6) return std::nullopt;
  const std::vector<Number>& n = pieces->numbers;
  int year, month, day;
  if (n[0].digits == 4) {  // year first: ko, ja, zh, ISO-like
    year = n[0].value, month = n[1].value, day = n[2].value;
  } else if (n[2].digits == 4) {
    // "12/31/2026" stays month first; "31/12/2026" turns day first because 31 cannot be a month.
    const bool dayFirst = pieces->dateSeparator != '/' || n[0].value > 12;  // "31.12.2026", "31-12-2026"
    day = dayFirst ? n[0].value : n[1].value;
    month = dayFirst ? n[1].value : n[0].value;
    year = n[2].value;
  } else {
    return std::nullopt;
  }
  if (year >= kFirstBuddhistEraYear) year -= kBuddhistEraOffset;
  int hour = n[3].value;
  const int minute = n[4].value;
  const int second = n.size() == 6 ? n[5].value : 0;
  if (pieces->half != HalfDay::None) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder makes 12 count as 0 before the half is added: 12 AM gives 0, 12 PM gives 12
    // and 9 PM gives 21.
    hour = hour % 12 + (pieces->half == HalfDay::Afternoon ? 12 : 0);
  }
  if (!ValidCivil(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime::FromCivil(year, month, day, hour, minute, second, DateTime::Kind::Local);
}

}  // namespace

std::string AquaDateText::Write(const DateTime& value) { return value.ToText(); }

// Every aquarium time is the cheat-resistant clock's local time; a UTC text is moved onto it.
std::optional<DateTime> AquaDateText::Parse(std::string_view text) {
  const auto value = DateTime::ParseText(text);
  if (!value) return FromCultureForm(text);
  std::int64_t ticks = value->Ticks();
  if (value->kind() == DateTime::Kind::Utc) {
    // The offset is the clock's present one in whole seconds; nine hours ahead of UTC adds 32400
    // seconds' worth of ticks.
    const auto offset = eng::Clock::Get().LocalNow() - eng::Clock::Get().UtcNow();
    ticks += std::chrono::duration_cast<std::chrono::seconds>(offset).count() * DateTime::TicksPerSecond;
  }
  return DateTime::FromTicks(ticks, DateTime::Kind::Local);
}

std::string AquaDateText::Now() { return Write(DateTime::UnbiasedNow()); }

DateTime AquaDateText::ReadOrNow(std::string_view text, std::string_view what) {
  if (auto value = Parse(text)) return *value;
  // Logs the length of the text, not its content.
  eng::Log::Warning(eng::LogCategory::Contents,
                    "Aquarium " + std::string(what) + " (" + std::to_string(text.size()) +
                        " characters) is not a date-time; counting from now");
  return DateTime::UnbiasedNow();
}

std::string AquaDateText::Minimum() { return Write(DateTime()); }
