#include "CommandLine.h"

#include <charconv>

namespace {

bool ParseNumber(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
  return "Usage: tarnwick [options]\n"
         "  --headless          run without a window\n"
         "  --frames N          run N frames, then quit\n"
         "  --data-dir DIR      keep saves and logs in DIR\n"
         "  --screenshot FILE   write the last frame to FILE (PNG)\n"
         "  --lang CODE         interface language: ko, en, zh-Hans, zh-Hant, ja, ru, fr, de,\n"
         "                      es, pt, it, tr, hi, th, id, vi\n"
         "  --seed N            seed the random numbers\n"
         "  --offline           behave as if there were no network\n"
         "  --scene ZR_02_InGame  debug: start in the game scene (a new or this device's player)\n"
         "  --reel S+L,F!,...   debug: hold the reel button pulled from frame S for L frames; back key at frame F\n"
         "  --help              show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--offline") {
      cl.offline = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0 || n > 100'000'000) {
        error = "--frames takes a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
      cl.frames = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0 || n > 0xffffffffLL) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = static_cast<unsigned>(n);
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(cl.lang)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
      if (cl.scene != "ZR_02_InGame") {
        error = "--scene can start only the game scene ZR_02_InGame, not '" + cl.scene + "'";
        return std::nullopt;
      }
    } else if (a == "--reel") {
      if (!value(cl.reelPattern)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return cl;
}
