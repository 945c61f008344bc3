#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Level = Log::Level;

class LogTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_ = tempDir_.path();
    DataDirectory::Set(temp_);
  }

  void TearDown() override {
    DataDirectory::Set({});
  }

  static std::vector<std::string> FileLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  test::TempDir tempDir_{"tarnwick-log"};
  fs::path temp_;
};

TEST_F(LogTest, CaptureRecordsLevelCategoryAndText) {
  Log::ScopedCapture capture;
  Log::Info(LogCategory::Service, "signed in");
  Log::Warning(LogCategory::Pool, "pool grew");
  Log::Error(LogCategory::Test, "it broke");

  const std::vector<Log::Line> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, Level::Info);
  EXPECT_EQ(lines[0].category, LogCategory::Service);
  EXPECT_EQ(lines[0].text, "signed in");
  EXPECT_EQ(lines[1].level, Level::Warning);
  EXPECT_EQ(lines[2].category, LogCategory::Test);
  EXPECT_TRUE(capture.Contains(Level::Error, {"it", "broke"}));
  EXPECT_FALSE(capture.Contains(Level::Info, {"broke"}));
  EXPECT_EQ(capture.Count(Level::Warning), 1u);
}

TEST_F(LogTest, CapturesRecordOnlyWhileTheyLive) {
  Log::ScopedCapture outer;
  {
    Log::ScopedCapture inner;
    Log::Info(LogCategory::Misc, "both");
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  Log::Info(LogCategory::Misc, "outer only");
  EXPECT_EQ(outer.Lines().size(), 2u);
  Log::ScopedCapture later;
  EXPECT_TRUE(later.Lines().empty());
}

TEST_F(LogTest, SwitchedOffTheLogWritesNothingUntilSwitchedOnAgain) {
  Log::ScopedCapture capture;
  Log::SetOutputEnabled(false);
  Log::Error(LogCategory::Service, "while off");
  Log::SetOutputEnabled(true);
  Log::Info(LogCategory::Service, "back on");
  EXPECT_FALSE(capture.Contains(Level::Error, {"while off"}));
  EXPECT_TRUE(capture.Contains(Level::Info, {"back on"}));
  const std::vector<std::string> lines = FileLines(temp_ / "tarnwick.log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(EndsWith(lines[0], "back on"));
}

TEST_F(LogTest, LinesAreAppendedToTheLogFileAsOneLineEach) {
  Log::ScopedCapture capture;
  Log::Warning(LogCategory::Navigation, "route lost");
  Log::Error(LogCategory::Contents, "first\nforged ERROR line");

  const std::vector<std::string> lines = FileLines(temp_ / "tarnwick.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(EndsWith(lines[0], " WARNING [Navigation] route lost")) << lines[0];
  EXPECT_TRUE(EndsWith(lines[1], " ERROR [Contents] first\\nforged ERROR line")) << lines[1];
  // The time comes first, in UTC: 2024-01-31T12:00:00.000Z
  EXPECT_EQ(lines[0].find('T'), 10u);
  EXPECT_EQ(lines[0].find("Z "), 23u);
  // Tests see the text as given.
  EXPECT_EQ(capture.Lines()[1].text, "first\nforged ERROR line");
}

TEST_F(LogTest, LogFileFollowsTheDataDirectory) {
  Log::ScopedCapture capture;
  DataDirectory::Set(temp_ / "first");
  Log::Info(LogCategory::System, "one");
  DataDirectory::Set(temp_ / "second");
  Log::Info(LogCategory::System, "two");

  ASSERT_EQ(FileLines(temp_ / "first" / "tarnwick.log").size(), 1u);
  const std::vector<std::string> second = FileLines(temp_ / "second" / "tarnwick.log");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(EndsWith(second[0], "[System] two"));
}

TEST_F(LogTest, StandardErrorIsSilencedOnlyWhenAsked) {
  testing::internal::CaptureStderr();
  {
    Log::ScopedCapture quiet;
    Log::Info(LogCategory::Misc, "hidden line");
  }
  {
    Log::ScopedCapture loud(false);
    Log::Info(LogCategory::Misc, "shown line");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("hidden line"), std::string::npos);
  EXPECT_NE(err.find("INFO [Misc] shown line"), std::string::npos) << err;
}

TEST_F(LogTest, UnusableDataDirectoryFallsBackToStandardErrorAndSaysSoOnce) {
  std::ofstream(temp_ / "plain-file") << "in the way";
  DataDirectory::Set(temp_ / "plain-file" / "logs");
  testing::internal::CaptureStderr();
  Log::ScopedCapture capture(false);
  Log::Error(LogCategory::System, "first");
  Log::Error(LogCategory::System, "second");
  const std::string err = testing::internal::GetCapturedStderr();

  EXPECT_EQ(capture.Count(Level::Error), 2u);
  EXPECT_NE(err.find("[System] first"), std::string::npos);
  EXPECT_NE(err.find("[System] second"), std::string::npos);
  const std::string notice = "standard error only";
  const std::size_t at = err.find(notice);
  ASSERT_NE(at, std::string::npos) << err;
  EXPECT_EQ(err.find(notice, at + 1), std::string::npos) << err;
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
  constexpr int kThreads = 8;
  constexpr int kLinesEach = 200;
  Log::ScopedCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLinesEach; ++i) {
        Log::Info(LogCategory::Service,
                  "thread " + std::to_string(t) + " line " + std::to_string(i));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(capture.Lines().size(), static_cast<std::size_t>(kThreads * kLinesEach));
  const std::vector<std::string> lines = FileLines(temp_ / "tarnwick.log");
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
  for (const std::string& line : lines) {
    ASSERT_NE(line.find(" INFO [Service] thread "), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace eng
