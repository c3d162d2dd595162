#pragma once
// The link check of every tree the analyser proposes, complete or assembled
// from fragments: the third check of the validation visits every node with
// ValideLienFinal. For one link (a node and the function by which it hangs
// from its parent) it runs a fixed chain of well-formedness tests that read
// the parent, the grandparent or the whole sentence; the first that fails
// refuses the tree. Some tests only lower the root weight, settle the mood
// of a verb or raise a diagnostic: the two comma messages of the emphatic
// «C’est … qui» are raised here, and the check of «à» written for «a»
// (ConfusionAPreposition.h) runs in the chain.
//
// In a fragmentary tree (octet 0) only the agreement of a relative clause
// with its antecedent can refuse.
//
// The operations under their names here: SArbre::DonneOctetEtatNoyau is the
// head word's approximation byte (Mot::DonneEcart); SArbre::ImposeModes is
// SArbre::ImposeMode; SArbre::MarquesCompatibles is
// SArbre::EstCompatibleAvecMarques; SArbre::DonneFilsFinalSatisfaisant is
// SArbre::DonneFilsDroitSatisfaisantCode; SArbre::UnDescendantSatisfaitAvec
// is SArbre::UnFilsSatisfaitAvecDansSousArbre; SArbre::FilsEstMarque is
// SArbre::EstFilsMarque; SArbre::EstCoordinationSorte8 is
// SArbre::EstCoordinationDeSorte8; Mot::AAutreLectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; Mot::AAutreLectureLexie is
// Mot::ExisteLectureDeLexie; Mot::EstNiveau1a4 and Mot::EstNiveau1a5 are
// Mot::ANiveau1A4 and Mot::ANiveau1A5; Mot::EstFormeVerbaleFinie is
// Mot::EstVerbeFini; Mot::EstMarqueC is bit 1 of the second state flags
// byte (the low bit of Mot::DonneValeurDrapeau2); Mot::ASensDeTraitSemantique
// is Mot::ATraitSemantiqueQualifie(code, 0); DonneSujetDuVerbe is
// DonneSujetEffectif. The lexical stage keeps no reading code
// (Mot::DonneCodeLecture: 0), so the present-participle test never runs.
// The tests whose steps are not given answer as said beside them in
// LienFinal.cpp: a refusal test whose steps are missing admits.

#include <cstdint>

class Mot;
class SArbre;
struct typCadreNoeud;

// False refuses the tree (octet 0: a fragmentary tree, else a complete one).
bool ValideLienFinal(SArbre* n, const typCadreNoeud* f, uint8_t octet);

// The sub-checks of the chain: false refuses the tree; those that only
// weigh or settle answer true on every path.
bool FixeModeVerbe(const typCadreNoeud* f);
bool VerifieAdjectifTraits981a986(const typCadreNoeud* f);
bool PondereSujetInverse(const typCadreNoeud* f);
bool PondereTrait2185(const typCadreNoeud* f);
bool VerifieComplementTrait990(const typCadreNoeud* f);
bool VerifieValeurTrait2681(const typCadreNoeud* f);
bool PondereCoordination8(const typCadreNoeud* f);
bool VerifieFonction136(const typCadreNoeud* f);
bool VerifieTrait1129(const typCadreNoeud* f);
// «C’est … qui» (links 11, 180 and 252) and its commas.
bool VerifieCEstQui(const typCadreNoeud* f);
bool VerifieLexie189Infinitif(const typCadreNoeud* f);
bool VerifieAntecedentRelatif(const typCadreNoeud* f);
bool PondereLexie926(const typCadreNoeud* f);
bool VerifieLexie696(const typCadreNoeud* f);
bool VerifieTrait2021(const typCadreNoeud* f);

// The predicates of the chain.
// x's determiner admits the number mask m (1 singular, 2 plural).
bool DeterminantAdmetNombre(SArbre* x, uint16_t m);
// A verb that is, or whose auxiliary or child of function 48 is, lexeme 185;
// or a node of lexeme 154, 285 or 1056 some right child of which passes the
// same test.
bool VerbeLexie185OuSubordonne(SArbre* k);
// The node is lexeme 335 and comes before the other.
bool EstLexie335Avant(SArbre* noeud, SArbre* autre);
// Link function 57 and introducer lexeme 335.
bool EstFonction57Introduite335(SArbre* fils, uint16_t fonction);
bool NoeudEstCategorie424(SArbre* fils, uint16_t fonction);
// Function 74 and node category 469, or node category 424 under 74, 93 or
// 271.
bool EstFilsAttributFinal(SArbre* fils, uint16_t fonction);
bool MotEstAdjectifMasculinSingulierForme(Mot* mot, void* argument);
// Link flag 0x40, or a child entry of the node flagged 0x40.
bool LienOuFilsAvecDrapeau40(SArbre* n, const typCadreNoeud* f);
// A root leaf without approximation and without other readings.
bool EstMotIsoleRacine(const typCadreNoeud* f);
// The antecedent of the frame's relative clause (the node it hangs from)
// or relative pronoun; null when none.
SArbre* DonneAntecedentDuLien(const typCadreNoeud* f);
// A finite verbal node: indicative, subjunctive, conditional or imperative
// with a tense.
bool TempsVerbalAdmis(SArbre* v);
// The subject of «C’est … qui»: lexeme 119 or a demonstrative pronoun.
bool EstSujetQui(SArbre* s);
// The attribute of «suis» (lexeme 1093 in the present, first person
// singular); with `a` clear it may lower the root weight to 50 %.
bool AttributLexie1093(SArbre* n, bool a, const typCadreNoeud* f);
// Lexeme 1041 with a child of function 74 of node category 469.
bool NoyauEstLexie1041AvecAttribut469(SArbre* n);
// Lexeme 822, or lexeme 950 with a left child of function 18 (whose further
// test is not given: none passes it).
bool NoyauEstLexie822Ou950AvecFils18(SArbre* n);
