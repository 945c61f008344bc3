/*
 * Groups the end times of the timed features in one record of equal DateTime members and walks
 * them by name for a visitor. Each member stands alone: the record compares nothing with the clock
 * and clears nothing when a time has passed, so that is up to the code that uses it.
 */
#pragma once

#include "data/bundle/DateTime.h"

// End date-time of each timed feature; the zero date means none.
struct TimeCheatGroupBundle {
  static constexpr const char* TypeName = "TimeCheatGroupBundle";

  // No member has an initializer, so each starts as whatever DateTime's default constructor gives.
  DateTime m_wSecretOpenEndTimestamp;
  DateTime m_wLureEffectEndTimestamp;
  DateTime m_wTurtleEffectEndTimestamp;
  DateTime m_wAdBoatEndTimestamp;
  DateTime m_wAdTurtleEndTimestamp;
  DateTime m_wNeedleEndTimestamp;
  // The prefix differs from its neighbours but the type is the same DateTime; the prefix says
  // nothing about the unit.
  DateTime m_fFreeCoinEndTimestamp;
  DateTime m_wAdCoinEndTimestamp;
  DateTime m_wAdNeedleEndTimestamp;
  DateTime m_wAdFeedEndTimestamp;
  DateTime m_wAdStimeCapsuleEndTimestamp;
  DateTime m_wAdXpCapsuleEndTimestamp;
  DateTime m_wAdCoinCapsuleEndTimestamp;
  DateTime m_wAdMcoinEndTimestamp;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    // The strings are the names a visitor sees, so renaming a member does not rename its key
    // unless the string changes too.
    visit("m_wSecretOpenEndTimestamp", self.m_wSecretOpenEndTimestamp);
    visit("m_wLureEffectEndTimestamp", self.m_wLureEffectEndTimestamp);
    visit("m_wTurtleEffectEndTimestamp", self.m_wTurtleEffectEndTimestamp);
    visit("m_wAdBoatEndTimestamp", self.m_wAdBoatEndTimestamp);
    visit("m_wAdTurtleEndTimestamp", self.m_wAdTurtleEndTimestamp);
    visit("m_wNeedleEndTimestamp", self.m_wNeedleEndTimestamp);
    visit("m_fFreeCoinEndTimestamp", self.m_fFreeCoinEndTimestamp);
    visit("m_wAdCoinEndTimestamp", self.m_wAdCoinEndTimestamp);
    visit("m_wAdNeedleEndTimestamp", self.m_wAdNeedleEndTimestamp);
    visit("m_wAdFeedEndTimestamp", self.m_wAdFeedEndTimestamp);
    visit("m_wAdStimeCapsuleEndTimestamp", self.m_wAdStimeCapsuleEndTimestamp);
    visit("m_wAdXpCapsuleEndTimestamp", self.m_wAdXpCapsuleEndTimestamp);
    visit("m_wAdCoinCapsuleEndTimestamp", self.m_wAdCoinCapsuleEndTimestamp);
    visit("m_wAdMcoinEndTimestamp", self.m_wAdMcoinEndTimestamp);
  }
};
