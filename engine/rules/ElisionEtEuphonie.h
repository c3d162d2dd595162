#pragma once
// The elided and euphonic forms of a word before the next one: «le» →
// «l’», «que» → «qu’», «si» → «s’» before «il», «ce» → «c’» or «ç’»,
// «jusque» → «jusques», «beau» → «bel». The word-pair pass hands over every
// word that can be elided or has a euphonic form; the rules decide from the
// word's category, its link, the next word and the settings whether the
// written form is right, report it, and record the correction on the word's
// flag B (set: the elided or euphonic form is to be written; cleared: the
// full form), which the regeneration of the form then writes.
//
// The words: W, the word checked; R, the word after it; N, the next real
// word (R, or the word after R when R is a quote). The link record is that
// of W's node (its function L, its governor's record).

#include <cstdint>

class Mot;
class SArbre;
struct typCadreNoeud;

// The kind of W, which is the detection type of most reports: 25 (elision)
// with trait 1228; 31 for the known lexeme 762 («jusques»); 30 with trait
// 18; else 32 (euphonic form).
uint16_t SorteElision(const Mot* w);

void VerifieElisionEtEuphonie(const typCadreNoeud* lien, Mot* w, Mot* r, Mot* n);
void VerifieFormeElideeInterdite(const typCadreNoeud* lien, SArbre* noeud, Mot* w, Mot* n, bool flagNe, uint16_t sorte);
void VerifieElisionManquante(const typCadreNoeud* lien, SArbre* noeud, Mot* w, Mot* r, Mot* n, uint16_t sorte);
// Whether W may be elided before N where its node stands.
bool ElisionPermise(const typCadreNoeud* lien, SArbre* noeud, Mot* w, Mot* n);
// «ça» written «ç’» or «c’» before N.
void VerifieElisionPronom119(Mot* w, Mot* n);
// The words before which the setting choixElisionLorsque 1 lets the words
// of MotEstLexie787_291_314OuTrait1062 elide: «un(e)», «il(s)», «elle(s)»,
// «on», «en», «ainsi».
bool EstMotPermettantElisionChoisie(const Mot* n);
// The form is no longer needed once the correction proposed on N is made.
void SignaleFormeInutileApresCorrection(Mot* w, Mot* n, uint16_t sorte);
// A euphonic adjective form («bel», «nouvel») where it is not an epithet
// before its noun.
void SignaleFormeEuphoniqueAdjectif(Mot* w);

// The word tests of these rules.
// The known lexeme 787, 291 or 314 («lorsque», «puisque», «quoique»), or
// trait 1062: the words the setting choixElisionLorsque governs.
bool MotEstLexie787_291_314OuTrait1062(const Mot* m);
// A personal pronoun (146), or «être» or «avoir» conjugated, beginning with
// e, of the third person or singular.
bool MotEstPronomOuEtreEnE(const Mot* m);
// «avoir» conjugated, not beginning with e, third person plural.
bool MotEstLexie110ConjuguePluriel4(const Mot* m);
// «avoir» or «aller» conjugated, beginning with a, singular.
bool MotEstLexie110Ou104ConjugueEnA(const Mot* m);
// «ç’» as written, with any of the three apostrophes (straight,
// typographic, acute accent).
bool EstFormeCEdille(const Mot* m);
