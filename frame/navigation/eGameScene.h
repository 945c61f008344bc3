#pragma once
#include <array>
#include <string_view>

namespace BaseFrame {

// The older scene changer's scenes; agrees with eScene on 0 to 4, then has no match scene.
enum class eGameScene { ZR_00_GDPR, ZR_00_EntryPoint, ZR_01_Title, ZR_02_InGame, ZR_03_Aqua, MoreScene, MAX };

inline constexpr std::array<std::string_view, 7> kGameSceneNames = {
    "ZR_00_GDPR", "ZR_00_EntryPoint", "ZR_01_Title", "ZR_02_InGame", "ZR_03_Aqua", "MoreScene", "MAX"};

constexpr std::string_view ToString(eGameScene scene) { return kGameSceneNames.at(static_cast<std::size_t>(scene)); }

}  // namespace BaseFrame
