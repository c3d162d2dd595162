#include "base/bytes/CompteurNGrammes.h"

#include <cstring>

namespace {

inline uint32_t Melange(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

}  // namespace

CompteurNGrammes::CompteurNGrammes() : mesCases(mesCasesInternes), monMasque(kCasesInternes - 1) {
    std::memset(mesCasesInternes, 0, sizeof mesCasesInternes);
}

void CompteurNGrammes::Vide() {
    std::memset(mesCases, 0, sizeof(Compte) * (monMasque + 1));
    monNombre = 0;
}

CompteurNGrammes::Compte* CompteurNGrammes::Place(uint32_t code) const {
    uint32_t i = Melange(code) & monMasque;
    while (mesCases[i].code != 0 && mesCases[i].code != code) i = (i + 1) & monMasque;
    return &mesCases[i];
}

void CompteurNGrammes::Ajoute(uint32_t code, uint32_t n) {
    if (code == 0) return;
    Compte* c = Place(code);
    if (c->code == 0) {
        // Keep the table at most 70% full.
        if ((monNombre + 1) * 10 > (monMasque + 1) * 7) {
            Agrandis();
            c = Place(code);
        }
        c->code = code;
        c->compte = 0;
        ++monNombre;
    }
    c->compte += n;
}

uint32_t CompteurNGrammes::DonneCompte(uint32_t code) const {
    if (code == 0) return 0;
    const Compte* c = Place(code);
    return c->code == code ? c->compte : 0;
}

void CompteurNGrammes::Agrandis() {
    const uint32_t ancienNombreCases = monMasque + 1;
    const uint32_t nouveauNombreCases = ancienNombreCases * 2;
    std::unique_ptr<Compte[]> nouvelles(new Compte[nouveauNombreCases]());
    Compte* anciennes = mesCases;
    std::unique_ptr<Compte[]> aLiberer = std::move(mesCasesExternes);
    mesCases = nouvelles.get();
    monMasque = nouveauNombreCases - 1;
    mesCasesExternes = std::move(nouvelles);
    for (uint32_t i = 0; i < ancienNombreCases; ++i)
        if (anciennes[i].code != 0) *Place(anciennes[i].code) = anciennes[i];
}
