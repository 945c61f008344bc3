// A binary save file: the MS-NRBF stream, then the player bundle read from its graph.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "data/bundle/PlayerBundleV1.h"
#include "data/save/NrbfRecordForm.h"
#include "engine/formats/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const eng::NrbfReadResult result = eng::NrbfReader::Read(std::span<const std::uint8_t>(data, size));
  if (!result.ok()) return 0;
  try {
    PlayerBundleV1 bundle{};
    NrbfRecordForm::Read(*result.value, bundle, PlayerBundleV1::TypeName);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
