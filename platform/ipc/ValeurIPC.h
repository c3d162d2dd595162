#pragma once
// One typed value of a call between processes: a 32- or 64-bit integer, a
// boolean, a UTF-16 or UTF-8 string, bytes, or a keyed archive (bytes that
// the receiver unarchives), or nothing.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/ipc/Octets.h"

namespace plat {

class ValeurIPC {
public:
    enum class Genre : uint8_t { Rien = 0, Entier32, Entier64, Booleen, Utf16, Utf8, Octets, Archive };

    ValeurIPC() = default;
    static ValeurIPC Entier32(int32_t v);
    static ValeurIPC Entier64(int64_t v);
    static ValeurIPC Booleen(bool v);
    static ValeurIPC Utf16(std::u16string v);
    static ValeurIPC Utf8(std::string v);
    static ValeurIPC DesOctets(std::vector<uint8_t> v);
    static ValeurIPC Archive(std::vector<uint8_t> v);

    Genre DonneGenre() const { return monGenre; }
    // The value of each kind; a value of another kind gives 0, false or
    // an empty one.
    int32_t EnEntier32() const;
    int64_t EnEntier64() const;
    bool EnBooleen() const;
    const std::u16string& EnUtf16() const;
    const std::string& EnUtf8() const;
    const std::vector<uint8_t>& EnOctets() const;

    bool operator==(const ValeurIPC& autre) const = default;

    void Ecris(EcrivainOctets& e) const;
    // False (the reader in error) on an unknown kind or a length beyond the
    // bytes.
    static bool Lis(LecteurOctets& l, ValeurIPC& valeur);

private:
    Genre monGenre = Genre::Rien;
    int64_t monEntier = 0;
    std::u16string monUtf16;
    std::string monUtf8;
    std::vector<uint8_t> mesOctets;
};

}  // namespace plat
