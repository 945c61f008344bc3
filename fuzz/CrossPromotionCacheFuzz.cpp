// The cached cross-promotion list ("CrossPromotion.dat").
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/CrossPromotionCache.h"

// The decoded result is discarded, so a run fails only if decoding itself crashes or throws.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)CrossPromotionCache::Decode(std::span<const std::uint8_t>(data, size));
  return 0;
}
