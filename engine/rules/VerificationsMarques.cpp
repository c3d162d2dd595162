#include "engine/rules/VerificationsMarques.h"

#include <bit>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/DeterminationNominale.h"
#include "engine/rules/MarquesPremierMot.h"
#include "engine/rules/MarquesSecondMot.h"
#include "engine/rules/VerificationNegation.h"

namespace {

constexpr std::array<VerificationMarque, kNbVerificationsMarques> TablePremierMot()
{
    std::array<VerificationMarque, kNbVerificationsMarques> t{};
    t[1] = VerifieMarque1;
    t[2] = VerifieMarque2;
    t[3] = VerifieMarque3;
    t[4] = VerifieMarque4;
    t[8] = VerifieNegation;
    t[12] = VerifieMarque12;
    t[16] = VerifieMarque16;
    t[19] = RefuseMarque19;
    t[39] = VerifieMarque39;
    return t;
}

constexpr std::array<VerificationMarque, kNbVerificationsMarquesSecondaires> TableSecondMot()
{
    std::array<VerificationMarque, kNbVerificationsMarquesSecondaires> t{};
    t[0] = VerifieMarqueSecondaire0;
    t[1] = VerifieMarqueSecondaire1;
    t[2] = VerifieMarqueSecondaire2;
    t[3] = VerifieMarqueSecondaire3;
    t[4] = VerifieMarqueSecondaire4;
    t[5] = VerifieMarqueSecondaire5;
    t[8] = VerifieMarqueSecondaire8;
    t[9] = VerifieMarqueSecondaire9;
    t[10] = VerifieMarqueSecondaire10;
    t[14] = VerifieMarqueSecondaire14;
    t[15] = VerifieMarqueSecondaire15;
    t[16] = VerifiesMarquesSecondaires16Et17;
    t[17] = VerifiesMarquesSecondaires16Et17;
    t[18] = VerifieMarqueSecondaire18;
    t[19] = VerifieMarqueSecondaire19;
    t[20] = VerifieMarqueSecondaire20;
    t[21] = VerifieMarqueSecondaire21;
    t[22] = VerifieMarqueSecondaire22;
    t[23] = VerifieMarqueSecondaire23;
    t[24] = VerifieMarqueSecondaire24;
    t[25] = RefuseMarqueSecondaire25;
    t[28] = VerifieMarqueSecondaire28;
    t[29] = VerifieMarqueSecondaire29;
    return t;
}

constinit const std::array<VerificationMarque, kNbVerificationsMarques> kPremierMot = TablePremierMot();
constinit const std::array<VerificationMarque, kNbVerificationsMarquesSecondaires> kSecondMot = TableSecondMot();

// The bits of the filled entries: a mark outside them is never looked up.
template <std::size_t N>
constexpr uint64_t MasqueRempli(const std::array<VerificationMarque, N>& t)
{
    uint64_t m = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (t[i] != nullptr) m |= uint64_t{1} << i;
    return m;
}

constexpr uint64_t kMasquePremierMot = MasqueRempli(TablePremierMot());
constexpr uint64_t kMasqueSecondMot = MasqueRempli(TableSecondMot());
static_assert(std::popcount(kMasquePremierMot) == 9);
static_assert(std::popcount(kMasqueSecondMot) == 23);

template <std::size_t N>
bool VerifieMot(uint64_t marques, const std::array<VerificationMarque, N>& t, const typCadreNoeud* f)
{
    while (marques != 0) {
        const auto i = static_cast<std::size_t>(std::countr_zero(marques));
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
    const typCadreNoeud* c = f != nullptr && f->monNoeud == n ? f : &cadre;
    return VerifieMot(premier, kPremierMot, c) && VerifieMot(second, kSecondMot, c);
}

bool SansMarquesSecondaires26Et27(SArbre* racine)
{
    return racine == nullptr || !racine->AMarqueEtat(0x0C000000);
}
