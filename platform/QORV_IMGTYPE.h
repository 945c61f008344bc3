#pragma once

// The picture format the content server is asked for.
enum class QORV_IMGTYPE : int { _webp = 0, _png = 1 };
