#pragma once
// The word tests of the rule conditions on the words around a node: a
// reading just before its first word (ending where it starts), just after
// its last word (starting where it ends), passes the test. False for no
// node or no head word.

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/Mot.h"

// SArbre::ChercheMotPrecedent (the readings ending where the head word of
// the node's first node starts) and SArbre::ChercheMotSuivant (starting
// where the head word of its last node ends) with the test known where they
// are asked, a callable `bool(Mot*)` called in the analyser's walk: the
// same bounds as Analex::ChercheMotFinissantA and ChercheMotCommencantA, the
// same reading found and the same readings read and counted as with the
// test in its callback form `rappel`. That form is asked as before where
// the walks would differ: a node whose edge node has no head word, a head
// word ending past the sentence's last token.
template <typename Test>
Mot* MotPrecedentEnLigne(SArbre* noeud, Test test, Analex::PredicatMot rappel)
{
    const Mot* mot = noeud->DonnePremierNoeud()->DonneNoyau();
    if (mot == nullptr) return noeud->ChercheMotPrecedent(rappel, nullptr);
    const Analex* a = AnalexDe(mot);
    if (a == nullptr) return nullptr;
    const int32_t debut = mot->DonneDebut();
    if (debut <= 0 || debut >= a->DonneNbJetons()) return nullptr;
    if (mot->DonneFin() > a->DonneNbJetons()) return a->ChercheMotFinissantA(debut, rappel, nullptr, false);
    return a->ChercheMotPrecedentEnLigne(mot, false, test);
}

template <typename Test>
Mot* MotSuivantEnLigne(SArbre* noeud, Test test, Analex::PredicatMot rappel)
{
    const Mot* mot = noeud->DonneDernierNoeud()->DonneNoyau();
    if (mot == nullptr) return noeud->ChercheMotSuivant(rappel, nullptr);
    const Analex* a = AnalexDe(mot);
    return a != nullptr ? a->ChercheMotCommencantAEnLigne(mot->DonneFin(), false, test) : nullptr;
}

template <bool (*F)(const Mot*)>
bool MotAvantSatisfait(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr &&
           MotPrecedentEnLigne(
               noeud, [](Mot* m) { return F(m); }, &Rappel<F>) != nullptr;
}

template <bool (*F)(const Mot*)>
bool MotApresSatisfait(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr &&
           MotSuivantEnLigne(
               noeud, [](Mot* m) { return F(m); }, &Rappel<F>) != nullptr;
}
