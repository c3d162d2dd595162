/*
 * Builds, checks and searches the table that ties lexeme numbers to word classes. Ecris validates,
 * sorts and joins entries into the file's bytes; LisFichier loads a file and passes it to Lis,
 * which fills mesEntrees only once the whole table has been accepted. The lookups then rely on the
 * increasing order that Lis has enforced.
 */
#include "base/io/TableHasard.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bdx {

namespace {

constexpr std::uint8_t kEtiquette[4] = {'H', 'S', 'R', 'D'};
// The eight class bits (31 - k for class k); the bit between them and the
// lexeme's 23 bits belongs to neither and is refused.
constexpr std::uint32_t kMasqueClasses = 0xFF000000u;
// Comes to 0x00800000, bit 23 alone.
constexpr std::uint32_t kBitsInconnus = ~(kMasqueClasses | TableHasard::kMasqueLexie);

void EcrisU32(std::vector<std::uint8_t>& o, std::uint32_t v)
{
    o.push_back(static_cast<std::uint8_t>(v >> 24));
    o.push_back(static_cast<std::uint8_t>(v >> 16));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
    o.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t LisU32(const std::uint8_t* p)
{
    // Each byte is widened before its shift: promoted to int only, a first byte of 0x80 or more
    // would not fit once shifted by 24.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

}  // namespace

std::vector<std::uint8_t> TableHasard::Ecris(std::vector<std::uint32_t> entrees)
{
    for (const std::uint32_t e : entrees) {
        if (Lexie(e) == 0) throw std::invalid_argument("random-word table: lexeme number 0");
        if ((e & kMasqueClasses) == 0) throw std::invalid_argument("random-word table: entry without class");
        if ((e & kBitsInconnus) != 0) throw std::invalid_argument("random-word table: bit 23 of an entry set");
    }
    // One entry a lexeme: the classes of a lexeme given twice are joined.
    std::sort(entrees.begin(), entrees.end(), [](std::uint32_t a, std::uint32_t b) { return Lexie(a) < Lexie(b); });
    std::vector<std::uint32_t> jointes;
    for (const std::uint32_t e : entrees) {
        // Sorting made equal numbers neighbours, so comparing with the last entry is enough:
        // 0x80000005 and 0x40000005 (lexeme 5, classes 0 and 1) become 0xC0000005.
        if (!jointes.empty() && Lexie(jointes.back()) == Lexie(e))
            jointes.back() |= e;
        else
            jointes.push_back(e);
    }
    std::vector<std::uint8_t> o(std::begin(kEtiquette), std::end(kEtiquette));
    o.reserve(8 + 4 * jointes.size());
    EcrisU32(o, static_cast<std::uint32_t>(jointes.size()));
    for (const std::uint32_t e : jointes) EcrisU32(o, e);
    return o;
}

bool TableHasard::Lis(const std::uint8_t* octets, std::size_t taille)
{
    mesEntrees.clear();
    if (octets == nullptr || taille < 8 || !std::equal(std::begin(kEtiquette), std::end(kEtiquette), octets))
        return false;
    const std::uint64_t n = LisU32(octets + 4);
    // The size must confirm the count before anything is reserved, so a false count cannot ask for
    // a huge allocation: 3 entries need exactly 20 bytes.
    if ((taille - 8) % 4 != 0 || (taille - 8) / 4 != n) return false;
    std::vector<std::uint32_t> entrees;
    entrees.reserve(static_cast<std::size_t>(n));
    std::uint32_t precedente = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t e = LisU32(octets + 8 + 4 * i);
        // With precedente starting at 0, the strict increase refuses number 0 as well as repeats
        // and disorder.
        if ((e & kMasqueClasses) == 0 || (e & kBitsInconnus) != 0 || Lexie(e) <= precedente) return false;
        precedente = Lexie(e);
        entrees.push_back(e);
    }
    mesEntrees = std::move(entrees);
    return true;
}

bool TableHasard::LisFichier(const std::string& chemin)
{
    mesEntrees.clear();
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return false;
    return Lis(octets.data(), octets.size());
}

// An entry of several classes counts in each of them; k outside 0 to 7 gives 0.
std::size_t TableHasard::DonneNbDeClasse(int k) const
{
    return static_cast<std::size_t>(
        std::count_if(mesEntrees.begin(), mesEntrees.end(), [k](std::uint32_t e) { return EstDeClasse(e, k); }));
}

// Binary search by number. 0 can stand for absent because a kept entry has a class bit and a
// nonzero number.
std::uint32_t TableHasard::Cherche(std::uint32_t lexie) const
{
    const auto i = std::lower_bound(mesEntrees.begin(), mesEntrees.end(), lexie,
                                    [](std::uint32_t e, std::uint32_t l) { return Lexie(e) < l; });
    return i != mesEntrees.end() && Lexie(*i) == lexie ? *i : 0;
}

}  // namespace bdx
