#pragma once
// The dependant's and the after-preposition vetoes answered by their short
// tests and compared, at each call, with every step in order: the answers
// and the state the vetoes read and a walk over a coordination's conjuncts
// leaves (head word, cooccurrences, current conjunct). Installed in place of
// the two vetoes of the analyser's services; the counts are atomic, the
// check program's workers asking from their own threads. The vetoes a pair
// of plain nodes passes under every function (VetosPermettantPaire) are
// noted and told the rule check as none, so that it asks every veto as
// before: each one noted must then refuse under no function it is asked
// with (the first veto's answer is compared too).

#include <atomic>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RefusRattachement.h"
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
    // The pairs asked of VetosPermettantPaire, the veto answers checked
    // against its bits, and those that refused where a bit let them through.
    std::atomic<long> permisDemandes{0};
    std::atomic<long> permisVerifies{0};
    std::atomic<long> permisFaux{0};

    void Remets()
    {
        permisDemandes = 0;
        permisVerifies = 0;
        permisFaux = 0;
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

// The last pair of the thread asked of VetosPermettantPaire and its bits:
// the rule check asks it before the vetoes of the same rule.
struct PermisNotes {
    SArbre* tete = nullptr;
    SArbre* dependant = nullptr;
    bool teteAGauche = false;
    uint8_t permis = 0;
};
inline thread_local PermisNotes tPermis;

inline uint8_t PermisCompare(SArbre* h, SArbre* d, bool teteAGauche)
{
    ++gComparaisons.permisDemandes;
    tPermis = PermisNotes{h, d, teteAGauche, VetosPermettantPaire(h, d, teteAGauche)};
    return 0;
}

// A veto's answers where the pair's bit `bit` let it through: none refuses.
inline void VerifiePermis(SArbre* h, SArbre* d, bool teteAGauche, uint8_t bit, bool refus)
{
    const PermisNotes& p = tPermis;
    if (p.tete != h || p.dependant != d || p.teteAGauche != teteAGauche || (p.permis & bit) == 0) return;
    ++gComparaisons.permisVerifies;
    if (refus) ++gComparaisons.permisFaux;
}

inline bool InterditCompare(SArbre* h, SArbre* d, uint16_t f, bool teteAGauche)
{
    const bool refus = RattachementInterdit(h, d, f, teteAGauche);
    VerifiePermis(h, d, teteAGauche, kPermisInterdit, refus);
    return refus;
}

inline bool PourDependantCompare(SArbre* d, SArbre* h, uint16_t f, bool l)
{
    const bool rapide = RattachementInterditPourDependant(d, h, f, l);
    const EtatNoeud apresD = EtatDe(d);
    const EtatNoeud apresH = EtatDe(h);
    const bool pasAPas = RattachementInterditPourDependantPasAPas(d, h, f, l);
    Compare(rapide, pasAPas, d, h, apresD, apresH);
    VerifiePermis(h, d, l, kPermisPourDependant, rapide || pasAPas);
    return rapide;
}

inline bool ApresPrepositionCompare(SArbre* h, SArbre* d, uint16_t f, bool dependantAGauche)
{
    const bool rapide = RattachementInterditApresPrepositionInverse(h, d, f, dependantAGauche);
    const EtatNoeud apresD = EtatDe(d);
    const EtatNoeud apresH = EtatDe(h);
    const bool pasAPas = RattachementInterditApresPrepositionPasAPas(d, h, f, dependantAGauche);
    Compare(rapide, pasAPas, d, h, apresD, apresH);
    VerifiePermis(h, d, !dependantAGauche, kPermisApresPreposition, rapide || pasAPas);
    return rapide;
}

// The services given with the two vetoes replaced by their comparisons.
inline ServicesAnalyseur AvecVetosCompares(const ServicesAnalyseur& installes)
{
    ServicesAnalyseur compares = installes;
    if (installes.rattachementInterdit != nullptr) compares.rattachementInterdit = &InterditCompare;
    compares.rattachementInterditPourDependant = &PourDependantCompare;
    compares.rattachementInterditApresPrepositionInverse = &ApresPrepositionCompare;
    compares.vetosPermettantPaire = &PermisCompare;
    return compares;
}

}  // namespace comparaison_vetos
