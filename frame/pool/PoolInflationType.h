#pragma once

namespace BaseFrame {

// How the older stack pool grows when it runs down to its last object.
enum class PoolInflationType { INCREMENT, DOUBLE };

}  // namespace BaseFrame
