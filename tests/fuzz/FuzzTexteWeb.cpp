// The encyclopedia protocol's page text, decoded from the server's bytes
// with the charset its response names and encoded back: the first byte of
// the input chooses a charset name, the rest is the page. The text decoded
// is always well-formed UTF-8; read as UTF-8, bytes that are well-formed
// (by a plain reading of our own here) come through as they are, and any
// other are replaced; a text decoded and encoded back as UTF-8 is itself.
#include <string>
#include <vector>

#include "dictionaries/window/ProtocolWikipedia.h"
#include "tests/fuzz/Harnais.h"

namespace {

const char* const kCodages[] = {"UTF-8",        "",         "utf8",      "ISO-8859-1",
                                "windows-1252", "UTF-16LE", "Shift_JIS", "x-inconnu-99"};

// Well-formed UTF-8, one byte after the other.
bool BienForme(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        unsigned long v = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            v = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            v = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            v = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            v = (v << 6) | (d & 0x3F);
        }
        const unsigned long min = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
        if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const std::string codage = kCodages[donnees[0] % (sizeof kCodages / sizeof *kCodages)];
    const std::string octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    const std::string texte = DecodeTexteWeb(octets, codage);
    FUZZ_VERIFIE(BienForme(texte));
    const std::string encode = EncodeTexteWeb(texte, codage);
    static_cast<void>(encode);
    if (codage == "UTF-8") {
        FUZZ_VERIFIE((texte == octets) == BienForme(octets));
        FUZZ_VERIFIE(EncodeTexteWeb(texte, "UTF-8") == texte);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const std::string cas[] = {
        std::string(1, '\0') + "<html><head></head><body>destinée à l’habitation n° 12</body></html>",
        std::string(1, '\0') + std::string(15, 'a') + "\xE2\x80\x99" + std::string(30, 'b') + "\xED\xA0\x80",
        std::string(1, '\0') + std::string(14, 'a') + "\xF0\x9D\x84\x9E\xE0\xA0\x80\xC3",
        std::string(1, '\3') + "\xC9t\xE9 \xE0 la maison",
        std::string(1, '\5') + std::string("a\0b\0", 4),
        std::string(1, '\7') + "\xC3\xA9t\xC3\xA9",
    };
    for (const std::string& s : cas) graines.emplace_back(s.begin(), s.end());
    return graines;
}
