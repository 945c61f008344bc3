/*
 * Names the four network modes, with fixed values 0 to 3.
 */
#pragma once

namespace BaseFrame {

enum class NetworkMode { Off_Line = 0, StandAlone = 1, Net_Single = 2, Net_Multi = 3 };

}  // namespace BaseFrame
