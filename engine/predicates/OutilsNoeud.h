#pragma once
// Small queries shared by the node tests written by hand: a word test on a
// node's head word (false for no node or no head word), the adjacency of two
// nodes, a node's marks, a node's first child of a function on one side, its
// category among a few or in a class, and the coordination behind it. Each accepts a null node (false,
// no child, null).

#include <cstdint>
#include <initializer_list>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

namespace outils_noeud {

inline Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

// The node exists and has a head word.
inline bool AvecNoyau(const SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr;
}

// Both nodes exist and have a head word (a head and its dependant).
inline bool AvecNoyaux(const SArbre* a, const SArbre* b)
{
    return AvecNoyau(a) && AvecNoyau(b);
}

inline bool EstLexie(SArbre* noeud, uint16_t indice)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstLexie(indice);
}

inline bool ATrait(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATrait(trait);
}

inline bool ATraitSemantique(SArbre* noeud, uint16_t code)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantique(code);
}

// One of the senses of the head word has the meaning trait (no qualifier).
inline bool UnSensATrait(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(trait, 0);
}

inline bool EstCategorie(SArbre* noeud, uint16_t categorie)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(categorie, false);
}

// Two quotation marks of one shape: a trait among 1334, 1331, 1332 and 1333
// on both head words.
inline bool GuillemetsDeMemeForme(SArbre* guillemet, SArbre* autre)
{
    for (uint16_t t : {1334, 1331, 1332, 1333})
        if (ATrait(guillemet, t) && ATrait(autre, t)) return true;
    return false;
}

// `a` ends where `b` begins (SArbre::EstImmediatementAvant).
inline bool Contigus(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && a->EstImmediatementAvant(b);
}

inline bool Parmi(uint16_t v, std::initializer_list<uint16_t> codes)
{
    for (uint16_t c : codes)
        if (v == c) return true;
    return false;
}

inline SArbre* FilsGauche(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr ? noeud->DonneFilsGaucheDeFonction(fonction) : nullptr;
}
inline SArbre* FilsDroit(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr ? noeud->DonneFilsDroitDeFonction(fonction) : nullptr;
}
inline SArbre* Fils(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr ? noeud->DonneFilsDeFonction(fonction) : nullptr;
}
// `a` ends at the token where `b` starts (the nodes' spans, not their
// head words).
inline bool FinitOuCommence(const SArbre* a, const SArbre* b)
{
    return a != nullptr && b != nullptr && a->DonneFin() == b->DonneDebut();
}
// One of the bits of `masque` is among the node's marks.
inline bool AMarque(const SArbre* noeud, uint64_t masque)
{
    return noeud != nullptr && (noeud->DonneMarques() & masque) != 0;
}
// The node category belongs to the category class.
inline bool DeClasse(const SArbre* noeud, int classe)
{
    return noeud != nullptr && EstCategorieDeClasse(noeud->DonneCategorie(), classe);
}
// The node category is one of the codes.
inline bool DeCategorie(SArbre* noeud, std::initializer_list<uint16_t> categories)
{
    return noeud != nullptr && Parmi(noeud->DonneCategorie(), categories);
}

// The coordination behind the node, or null for a plain node.
inline Coordonnant* CommeCoordination(SArbre* noeud)
{
    return noeud != nullptr && noeud->PeutEtreCoordination() && noeud->EstCoordination()
               ? static_cast<Coordonnant*>(noeud)
               : nullptr;
}

}  // namespace outils_noeud
