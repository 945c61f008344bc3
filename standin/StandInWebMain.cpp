// The maker's web services on 127.0.0.1, for trying the game's web features by hand:
//   tarnwick-web-stand-in [--port N] [--content DIR] [--hostile MODE] [--region Y|N]
#include <cstdlib>
#include <iostream>
#include <string>

#include "standin/StandInWebServer.h"

namespace {

constexpr std::uint16_t kDefaultPort = 33364;

// Returning the exit code lets main write return Usage(). 2 means a bad command line, 1 a port
// that could not be opened.
int Usage() {
  std::cerr << "usage: tarnwick-web-stand-in [--port N] [--content DIR] [--hostile MODE] [--region Y|N]\n"
               "  MODE: none, huge-reply, redirect-to-file, not-a-number, negative, slow, closes-mid-reply,\n"
               "        traversal-ids\n"
               "  --region: what the consent server's region query answers (N unless given)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint16_t port = kDefaultPort;
  // The default folder is a macro set at build time; --content replaces it.
  std::string content = TARNWICK_STAND_IN_CONTENT;
  StandInWebServer::Hostility hostility = StandInWebServer::Hostility::None;
  std::string region = "N";
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Options come in name and value pairs, so a name at the end of the line without a value gets
    // the usage text.
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (option == "--port") {
      const long parsed = std::strtol(value.c_str(), nullptr, 10);
      // Text without digits parses as 0 and is refused. So is 65536, which the cast would turn
      // into 0, a value Bind takes to mean any free port.
      if (parsed <= 0 || parsed > 65535) return Usage();
      port = static_cast<std::uint16_t>(parsed);
    } else if (option == "--content") {
      content = value;
    } else if (option == "--hostile") {
      if (!StandInWebServer::ParseHostility(value, hostility)) return Usage();
    } else if (option == "--region") {
      if (value != "Y" && value != "N") return Usage();
      region = value;
    } else {
      return Usage();
    }
  }
  // The settings go in before Run, which holds this thread until the server stops.
  StandInWebServer server(content);
  server.SetHostility(hostility);
  server.SetRegionAnswer(region);
  // std::endl flushes the line, so it is visible before Run blocks.
  std::cout << "web stand-in serving " << content << " on http://127.0.0.1:" << port << std::endl;
  if (!server.Run(port)) {
    std::cerr << "web stand-in: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  return 0;
}
