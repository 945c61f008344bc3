#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/bundle/DateTime.h"

// The aquarium's date-time texts (catch times, free-feeding dates). Written in one invariant
// form, "MM/dd/yyyy HH:mm:ss"; read in that form, in ISO 8601 and in the culture forms older
// saves and other devices' cloud copies carry ("12/31/2026 9:05:03 PM", "2026-12-31 오후 9:05:03",
// "31.12.2026 21:05:03", ...). A slash date whose first two numbers could both be the month is
// read month first, as the invariant form is.
class AquaDateText {
 public:
  static std::string Write(const DateTime& value);
  static std::optional<DateTime> Parse(std::string_view text);
  // The cheat-resistant clock's now as the aquarium writes it.
  static std::string Now();
  // The parsed value; a text that does not read is logged with `what` and counts as now,
  // so it never gives a huge or negative span.
  static DateTime ReadOrNow(std::string_view text, std::string_view what);
  // The value of a fresh tank's free-feeding date: the minimum date-time.
  static std::string Minimum();
};
