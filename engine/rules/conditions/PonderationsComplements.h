#pragma once
// The weightings that the conditions of complement rules call: they scale
// the candidate's weight (PondereCandidat, multiplying with the condition's
// own weightings) by the head, the dependant, their neighbours and the
// cooccurrence nodes already built for the pair (Analyseur::
// DonneSortesSatisfaites: bit k for kind k, bit 6 for kinds 6, 12 and 13;
// word 0 for all, word 1 for the lexicalised ones; both 0 off the analysis
// workers). Some also refuse; ChoisitCategorieSelonComplement206 writes the
// candidate's category and nothing else. A null node, or one without a head
// word, makes each test false (and each weighting change nothing).

class SArbre;

// The head word `a` of a noun complement group `b` (node category 437): x
// 90 % when b's introducer has trait 1363; for a noun head, x 50 % (twice
// for b marked 0x200000) for a singular lexeme 1128 after a masculine
// singular determiner 1066 without flag 277, x 35 % when a's right edge has
// a node of class 602, and for an unmarked b after a head of semantic trait
// 1711 x 85 % (x 70 % more after a number word 71 right before it, left
// child 197).
void PondereComplementNom437(SArbre* a, SArbre* b);
// A correlative `b` after `a`: b of category 558 or class 632, of 561 or 151
// with cooccurrence flag 516, of 560 or 511 with a right complement 137 is
// admitted as it is; otherwise a past participle head (x 75 % without trait
// 1290), or an adjective of lexeme 973 or 863 whose children are all of
// function 215, before a non-adverb, before a b modified by lexeme 108
// (left child 18), or of node category 324.
bool AdmetCorrelative238(SArbre* a, SArbre* b);
// The verb `a` before its complement `b`: x 50 % unless a passes NoyauA
// Trait191_167_172_197Sans1348. With `complet`: x 50 % after cooccurrences
// of kind 6 (or 12, 13) or 3 when b lacks trait 2658 or a is unmarked, x 75
// % for EstSansTrait2126EtBordDroitNominal, then PondereSelonComplement
// Droit206(b, a); without it, x 50 % after cooccurrences of kind 6.
void PondereComplementVerbal58Bis(SArbre* a, SArbre* b, bool complet);
// The apposition `b` of `a`: false for a coordination b unless a is marked
// 0x100000, for a with a complement 39, different first descendants of
// functions 159 and 160, mark 0x200000000, or b of degree 1 to 4 with a
// noun reading; a of category 228 or of none of 511 and 514 passes as it
// is. For those two, by a's determiner: 61 or 62 refuse; a node 63 weighs
// x 85 % (x 50 % with a relative 248 or x 60 % when a may be read as an
// adjective); a plural one or of category 255 x 40 % before a group 511 (b
// of lexeme 110 with a singular object 397 right there refuses) and x 40 %
// for a quantifiable a; lexeme 307 x 85 % (a relative 489 to 493 refuses);
// then a coordination 514 of kind 4 or 8 with equivalent determiners on b's
// left edge x 75 %, and for 511 the pronoun 110 before a singular lexeme
// 397 with its complement 85 of class 636 right after refuses. A complement
// 206 of a: x 85 % with a determiner of trait 1066, else x 50 %.
bool PondereApposition129(SArbre* a, SArbre* b, bool complet);
// The complement `b` of a quantifiable `a`: false after lexicalised
// cooccurrences of kind 4 or 6; x 95 % for EstLexie468FinalOuDetermine(b,
// a), x 70 % for EstNoeud407CardinalIntroduitContigu(a, b). A quantifiable
// noun: x 50 % after cooccurrences of kind 6 when b lacks trait 2658, does
// not start before a or a is unmarked; without them x 85 % for EstTraits
// Determinant1066Admis. Otherwise x 25 % after cooccurrences of kind 4 or
// 6, else x 50 %; x 85 % for EstIntroduitMemeDebutDetermine1066, x 80 % for
// an adjective or participle head.
bool PondereComplementNomQuantifiable64(SArbre* a, SArbre* b);
// Whether noun `a` takes its complement `b` without an article. False for
// the complements that exclude it (right children 248, 204, 206, 39, 139,
// 146, 145, 261, 19, 94, 80, 225, 125, 100, 101, a clause 87 469 or 343), a
// node 494, a determiner with a left child 115, a participle 208 of degrees
// 271 and 529 after some determined nouns of trait 1114, lexeme 1020 as a
// node 511, a proper noun of trait 1218, an indefinite pronoun of traits
// 1431, 1433 or 1445. A head determined by trait 1066, 1072, 1068 or a
// singular 1064 (no introducer 227): with `pondere` x 70 % when its
// determiner's gender does not meet b's, x 85 % (b singular) or 75 % when
// the number does not, x 85 % or 75 % for a plural b of another gender than
// a's; with a number word 197 the senses 1703, 1717 and 1862 decide (x 10 %
// without them). Without a determiner: pronouns 120 and 119 and nodes 334
// by their number; a number word 197 needs semantic trait 1711. x 50 % (with
// `pondere`) when the head's senses or number word do not make it enough.
bool AdmetComplementDeNomSansArticle(SArbre* a, SArbre* b, bool pondere);
// The noun complement `b` of `a`. False for AComplement137AccepteAutre(a,
// b); PondereComplementNom437 first. Without an introducer, true only for b
// of category 137 or 139. An introducer of trait 421 with a weight v other
// than 128 scales by floor(v x 100 / 128) % (with `complet` also x 90 % for
// an undetermined b with a detached complement 137), unless b ends the
// sentence before no punctuation 180, or a opens the sentence (or follows a
// comma) while b ends it (or precedes a comma), or, with `complet` after a
// head of a sense 1862, the introducer is lexeme 420 or 451 (or 263 before a
// b of a sense 1862 introduced by trait 1127 or 1247). Of weight 128: x 90 %
// for the groups EstGroupeIntroduitAdmis(b, 1, 1) or EstGroupeQuantifiable
// (b, true) admit, unless b has trait 218 with a sense 1695, trait 226, an
// introducer of trait 421 not final, or semantic trait 1831 after lexeme
// 166 (the particular groups of EstGroupeIntroduitParticulier, whose test
// is not known, are left out). Without trait 421: x 35 %, but for a head of
// trait 2544 before lexeme 518. Then x 85 % for a marked b, else x 50 % when
// no comma comes before b and a's right edge holds an adjective that takes b
// as its introduced complement (AdjectifAccepteComplementIntroduit); x 75 % for an undetermined noun b with a relative
// 248 or complement 206 that is not of semantic trait 1711 nor of traits
// 1127 or 1247, for AComplement137ParticipeContigu, EstNoeud437Nombre71
// Introduit or AComplementDroit206EtAutreNeutre. True.
bool PondereComplementNom91(SArbre* a, SArbre* b, bool complet);
// The verb `a` before its complement `b` of function 64. False for b
// passing EstCategorie405Lexie237Introduit, for EstLexie616FinalAvant
// Classe636(a, b) and EstBordDroitLexie690ApresLexie1055(a, b), for a b of
// lexeme 673 or 803 whose children are all introducers 227. A b passing
// EstLexie673Ou803AvecComplementOuTrait193: x 50 % after cooccurrences of
// kind 6 unless a has trait 2658, starts before b and b stands between
// commas. Otherwise x 25 % after cooccurrences of kind 4 or 6, else x 50 %,
// and for an unmarked b that may be read as an infinitive x 50 % more after
// NoyauLexie185AvecComplement60Lexie826 and x 50 % more after an object 74
// of trait 2532 (weight above 108) that ends where b starts. True.
bool PondereComplementVerbal64(SArbre* a, SArbre* b);
// The adjective or participle `b` after `a`: for a noun head with an
// unmarked complement 85, x 70 % unless EstVerbeAvecLexie185OuChaine154(b),
// else x 85 % for a complement passing EstGroupeIntroduitNominal; x 25 %
// for a head of a sense 1862 with a numeral or spelt cardinal determiner
// before a childless b that may be read as lexeme 623 and ends the sentence
// or precedes a comma. Then PondereSelonLecturesEtObjet74(b). True.
bool PondereComplementAdjectif206(SArbre* a, SArbre* b);
// The category of the node `a` takes with the participle or adjective `b`.
// False unless EstParticipePresentPlausible(b, false), for a of category
// 119 or of lexeme 1020 or 1057; for b that may be read as lexeme 1092:
// false right before its incise 125, when it ends at its head before a
// colon (185), or after a noun of semantic trait 1862 or 1711 when b has no
// object 74. PondereComplementAdjectif206, then false when PondereSelon
// Complements248_206_87 fails. The category: a's own for b between commas;
// with `detache`, 513 (a pronoun 133 must not be feminine singular and must
// be set apart or open the sentence); otherwise a's own for 68, 286 and
// 511, for 129 of trait 1434 or 1436 (x 60 %; other 129 refused), 483 for
// 360, 513 for any other. Writes only the candidate's category.
bool ChoisitCategorieSelonComplement206(SArbre* a, SArbre* b, bool detache);
