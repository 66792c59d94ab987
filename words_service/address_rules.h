#pragma once

#include <string>

struct sockaddr;

namespace zv {

// True for an address of this machine or of a network behind it: loopback, private (IPv4
// 10/8, 172.16/12, 192.168/16, 100.64/10; IPv6 fc00::/7), link-local, multicast and the
// unspecified address, also as an IPv4 address mapped into IPv6. Other families count as
// internal too: they reach nothing on the internet.
bool isInternalAddress(const sockaddr& address);

// Whether the service may fetch internal addresses: when it listens on loopback only, its
// users are on this machine and may fetch their own local pages; listening beyond it, only
// when started with the option that allows them.
bool internalAddressesAllowed(const std::string& listenAddress, bool allowedByOption);

} // namespace zv
