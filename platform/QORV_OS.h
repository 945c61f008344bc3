#pragma once

// The store family the list is asked for.
enum class QORV_OS : int { _aos = 0, _ios = 1 };
