#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Composite formatting as the game's texts use it: "{0}" is replaced by the first argument,
// "{{" and "}}" stand for braces. Numbers are written in the invariant form.
class StringFormat {
 public:
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    std::vector<std::string> texts{ToText(args)...};
    return Apply(format, texts);
  }

  static std::string Apply(std::string_view format, const std::vector<std::string>& args);

  static std::string ToText(const std::string& s) { return s; }
  static std::string ToText(std::string_view s) { return std::string(s); }
  static std::string ToText(const char* s) { return s ? s : ""; }
  static std::string ToText(bool b) { return b ? "True" : "False"; }
  template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
  static std::string ToText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
};
