#pragma once
// The checks that a verb node may act as the verb of a clause where a rule
// attaches something to it or attaches it to something: its finite form
// here, a plausible present participle, an infinitive that may take the
// dependant, a verb that may receive mark 16 or 64, and the chains of known
// lexeme 185 (the auxiliary and the verbs before an infinitive). They read
// the two nodes, their words and the words around them, may weigh the
// candidate and add marks to it, and never change a node.
//
// N is the node under test, O the other node of the rule. The masks are the
// node's: moods (SArbre::DonneModes) 1 indicative, 2 subjunctive, 4
// conditional, 8 imperative, 16 infinitive, 32 present participle, 64 past
// participle; tenses (SArbre::DonneTemps) 1 present, 2 imperfect, 4 future,
// 8 simple past, 16-128 the compound tenses; numbers 1 singular, 2 plural;
// persons 1, 2, 4. "No right child" is SArbre::SansFilsDroit(false) (the
// ignorable children never count). A null node makes each test false, but
// VerbeAUnSujetAdmissible takes a null other node.

#include <cstdint>

class SArbre;

// Whether N may be the finite verb of a clause here. True for a node that
// is no verb, and for an infinitive or a present participle (mood 16 or
// 32). With c the node's cooccurrence flag 1 (SArbre::ADrapeauCoocs): a
// node with neither c, the imperative nor a finite mood (1, 2, 4) goes to
// the fallback. Otherwise N is accepted at the sentence start or after a
// wide boundary (EstEnDebutOuPrecedeDeFrontiere), with
// PorteMarque4000OuMarque800Transmise, or as known lexeme 358 not at the
// sentence end, without left children, before an O whose head word is of
// category 133: then true, the candidate given the second-word mark 0x4000
// unless c holds. The fallback: EstVerbeLexie741AvecComplement52 (without
// its bools), else EstLexie185FiniAvecComplement187 with O.
bool VerifieVerbeFini(SArbre* noeud, SArbre* autre);
// No right child, VerifieVerbeFini and no auxiliary child (function 47);
// then true in the indicative or the conditional; false unless the moods
// are the subjunctive alone, which passes in the imperfect or on known
// lexeme 285, else only on known lexeme 185.
bool EstVerbeFiniSimpleSansFilsDroit(SArbre* noeud, SArbre* autre);
// VerifieVerbeFini; without a mood among 1, 2, 4, 8 and 16 the head word
// must be a past participle (205); then false with the first-word mark
// 0x10, when the rightmost node's head word is known lexeme 185 and O
// carries none of the marks 0x18F00000, with a right child of function 11
// or 252, and for EstLexie954PasseSimpleSingulier.
bool VerifieVerbeFiniSansComplement(SArbre* noeud, SArbre* autre);
// Known lexeme 954 in the simple past alone (tense 8), singular alone
// (number 1), with the first person.
bool EstLexie954PasseSimpleSingulier(SArbre* noeud);
// The reasons to doubt that N is a present participle. With `strict`:
// another reading over the head word's span of known lexeme 623 or passing
// MotEstLexie938Ou936MasculinSingulier, and a right child of function 52
// or 268: true. Another reading that passes
// MotEstNom45HorsTraits1223a1227EtLexie926, every child under function 74,
// the first of category 148 and not feminine alone: true with `strict`;
// without it, the candidate weighed by 75 % and false. Otherwise known
// lexeme 185 without children (SArbre::SansFilsSignificatif) is doubtful.
bool ParticipePresentDouteux(SArbre* noeud, bool strict);
// A verb node whose moods are the present participle alone (32) and that
// ParticipePresentDouteux does not doubt.
bool EstParticipePresentPlausible(SArbre* noeud, bool strict);
// A present participle read from a form the lexicon knows as a finite verb
// of the third person plural («semblent» read as «semblant», the form
// corrected), in a sentence that holds a subject for that verb before it:
// a retained reading of «ils» or «elles» (113), or of a noun read in the
// plural alone, on any word before the head word («Les fichiers sur disque
// semblent être corrects.»). The finite reading is then the sentence's own
// and the participle a guess; without such a subject («Une personne parlent
// anglais est requise.») the participle stays a reading to weigh.
bool ParticipeLuDUneFormeFinieAvecSujet(SArbre* noeud);
// Whether N's subject (child of function 270), or its absence, suits the
// verb. True for an infinitive alone. A subject other than a masculine
// lexeme 200 (NoyauEstLexie200Masculin): EstSujetPronomDemonstratif, else
// SujetLexie890_964_368Admis. A masculine lexeme 200: true unless the verb
// is plural alone; false for a compound form, known lexemes 185, 110 and
// 104, and the future alone; otherwise weighed by 75 %, true. Without a
// subject: true for a present participle alone, when O (which may be null)
// stands before N, for EstVerbeLexie191ConditionnelOuIndicatifSimple,
// EstLexie110TolereSelonReglages (with the bool),
// EstVerbeLexie350AvecComplement826 and
// EstVerbeLexie1042Ou1089ConditionnelOuIndicatif; else
// EstVerbeLexie741AvecComplement52 (without its bools).
bool VerbeAUnSujetAdmissible(SArbre* noeud, SArbre* autre);
// True when O lacks the first-word mark 0x10; otherwise
// VerbeAUnSujetAdmissible and mark 16 added to the candidate
// (AjouteMarqueSiCompatible).
bool VerifieMarque16SiRequise(SArbre* noeud, SArbre* autre);
// Mark 64 added to the candidate (false when N refuses it; the mark stays
// in the candidate of a refused rule, which the next rule resets). An
// imperative without cooccurrence flag 1 must be known lexeme 191, 350,
// 1042 or 741, or pass EstLexie110SingulierAvecFilsGaucheAdmis. Then the
// function must be one N admits (FonctionAdmiseParNoeud).
bool EstVerbeAvecMarque64Admis(SArbre* noeud, uint16_t fonction);
// An infinitive alone (mood 16) without a right child of function 11 or
// 252. Before the mood is read, a preposition O (word category 5 without
// Mot::EstMarque278) after which no reading passes
// MotATraitVerbal2529OuVerbe, before a verb lexeme (Mot::EstVerbeLexieA)
// that may also read as a past participle
// (MotEstParticipePasse205SansMarque99), weighs the candidate by 85 %; so
// does known lexeme 924 right after an O of category 5 with a right child
// of function 55 starting at the end of its head word.
bool EstInfinitifSansFilsDroit11Ni252(SArbre* noeud, SArbre* autre);
// Known lexeme 185 with cooccurrence flag 4 and without the flags 384; or
// a verb node with the first-word mark 2, or whose child of function 47 or
// 48 is headed by known lexeme 185.
bool EstVerbeAvecInfinitifLexie185(SArbre* noeud);
// EstVerbeAvecInfinitifLexie185, or NoyauEstLexie154Ou285Ou1056 with a
// right child passing this same test. The walk goes down the right
// children only, so it is bounded by the tree's depth; it gives up (false)
// below kProfondeurChaine185 levels.
bool EstVerbeAvecLexie185Recursif(SArbre* noeud);
inline constexpr int kProfondeurChaine185 = 512;
// EstVerbeAvecLexie185Recursif, or ACooccurrence512OuLexie154Chaine.
bool EstVerbeAvecLexie185OuChaine154(SArbre* noeud);
// An infinitive N introduced under O. An O of category 514 goes on only
// without a right child of function 267 or 206 and with a descendant of
// function 206 (depth first) that fails EstVerbeAvecLexie185OuChaine154.
// Then true when O is set apart or opens the sentence
// (SArbre::EstDetacheOuEnDebut); otherwise whether O has a left child of
// function 267 headed by a word of category 129 that N starts before.
bool EstInfinitifIntroduitAdmis(SArbre* noeud, SArbre* autre);
// Known lexeme 619 of node category 208, singular alone, after a reading
// that passes MotEstLexie842ApresMasculinSingulier.
bool EstParticipePasseLexie619Singulier(SArbre* noeud);
// A verb node or a node of category 208 that takes no nominal complement:
// false for EstParticipePasseLexie619Singulier, a category of class 631 or
// 269, a secondary category 276 with both first-word marks 0x40000000 and
// 0x80000000, EstVerbeAvecPronomsConjointsAdmis (without the bool) and
// EstPropositionIntroduiteAdmise (without an other node, with the bool).
// Otherwise true, or with the first-word mark 0x100000 whether O ends the
// sentence or a comma follows it (EstEnFinOuSuiviDeVirgule).
bool EstVerbeOuParticipeSansComplementNominal(SArbre* noeud, SArbre* autre);
