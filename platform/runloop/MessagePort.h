#pragma once
// A message sent to a Port: an identifier, an optional reply port and
// optional bytes.

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

class Port;

struct MessagePort {
    int32_t identifiant = 0;
    // The sender's own port, for an answer (weak: a queued message never
    // keeps a port alive).
    std::weak_ptr<Port> portReponse;
    std::vector<uint8_t> composants;
};

}  // namespace plat
