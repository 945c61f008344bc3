#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "data/bundle/DateTime.h"

// A field's value on its way to or from the store.
using EntryValue = std::variant<std::int64_t, float, bool, std::string, DateTime>;
