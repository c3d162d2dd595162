/*
 * Turns short lists of (bit, check) pairs into two function tables and two bit masks, built at
 * compile time, and runs the checks that a node's marks select. The node's two mark words are
 * first cut down to the filled bits, then walked bit by bit, each bit number serving directly as
 * table index. A mask and its table must come from the same list, since the walk calls the entry
 * without testing it for null.
 */
#include "engine/rules/VerificationsMarques.h"

#include <bit>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/DeterminationNominale.h"
#include "engine/rules/MarquesPremierMot.h"
#include "engine/rules/MarquesSecondMot.h"
#include "engine/rules/VerificationNegation.h"

namespace {

// A filled entry of a table: the mark bit and its check.
struct EntreeMarque {
    std::size_t bit;
    VerificationMarque verification;
};

constexpr EntreeMarque kEntreesPremierMot[] = {
    {1, VerifieMarque1},   {2, VerifieMarque2},   {3, VerifieMarque3},  {4, VerifieMarque4},   {8, VerifieNegation},
    {12, VerifieMarque12}, {16, VerifieMarque16}, {19, RefuseMarque19}, {39, VerifieMarque39},
};

// Bits 16 and 17 share one check, so a node carrying both runs it twice unless an earlier check,
// or the first run, fails.
constexpr EntreeMarque kEntreesSecondMot[] = {
    {0, VerifieMarqueSecondaire0},          {1, VerifieMarqueSecondaire1},   {2, VerifieMarqueSecondaire2},
    {3, VerifieMarqueSecondaire3},          {4, VerifieMarqueSecondaire4},   {5, VerifieMarqueSecondaire5},
    {8, VerifieMarqueSecondaire8},          {9, VerifieMarqueSecondaire9},   {10, VerifieMarqueSecondaire10},
    {14, VerifieMarqueSecondaire14},        {15, VerifieMarqueSecondaire15}, {16, VerifiesMarquesSecondaires16Et17},
    {17, VerifiesMarquesSecondaires16Et17}, {18, VerifieMarqueSecondaire18}, {19, VerifieMarqueSecondaire19},
    {20, VerifieMarqueSecondaire20},        {21, VerifieMarqueSecondaire21}, {22, VerifieMarqueSecondaire22},
    {23, VerifieMarqueSecondaire23},        {24, VerifieMarqueSecondaire24}, {25, RefuseMarqueSecondaire25},
    {28, VerifieMarqueSecondaire28},        {29, VerifieMarqueSecondaire29},
};

template <std::size_t N, std::size_t M>
constexpr std::array<VerificationMarque, N> Table(const EntreeMarque (&entrees)[M])
{
    // The braces set every slot to null; only the bits listed in the entries receive a check. A
    // bit outside the table's size stops the build, as this is evaluated at compile time.
    std::array<VerificationMarque, N> t{};
    for (const EntreeMarque& e : entrees) t[e.bit] = e.verification;
    return t;
}

constinit const std::array<VerificationMarque, kNbVerificationsMarques> kPremierMot =
    Table<kNbVerificationsMarques>(kEntreesPremierMot);
constinit const std::array<VerificationMarque, kNbVerificationsMarquesSecondaires> kSecondMot =
    Table<kNbVerificationsMarquesSecondaires>(kEntreesSecondMot);

// The bits of the filled entries, read from the entries' bits (not from the
// checks' addresses, which are not constants in every build): a mark
// outside them is never looked up.
template <std::size_t M>
constexpr uint64_t MasqueRempli(const EntreeMarque (&entrees)[M])
{
    uint64_t m = 0;
    // The 1 must be 64 bits wide: bit 39 of the first list would overflow a 32-bit shift. That
    // list gives 0x800009111E.
    for (const EntreeMarque& e : entrees) m |= uint64_t{1} << e.bit;
    return m;
}

constexpr uint64_t kMasquePremierMot = MasqueRempli(kEntreesPremierMot);
constexpr uint64_t kMasqueSecondMot = MasqueRempli(kEntreesSecondMot);
// Two entries with the same bit would overwrite each other in the table and count once in the
// mask, so these counts catch a duplicate as well as a forgotten entry. Adding a check means
// raising the number here.
static_assert(std::popcount(kMasquePremierMot) == 9);
static_assert(std::popcount(kMasqueSecondMot) == 23);

template <std::size_t N>
bool VerifieMot(uint64_t marques, const std::array<VerificationMarque, N>& t, const typCadreNoeud* f)
{
    while (marques != 0) {
        const auto i = static_cast<std::size_t>(std::countr_zero(marques));
        // Clears the lowest set bit, the one just read. Marks 0x6 give index 1, leave 0x4, give
        // index 2, then leave 0 and end the loop.
        marques &= marques - 1;
        // The marks were masked with the table's filled bits; the bound
        // keeps every index inside the table all the same.
        if (i >= N) break;
        if (!t[i](f)) return false;
    }
    return true;
}

}  // namespace

const std::array<VerificationMarque, kNbVerificationsMarques>& DonneVerificationsMarques()
{
    return kPremierMot;
}

const std::array<VerificationMarque, kNbVerificationsMarquesSecondaires>& DonneVerificationsMarquesSecondaires()
{
    return kSecondMot;
}

bool VerifieMarquesNoeud(SArbre* n, const typCadreNoeud* f, uint8_t octet)
{
    if (octet == 0 || n == nullptr) return true;
    const uint64_t premier = n->DonneMarques() & kMasquePremierMot;
    const uint64_t second = n->DonneMarquesEtat() & kMasqueSecondMot;
    if ((premier | second) == 0) return true;
    // The checks read the node from the frame.
    const typCadreNoeud cadre{f != nullptr ? f->monPrecedent : nullptr, n, f != nullptr ? f->maFonction : uint16_t{0},
                              f != nullptr ? f->mesDrapeaux : uint16_t{0}};
    // The caller's frame serves when it already points to this node; otherwise a local one is
    // used, with the same predecessor, function and flags but the right node. The local frame
    // lasts only for this call, so a check must not keep its address.
    const typCadreNoeud* c = f != nullptr && f->monNoeud == n ? f : &cadre;
    // The second word is not examined once a check of the first has failed.
    return VerifieMot(premier, kPremierMot, c) && VerifieMot(second, kSecondMot, c);
}

bool SansMarquesSecondaires26Et27(SArbre* racine)
{
    // 0x0C000000 is bit 26 (0x04000000) plus bit 27 (0x08000000). A null root passes.
    return racine == nullptr || !racine->AMarqueEtat(0x0C000000);
}
