// The player bundle as JSON text (the stored and cloud copies).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "data/bundle/PlayerBundleJson.h"
#include "data/bundle/PlayerBundleV1.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)PlayerBundleJson::ReadHeader(text);
    PlayerBundleV1 bundle{};
    PlayerBundleJson::Read(text, bundle);
  } catch (const std::exception&) {
  }
  return 0;
}
