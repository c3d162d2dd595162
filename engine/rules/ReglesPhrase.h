#pragma once
// The passes of the sentence-level rules over a finished sentence tree. The
// rules themselves come with the rule base; until then every pass leaves the
// tree as it is.

#include <cstdint>

class SArbre;
struct typCadreNoeud;
struct typLien;

// Installs the passes below in the sentence-pass table of the parse layer,
// with the antecedent collection and the anaphora pass, and the rules'
// services of the diagnostic builders (once per process; later calls do
// nothing).
void InitialiseReglesPhrase();
// The rules keyed by the functions present (a 300-byte array), before and
// after the antecedent pass: the two groups of ReglesDeFonctions.table
// (ReglesParFonction.cpp).
void AppliqueReglesDeFonctions1(SArbre* racine, const uint8_t* fonctionsPresentes, bool passe);
void AppliqueReglesDeFonctions2(SArbre* racine, const uint8_t* fonctionsPresentes, bool passe);
// The node passes (`cadre`: the walk's frame). The first one settles the
// gender and number of every node (PremierParcours.cpp); the second one
// checks the word combinations, the fixed expressions, the questions and
// the pronouns (SecondParcours.cpp); the last one runs the checks of the
// final walk on every node (DernierParcours.cpp).
void VerifieNoeudPremierePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe);
void VerifieNoeudSecondePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe);
void VerifieNoeudDernierePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe);
// The checks of the final walk on one node, from its link record (the pass
// flag: the walk's own). Nothing for a null node or link, nor for a head
// word that carries one of the indicators 33 to 36.
void AppliqueParcoursFinal(SArbre* noeud, const typLien* lien, bool drapeauPasse);
// The checks on the whole sentence once the rules keyed by function have
// run (RacinePhrase.cpp): the first word of a sentence ending in
// punctuation, and an infinitive in -er where «vous» seems to be the
// subject.
void VerifiePhraseEntiere(SArbre* racine);
// The number-node walk after the root check, on every node: the hyphens
// after «le», of a link of function 127, of numerals (NombresNoeud.cpp).
void VerifieNombresNoeud(SArbre* noeud, const typCadreNoeud* cadre, bool passe);
