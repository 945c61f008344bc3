#pragma once
#include <array>
#include <string_view>

namespace BaseFrame {

// The navigator's scenes; the text of a value is the scene's name.
enum class eScene { ZR_00_GDPR, ZR_00_EntryPoint, ZR_01_Title, ZR_02_InGame, ZR_03_Aqua, ZR_04_Multi, MoreScene, MAX };

inline constexpr std::array<std::string_view, 8> kSceneNames = {
    "ZR_00_GDPR", "ZR_00_EntryPoint", "ZR_01_Title", "ZR_02_InGame", "ZR_03_Aqua", "ZR_04_Multi", "MoreScene", "MAX"};

constexpr std::string_view ToString(eScene scene) { return kSceneNames.at(static_cast<std::size_t>(scene)); }

}  // namespace BaseFrame
