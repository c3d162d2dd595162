#pragma once
// Writing and reading the bytes of a connection with a time limit.

#include <chrono>
#include <cstdint>
#include <vector>

namespace plat {

// The time-out of a request or a reply when none is set.
inline constexpr std::chrono::milliseconds kDelaiIPCParDefaut{60000};

class EchangeIPC {
public:
    // Writes every byte (never raising SIGPIPE) within `delai`; false when
    // the peer is gone or the time ran out (some bytes may have gone).
    static bool EcrisTout(int fd, const std::vector<uint8_t>& octets, std::chrono::milliseconds delai);
    enum class Lecture { Octets, Rien, Fin };
    // Reads what is there, waiting at most `delai` for something: Octets
    // (appended to `sortie`), Rien when the time ran out, Fin when the peer
    // closed or the connection failed.
    static Lecture Lis(int fd, std::vector<uint8_t>& sortie, std::chrono::milliseconds delai);
};

}  // namespace plat
