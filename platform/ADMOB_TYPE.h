#pragma once

// Which non-rewarded ad: the bottom banner (band), the middle rectangle or the interstitial.
enum class ADMOB_TYPE { BAND = 0, MIDDLE = 1, FULL = 2 };
