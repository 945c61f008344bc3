/*
 * Converts the promoted apps to and from a serialized object list and keeps that list in a file.
 * Save runs Encode and hands the bytes to CacheFile; Load reads them back through Decode. Decoding
 * narrows in stages: file size, reader limits, list type, entry count, then the shape of each
 * entry. A failure at one stage refuses the whole list.
 */
#include "platform/CrossPromotionCache.h"

#include <stdexcept>

#include "engine/formats/NrbfArray.h"
#include "engine/formats/NrbfList.h"
#include "engine/formats/NrbfObject.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "engine/services/Log.h"
#include "platform/CacheFile.h"

namespace {

// Used for writing and for the expected list name when reading, so both sides agree on the element
// type.
eng::NrbfTypeInfo ItemType() { return eng::NrbfTypeInfo::Class(CrossPromotionCache::kTypeName, CrossPromotionCache::kLibrary); }

// The member order matters: FromValue looks for "id" at position 0 and "url" at position 1.
eng::NrbfValue ToValue(const AppInfomation& app) {
  auto object = std::make_shared<eng::NrbfObject>();
  object->className = CrossPromotionCache::kTypeName;
  object->libraryName = CrossPromotionCache::kLibrary;
  object->members = {{"id", app.id}, {"url", app.url}};
  return object;
}

// Exactly the two string members, in order, each within the text bound.
std::optional<AppInfomation> FromValue(const eng::NrbfValue& value) {
  const auto object = value.AsObject();
  if (!object || object->className != CrossPromotionCache::kTypeName ||
      object->libraryName != CrossPromotionCache::kLibrary || object->members.size() != 2 ||
      object->members[0].name != "id" || object->members[1].name != "url")
    return std::nullopt;
  // The pointers are null when a member holds something other than a string, so they are tested
  // before their sizes.
  const std::string* id = object->members[0].value.AsString();
  const std::string* url = object->members[1].value.AsString();
  if (!id || !url || id->size() > CrossPromotionCache::kMaximumTextBytes ||
      url->size() > CrossPromotionCache::kMaximumTextBytes)
    return std::nullopt;
  return AppInfomation{*id, *url};
}

eng::NrbfReaderLimits Limits() {
  eng::NrbfReaderLimits limits;
  limits.maxDepth = 4;
  // Comes to 8 * 1024 = 8192 elements, which leaves room for the records around the 1024 entries
  // allowed.
  limits.maxElements = 8 * CrossPromotionCache::kMaximumEntries;
  limits.maxNameBytes = 512;
  // Looser than the bound on one text: a url of 3000 bytes is within this limit and is refused
  // later by FromValue, whose bound is 2048.
  limits.maxStringBytes = CrossPromotionCache::kMaximumFileBytes;
  return limits;
}

}  // namespace

std::vector<std::uint8_t> CrossPromotionCache::Encode(const std::vector<AppInfomation>& apps) {
  std::vector<eng::NrbfValue> items;
  items.reserve(apps.size());
  for (const AppInfomation& app : apps) items.push_back(ToValue(app));
  return eng::NrbfWriter::Write(eng::NrbfList::Make(ItemType(), std::move(items)));
}

std::optional<std::vector<AppInfomation>> CrossPromotionCache::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaximumFileBytes) return std::nullopt;
  const eng::NrbfReadResult read = eng::NrbfReader::Read(bytes, Limits());
  if (!read.ok()) return std::nullopt;
  const auto list = read.value->AsObject();
  // The expected class name is taken from an empty list built the way Encode builds its own, so it
  // follows the list writer without a second copy of the name.
  const std::string expected = eng::NrbfList::Make(ItemType(), {}).AsObject()->className;
  if (!list || list->className != expected) return std::nullopt;
  std::string error;
  const auto items = eng::NrbfList::Items(*list, error);
  if (!items || items->size() > kMaximumEntries) return std::nullopt;
  std::vector<AppInfomation> apps;
  for (const eng::NrbfValue& item : *items) {
    auto app = FromValue(item);
    if (!app) return std::nullopt;
    apps.push_back(std::move(*app));
  }
  return apps;
}

std::vector<AppInfomation> CrossPromotionCache::Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  const auto bytes = CacheFile::Read(file, kMaximumFileBytes);
  // A file that cannot be read or is too large takes the same path as one that fails to decode. A
  // valid list with no entries is still a result, so its file is kept.
  auto apps = bytes ? Decode(*bytes) : std::nullopt;
  if (!apps) {
    eng::Log::Warning(eng::LogCategory::Service,
                      "cross promotion: " + file.filename().string() + " is not a list of promoted apps; dropped");
    CacheFile::Remove(file);
    return {};
  }
  return std::move(*apps);
}

bool CrossPromotionCache::Save(const std::filesystem::path& file, const std::vector<AppInfomation>& apps) {
  try {
    // Encode runs before CacheFile::Write is entered, so text it rejects leaves the existing file
    // untouched.
    return CacheFile::Write(file, Encode(apps));
  } catch (const std::invalid_argument& error) {  // text that is not UTF-8
    eng::Log::Error(eng::LogCategory::Service, std::string("cross promotion: cache not written: ") + error.what());
    return false;
  }
}
