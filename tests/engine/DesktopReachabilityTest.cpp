#include "engine/device/DesktopReachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

using eng::DesktopReachability;

struct Interface {
  sockaddr_storage address{};
  ifaddrs entry{};

  Interface(unsigned flags, int family, const char* text) {
    entry.ifa_flags = flags;
    if (family == AF_INET) {
      auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
      v4->sin_family = AF_INET;
      inet_pton(AF_INET, text, &v4->sin_addr);
    } else if (family == AF_INET6) {
      auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
      v6->sin6_family = AF_INET6;
      inet_pton(AF_INET6, text, &v6->sin6_addr);
    } else {
      address.ss_family = sa_family_t(family);
    }
    entry.ifa_addr = family < 0 ? nullptr : reinterpret_cast<sockaddr*>(&address);
  }
};

TEST(DesktopReachabilityTest, CountsOnlyRunningNonLoopbackInterfacesWithRoutableAddresses) {
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  const std::tuple<unsigned, int, const char*, bool> cases[] = {
      {kUp, AF_INET, "192.0.2.10", true},
      {kUp, AF_INET6, "2001:db8::1", true},
      {kUp | IFF_LOOPBACK, AF_INET, "127.0.0.1", false},
      {kUp, AF_INET, "127.0.0.2", false},
      {IFF_UP, AF_INET, "192.0.2.10", false},  // no carrier
      {IFF_RUNNING, AF_INET, "192.0.2.10", false},
      {kUp, AF_INET, "169.254.3.4", false},
      {kUp, AF_INET, "0.0.0.0", false},
      {kUp, AF_INET6, "fe80::1", false},
      {kUp, AF_INET6, "::1", false},
      {kUp, AF_PACKET, "", false},
      {kUp, -1, "", false},  // no address at all
  };
  for (auto [flags, family, address, expected] : cases) {
    Interface interface(flags, family, address);
    EXPECT_EQ(DesktopReachability::CountsAsConnection(interface.entry), expected) << address << " flags " << flags;
  }
}

TEST(DesktopReachabilityTest, OfflineOptionWinsOverTheMachine) {
  DesktopReachability reachability;
  reachability.SetOffline(true);
  EXPECT_FALSE(reachability.IsReachable());
}

}  // namespace
