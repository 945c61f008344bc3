/*
 * Checks the cache file for promoted apps, which holds a .NET-style serialized list of id and url
 * records. Encode writes the list and Decode takes back exactly that shape, refusing other types,
 * missing or extra bytes and oversized content. Save and Load put the same bytes on disk. Decode
 * keeps a refusal apart from an empty list, whereas Load answers both with an empty one and
 * removes the file it refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/formats/NrbfList.h"
#include "engine/formats/NrbfWriter.h"
#include "engine/services/Log.h"
#include "platform/CacheFile.h"
#include "platform/CrossPromotionCache.h"
#include "support/TempDir.h"

namespace {

const std::vector<AppInfomation> kApps = {{"com.velmora.qemb", "http://h/banner/qemb"},
                                          {"com.velmora.harbortiles", "http://h/banner/harbor"}};

// A well-formed list with the wrong item type, so it is the type that has to be refused and not
// damaged bytes.
std::vector<std::uint8_t> ListOfStrings() {
  return eng::NrbfWriter::Write(eng::NrbfList::Make(eng::NrbfTypeInfo::String(), {std::string("com.velmora.qemb")}));
}

// The right list type whose record has a third member.
std::vector<std::uint8_t> RecordWithAnExtraMember() {
  // Class and library names are the right ones, which leaves the third member as the only reason
  // to refuse the record.
  auto object = std::make_shared<eng::NrbfObject>();
  object->className = CrossPromotionCache::kTypeName;
  object->libraryName = CrossPromotionCache::kLibrary;
  object->members = {{"id", std::string("a")}, {"url", std::string("b")}, {"extra", std::int32_t{1}}};
  const auto item = eng::NrbfTypeInfo::Class(CrossPromotionCache::kTypeName, CrossPromotionCache::kLibrary);
  return eng::NrbfWriter::Write(eng::NrbfList::Make(item, {eng::NrbfValue(object)}));
}

TEST(CrossPromotionCache, ReadsBackWhatItWrote) {
  EXPECT_EQ(CrossPromotionCache::Decode(CrossPromotionCache::Encode(kApps)), kApps);
  // Compared with an empty vector, not just tested for emptiness: a list without entries is valid
  // and must not look like a refusal.
  EXPECT_EQ(CrossPromotionCache::Decode(CrossPromotionCache::Encode({})), std::vector<AppInfomation>{});
}

TEST(CrossPromotionCache, WritesTheFrameworksListOfTheRecord) {
  const std::vector<std::uint8_t> bytes = CrossPromotionCache::Encode(kApps);
  // Names are stored as readable characters, so the bytes can be searched as text. This checks
  // which names are written, not their layout.
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("System.Collections.Generic.List`1[[AppInfomation, Tarnwick, Version=0.0.0.0, "
                      "Culture=neutral, PublicKeyToken=null]]"),
            std::string::npos);
  // The first three are the framework list's own fields, the last two those of the record.
  for (const char* member : {"_items", "_size", "_version", "id", "url"}) EXPECT_NE(text.find(member), std::string::npos);
}

TEST(CrossPromotionCache, RefusesEverythingButExactlyThatList) {
  const std::vector<std::uint8_t> whole = CrossPromotionCache::Encode(kApps);
  // In order: no bytes, the first half, all but the last byte, a wrong item type, an extra member,
  // and bytes that are no such list at all.
  std::vector<std::vector<std::uint8_t>> refused = {{},
                                                    {whole.begin(), whole.begin() + whole.size() / 2},
                                                    {whole.begin(), whole.end() - 1},
                                                    ListOfStrings(),
                                                    RecordWithAnExtraMember(),
                                                    std::vector<std::uint8_t>(64, 0xFF)};
  std::vector<std::uint8_t> trailing = whole;
  // One surplus byte after a complete list is refused too, so the list has to end exactly where
  // the data ends. It fails as index 6 in the message below.
  trailing.push_back(0);
  refused.push_back(trailing);
  for (std::size_t i = 0; i < refused.size(); ++i) EXPECT_FALSE(CrossPromotionCache::Decode(refused[i])) << i;
}

TEST(CrossPromotionCache, RefusesListsAndTextsOverTheirBounds) {
  // Each list breaks a single bound by one, here the number of entries and below the length of a
  // text, so the two limits are tested apart.
  const std::vector<AppInfomation> many(CrossPromotionCache::kMaximumEntries + 1, AppInfomation{"a", "b"});
  EXPECT_FALSE(CrossPromotionCache::Decode(CrossPromotionCache::Encode(many)));
  const AppInfomation longUrl{"a", std::string(CrossPromotionCache::kMaximumTextBytes + 1, 'u')};
  EXPECT_FALSE(CrossPromotionCache::Decode(CrossPromotionCache::Encode({longUrl})));
}

TEST(CrossPromotionCache, DropsAFileItRefusesWithALogLine) {
  test::TempDir folder;
  const auto file = folder / "CrossPromotion.dat";
  const std::vector<std::uint8_t> whole = CrossPromotionCache::Encode(kApps);
  const std::vector<std::uint8_t> truncated(whole.begin(), whole.end() - 3);
  for (const auto& bytes : {ListOfStrings(), truncated}) {
    eng::Log::ScopedCapture log;
    // The bad bytes are written straight to disk, past Encode, so that Load meets them as it would
    // a damaged file.
    ASSERT_TRUE(CacheFile::Write(file, bytes));
    EXPECT_TRUE(CrossPromotionCache::Load(file).empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"CrossPromotion.dat", "dropped"}));
  }
}

TEST(CrossPromotionCache, SavesAndLoadsAFile) {
  test::TempDir folder;
  ASSERT_TRUE(CrossPromotionCache::Save(folder / "CrossPromotion.dat", kApps));
  EXPECT_EQ(CrossPromotionCache::Load(folder / "CrossPromotion.dat"), kApps);
  // A file that does not exist reads as an empty list.
  EXPECT_TRUE(CrossPromotionCache::Load(folder / "missing.dat").empty());
}

}  // namespace
