#pragma once
// The 25-word tree of the benches over finished trees: five clauses of five
// words (determiner, noun, adjective, verb, adverb), each clause hung under
// the first verb; the functions of each clause's links are the caller's.

#include <cstdint>

#include "base/containers/Tas.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"

struct PropositionBanc {
    uint16_t adjectif, nom, adverbe, lien;
};

inline SArbre* LieBanc(Tas& tas, SArbre* tete, SArbre* dependant, uint16_t fonction)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    c->categorie = 34;
    return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
}

// `propositions` holds five clauses; the first one's `lien` is not used.
inline SArbre* ArbreCinqPropositions(Tas& tas, const PropositionBanc (&propositions)[5])
{
    SArbre* racine = nullptr;
    for (int p = 0; p < 5; ++p) {
        const int t = p * 5;
        const PropositionBanc& k = propositions[p];
        SArbre* nom = LieBanc(tas, Feuille(tas, 45, t + 1), Feuille(tas, 53, t), 110);
        nom = LieBanc(tas, nom, Feuille(tas, 51, t + 2), k.adjectif);
        SArbre* verbe = LieBanc(tas, Feuille(tas, 151, t + 3), nom, k.nom);
        verbe = LieBanc(tas, verbe, Feuille(tas, 35, t + 4), k.adverbe);
        racine = racine == nullptr ? verbe : LieBanc(tas, racine, verbe, k.lien);
    }
    return racine;
}
