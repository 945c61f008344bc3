/*
 * Runs Resources lookups against a small tree of files in a temporary directory. A request is
 * matched below the root without regard to case: a full file name wins over a stem, and among
 * stems a preferred extension wins before name order decides. Malformed requests, links out of the
 * root and missing files give nothing and log a warning, which the tests read through a scoped
 * capture.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Level = Log::Level;

// Lays down a fresh tree for each test. Several files share a stem on purpose, so that each lookup
// rule has rivals to choose between.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_ = tempDir_.path();
    root_ = temp_ / "root";
    Write("TableData/tbl_user.txt", "user txt");
    Write("TableData/tbl_user.json", "user json");
    Write("Agreed/string_agreed_person.png", "person png");
    Write("Agreed/string_agreed_person.tsv", "person tsv");
    Write("Sounds/Splash.ogg", "splash ogg");
    Write("Sounds/Splash.WAV", "splash wav");
    Write("Sounds/Splash.zzz", "splash zzz");
    Write("Misc/note.b", "note b");
    Write("Misc/note.a", "note a");
    Write("Misc/archive.tar.gz", "archive");
    Write("Misc/note", "note bare");
    // The path is absolute, so Write does not put it under the root. It lies beside the root,
    // where "../outside/secret" would lead.
    Write(temp_ / "outside" / "secret.txt", "secret");
    Resources::SetRoot(root_);
    DataDirectory::Set(temp_ / "data");  // the warnings' log file stays out of the home directory
  }

  void TearDown() override {
    // Both settings are made through static calls and would otherwise still point into this test's
    // directory after it ends.
    Resources::SetRoot({});
    DataDirectory::Set({});
  }

  // Writes below the root, or to an absolute path as given. Folders are made first because
  // ofstream does not create them, and binary mode keeps line endings as they are. The temporary
  // stream closes at the end of its statement, so the content can be read on return.
  void Write(const fs::path& relative, std::string_view content) {
    const fs::path file = relative.is_absolute() ? relative : root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  test::TempDir tempDir_{"tarnwick-resources"};
  fs::path temp_;
  fs::path root_;
};

TEST_F(ResourcesTest, FindsFilesByNameOrStemWithoutRegardToCase) {
  struct Case {
    const char* request;
    const char* content;
  };
  const Case cases[] = {
      {"TableData/tbl_user", "user txt"},             // .txt before .json
      {"tabledata/TBL_USER", "user txt"},             // every segment ignores case
      {"TableData/tbl_user.json", "user json"},       // a full name beats a stem
      {"Agreed/string_agreed_person", "person tsv"},  // .tsv before .png
      {"sounds/splash", "splash wav"},                // .wav before .ogg, extension case ignored
      {"Misc/NOTE", "note bare"},                     // the name without extension is a full name
      {"Misc/note.B", "note b"},
      {"Misc/archive.tar", "archive"},  // the stem drops only the last extension
  };
  Log::ScopedCapture capture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    EXPECT_EQ(Resources::LoadText(c.request), std::optional<std::string>(c.content));
    EXPECT_TRUE(Resources::Exists(c.request));
  }
  // Having several candidates is no reason to warn: all sixteen calls above stay quiet.
  EXPECT_EQ(capture.Count(Level::Warning), 0u);
}

TEST_F(ResourcesTest, StemsWithoutAPreferredExtensionGoInNameOrder) {
  // Without the bare file only note.b and note.a match the stem. SetUp wrote note.b first, so the
  // order of creation does not decide.
  fs::remove(root_ / "Misc" / "note");
  EXPECT_EQ(Resources::LoadText("Misc/note"), std::optional<std::string>("note a"));
}

TEST_F(ResourcesTest, ResolveGivesTheFileAndBytesComeBackExactly) {
  // The length is given because the zero byte inside would otherwise end the string after four
  // characters.
  const std::string binary("\x89PNG\0\r\n\xff", 8);
  Write("Sprites/icon.png", binary);
  // The request differs in case, yet the result has the spelling on disk. The expected path is
  // made canonical too, since the temporary directory may itself be reached through a link.
  EXPECT_EQ(Resources::Resolve("sprites/ICON"), fs::canonical(root_ / "Sprites" / "icon.png"));
  const auto bytes = Resources::LoadBytes("Sprites/icon");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
}

TEST_F(ResourcesTest, MalformedPathsAreRefusedWithAWarning) {
  // 18 characters, the zero byte and ".txt" make 23. Cut at the zero, the path would name an
  // existing resource.
  const std::string withNul("TableData/tbl_user\0.txt", 23);
  // Some of these would reach an existing file once tidied up, such as "TableData/./tbl_user", so
  // it is the form of the path that is refused.
  const std::string refused[] = {
      "",
      "/etc/passwd",
      "/TableData/tbl_user",
      "TableData//tbl_user",
      "TableData/",
      "./TableData/tbl_user",
      "TableData/./tbl_user",
      "TableData/../TableData/tbl_user",
      "..",
      "../outside/secret",
      "TableData\\tbl_user",
      withNul,
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    Log::ScopedCapture capture;
    EXPECT_FALSE(Resources::Resolve(path));
    EXPECT_FALSE(Resources::LoadText(path));
    EXPECT_FALSE(Resources::LoadBytes(path));
    EXPECT_FALSE(Resources::Exists(path));
    // One warning for each of the four calls, Exists included. The capture is made anew for each
    // path, so the count starts at zero.
    EXPECT_EQ(capture.Count(Level::Warning), 4u);
    EXPECT_TRUE(capture.Contains(Level::Warning, {"refused"}));
  }
}

TEST_F(ResourcesTest, LinksLeadingOutsideTheRootAreRefused) {
  fs::create_directory_symlink(temp_ / "outside", root_ / "Linked");
  fs::create_symlink(temp_ / "outside" / "secret.txt", root_ / "TableData" / "leak.txt");
  fs::create_directory_symlink(root_ / "TableData", root_ / "Alias");
  Log::ScopedCapture capture;
  EXPECT_FALSE(Resources::LoadText("Linked/secret"));
  EXPECT_FALSE(Resources::LoadText("TableData/leak"));
  EXPECT_TRUE(capture.Contains(Level::Warning, {"Linked/secret", "outside"}));
  EXPECT_TRUE(capture.Contains(Level::Warning, {"TableData/leak", "outside"}));
  // A link that stays inside is followed.
  EXPECT_EQ(Resources::LoadText("Alias/tbl_user"), std::optional<std::string>("user txt"));
}

TEST_F(ResourcesTest, MissingResourceIsNothingWithAWarningNamingIt) {
  // The last entry is a folder that does exist, but a folder is not a resource.
  const char* missing[] = {"TableData/tbl_nothing", "NoFolder/tbl_user", "TableData"};
  for (const char* path : missing) {
    SCOPED_TRACE(path);
    Log::ScopedCapture capture;
    EXPECT_FALSE(Resources::LoadText(path));
    EXPECT_FALSE(Resources::Resolve(path));
    EXPECT_EQ(capture.Count(Level::Warning), 2u);
    EXPECT_TRUE(capture.Contains(Level::Warning, {path}));
  }
}

TEST_F(ResourcesTest, ExistsIsQuietAboutAMissingResource) {
  Log::ScopedCapture capture;
  EXPECT_FALSE(Resources::Exists("TableData/tbl_nothing"));
  // Looks at lines of every level, not only at warnings.
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace eng
