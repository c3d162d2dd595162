#pragma once
// Shared pieces of the conditions that attach subjects, detached elements
// and complements to verbs: when a verb may stand without a visible subject
// (the present forms whose subject is known lexeme 202, imperatives, the
// final 358), how the right edge of the node weighs the candidate, and when
// the verb of known lexeme 185 with its subject and attribute is accepted.
// They weigh the candidate node of the calling thread's analyser
// (PondereCandidat: nothing without one) and add marks to it. A null node
// makes each of them false, with nothing weighed or marked.

class SArbre;

// A verbal node of trait 2189 in the present indicative (not lexeme 1134
// outside a comma pair): with a subject, true when the verb has no real
// child and the subject is headed by known lexeme 202; without one, true
// when every child is a subject (270, commas skipped) and the first is
// headed by 202.
bool VerbePresentAvecSujetLexie202(SArbre* verbe, SArbre* sujet);
// VerbePresentAvecSujetLexie202, else a first-person plural imperative of
// 613 or 820 not preceded by 249 after pronouns (with a subject: not headed
// by 249, 882 or 250), else a final 358 with an indefinite child 74; with
// `suite`, the reading after the verb must not make the verb's subject
// doubtful (Mot170OuLexie813_108Ou269Suivi, for 358
// MotEstLexie117Ou118OuLexie116MasculinSingulier).
bool VerbeAvecSujetLexie202OuImperatif(SArbre* verbe, SArbre* sujet, bool suite);
// Already marked 0x200000000 (second mark word); else such a verb whose
// subject is set apart by commas: marks the verb 0x200000000, true.
bool VerbeAvecSujetLexie202EntreVirgules(SArbre* verbe, SArbre* sujet);
// Already marked 0x200000000; else such a verb without subject that is
// detached (true) or between commas (marked 0x200000000, true).
bool VerbeAvecSujetLexie202Detache(SArbre* verbe);
// Such a verb without subject at the end of the sentence.
bool VerbeAvecSujetLexie202EnFin(SArbre* verbe);
// False only with a child of function 35. With `applique`, weighs by the
// discourse marks of the right edge (25 %, or with `avecComplement` 85 % or
// 60 %), by cooccurrence state bit 512 (50 %), and otherwise, without
// `avecComplement`, 85 % for a verb that needs a visible subject.
bool PondereSelonBordDroit(SArbre* noeud, bool avecComplement, bool applique);
// A verb of trait 1272, 1277, 1278, 1279 or 2057 (the node, else under 285
// or 767 its infinitive 74 or its child 76) whose cooccurrence state admits
// the complements, whose subject after the verb passes
// SujetAdmisSelonSemantique (else the node is of category 284), with a left
// personal pronoun 108 for 2057 and only admitted left children; then
// PondereSelonBordDroit with complement.
bool VerbeDeTraitParmi1272a2057AvecComplements(SArbre* noeud, bool applique);
// The node of known lexeme 185 has a feminine subject 200 without child,
// immediately after the other node (301 or category 170, marked 2, at the
// sentence start or after a conjunction 157 or 167), a left child 187 and
// an adverb 269 (function 24); unless `arret`, its right noun 1100 (511) has
// a singular determiner as the traits 1066, 1072 and 442 say.
bool Lexie185AvecSujetEtComplement24Lexie269(SArbre* noeud, SArbre* autre, bool arret);
// AccepteVerbeSelonSujet, then no first mark 0x91000 (nor 0x4000 without
// `avecMarque4000`), no right edge node 469/464 in 129 or marked 23, a left
// child 39 marked 0x100000 or 0x200000, not the 185 construction; with mark
// 0x800 no interrogative subject marked 11 (weighs 70 %); a subordinating
// conjunction on a coordination requires no child with another reading of
// category 172.
bool RattachementAdmisSansMarquesNiLexie185(SArbre* noeud, SArbre* autre, bool avecMarque4000, bool applique);
