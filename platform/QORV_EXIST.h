#pragma once

// Whether an icon file is on disk, and after the final check whether its app is installed.
enum class QORV_EXIST : int { _none_exist = 0, _exist = 1 };
