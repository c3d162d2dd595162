#pragma once
// The wording of the hand-written conditions that the node tools of the
// predicates (engine/predicates/OutilsNoeud.h) do not give, false for no
// node or no head word: a sense of the head word with the semantic trait;
// the genders of two nodes meet; another reading over the same tokens, or a
// reading just before or after the node, passes a word test; the kinds of
// cooccurrence nodes built for the pair under test.

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/words/Mot.h"

namespace notation_conditions {

inline bool AUnSens(SArbre* n, uint16_t trait)
{
    const Mot* m = outils_noeud::Noyau(n);
    return m != nullptr && m->ATraitSemantiqueQualifie(trait, 0);
}

inline bool GenresSeRencontrent(SArbre* a, SArbre* b)
{
    return (a->DonneGenre() & b->DonneGenre()) != 0;
}

template <bool (*F)(const Mot*)>
bool AutreLecture(SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->AAutreLectureMemeEtendue(&Rappel<F>, nullptr);
}

inline bool AutreLectureQuelconque(SArbre* n)
{
    return n != nullptr && n->DonneNoyau() != nullptr && n->AAutreLectureMemeEtendue(&RappelTout, nullptr);
}

template <bool (*F)(const Mot*)>
bool MotAvant(SArbre* n)
{
    return MotAvantSatisfait<F>(n);
}

template <bool (*F)(const Mot*)>
bool MotApres(SArbre* n)
{
    return MotApresSatisfait<F>(n);
}

// The node has no children but ignorable ones (comma pauses counted).
inline bool SansFilsHorsIgnores(SArbre* n)
{
    return n->SansFilsSignificatif(false);
}

// The kinds of cooccurrence nodes built with a weight of at least 96 for
// the pair under test, word 0 for all of them, 1 for the lexicalised ones
// (0 off the analysis workers).
inline uint16_t CooccurrencesPaire(int mot = 0)
{
    const Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr ? a->DonneSortesSatisfaites(mot) : 0;
}

}  // namespace notation_conditions
