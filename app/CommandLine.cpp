/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, stopping at the
 * first bad option with a message in `error`. Options with a value go through two lambdas in
 * Parse, one for plain text and one that reads a number on top of it, and small predicates then
 * check the form of ids, names and country codes. Rules between two options wait until the loop is
 * done, so they hold in whatever order the options came. Language codes, reel patterns and the
 * credentials path leave here as unchecked text for the code that uses them.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace {

// Well under the largest 32-bit int, 2147483647, so Parse can cast an accepted count to int
// without loss.
constexpr long long kMaxFrames = 100'000'000;
// The largest 32-bit unsigned value, 4294967295. It is kept as a long long so that a seed of
// 4294967296 is seen as too big instead of wrapping to 0.
constexpr long long kMaxSeed = 0xffffffffLL;

// What follows an option that takes a value is never taken as its value when it is an option itself.
bool IsOption(const std::string& arg) { return arg.starts_with("--") || arg == "-h"; }

// Too large is kept apart from malformed so that the error message can name the cap.
enum class NumberRead { Fine, NotANumber, OverTheCap };

bool IsCountryCode(const std::string& text) {
  return text.size() == 2 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// Upper-case A to F is refused, so one id has just one spelling.
bool IsDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// A player id names the player's own subjects on the broker: letters, digits, '-' and '_'.
bool IsPlayerId(const std::string& text) {
  // An empty text would pass here; Parse refuses it earlier, in its value lambda.
  return text.size() <= 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

bool IsPlayerName(const std::string& text) {
  // Counted in bytes, not characters: a Hangul syllable takes three in UTF-8, so 42 of them fit.
  constexpr std::size_t kMaxNameBytes = 128;
  return text.size() <= kMaxNameBytes &&
         std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Reads the whole text as a decimal number from 0 to `cap`. With a cap of 100000000, "250" is
// Fine, "12x" is NotANumber because reading stops at the x, and "100000001" is OverTheCap.
NumberRead ReadNumber(const std::string& text, long long cap, long long& out) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, out);
  // Tested before the range, so a huge negative number counts as malformed and not as over the
  // cap. "-0" is refused too.
  if (stop != end || text.starts_with('-')) return NumberRead::NotANumber;
  // Too many digits even for a long long: from_chars still runs to the end of the digits, but
  // leaves `out` as it was.
  if (ec == std::errc::result_out_of_range) return NumberRead::OverTheCap;
  // Only an empty text gets this far with an error, since there the stop and the end are the same
  // place.
  if (ec != std::errc()) return NumberRead::NotANumber;
  return out > cap ? NumberRead::OverTheCap : NumberRead::Fine;
}

}  // namespace

const char* CommandLine::Usage() {
  return "Usage: tarnwick [options]\n"
         "  --headless          run without a window\n"
         "  --frames N          run N frames (at most 100000000), then quit\n"
         "  --until-ready       with --headless: quit once the lobby is ready for a cast (exit 1 if\n"
         "                      the frames run out first)\n"
         "  --real-time         with --headless: frames keep pace with the wall clock, as in a window\n"
         "                      (a match over the broker)\n"
         "  --data-dir DIR      keep saves and logs in DIR\n"
         "  --screenshot FILE   write the last frame to FILE (PNG)\n"
         "  --lang CODE         interface language: ko, en, zh-Hans, zh-Hant, ja, ru, fr, de,\n"
         "                      es, pt, it, tr, hi, th, id, vi\n"
         "  --seed N            seed the random numbers (0 to 4294967295)\n"
         "  --offline           behave as if there were no network\n"
         "  --country CODE      the phone network's country, two letters (DE, KR, US ...)\n"
         "  --scene ZR_02_InGame  debug: start in the game scene (a new or this device's player)\n"
         "  --scene MultiReady_Ui debug: the same with the multiplayer lobby in front\n"
         "  --reel S+L,F!,F@X:Y debug: hold the reel button pulled from frame S for L frames; back key at\n"
         "                      frame F; a tap at frame F, X and Y in hundredths of the screen\n"
         "  --device-id ID      this device's id, 32 hex digits (default: the one in the data directory)\n"
         "  --player-id ID      this player's id in rooms: up to 32 letters, digits, '-' or '_'\n"
         "  --name NAME         the name the other players of a room see\n"
         "  --room local|nats   rooms with simulated opponents (default) or through the broker\n"
         "  --room-credentials FILE  with --room nats: the broker login made by scripts/local-rooms.sh\n"
         "  --help              show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  // A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current option as its value. On failure it fills `error` and
    // leaves both `i` and `out` alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // "--data-dir --headless" therefore fails instead of naming a folder "--headless". A single
      // dash is let through, so "--frames -5" gets the message about whole numbers.
      if (IsOption(args[i + 1])) {
        error = a + " needs a value, but '" + args[i + 1] + "' follows it";
        return false;
      }
      if (args[i + 1].empty()) {
        error = a + " needs a value, not an empty text";
        return false;
      }
      // Moving `i` keeps the loop from reading the value as an option. `a` is bound to the
      // element, so later messages still name the option.
      out = args[++i];
      return true;
    };
    // Reads a value with `value`, then as a number; `what` completes the sentence "takes ..., not
    // ..." in the message.
    auto number = [&](long long cap, const std::string& what, long long& out) {
      std::string v;
      if (!value(v)) return false;
      switch (ReadNumber(v, cap, out)) {
        case NumberRead::Fine:
          return true;
        case NumberRead::OverTheCap:
          error = a + " " + v + " is over the cap of " + std::to_string(cap);
          return false;
        case NumberRead::NotANumber:
          break;
      }
      error = a + " takes " + what + ", not '" + v + "'";
      return false;
    };
    long long n = 0;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--until-ready") {
      cl.untilReady = true;
    } else if (a == "--real-time") {
      cl.realTime = true;
    } else if (a == "--offline") {
      cl.offline = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so "--help --bogus" still ends as an error.
      cl.help = true;
    } else if (a == "--frames") {
      // Negative counts are refused, so the default of -1, no limit, cannot be typed; 0 is
      // accepted.
      if (!number(kMaxFrames, "a whole number of frames", n)) return std::nullopt;
      cl.frames = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!number(kMaxSeed, "a whole number from 0 to 4294967295", n)) return std::nullopt;
      cl.seed = static_cast<unsigned>(n);
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--country") {
      // Written straight into `cl` before the check; a refused value goes no further, because `cl`
      // is dropped with the nullopt.
      if (!value(cl.country)) return std::nullopt;
      if (!IsCountryCode(cl.country)) {
        error = "--country takes a two-letter country code, not '" + cl.country + "'";
        return std::nullopt;
      }
    } else if (a == "--lang") {
      if (!value(cl.lang)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
      if (cl.scene != "ZR_02_InGame" && cl.scene != "MultiReady_Ui") {
        error = "--scene can start only the game scene ZR_02_InGame or its multiplayer lobby MultiReady_Ui, not '" +
                cl.scene + "'";
        return std::nullopt;
      }
    } else if (a == "--reel") {
      if (!value(cl.reelPattern)) return std::nullopt;
    } else if (a == "--device-id") {
      if (!value(cl.deviceId)) return std::nullopt;
      if (!IsDeviceId(cl.deviceId)) {
        error = "--device-id takes 32 lower-case hex digits, not '" + cl.deviceId + "'";
        return std::nullopt;
      }
    } else if (a == "--player-id") {
      if (!value(cl.playerId)) return std::nullopt;
      if (!IsPlayerId(cl.playerId)) {
        error = "--player-id takes up to 32 letters, digits, '-' or '_', not '" + cl.playerId + "'";
        return std::nullopt;
      }
    } else if (a == "--name") {
      if (!value(cl.playerName)) return std::nullopt;
      if (!IsPlayerName(cl.playerName)) {
        // The name is left out of this message, so its control characters are not echoed to the
        // terminal.
        error = "--name takes a name of at most 128 bytes without control characters";
        return std::nullopt;
      }
    } else if (a == "--room") {
      if (!value(cl.room)) return std::nullopt;
      if (cl.room != "local" && cl.room != "nats") {
        error = "--room takes local or nats, not '" + cl.room + "'";
        return std::nullopt;
      }
    } else if (a == "--room-credentials") {
      if (!value(cl.roomCredentials)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Fails when exactly one half is present: "nats" without a file, or a file while the room is
  // "local".
  if ((cl.room == "nats") != !cl.roomCredentials.empty()) {
    error = "--room nats and --room-credentials FILE go together";
    return std::nullopt;
  }
  if (cl.untilReady && !cl.headless) {
    error = "--until-ready works only with --headless";
    return std::nullopt;
  }
  if (cl.realTime && !cl.headless) {
    error = "--real-time works only with --headless";
    return std::nullopt;
  }
  return cl;
}
