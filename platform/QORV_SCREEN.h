#pragma once

// The more-games screen's layout: landscape rows or portrait columns.
enum class QORV_SCREEN : int { _row = 0, _col = 1 };
