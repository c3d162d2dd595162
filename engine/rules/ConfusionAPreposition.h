#pragma once
// The preposition «à» typed for the auxiliary «a» (avoir), often with an
// infinitive written for the past participle that follows: the link check
// of every tree (LienFinal.h) runs VerifieConfusionAPreposition on each
// link. At the root it looks for a nominal whose prepositional complement
// is introduced by «à» and followed by what could be a verb, lowers the
// analyses that take «à» at face value and tells the writer (detection
// 120); below the root it lowers the analyses that read a past participle
// where a finite reading of the same word exists.

class Mot;
class SArbre;
struct typCadreNoeud;

// False refuses the tree.
bool VerifieConfusionAPreposition(const typCadreNoeud* f);
// Down n's chain of right complements of function 85: the introducer p
// (function 224) and the complement c of the first prepositional
// complement found; both null when none. Ends on every finite tree.
void DonneComplementPrepositionnel(SArbre* n, SArbre** p, SArbre** c);
// A proper noun or an indefinite pronoun (categories 68, 129), a noun on a
// node of category 511, or a node of category 322 of secondary category
// 511 (which sets `v`).
bool EstNomPropreOuNominal511(SArbre* n, bool* v);
bool ANomPropreOuNominal511A(SArbre* n);
// The number of d, or of n when d is null, lacks the plural bit.
bool NEstPasPluriel(SArbre* d, SArbre* n);
// A verb of trait 2681 without 2682, 2683 nor 2684.
bool MotEstVerbeATrait2681Seul(Mot* mot, void* argument);
// An interjection (category 1) of trait 2539 failing
// MotATrait1223Ou1224Ou1227OuPoidsFaible.
bool MotEstInterjectionTrait2539(Mot* mot, void* argument);
// A determiner after which the word «a» can only be the verb: «le» or
// «les» (its lower-case form), which the preposition «à» never precedes
// since it contracts with them («au», «aux»): «Paul a le livre», «elle a
// les clés». «la», «l’», «un», «des» follow both words and are not
// accepted; false without a determiner.
bool DeterminantAccepte(SArbre* d);
