/*
 * Groups the ad cool-downs and view counts as plain integers that start at zero, and hands them to
 * a visitor through one template. Self is deduced, so the same walk reads from a const bundle and
 * writes into a mutable one.
 */
#pragma once
#include <cstdint>

// Remaining cool-down seconds and counted views of each rewarded-ad reward; the needle cool-down may exceed 65535.
struct AdGroupBundle {
  static constexpr const char* TypeName = "AdGroupBundle";

  std::uint16_t m_wFreeCoinTime = 0;
  std::uint16_t m_wAdCoinTime = 0;
  // A 16-bit field ends at 65535 seconds, about 18.2 hours; a full day, 86400, would wrap to
  // 20864.
  std::uint32_t m_wAdNeedleTime = 0;
  std::uint16_t m_wAdFeedTime = 0;
  std::uint16_t m_wAdStimeCapsuleTime = 0;
  std::uint16_t m_wAdXpCapsuleTime = 0;
  std::uint16_t m_wAdCoinCapsuleTime = 0;
  std::uint16_t m_wAdMcoinTime = 0;
  // m_wFreeCoinTime is the one cool-down without a count.
  std::uint32_t m_wAdCoinCount = 0;
  std::uint32_t m_wAdNeedleCount = 0;
  std::uint32_t m_wAdFeedCount = 0;
  std::uint32_t m_wAdStimeCapsuleCount = 0;
  std::uint32_t m_wAdXpCapsuleCount = 0;
  std::uint32_t m_wAdCoinCapsuleCount = 0;
  std::uint32_t m_wAdMcoinCount = 0;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    // The quoted name is independent of the member, so renaming the member alone keeps the name
    // the visitor sees.
    visit("m_wFreeCoinTime", self.m_wFreeCoinTime);
    visit("m_wAdCoinTime", self.m_wAdCoinTime);
    visit("m_wAdNeedleTime", self.m_wAdNeedleTime);
    visit("m_wAdFeedTime", self.m_wAdFeedTime);
    visit("m_wAdStimeCapsuleTime", self.m_wAdStimeCapsuleTime);
    visit("m_wAdXpCapsuleTime", self.m_wAdXpCapsuleTime);
    visit("m_wAdCoinCapsuleTime", self.m_wAdCoinCapsuleTime);
    visit("m_wAdMcoinTime", self.m_wAdMcoinTime);
    visit("m_wAdCoinCount", self.m_wAdCoinCount);
    visit("m_wAdNeedleCount", self.m_wAdNeedleCount);
    visit("m_wAdFeedCount", self.m_wAdFeedCount);
    visit("m_wAdStimeCapsuleCount", self.m_wAdStimeCapsuleCount);
    visit("m_wAdXpCapsuleCount", self.m_wAdXpCapsuleCount);
    visit("m_wAdCoinCapsuleCount", self.m_wAdCoinCapsuleCount);
    visit("m_wAdMcoinCount", self.m_wAdMcoinCount);
  }
};
