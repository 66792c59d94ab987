#include "words_service/address_rules.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstring>

namespace zv {
namespace {

bool isInternalIpv4(std::uint32_t address) {
    const auto in = [address](std::uint32_t network, int bits) {
        const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t(0) << (32 - bits);
        return (address & mask) == network;
    };
    return in(0x00000000, 8) ||  // this network, the unspecified address
           in(0x0A000000, 8) ||  // private
           in(0x64400000, 10) || // shared address space of carriers
           in(0x7F000000, 8) ||  // loopback
           in(0xA9FE0000, 16) || // link-local
           in(0xAC100000, 12) || // private
           in(0xC0A80000, 16) || // private
           in(0xE0000000, 4) ||  // multicast
           in(0xF0000000, 4);    // reserved, broadcast
}

bool isInternalIpv6(const in6_addr& address) {
    const unsigned char* bytes = address.s6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address) || IN6_IS_ADDR_V4COMPAT(&address)) {
        std::uint32_t ipv4 = 0;
        std::memcpy(&ipv4, bytes + 12, sizeof ipv4);
        return isInternalIpv4(ntohl(ipv4));
    }
    return IN6_IS_ADDR_UNSPECIFIED(&address) || IN6_IS_ADDR_LOOPBACK(&address) ||
           IN6_IS_ADDR_LINKLOCAL(&address) || IN6_IS_ADDR_SITELOCAL(&address) ||
           IN6_IS_ADDR_MULTICAST(&address) || (bytes[0] & 0xFE) == 0xFC; // unique local
}

} // namespace

bool isInternalAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET)
        return isInternalIpv4(ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr));
    if (address.sa_family == AF_INET6)
        return isInternalIpv6(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    return true;
}

bool internalAddressesAllowed(const std::string& listenAddress, bool allowedByOption) {
    if (allowedByOption || listenAddress == "localhost")
        return true;
    in_addr ipv4{};
    if (inet_pton(AF_INET, listenAddress.c_str(), &ipv4) == 1)
        return (ntohl(ipv4.s_addr) >> 24) == 127;
    in6_addr ipv6{};
    return inet_pton(AF_INET6, listenAddress.c_str(), &ipv6) == 1 && IN6_IS_ADDR_LOOPBACK(&ipv6);
}

} // namespace zv
