/*
 * Checks how ids and addresses from outside become file names inside a cache folder. An id that
 * breaks the package-name rule yields no path at all, while an address with an unusable name still
 * gets one, made from its digest. Both cases leave a warning in the log.
 */
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "platform/CacheFileName.h"

namespace {

TEST(CacheFileName, TakesOnlyPackageNames) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // Letters, digits, underscores and single dots pass. An empty text, two dots in a row,
  // separators, percent signs, spaces, line breaks and non-ASCII letters fail.
  for (const Case& c : {Case{"com.velmora.qemb", true}, Case{"icon_app01.png", true}, Case{"1000000001", true},
                        Case{"", false}, Case{"..", false}, Case{"a..b", false}, Case{"../evil", false},
                        Case{"a/b", false}, Case{"a\\b", false}, Case{"com.velmora.x&id=1", false},
                        Case{"na%2Fme", false}, Case{"name with space", false}, Case{"bad\nname", false},
                        Case{"café", false}}) {
    EXPECT_EQ(CacheFileName::IsPackageName(c.text), c.accepted) << '"' << c.text << '"';
  }
  // The limit is inclusive: exactly kMaximumLength characters pass and one more fails.
  EXPECT_TRUE(CacheFileName::IsPackageName(std::string(CacheFileName::kMaximumLength, 'a')));
  EXPECT_FALSE(CacheFileName::IsPackageName(std::string(CacheFileName::kMaximumLength + 1, 'a')));
}

TEST(CacheFileName, AnAddressWhoseNameIsNotPlainIsNamedByItsDigest) {
  eng::Log::ScopedCapture log;
  const std::filesystem::path folder = "/cache";
  EXPECT_EQ(CacheFileName::ForAddress(folder, "http://h/moregame/img/icon_app01.png"), folder / "icon_app01.png");
  // After the last slash these leave a name with backslashes, a bare "..", nothing at all, or
  // percent escapes.
  for (const char* hostile : {"http://h/img/x.png?n=/..\\..\\escape.png", "http://h/img/x.png?n=/..",
                              "http://h/img/..", "http://h/img/", "http://h/img/%2e%2e%2fescape.png"}) {
    const std::filesystem::path file = CacheFileName::ForAddress(folder, hostile);
    // The parent must be the folder itself, so no part of the address can climb out of it or add a
    // subfolder.
    EXPECT_EQ(file.parent_path(), folder) << hostile;
    EXPECT_EQ(file.filename().string().size(), 32u) << hostile;  // an MD5 in hex
  }
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"not a plain file name"}));
}

TEST(CacheFileName, AnIdThatIsNotAPackageNameNamesNoFile) {
  eng::Log::ScopedCapture log;
  EXPECT_EQ(CacheFileName::ForId("/cache", "com.velmora.qemb", ".png"), std::filesystem::path("/cache/com.velmora.qemb.png"));
  EXPECT_FALSE(CacheFileName::ForId("/cache", "../../../tmp/escape", ".png"));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"not a package name", "refused"}));
}

}  // namespace
