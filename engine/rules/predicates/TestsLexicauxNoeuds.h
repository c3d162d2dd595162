#pragma once
// Short node tests of the rule conditions on the head word's lexeme and
// traits, the node category and one or two children, alone or with the
// other node of the pair and the neighbouring readings. The ones of one
// expression are rows of tables/NoeudsTraitsEtLexies.membres
// (EstAdverbe35Trait1016, EstAdverbe35Trait1016SansFils,
// EstMot129OuNoeud511Trait1421SaufLexies447Et578,
// EstNomSemantique1711OuTrait1127Ou1247,
// EstNoeud367AvecComplement84De492Trait1290, AFils277Trait1290,
// EstParticipeSujet270Trait1035, EstVerbeTrait2681SansCooccurrence2,
// EstNoeud384Interjection1Trait1094AvecIntroducteur166); EstLexie277Ou234OuTrait1009
// is a row of engine/predicates/NoeudsTetesEtCategories.membres. A null node
// makes each of them false.

class SArbre;

// NoyauATrait1177Et1127Ou1247; or NoyauATrait1202; or NoyauATrait1206Ou1207
// with trait 1127 or 1247.
bool NoyauATrait1202OuQualifie1127Ou1247(SArbre* noeud);
// Node category 121 or 120, trait 1437, no right child.
bool EstNoeud120Ou121Trait1437FinissantAuNoyau(SArbre* noeud);
// NoyauOuUnCoordonneATrait2013; a coordination of category 355 one of whose
// conjuncts passes it; a node of category 521 with an other node (it may be
// null) passing PeutEtrePluriel; else EstParticipeSujet270Trait1035.
bool ATrait2013OuNoeud521OuParticipe270(SArbre* noeud, SArbre* autre);
// Traits 1280 and 1289, a child of function 74 on either side, and no
// cooccurrence node of kind 9 built for the pair (bit 0x200 of the pair's
// cooccurrence kinds).
bool EstTrait1280Et1289AvecFils74(SArbre* noeud);
// The node of trait 1018 and the other of known lexeme 813 or 108, both
// without children.
bool EstTrait1018EtLexie813Ou108SansFils(SArbre* noeud, SArbre* autre);
// The other node's head word a noun (45) with another reading over its span
// passing MotEstAdjectifSans1003OuParticipe208; the node just before it, of
// category 21, 35 or 36, with trait 374.
bool PrecedeNomAmbiguTrait374(SArbre* noeud, SArbre* autre);
// False for a personal pronoun of category 109 passing Mot::EstMarque315.
// With `nonHerite`, the new node then does not inherit the dependant's mark
// 0x20000, whatever follows. Both nodes without children; then true for
// trait 1439 before known lexeme 1064 and trait 1437 before known lexeme
// 226; otherwise the other node must be known lexeme 446, and the node is
// known lexeme 882 or 1167, or 217 masculine plural.
bool EstPronom109OuTrait1439_1437AvecLexie(SArbre* noeud, SArbre* autre, bool nonHerite);
// An introducer of trait 421, the node not at the sentence end,
// EstEncadreParVirgulesOuBornes, and a reading after the node passing
// MotEstAdjectifOuAdverbeAvantAdjectif.
bool IntroducteurTrait421NonFinal(SArbre* noeud);

// The node's introducer is of category 8 without trait 1249, the node's
// word has semantic trait 1862 or trait 1017, and the other node is known
// lexeme 119 or 499 or of category 119 (the rule condition
// Cond91ComplementLexie8 and the attachment predicates ask it).
bool EstIntroduitPar8DevantPronom119(SArbre* noeud, SArbre* autre);
