#pragma once

// What a button of the more-games screen does: open an app's store page, the maker's developer
// page, or go on to the game.
enum class MOREBUTTON_TYPE : int { GAME = 0, MORE = 1, START = 2 };
