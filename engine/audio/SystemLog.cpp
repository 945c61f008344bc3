/*
 * Passes each line to the installed sink, or to stderr when the sink is empty.
 */
#include "engine/audio/SystemLog.h"

#include <cstdio>
#include <string>
#include <utility>

namespace eng {

namespace {
SystemLog::Sink& CurrentSink() {
  static SystemLog::Sink sink;
  return sink;
}
}  // namespace

void SystemLog::Info(std::string_view text) {
  if (CurrentSink()) {
    CurrentSink()(text);
    return;
  }
  // The view may lack a terminating null, so its length is passed.
  std::fprintf(stderr, "[System] %.*s\n", static_cast<int>(text.size()), text.data());
}

void SystemLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace eng
