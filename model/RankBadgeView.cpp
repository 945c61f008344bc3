/*
 * Turns a badge number into its title key, tier number, rank range and sprite. Badges 1 to 12 run
 * from best to lowest through the tiers, each tier subtracting its own offset.
 */
#include "model/RankBadgeView.h"

namespace {
constexpr const char* kCrystalRanges[] = {"~10th", "~50th", "~100th"};
constexpr const char* kGoldRanges[] = {"~500th", "~1,000th", "~5,000th"};
constexpr const char* kSilverRanges[] = {"~10,000th", "~25,000th", "~50,000th"};
constexpr const char* kBronzeRanges[] = {"~100,000th", "~200,000th"};
}  // namespace

RankBadgeView RankBadgeView::Of(int badge) {
  if (badge == 1) return {"Multiplay_Champion", "1", "1st", "IC_badge_champ", false};
  if (badge >= 2 && badge <= 4) {
    // Badge 3 shows number 2 and kCrystalRanges[1], "~50th".
    return {"Multiplay_Crystal", std::to_string(badge - 1), kCrystalRanges[badge - 2], "IC_badge_cristal"};
  }
  if (badge >= 5 && badge <= 7) return {"Multiplay_Gold", std::to_string(badge - 4), kGoldRanges[badge - 5], "IC_badge_gold"};
  if (badge >= 8 && badge <= 10) {
    return {"Multiplay_Silver", std::to_string(badge - 7), kSilverRanges[badge - 8], "IC_badge_silver"};
  }
  if (badge == 11 || badge == 12) {
    return {"Multiplay_Bronze", std::to_string(badge - 10), kBronzeRanges[badge - 11], "IC_badge_bronz"};
  }
  // Badge 13 ends here, and so does any other number outside 1 to 12, including zero and
  // negatives.
  return {"Multiplay_Bronze", "3", "200,001th~", "IC_badge_bronz"};
}
