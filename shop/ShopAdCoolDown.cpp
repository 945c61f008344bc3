/*
 * Formats an offer's remaining time, decides whether its timer tick recomputes, and maps each kind
 * to its table row.
 */
#include "shop/ShopAdCoolDown.h"

#include <cstdio>

ShopAdCoolDown::Look ShopAdCoolDown::LookOf(std::uint32_t remainingSeconds) {
  if (remainingSeconds == 0) return {"", true};
  // The largest 32-bit value gives eight digits of minutes, so the text needs 12 characters with
  // its terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%u:%02u", static_cast<unsigned>(remainingSeconds / 60),
                static_cast<unsigned>(remainingSeconds % 60));
  return {text, false};
}

bool ShopAdCoolDown::TickRuns(std::uint32_t remainingSeconds, std::uint32_t views, std::uint32_t viewLimit) {
  return remainingSeconds > 0 || views >= viewLimit;
}

int ShopAdCoolDown::TableRow(eAdCoolDown kind) {
  switch (kind) {
    case eAdCoolDown::Coin: return 1;
    case eAdCoolDown::Needle: return 2;
    case eAdCoolDown::StimeCapsule: return 3;
    case eAdCoolDown::XpCapsule: return 4;
    case eAdCoolDown::CoinCapsule: return 5;
    case eAdCoolDown::Mcoin: return 6;
    case eAdCoolDown::Feed: return 7;
  }
  // Reached only by a value outside the cases above.
  return 0;
}
