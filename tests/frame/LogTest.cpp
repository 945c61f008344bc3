/*
 * Checks the positional formatter on its own and then through the logger, where the formatted text
 * must arrive behind its category header and at the right level.
 */
#include <gtest/gtest.h>

#include "frame/util/Log.h"

namespace {

TEST(StringFormat, FillsPlaceholdersAndKeepsWhatIsNotOne) {
  struct Case {
    std::string format, expected;
  };
  // With two arguments only {0} and {1} are replaced; {5} is out of range and stays as typed, and
  // doubled braces collapse to single ones.
  for (const Case& c : std::vector<Case>{
           {"tbl_fishInfo_{0}", "tbl_fishInfo_24"},
           {"{1} of {0}", "b of 24"},
           {"{{0}} stays", "{0} stays"},
           {"{5} has no argument", "{5} has no argument"},
           {"{x} is no index", "{x} is no index"},
           {"open { brace", "open { brace"},
       }) {
    EXPECT_EQ(StringFormat::Format(c.format, 24, "b"), c.expected) << c.format;
  }
  EXPECT_EQ(StringFormat::Format("{0} {1} {2}", 1.5f, true, std::string("s")), "1.5 True s");
}

TEST(FrameLog, LinesCarryTheirCategoryHeader) {
  eng::Log::ScopedCapture capture;
  EXPECT_EQ(Log::GetHeader(LogCategory::Navigation), "[Navigation] ");
  Log::VerboseFormat(LogCategory::Pool, "spawned {0}", "Popup_Ui");
  Log::Error(LogCategory::System, "broken");
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"[Pool] spawned Popup_Ui"}));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Error, {"[System] broken"}));
}

}  // namespace
