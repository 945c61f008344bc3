/*
 * Logging front end in the global namespace: the Format variants fill in their arguments first,
 * then go through the plain methods, which add the header and call the engine's logger.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/services/Log.h"
#include "frame/util/StringFormat.h"

using LogCategory = eng::LogCategory;

// The framework's logger: each line starts with its category in brackets.
class Log {
 public:
  // Ends with a space, so the message can be appended directly.
  static std::string GetHeader(LogCategory category);

  static void Verbose(LogCategory category, std::string_view message);
  static void Warning(LogCategory category, std::string_view message);
  static void Error(LogCategory category, std::string_view message);

  // Each argument must suit one of the StringFormat::ToText overloads, otherwise the call does not
  // compile.
  template <class... Args>
  static void VerboseFormat(LogCategory category, std::string_view format, const Args&... args) {
    Verbose(category, StringFormat::Format(format, args...));
  }
  template <class... Args>
  static void WarningFormat(LogCategory category, std::string_view format, const Args&... args) {
    Warning(category, StringFormat::Format(format, args...));
  }
  template <class... Args>
  static void ErrorFormat(LogCategory category, std::string_view format, const Args&... args) {
    Error(category, StringFormat::Format(format, args...));
  }
};
