#pragma once
#include <optional>
#include <string_view>

// The interface language number (Korean 0 ... Vietnamese 15) for a --lang code such as
// "ko", "en", "zh-Hans", "zh_TW", "ja" or "pt-BR"; none for a code the game has no language for.
std::optional<int> LanguageFromOption(std::string_view code);
