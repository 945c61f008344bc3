#pragma once

// What a screen asks the ad front for: a rewarded video or any other ad.
enum class AD_TYPE { VIDEO = 0, BANNER = 1 };
