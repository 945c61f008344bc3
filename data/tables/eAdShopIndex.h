#pragma once

// Row of the ad-shop table for each ad reward.
enum class eAdShopIndex : int {
  Coin = 1,
  Needle = 2,
  STimeCapsule = 3,
  XPCapsule = 4,
  CoinCapsule = 5,
  MCoin = 6,
  Feed = 7,
};
