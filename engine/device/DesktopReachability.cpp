/*
 * Judges connectivity from the machine's own network interfaces, without sending any traffic. One
 * interface that is up, running, not loopback and holds a routable address is enough. The offline_
 * flag overrides the scan, and a failure to list the interfaces counts as unreachable.
 */
#include "engine/device/DesktopReachability.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/services/Log.h"

namespace eng {

namespace {

// Private ranges pass, so a machine behind a home router counts as connected.
bool IsRoutableIpv4(const sockaddr_in& address) {
  // In host order the shifts pick out the leading octets: 0x7F000001 >> 24 is 127.
  std::uint32_t host = ntohl(address.sin_addr.s_addr);
  bool unspecified = host == 0;
  bool loopback = (host >> 24) == 127;
  bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254/16: no DHCP answered
  return !unspecified && !loopback && !linkLocal;
}

bool IsRoutableIpv6(const sockaddr_in6& address) {
  const in6_addr& a = address.sin6_addr;
  return !IN6_IS_ADDR_UNSPECIFIED(&a) && !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_LINKLOCAL(&a);
}

}  // namespace

bool DesktopReachability::IsReachable() const {
  if (offline_) return false;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::Info(LogCategory::System, std::string("Cannot list network interfaces: ") + std::strerror(errno));
    return false;
  }
  bool connected = false;
  // Stops at the first match; the list is freed only after the last entry has been read.
  for (ifaddrs* entry = list; entry && !connected; entry = entry->ifa_next) connected = CountsAsConnection(*entry);
  freeifaddrs(list);
  return connected;
}

bool DesktopReachability::CountsAsConnection(const ifaddrs& entry) {
  unsigned flags = entry.ifa_flags;
  // An interface can be listed without an address, so the pointer is tested before its family is
  // read.
  if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK) || !entry.ifa_addr) return false;
  switch (entry.ifa_addr->sa_family) {
    case AF_INET: return IsRoutableIpv4(*reinterpret_cast<const sockaddr_in*>(entry.ifa_addr));
    case AF_INET6: return IsRoutableIpv6(*reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr));
    default: return false;
  }
}

}  // namespace eng
