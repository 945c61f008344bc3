#pragma once
#include <functional>
#include <string_view>

namespace eng {

// Stand-in for eng::Log until engine/services/Log.h lands: audio and device services write
// their System-category lines here, so the swap to Log::Info(LogCategory::System, ...) is one body.
class SystemLog {
public:
  using Sink = std::function<void(std::string_view)>;

  static void Info(std::string_view text);
  // Tests catch the lines here; an empty sink restores stderr.
  static void SetSink(Sink sink);
};

}  // namespace eng
