#pragma once
// Bytes written and read in a fixed order (most significant byte first),
// for the messages and the flattened values that cross between processes.
// The reader checks every length against what is left: a read past the end
// fails and leaves the reader in error, so nothing half-read is used.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class EcrivainOctets {
public:
    explicit EcrivainOctets(std::vector<uint8_t>& sortie) : monTampon(sortie) {}

    void Octet(uint8_t v) { monTampon.push_back(v); }
    void Mot16(uint16_t v) { Nombre(v, 2); }
    void Mot32(uint32_t v) { Nombre(v, 4); }
    void Mot64(uint64_t v) { Nombre(v, 8); }
    void Brut(const void* octets, size_t taille)
    {
        const auto* p = static_cast<const uint8_t*>(octets);
        monTampon.insert(monTampon.end(), p, p + taille);
    }
    // A 32-bit length, then the bytes.
    void Bloc(std::string_view octets)
    {
        Mot32(static_cast<uint32_t>(octets.size()));
        Brut(octets.data(), octets.size());
    }
    void Bloc(const std::vector<uint8_t>& octets)
    {
        Mot32(static_cast<uint32_t>(octets.size()));
        Brut(octets.data(), octets.size());
    }
    // Writes a 32-bit value at an offset already written (a length known
    // only afterwards).
    void Reecris32(size_t position, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) monTampon[position + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
    size_t Position() const { return monTampon.size(); }

private:
    void Nombre(uint64_t v, int octets)
    {
        for (int i = octets - 1; i >= 0; --i) monTampon.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t>& monTampon;
};

class LecteurOctets {
public:
    LecteurOctets(const uint8_t* octets, size_t taille) : monDebut(octets), maTaille(taille) {}

    bool Ok() const { return monOk; }
    size_t Reste() const { return monOk ? maTaille - maPosition : 0; }
    bool Fini() const { return monOk && maPosition == maTaille; }
    void Echoue() { monOk = false; }

    uint8_t Octet() { return static_cast<uint8_t>(Nombre(1)); }
    uint16_t Mot16() { return static_cast<uint16_t>(Nombre(2)); }
    uint32_t Mot32() { return static_cast<uint32_t>(Nombre(4)); }
    uint64_t Mot64() { return Nombre(8); }
    // `taille` bytes; fails when fewer are left.
    const uint8_t* Brut(size_t taille)
    {
        if (!monOk || taille > maTaille - maPosition) {
            monOk = false;
            return nullptr;
        }
        const uint8_t* p = monDebut + maPosition;
        maPosition += taille;
        return p;
    }
    // A 32-bit length and its bytes.
    bool Bloc(std::vector<uint8_t>& sortie)
    {
        uint32_t n = Mot32();
        const uint8_t* p = Brut(n);
        if (p == nullptr) return false;
        sortie.assign(p, p + n);
        return true;
    }
    bool Bloc(std::string& sortie)
    {
        uint32_t n = Mot32();
        const uint8_t* p = Brut(n);
        if (p == nullptr) return false;
        sortie.assign(reinterpret_cast<const char*>(p), n);
        return true;
    }

private:
    uint64_t Nombre(int octets)
    {
        const uint8_t* p = Brut(octets);
        if (p == nullptr) return 0;
        uint64_t v = 0;
        for (int i = 0; i < octets; ++i) v = (v << 8) | p[i];
        return v;
    }
    const uint8_t* monDebut;
    size_t maTaille;
    size_t maPosition = 0;
    bool monOk = true;
};

}  // namespace plat
