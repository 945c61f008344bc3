// Linked into every test program: before any test runs, the program's data directory and home
// folder move into a temporary folder of its own, removed when the program ends. So no run of a
// test program, by ctest, by hand, by test discovery or by a game it starts, writes to the
// player's real data directory, and test programs running side by side never share one.
#include <stdlib.h>

#include "support/TempDir.h"

namespace {

class TestDataHome {
 public:
  TestDataHome() {
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "home");
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);  // the data directory's fallback when XDG_DATA_HOME is unset
  }

 private:
  test::TempDir root_{"tarnwick-test-home"};
};

const TestDataHome kTestDataHome;

}  // namespace
