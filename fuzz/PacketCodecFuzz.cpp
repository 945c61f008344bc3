// A peer's match packet: every record's reader, the receiver's text checks, and the promise that
// what was read is written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "multi/MultiPeerText.h"
#include "multi/packet/ZRPacketCodec.h"
#include "multi/packet/ZRPacketEmoticon.h"
#include "multi/packet/ZRPacketFishID.h"
#include "multi/packet/ZRPacketHead.h"
#include "multi/packet/ZRPacketInGame.h"
#include "multi/packet/ZRPacketPlayerInfo.h"
#include "multi/packet/ZRPacketResult.h"

namespace {

// Reads the bytes as T and, if they are accepted, checks the round trip. The two packings are
// compared with each other and not with the input, so bytes that are not in the form Pack writes
// can still pass.
template <class T>
void ReadAndRewrite(std::span<const std::uint8_t> bytes) {
  std::string error;
  const std::optional<T> packet = ZRPacketCodec::UnPack<T>(bytes, error);
  if (!packet) return;
  const std::vector<std::uint8_t> written = ZRPacketCodec::Pack(*packet);
  const std::optional<T> again = ZRPacketCodec::UnPack<T>(written, error);
  // Aborting reports the broken promise to the fuzzer, since a normal return counts as a pass.
  if (!again || ZRPacketCodec::Pack(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  // The same bytes go to each reader in turn, and a rejection by one does not stop the next.
  ReadAndRewrite<ZRPacketHead>(bytes);
  ReadAndRewrite<ZRPacketFishID>(bytes);
  ReadAndRewrite<ZRPacketInGame>(bytes);
  ReadAndRewrite<ZRPacketEmoticon>(bytes);
  ReadAndRewrite<ZRPacketResult>(bytes);
  ReadAndRewrite<ZRPacketPlayerInfo>(bytes);
  std::string error;
  if (const auto info = ZRPacketCodec::UnPack<ZRPacketPlayerInfo>(bytes, error)) {
    const std::string name = MultiPeerText::ShortenName(info->PlayerName);
    if (MultiPeerText::ShortenName(name) != name) std::abort();  // shortening twice changes nothing
    // Whatever country the peer sent, CheckedCountry has to give one that IsAcceptedCountry takes.
    if (!MultiPeerText::IsAcceptedCountry(MultiPeerText::CheckedCountry(info->Country))) std::abort();
  }
  return 0;
}
