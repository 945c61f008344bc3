#pragma once

// One smelting band; there is no id column.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_smelting {
  bool hasValue = false;
  int m_wType = 0;         // option kind
  int m_wSection = 0;      // section of the band
  float m_wMin = 0;        // lowest value
  float m_wMax = 0;        // highest value
  float wProbability = 0;  // weight of the band
};
