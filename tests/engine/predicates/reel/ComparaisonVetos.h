#pragma once
// The dependant's and the after-preposition vetoes answered by their short
// tests and compared, at each call, with every step in order: the answers
// and the state the vetoes read and a walk over a coordination's conjuncts
// leaves (head word, cooccurrences, current conjunct). Installed in place of
// the two vetoes of the analyser's services; the counts are atomic, the
// check program's workers asking from their own threads.

#include <atomic>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/VetosRattachement.h"

namespace comparaison_vetos {

struct EtatNoeud {
    Mot* noyau;
    SCoocs* coocs;
    SArbre* courant;
    bool operator==(const EtatNoeud&) const = default;
};

inline EtatNoeud EtatDe(SArbre* n)
{
    if (n == nullptr) return {nullptr, nullptr, nullptr};
    Coordonnant* c = outils_noeud::CommeCoordination(n);
    return {n->DonneNoyau(), n->DonneCoocs(), c != nullptr ? c->DonneCoordonneCourant() : nullptr};
}

struct Comparaisons {
    std::atomic<long> appels{0};
    std::atomic<long> coordinations{0};
    std::atomic<long> refus{0};
    std::atomic<long> differences{0};
    std::atomic<long> etatsDifferents{0};

    void Remets()
    {
        appels = 0;
        coordinations = 0;
        refus = 0;
        differences = 0;
        etatsDifferents = 0;
    }
};
inline Comparaisons gComparaisons;

inline void Compare(bool rapide, bool pasAPas, SArbre* a, SArbre* b, const EtatNoeud& apresA, const EtatNoeud& apresB)
{
    ++gComparaisons.appels;
    if (outils_noeud::CommeCoordination(a) != nullptr || outils_noeud::CommeCoordination(b) != nullptr)
        ++gComparaisons.coordinations;
    if (rapide) ++gComparaisons.refus;
    if (rapide != pasAPas) ++gComparaisons.differences;
    // Every step in order, asked after the short tests, finds the nodes as
    // the short tests left them and leaves them so.
    if (!(EtatDe(a) == apresA && EtatDe(b) == apresB)) ++gComparaisons.etatsDifferents;
}

inline bool PourDependantCompare(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    const bool rapide = RattachementInterditPourDependant(d, h, f, l);
    const EtatNoeud apresD = EtatDe(d);
    const EtatNoeud apresH = EtatDe(h);
    Compare(rapide, RattachementInterditPourDependantPasAPas(d, h, f, l), d, h, apresD, apresH);
    return rapide;
}

inline bool ApresPrepositionCompare(SArbre* h, SArbre* d, uint16_t f, bool dependantAGauche)
{
    const bool rapide = RattachementInterditApresPrepositionInverse(h, d, f, dependantAGauche);
    const EtatNoeud apresD = EtatDe(d);
    const EtatNoeud apresH = EtatDe(h);
    Compare(rapide, RattachementInterditApresPrepositionPasAPas(d, h, f, dependantAGauche), d, h, apresD, apresH);
    return rapide;
}

// The services given with the two vetoes replaced by their comparisons.
inline ServicesAnalyseur AvecVetosCompares(const ServicesAnalyseur& installes)
{
    ServicesAnalyseur compares = installes;
    compares.rattachementInterditPourDependant = &PourDependantCompare;
    compares.rattachementInterditApresPrepositionInverse = &ApresPrepositionCompare;
    return compares;
}

}  // namespace comparaison_vetos
