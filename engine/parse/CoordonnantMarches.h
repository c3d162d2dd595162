/*
 * Runs an operation on a coordination with its conjuncts in focus one after another. Each step
 * keeps the order Focalise, operation, Reecrit, so that changes made under focus are written back
 * before the focus moves. ChercheParCoordonne gives back the focus it found, while the other walks
 * end without focus, so a caller that needs its own must save it first.
 */
#pragma once
// The walks of a coordination over its conjuncts under focus, shared by the
// files of the coordination node.

#include "engine/parse/Coordonnant.h"

template <typename Operation>
decltype(auto) Coordonnant::SousFocus(Operation& operation)
{
    // An exception takes the same write-back and release as a normal end, so the node does not
    // stay focused on a conjunct.
    try {
        return operation();
    } catch (...) {
        Reecrit();
        Relache();
        throw;
    }
}

template <typename Operation>
bool Coordonnant::UnCoordonneFocalise(Operation operation)
{
    monIndiceCoordonne = -1;
    int i = -1;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kFonctionConjoint) continue;
        if (++i >= monNbCoordonnes) break;
        Focalise(i, mesFils[e].monFils);
        const bool r = SousFocus(operation);
        Reecrit();
        if (r) {
            Relache();
            return true;
        }
    }
    Relache();
    return false;
}

template <typename Operation>
void Coordonnant::ChaqueCoordonneFocalise(Operation operation)
{
    UnCoordonneFocalise([&] {
        operation();
        return false;
    });
}

// The value arret both stops the walk and is its result: false makes it an "all" test, true an
// "any" test. With nothing visited the result is the opposite of arret.
template <typename Saute, typename SurCoordonne, typename SurAutre>
bool Coordonnant::MarcheMixte(Saute saute, SurCoordonne surCoordonne, SurAutre surAutre, bool arret)
{
    monIndiceCoordonne = -1;
    int i = -1;
    for (int e = 0; e < monNbFils; ++e) {
        const typFils entree = mesFils[e];
        // A skipped conjunct still counts, so that the index stays the slot's.
        if (entree.maFonction == kFonctionConjoint && ++i >= monNbCoordonnes) break;
        if (saute(entree)) continue;
        if (entree.maFonction == kFonctionConjoint) {
            Focalise(i, entree.monFils);
            const bool r = SousFocus(surCoordonne);
            Reecrit();
            if (r == arret) {
                Relache();
                return arret;
            }
        } else {
            // Other children are visited without focus, so that they do not see the node as one
            // conjunct.
            if (EstFocalise()) Relache();
            if (surAutre(entree) == arret) return arret;
        }
    }
    Relache();
    return !arret;
}

template <typename Operation>
bool Coordonnant::ChercheParCoordonne(Operation operation, bool arret)
{
    FocusSauve sauve(this);
    int i = -1;
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kFonctionConjoint) continue;
        if (++i >= monNbCoordonnes) break;
        Focalise(i, mesFils[e].monFils);
        const bool r = SousFocus(operation);
        Reecrit();
        if (r == arret) return arret;
    }
    return !arret;
}

template <typename SurCoordonne, typename SurAutre>
void Coordonnant::MarcheARebours(SurCoordonne surCoordonne, SurAutre surAutre)
{
    monIndiceCoordonne = -1;
    int i = 0;
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kFonctionConjoint) ++i;
    for (int e = monNbFils - 1; e >= 0; --e) {
        const typFils entree = mesFils[e];
        if (entree.maFonction == kFonctionConjoint) {
            // Conjunct entries without a slot are passed over: with three entries and two slots,
            // the index goes 2 (skipped), 1, 0.
            if (--i >= monNbCoordonnes) continue;
            Focalise(i, entree.monFils);
            SousFocus(surCoordonne);
            Reecrit();
        } else {
            if (EstFocalise()) Relache();
            if (!entree.A(typFils::kMarque)) surAutre(entree);
        }
    }
    Relache();
}
