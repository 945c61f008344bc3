/*
 * Status shared by KQUI and KQUIMgr; Touched still allows further touches.
 */
#pragma once

namespace BaseFrame {

enum class eUIStatus { UnActive = 0, Active = 1, Touched = 2 };

}  // namespace BaseFrame
