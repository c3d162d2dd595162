#pragma once
// Verbal-node tests and subject-verb agreement relations written by hand:
// the members of NoeudsVerbauxEtAccords.membres whose test runs in several
// steps, reads the verbal node, the order or adjacency of two nodes, or the
// entry flags of a child; and the members of three nodes or of a node and
// two bools, declared here only. The masks are the node's (SArbre::
// DonneModes, DonneTemps, DonnePersonnes, DonneNombre, DonneGenre); the
// subject is the child of function 270. Each is false for no node unless
// its comment says otherwise.

class SArbre;

// Mood and tense of a verbal node.

// A verbal infinitive (mood exactly 16) without an auxiliary child (47) or
// an introducer, whose head word is of a marked verb lexeme, with a child
// of known lexeme 365. Then true without a left child of function 187 or
// without a left child of function 24; with both, true unless the 187 child
// precedes the 24 child (SArbre::Precede).
bool InfinitifVerbalMarqueAvecFilsLexie365(SArbre* noeud);
// A conjugated head word (Mot::EstFormeConjuguee); with mood m and tense t:
// m bit 2 and t bit 2 gives true; false unless m has bit 1; t bit 4 or 8
// gives true; false unless t has bit 1; then the head word is not of a
// marked verb lexeme.
bool VerbeConjugueTempsSimpleHorsMarque(SArbre* noeud);
// The reading after the node passes MotEstLexie250_252_366Ou200: true.
// Mood bit 8 with number exactly 2: true. False unless the persons have
// bit 4; number exactly 2: true; else not VerbeConjugueTempsSimpleHorsMarque.
bool SuiviDeLexie250_252_366_200OuPluriel(SArbre* noeud);
// With a left subject, SujetAccepteAttribut (subject, node); otherwise
// SuiviDeLexie250_252_366_200OuPluriel of the node's verbal node
// (SArbre::DonneNoeudVerbal; false when it has none).
bool SujetCompatibleOuVerbeSuiviPluriel(SArbre* noeud);
// Verbal, a marked verb lexeme, persons and number exactly 2, another
// reading over the head word's span passes MotEstInfinitifDeSorte1a4, and
// the subject (any side) is known lexeme 366 and ends where the node
// begins (SArbre::EstImmediatementAvant).
bool VerbeMarque2PlurielAvecSujetLexie366Adjacent(SArbre* noeud);
// Verbal; its verbal node of mood and tense exactly 2 (subjonctif
// imparfait) with a head word of Mot::AMarque2; the right subject is known
// lexeme 202.
bool VerbeSubjonctifImparfaitAvecSujetLexie202(SArbre* noeud);
// Known lexeme 350, verbal, a child of function 52 (any side) of known
// lexeme 826; mood exactly 4: true; otherwise the verbal node has a mood of
// bit 1 and a tense of bit 1, 2 or 4.
bool Lexie350AvecFils52Lexie826Conditionnel(SArbre* noeud);
// Verbal, known lexeme 185 or 357, mood bit 2, tense exactly 1 and persons
// bit 4; every left child (comma pauses skipped) of function 97, or of 270
// or 97 with `avecSujet`. Then true unless `verifie`: with it, false for no
// other node, else the other node's head word is of neither category 113
// nor 122.
bool Lexie185Ou357Subjonctif3AvecFils97(SArbre* noeud, SArbre* autre, bool verifie, bool avecSujet);

// Subject and children.

// Known lexeme 185 without a left child of function 57; mood bit 4,
// persons exactly 4, number exactly 1; a left child of function 187 and a
// right one of 245; the right subject marked (entry bit 0) with a head word
// of category 122 (pronom démonstratif); the child of function 57 (any
// side, so a right one) of node category 436 or 338.
bool Lexie185ConditionnelAvecSujetDemonstratif122Inverse(SArbre* noeud);
// Verbal, known lexeme 741, a left child of function 52: that child of
// known lexeme 272 gives true unless `sans272`; else false with
// `sans301`; else that child is known lexeme 301.
bool VerbeLexie741AvecFils52Lexie272Ou301(SArbre* noeud, bool sans301, bool sans272);
// VerbeLexie741AvecFils52Lexie272Ou301 (node, true, false); then a right
// child of function 271 or a child of function 77 gives true; else the
// node has no right child (SArbre::SansFilsDroit, comma pauses counted).
bool VerbeLexie741SansComplementDroit(SArbre* noeud);
// VerbeLexie110AvecSujetLexie200 (node, no subject, left subject only,
// number exactly 1, lexeme 110) and a left child passing
// NoyauEstPronomPersonnel146.
bool VerbeLexie110AvecPronom146(SArbre* noeud);
// Known lexeme 191 and verbal; unless the mood is exactly 4, the verbal
// node exists with a mood of bit 1 and a tense of bit 1, 2 or 4; then no
// left child passes NoyauEstPronomPersonnelHors150.
bool VerbeLexie191SansPronomNon150(SArbre* noeud);
// At the sentence start or end; verbal with bit 0x100 of the first mark
// word and a verb mood (SArbre::DonneModesVerbe) of bit 8; no subject that
// is marked or whose entry lacks flag 0x100; a left child of function 187
// and a right one of 24. With a left child passing
// NoyauEstPronomPersonnel108, every left child of function 187, 97, 74, 263
// or 270 and every right child of 24, 78 or 57; else with one passing
// NoyauEstLexie367Ou170, every left child of 187, 97, 77, 52, 270, 67 or
// 165 and every right child of 24 or 57 (comma pauses skipped); else false.
bool VerbeImperatifEnBordAvecFils187Et24(SArbre* noeud);

