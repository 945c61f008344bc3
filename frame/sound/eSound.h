#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace BaseFrame {

// Sounds and the two buses; a value's text is its mixer group or bus name.
enum class eSound {
  BGM_Award,
  BGM_Fighting,
  BGM_Fighting_Boss,
  BGM_Fishtank,
  BGM_Multi_Failure,
  BGM_Multi_Success,
  FX_Enchant_01,
  FX_Enchant_02,
  FX_Fish_Struggle,
  FX_Fish_Whale,
  FX_Rod_Cut,
  FX_Rod_Draw,
  FX_Rod_Spool,
  FX_Rod_Throw,
  FX_Rod_Unwind,
  FX_Sea_Ripple,
  FX_SK_Point,
  FX_SK_Push,
  FX_UI_Button,
  FX_UI_Coin,
  FX_UI_Count,
  FX_UI_Countdown,
  FX_UI_Counthorn,
  FX_UI_Event,
  FX_UI_Feed,
  FX_UI_Firework,
  FX_UI_Landing,
  FX_UI_Lvup,
  FX_UI_Mark,
  FX_UI_Pop,
  FX_UI_Reel_On,
  FX_UI_Tension_Up,
  FX_UI_Touch,
  FX_Water_Jump,
  FX_Water_Plop,
  FX_Water_Splash,
  Voice_Cool,
  Voice_Crazy,
  Voice_Hook,
  Voice_Perfect,
  Voice_Strike_1,
  Voice_Strike_2,
  BusBgm,
  BusEffect,
  MAX  // count entry, never played
};

inline constexpr std::array<std::string_view, 45> kSoundNames = {
    "BGM_Award",       "BGM_Fighting",      "BGM_Fighting_Boss",
    "BGM_Fishtank",    "BGM_Multi_Failure", "BGM_Multi_Success",
    "FX_Enchant_01",   "FX_Enchant_02",     "FX_Fish_Struggle",
    "FX_Fish_Whale",   "FX_Rod_Cut",        "FX_Rod_Draw",
    "FX_Rod_Spool",    "FX_Rod_Throw",      "FX_Rod_Unwind",
    "FX_Sea_Ripple",   "FX_SK_Point",       "FX_SK_Push",
    "FX_UI_Button",    "FX_UI_Coin",        "FX_UI_Count",
    "FX_UI_Countdown", "FX_UI_Counthorn",   "FX_UI_Event",
    "FX_UI_Feed",      "FX_UI_Firework",    "FX_UI_Landing",
    "FX_UI_Lvup",      "FX_UI_Mark",        "FX_UI_Pop",
    "FX_UI_Reel_On",   "FX_UI_Tension_Up",  "FX_UI_Touch",
    "FX_Water_Jump",   "FX_Water_Plop",     "FX_Water_Splash",
    "Voice_Cool",      "Voice_Crazy",       "Voice_Hook",
    "Voice_Perfect",   "Voice_Strike_1",    "Voice_Strike_2",
    "BusBgm",          "BusEffect",         "MAX"};

static_assert(kSoundNames.size() == static_cast<std::size_t>(eSound::MAX) + 1, "one name per eSound value");

constexpr std::string_view ToString(eSound sound) { return kSoundNames.at(static_cast<std::size_t>(sound)); }

// The sounds that can be played: every value before the buses.
inline constexpr int kSoundCount = static_cast<int>(eSound::BusBgm);

// Music runs on the music bus; effects and voices on the effect bus.
constexpr bool IsMusic(eSound sound) { return sound <= eSound::BGM_Multi_Success; }

}  // namespace BaseFrame
