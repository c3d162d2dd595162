#pragma once
// A string list of the plug-in's resources: a 16-bit count (most
// significant byte first), then that many strings, each a length byte and
// its bytes. The list is read within its bytes: a count larger than the
// strings present keeps those that are whole, a string cut by the end is
// dropped, bytes after the last counted string are ignored.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ListeChaines {
public:
    ListeChaines() = default;
    ListeChaines(const std::uint8_t* octets, std::size_t taille);
    explicit ListeChaines(const std::vector<std::uint8_t>& octets);

    // The strings read.
    std::size_t Compte() const { return mesChaines.size(); }
    // String `index` (from 1); empty outside the list.
    const std::string& Chaine(std::size_t index) const;

    // The bytes of a list of these strings (each cut to 255 bytes).
    static std::vector<std::uint8_t> Encode(const std::vector<std::string>& chaines);

private:
    std::vector<std::string> mesChaines;
};