// Agreement relations.

// Whether the agreement of `autre` with the subject, or without one with
// the verb, is in doubt (true: the rule may go on; false: the forms settle
// it). True when the verb or the other node is null; false when the other
// node's persons are exactly 4. Without a subject: a present participle or
// infinitive (mood exactly 32 or 16) or a lone past participle gives true;
// with equal persons, equal numbers give false and a second person plural
// other (Mot::EstLexie365Ou1167Ou366) against a plural verb gives whether
// the verb's persons are not 2. With a subject that is not verbal, or
// without cooccurrence flag 1 and mood bit 16: the same comparison with the
// subject (also for an imperative singular subject and an other of bit 2),
// on the agreement numbers (SArbre::DonneNombreAccord). Otherwise true.
bool AccordSujetVerbeDouteux(SArbre* sujet, SArbre* verbe, SArbre* autre);
// The subject is the node's (any side), or the node itself when it has
// none and its mood is exactly 8 (else none); then AccordSujetVerbeDouteux
// (subject, node, other).
bool AccordSujetVerbeDouteuxPourNoeud(SArbre* noeud, SArbre* autre);
// Whether `autre` can agree with the subject, or without one with the
// verb. With a subject that is not verbal, or has no subject of its own
// and a mood without bit 16: persons sharing a bit (unless a verbal
// imperative singular subject meets an other without bit 2) give true on
// numbers sharing a bit, or for a second person plural other
// (Mot::EstLexie365Ou1167Ou366) when the subject is one too, or is of
// number and persons exactly 2; a verbal subject that gets no answer there
// gives false. Otherwise with a subject: the other node's persons are
// exactly 4 (false for no other node). Without a subject: true for no verb
// or no other node, a present participle, an infinitive or a lone past
// participle; then numbers and persons that share a bit; then the rules of
// the second and first person plural others and of the third person.
bool AccordSujetVerbeCompatible(SArbre* sujet, SArbre* verbe, SArbre* autre);
// As AccordSujetVerbeDouteuxPourNoeud, with AccordSujetVerbeCompatible.
bool AccordSujetVerbeCompatiblePourNoeud(SArbre* noeud, SArbre* autre);
// The personal pronoun `autre` («me», «te», «nous», «vous», «moi»), child
// of `noeud`, is an object distinct from the node's subject, so that it
// attaches as a plain object rather than as the reflexive pronoun of a
// pronominal verb: the subject (the node's own, any side, or an imperative
// node itself) and the pronoun share no person, or share one in numbers
// that share no bit («je te vois», «il nous voit», «regarde-moi»; not «je
// me vois», «lave-toi»). Without a subject, an infinitive or participle
// admits any pronoun and a finite verb is read by its own person and
// number; an empty person mask on either side admits it. False when a node
// or a head word is missing.
bool PronomObjetDistinctDuSujet(SArbre* noeud, SArbre* autre);
// The infinitive a verb takes as its complement (the infinitive tests A and
// B of condition code 2619 on a dependant of category 151: «je veux
// partir», «il faut attendre», «je pense avoir fini»): a verbal node whose
// moods are the infinitive alone, not read as a clause (node category 428,
// which the clause tests take), with its auxiliary child when `compose`
// (the compound infinitive), without it otherwise (the simple one). A
// participle, a finite verb, a verb read in another mood as well, or a
// noun is none: «je veux parti» keeps no complement. False without a node.
bool InfinitifComplementDuVerbe(SArbre* noeud, bool compose);
// When both head words have a bare category from 42 to 150, the nodes'
// genders and numbers are equal; then neither head word is of reading kind
// 1 to 4 (Mot::SorteLectureEntre1Et4). False when a node or a head word is
// missing.
bool MemesAccordsHorsSorte1a4(SArbre* noeud, SArbre* autre);
