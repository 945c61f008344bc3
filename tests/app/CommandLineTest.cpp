#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  const auto cl = CommandLine::Parse({"--headless", "--frames", "30", "--data-dir", "/tmp/d", "--screenshot", "a.png",
                                      "--lang", "fr", "--seed", "4294967295", "--offline", "--country", "DE", "--until-ready"},
                                     error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 30);
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_EQ(cl->screenshot, "a.png");
  EXPECT_EQ(cl->lang, "fr");
  EXPECT_EQ(cl->seed, 4294967295u);
  EXPECT_TRUE(cl->offline);
  EXPECT_EQ(cl->country, "DE");
  EXPECT_TRUE(cl->untilReady);
  EXPECT_FALSE(cl->help);
}

TEST(CommandLineTest, NumbersAtTheirCapsAreTaken) {
  std::string error;
  const auto cl = CommandLine::Parse({"--frames", "100000000", "--seed", "0"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->frames, 100'000'000);
  EXPECT_EQ(cl->seed, 0u);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithAMessageThatNamesTheFault) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--data-dir", "--headless"}, "--data-dir needs a value, but '--headless' follows it"},
      {{"--screenshot", "--frames", "3"}, "--screenshot needs a value, but '--frames' follows it"},
      {{"--lang", "-h"}, "--lang needs a value, but '-h' follows it"},
      {{"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
      {{"--screenshot", ""}, "--screenshot needs a value, not an empty text"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--frames", "100000001"}, "--frames 100000001 is over the cap of 100000000"},
      {{"--frames", "99999999999999999999"}, "--frames 99999999999999999999 is over the cap of 100000000"},
      {{"--seed", "4294967296"}, "--seed 4294967296 is over the cap of 4294967295"},
      {{"--frames", "-1"}, "--frames takes a whole number of frames, not '-1'"},
      {{"--frames", "3x"}, "--frames takes a whole number of frames, not '3x'"},
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
      {{"--country", "DEU"}, "--country takes a two-letter country code, not 'DEU'"},
      {{"--country", "d1"}, "--country takes a two-letter country code, not 'd1'"},
      {{"--country"}, "--country needs a value"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--until-ready", "--frames", "9"}, "--until-ready works only with --headless"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineTest, AValueThatOnlyLooksLikeAnOptionCanBeWritten) {
  std::string error;
  const auto cl = CommandLine::Parse({"--data-dir", "./--headless"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dataDir, "./--headless");
  EXPECT_FALSE(cl->headless);
}

}  // namespace
