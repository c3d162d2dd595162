#pragma once
// Small services shared by the anaphora building blocks: the attribute bits
// of a candidate's description that Antecedent does not name itself, the
// syntactic function codes the tests ask for, a candidate's description, the
// nodes above a walk link and the values handed to the subtree-walk
// callbacks. Each accepts a null candidate or link (null, 0).

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/parse/AnaMere.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace outils_anaphore {

// Attribute bit n (from 0) of a description; the named ones follow.
constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

constexpr uint64_t kAvecMotLie = 0x4;          // a related word (noMotLie, nombreAutre)
constexpr uint64_t kAttribut8 = 0x8;           // read by the designation and equivalence tests
constexpr uint64_t kGenreNonCompare = 0x400;   // gender not compared
constexpr uint64_t kNombreNonCompare = 0x800;  // number not compared
constexpr uint64_t kDeterminant232 = 0x20000;  // the determiner has a child of function 232
constexpr uint64_t kDeterminantMasculin = 0x10000000;
constexpr uint64_t kDeterminantFeminin = 0x20000000;
constexpr uint64_t kNombreInverse = Bit(32);  // the number comparison is inverted

// Syntactic functions.
constexpr uint16_t kFonctionComplementNom = 85;

// A candidate's description, null without a candidate.
inline Antecedent* Description(const Anaphore* c)
{
    return c != nullptr ? c->antecedent : nullptr;
}

// The node of a link (the pronoun's, for the pronoun's link); null without one.
inline SArbre* NoeudDe(const MaillonParcours* lien)
{
    return lien != nullptr ? lien->noeud : nullptr;
}

// The node of the link's parent link; null at the root or without a link.
inline SArbre* Parent(const MaillonParcours* lien)
{
    return lien != nullptr && lien->parent != nullptr ? lien->parent->noeud : nullptr;
}

// The node of the link above the parent link; null when there is none.
inline SArbre* GrandParent(const MaillonParcours* lien)
{
    return lien != nullptr ? Parent(lien->parent) : nullptr;
}

// The number of links above the link.
inline int Profondeur(const MaillonParcours* lien)
{
    int n = 0;
    for (const MaillonParcours* l = lien != nullptr ? lien->parent : nullptr; l != nullptr; l = l->parent) ++n;
    return n;
}

// The word's identity across sentences: two mentions of one word share it.
inline uint32_t Identifiant(const Mot* mot)
{
    return mot != nullptr ? mot->DonneIdentifiant() : 0;
}

// The word has the semantic trait in one of its senses.
inline bool SensA(const Mot* mot, uint16_t trait)
{
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}
inline bool SensA(SArbre* n, uint16_t trait)
{
    return SensA(n != nullptr ? n->DonneNoyau() : nullptr, trait);
}

// The category of the node's head word, 0 without one.
inline uint16_t CategorieTete(SArbre* n)
{
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr ? m->DonneCategorie() : 0;
}

inline bool TroisiemeMarque0(const SArbre* n)
{
    return n != nullptr && n->NoyauATroisiemeMarque0();
}

// The values a subtree-walk callback is handed: the pronoun, its parent, the
// candidate, and the node the walk found (written by the callbacks that
// keep it).
struct Recherche {
    SArbre* pronom = nullptr;
    SArbre* parent = nullptr;
    Anaphore* candidat = nullptr;
    SArbre* trouve = nullptr;
};

// A list of mother records, each deleted with the list on every path out of
// the test that collects them.
struct ListeMeres {
    Liste liste;
    ListeMeres() = default;
    ListeMeres(const ListeMeres&) = delete;
    ListeMeres& operator=(const ListeMeres&) = delete;
    ~ListeMeres()
    {
        for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) delete static_cast<AnaMere*>(c->donnee);
        liste.Vide();
    }
};

}  // namespace outils_anaphore
