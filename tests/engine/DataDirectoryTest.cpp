#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/services/DataDirectory.h"
#include "support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class DataDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_ = tempDir_.path();
    savedHome_ = Saved("HOME");
    savedDataHome_ = Saved("XDG_DATA_HOME");
  }

  void TearDown() override {
    Restore("HOME", savedHome_);
    Restore("XDG_DATA_HOME", savedDataHome_);
    DataDirectory::Set({});
  }

  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  static void SetOrUnset(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  test::TempDir tempDir_{"tarnwick-datadir"};
  fs::path temp_;
  std::optional<std::string> savedHome_;
  std::optional<std::string> savedDataHome_;
};

TEST_F(DataDirectoryTest, DefaultFollowsTheEnvironmentAndIsCreated) {
  const std::string home = (temp_ / "home").string();
  const std::string dataHome = (temp_ / "data").string();
  struct Case {
    const char* dataHome;
    fs::path expected;
  };
  const Case cases[] = {
      {dataHome.c_str(), temp_ / "data" / "tarnwick"},
      {nullptr, temp_ / "home" / ".local" / "share" / "tarnwick"},
      {"", temp_ / "home" / ".local" / "share" / "tarnwick"},
      {"relative/data", temp_ / "home" / ".local" / "share" / "tarnwick"},
  };
  setenv("HOME", home.c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    SetOrUnset("XDG_DATA_HOME", c.dataHome);
    DataDirectory::Set({});
    EXPECT_EQ(DataDirectory::Path(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST_F(DataDirectoryTest, SetOverridesTheDefaultAndMakesItAbsolute) {
  DataDirectory::Set(temp_ / "a" / "b");
  EXPECT_EQ(DataDirectory::Path(), temp_ / "a" / "b");
  EXPECT_TRUE(fs::is_directory(temp_ / "a" / "b"));

  const fs::path before = fs::current_path();
  fs::current_path(temp_);
  DataDirectory::Set("relative");
  fs::current_path(before);
  EXPECT_EQ(DataDirectory::Path(), temp_ / "relative");
}

TEST_F(DataDirectoryTest, DirectoryThatCannotBeCreatedIsAClearError) {
  std::ofstream(temp_ / "plain-file") << "in the way";
  const fs::path blocked = temp_ / "plain-file" / "tarnwick";
  DataDirectory::Set(blocked);
  try {
    DataDirectory::Path();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(blocked.string()), std::string::npos) << error.what();
  }
  // Once the path is usable again, it works.
  DataDirectory::Set(temp_ / "fine");
  EXPECT_EQ(DataDirectory::Path(), temp_ / "fine");
}

TEST_F(DataDirectoryTest, NoHomeAndNoDataHomeIsAClearError) {
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  DataDirectory::Set({});
  EXPECT_THROW(DataDirectory::Path(), std::runtime_error);
}

}  // namespace
}  // namespace eng
