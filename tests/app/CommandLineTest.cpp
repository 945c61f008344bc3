/*
 * Checks how CommandLine::Parse turns a list of argument strings into an optional result plus an
 * error text. Accepted lists are read back field by field, after an assertion that prints the
 * error if there is no result. Refused lists must give no result and exactly the expected message,
 * so the wording of each message is part of what is checked here.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  // The headless flag has to be in this list, because the parser refuses --until-ready and
  // --real-time without it. The seed is 2^32 - 1, the highest value accepted, which a signed
  // 32-bit field could not hold.
  const auto cl = CommandLine::Parse({"--headless", "--frames", "30", "--data-dir", "/tmp/d", "--screenshot", "a.png",
                                      "--lang", "fr", "--seed", "4294967295", "--offline", "--country", "DE", "--until-ready",
                                      "--real-time"},
                                     error);
  // An assertion and not an expectation, since the lines below dereference the optional.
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
  EXPECT_TRUE(cl->realTime);
  EXPECT_FALSE(cl->help);
}

TEST(CommandLineTest, EachGameProcessTakesItsOwnPlayerAndRoomService) {
  std::string error;
  // The room service and its credentials file are given together, as either one alone is refused.
  const auto cl = CommandLine::Parse({"--data-dir", "/tmp/p2", "--device-id", "00112233445566778899aabbccddeeff",
                                      "--player-id", "p2", "--name", "Jonas K", "--room", "nats",
                                      "--room-credentials", "/tmp/rooms/players/p2.json"},
                                     error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->deviceId, "00112233445566778899aabbccddeeff");
  EXPECT_EQ(cl->playerId, "p2");
  EXPECT_EQ(cl->playerName, "Jonas K");
  EXPECT_EQ(cl->room, "nats");
  EXPECT_EQ(cl->roomCredentials, "/tmp/rooms/players/p2.json");
  // An empty list is a valid command line, and the room then falls back to local.
  EXPECT_EQ(CommandLine::Parse({}, error)->room, "local");
}

TEST(CommandLineTest, NumbersAtTheirCapsAreTaken) {
  std::string error;
  // Both limits are inclusive: 100000000 frames pass here, while 100000001 is refused in the table
  // of bad options.
  const auto cl = CommandLine::Parse({"--frames", "100000000", "--seed", "0"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->frames, 100'000'000);
  EXPECT_EQ(cl->seed, 0u);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithAMessageThatNamesTheFault) {
  // A dash does not settle the message by itself: '-h' after --lang counts as an option that
  // follows, while '-1' after --frames or --seed is reported as a bad number. The twenty-digit
  // frame count does not fit in 64 bits, yet it must still be reported as over the cap with its
  // digits unchanged.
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
      {{"--real-time"}, "--real-time works only with --headless"},
      {{"--device-id", "0123456789ABCDEF0123456789abcdef"},
       "--device-id takes 32 lower-case hex digits, not '0123456789ABCDEF0123456789abcdef'"},
      {{"--player-id", "p1.>"}, "--player-id takes up to 32 letters, digits, '-' or '_', not 'p1.>'"},
      {{"--name", "two\nlines"}, "--name takes a name of at most 128 bytes without control characters"},
      {{"--room", "tcp"}, "--room takes local or nats, not 'tcp'"},
      {{"--room", "nats"}, "--room nats and --room-credentials FILE go together"},
      {{"--room-credentials", "p1.json"}, "--room nats and --room-credentials FILE go together"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // A new string for each row, so a message left by an earlier row cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(CommandLineTest, AValueThatOnlyLooksLikeAnOptionCanBeWritten) {
  std::string error;
  // The bare text '--headless' is refused as a value of --data-dir; the leading './' makes it a
  // plain path. The headless check below shows that the value is not read as a flag as well.
  const auto cl = CommandLine::Parse({"--data-dir", "./--headless"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->dataDir, "./--headless");
  EXPECT_FALSE(cl->headless);
}

}  // namespace
