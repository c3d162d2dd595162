#include "base/bytes/ProfilLangue.h"

namespace {

// The probe of a key: the first slot is key mod n; after the first collision
// the step is fixed by key mod 8. Every step is below n and n is prime, so the
// probe reaches every slot and stops at an empty one.
template <typename Case, typename Visite>
Case* Sonde(Case* cases, uint32_t nbCases, uint32_t code, Visite estFin)
{
    if (nbCases == 0) return nullptr;
    uint32_t i = code % nbCases;
    uint32_t pas = 0;
    for (uint32_t essais = 0; essais < nbCases; ++essais) {
        Case* c = &cases[i];
        if (!c->occupe || estFin(*c)) return c;
        if (pas == 0) pas = kPasProfil[code % 8] % nbCases;
        if (pas == 0) pas = 1;
        i += pas;
        if (i >= nbCases) i -= nbCases;
    }
    return nullptr;  // full table without the key
}

}  // namespace

uint32_t ProfilLangue::Code(const char* nGramme)
{
    uint32_t code = 0;
    int i = 0;
    for (; i < 4 && nGramme[i] != '\0'; ++i)
        code |= static_cast<uint32_t>(static_cast<unsigned char>(nGramme[i])) << (24 - 8 * i);
    return code;
}

bool ProfilLangue::ChercheCode(uint32_t code, const EntreeProfil** trouvee) const
{
    // The usual case of the search, inlined: a hit or an empty slot within
    // the first probes.
    if (monNbCases != 0) {
        uint32_t i = code % monNbCases;
        const EntreeProfil* c = &mesCases[i];
        if (c->occupe && c->code != code && kPasProfil[code % 8] < monNbCases) {
            const uint32_t pas = kPasProfil[code % 8];
            for (uint32_t essais = 1; essais < monNbCases; ++essais) {
                i += pas;
                if (i >= monNbCases) i -= monNbCases;
                c = &mesCases[i];
                if (!c->occupe || c->code == code) break;
            }
        } else if (c->occupe && c->code != code) {
            c = Sonde(mesCases, monNbCases, code, [code](const EntreeProfil& e) { return e.code == code; });
        }
        if (trouvee) *trouvee = c;
        return c != nullptr && c->occupe && c->code == code;
    }
    if (trouvee) *trouvee = nullptr;
    return false;
}

bool ProfilLangue::Cherche(const char* nGramme, const EntreeProfil** trouvee) const
{
    if (nGramme == nullptr) {
        if (trouvee) *trouvee = nullptr;
        return false;
    }
    return ChercheCode(Code(nGramme), trouvee);
}

EntreeProfil* ProfilLangue::PlaceLibre(EntreeProfil* cases, uint32_t nbCases, uint32_t code)
{
    EntreeProfil* c = Sonde(cases, nbCases, code, [code](const EntreeProfil& e) { return e.code == code; });
    return (c != nullptr && !c->occupe) ? c : nullptr;
}
