// Server replies read by number: the reward lookup's coin count and the time server's packet.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/net/NtpClient.h"
#include "lobby/VelmoraCsRewardLookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)VelmoraCsRewardLookup::ParseReward(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)eng::NtpClient::ParseReply(std::span<const std::uint8_t>(data, size));
  return 0;
}
