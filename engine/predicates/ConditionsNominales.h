#pragma once
// Weighted attachment conditions on nominal constructions, determiners,
// modifiers and proper nouns. Each answers accept or refuse like any node
// test and, on some paths, lowers the weight of the candidate node of the
// current analyser (PondereCandidat; "weight p" below), adds marks to it or
// ORs a flag into its flag word. Without a current analyser nothing is
// weighed. A null node makes every member false.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// A clause of mood 1, 2 or 4 with cooccurrence flag 1, first-mark bit
// 0x10000 and none of 0x800, 0x1000, 0x4000; its first child of first-mark
// bit 0x10000 (ignorable ones included) starts where the clause starts and
// is not lexeme 301. A child head word without trait 1232 and not of
// category 19: weight 80 when its determiner has trait 1232; otherwise
// weight 80 when the head word has another reading over its span, else 40
// for lexeme 498.
bool PropositionAvecTeteMarquee10000(SArbre* n);
// PropositionAvecTeteMarquee10000, the candidate weight put back as it was
// unless `pondere`.
bool PropositionAvecTeteMarquee10000SelonPoids(SArbre* n, bool pondere);

// A plural number word in letters (node, strict, whatever its children):
// with a determiner (110) of trait 1066 and number 2: a left child 234 weighs
// 25 over a value above 10; without it, false when strict, with a left child
// 241 or after a reading of category 63. Without determiner a left child 289
// is required. Unless `tousFils`, every child is 110, 289 or 234 (commas
// skipped).
bool CardinalPlurielDetermine(SArbre* n, bool strict, bool tousFils);
bool CardinalPlurielDetermineStrict(SArbre* n);

// Semantic 1645, 10191 in a sense; trait 1187, 1279; a significant capital;
// a place name without trait 1223, 1224 or 1227.
bool NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu(SArbre* n);
// A subject x of node y by its semantics (weights 75 and 60 if `pondere`).
bool SujetAdmisSelonSemantique(SArbre* x, SArbre* y, bool strict, bool pondere);

// True when the modifier x cannot modify the node y (may weigh 75).
bool ModifieurInadmissible(SArbre* x, SArbre* y);
// Whether the modifier o may modify the node n; weights only if `pondere`
// (apart from the 50 of a modifier with a right child 134).
bool NoyauAdmisSurNoyau(SArbre* n, SArbre* o, bool pondere);
// NoyauAdmisSurNoyau on the node's first element.
bool NoyauAdmisSurPremierElement(SArbre* n, SArbre* o, bool pondere);

// Head word of trait 974 (not 2481 beside 469, nor 2532 beside 424); weight
// 50 for a feminine node.
bool NoyauATrait974PondereAuFeminin(SArbre* n, SArbre* autre);
// NoyauATrait974PondereAuFeminin with the other ending the sentence; then the
// node opens the sentence (or, with `frontiere`, follows a boundary), else
// the candidate takes second mark 512.
bool NoyauATrait974EnFinOuMarque512(SArbre* n, SArbre* autre, bool frontiere);
// Lexeme 1093 in the first person singular present and its child 74; may
// lower by 50 % the weight of the last node of the rule links `liens`
// (null: nothing lowered).
bool EstLexie1093AvecComplementDirect170(SArbre* n, bool s, const typCadreNoeud* liens);

// Lexeme 138 with its determiner of mark 2 and a left child 138 of lexeme
// 446 (weight 60 when `pondere` and a preposition follows).
bool NoyauEstLexie138AvecDeterminantMarque2(SArbre* n, bool pondere);
// Lexeme 447 with a masculine singular determiner (weight 85 when `pondere`
// and a noun follows).
bool NoyauEstLexie447AvecDeterminantSingulierMasculin(SArbre* n, bool pondere);
// A determiner phrase of category 54, 56 or 57 before the other's
// determiner traits (weight 75 for 1072 or 1068 under 54).
bool LocutionDeterminanteAdmetDeterminant(SArbre* n, SArbre* autre);
// The weight of trait 2532 (always applied) and of the complements 248, 138,
// 137; false with a right child 38.
bool NoyauPondereSelonTrait2532EtComplements(SArbre* n, SArbre* autre);
bool NoyauATrait2532OuAutreCondition(SArbre* n, SArbre* autre);
// A plural other away from the sentence start (weight 35 otherwise).
bool PlurielPondereHorsDebut(SArbre* n, SArbre* autre);
// Lexeme 695 with its complement b.
bool NoyauEstLexie695AvecComplement(SArbre* a, SArbre* b);
// The agreement of o with n by the setting genreJe.
bool AccordAdmisSelonGenreJe(SArbre* n, SArbre* o);
// A name or title beside the other (weight 25 if `pondere`).
bool NomOuTitreAdmisOuPondere25(SArbre* n, SArbre* autre, bool pondere);
// A noun group (511) opened by the contracted article «du» or «des»: the
// lexicon reads both as determiners only, so «de» and the article it holds
// open no prepositional group and this group is also what a verb's «de»
// complement reads («le texte dépend des options», «les fichiers
// proviennent du serveur»). Another determiner, a group that «du» or «des»
// does not open, or another category is no such «de». Nothing is weighed.
bool GroupeOuvertParArticleContracte(SArbre* n);
