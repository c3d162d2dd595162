#include "platform/ipc/ValeurIPC.h"

namespace plat {

ValeurIPC ValeurIPC::Entier32(int32_t v)
{
    ValeurIPC r;
    r.monGenre = Genre::Entier32;
    r.monEntier = v;
    return r;
}

ValeurIPC ValeurIPC::Entier64(int64_t v)
{
    ValeurIPC r;
    r.monGenre = Genre::Entier64;
    r.monEntier = v;
    return r;
}

ValeurIPC ValeurIPC::Booleen(bool v)
{
    ValeurIPC r;
    r.monGenre = Genre::Booleen;
    r.monEntier = v ? 1 : 0;
    return r;
}

ValeurIPC ValeurIPC::Utf16(std::u16string v)
{
    ValeurIPC r;
    r.monGenre = Genre::Utf16;
    r.monUtf16 = std::move(v);
    return r;
}

ValeurIPC ValeurIPC::Utf8(std::string v)
{
    ValeurIPC r;
    r.monGenre = Genre::Utf8;
    r.monUtf8 = std::move(v);
    return r;
}

ValeurIPC ValeurIPC::DesOctets(std::vector<uint8_t> v)
{
    ValeurIPC r;
    r.monGenre = Genre::Octets;
    r.mesOctets = std::move(v);
    return r;
}

ValeurIPC ValeurIPC::Archive(std::vector<uint8_t> v)
{
    ValeurIPC r;
    r.monGenre = Genre::Archive;
    r.mesOctets = std::move(v);
    return r;
}

int32_t ValeurIPC::EnEntier32() const
{
    return monGenre == Genre::Entier32 ? static_cast<int32_t>(monEntier) : 0;
}

int64_t ValeurIPC::EnEntier64() const
{
    return monGenre == Genre::Entier64 || monGenre == Genre::Entier32 ? monEntier : 0;
}

bool ValeurIPC::EnBooleen() const
{
    return monGenre == Genre::Booleen && monEntier != 0;
}

const std::u16string& ValeurIPC::EnUtf16() const
{
    return monUtf16;
}

const std::string& ValeurIPC::EnUtf8() const
{
    return monUtf8;
}

const std::vector<uint8_t>& ValeurIPC::EnOctets() const
{
    return mesOctets;
}

void ValeurIPC::Ecris(EcrivainOctets& e) const
{
    e.Octet(static_cast<uint8_t>(monGenre));
    switch (monGenre) {
        case Genre::Rien: break;
        case Genre::Entier32: e.Mot32(static_cast<uint32_t>(monEntier)); break;
        case Genre::Entier64: e.Mot64(static_cast<uint64_t>(monEntier)); break;
        case Genre::Booleen: e.Octet(monEntier != 0 ? 1 : 0); break;
        case Genre::Utf16:
            e.Mot32(static_cast<uint32_t>(monUtf16.size()));
            for (char16_t c : monUtf16) e.Mot16(c);
            break;
        case Genre::Utf8: e.Bloc(monUtf8); break;
        case Genre::Octets:
        case Genre::Archive: e.Bloc(mesOctets); break;
    }
}

bool ValeurIPC::Lis(LecteurOctets& l, ValeurIPC& valeur)
{
    ValeurIPC v;
    uint8_t genre = l.Octet();
    if (!l.Ok()) return false;
    v.monGenre = static_cast<Genre>(genre);
    switch (v.monGenre) {
        case Genre::Rien: break;
        case Genre::Entier32: v.monEntier = static_cast<int32_t>(l.Mot32()); break;
        case Genre::Entier64: v.monEntier = static_cast<int64_t>(l.Mot64()); break;
        case Genre::Booleen: {
            uint8_t b = l.Octet();
            if (b > 1) l.Echoue();
            v.monEntier = b;
            break;
        }
        case Genre::Utf16: {
            uint32_t n = l.Mot32();
            const uint8_t* p = l.Brut(static_cast<size_t>(n) * 2);
            if (p == nullptr) return false;
            v.monUtf16.resize(n);
            for (uint32_t i = 0; i < n; ++i) v.monUtf16[i] = static_cast<char16_t>((p[2 * i] << 8) | p[2 * i + 1]);
            break;
        }
        case Genre::Utf8: l.Bloc(v.monUtf8); break;
        case Genre::Octets:
        case Genre::Archive: l.Bloc(v.mesOctets); break;
        default: l.Echoue(); break;
    }
    if (!l.Ok()) return false;
    valeur = std::move(v);
    return true;
}

}  // namespace plat
