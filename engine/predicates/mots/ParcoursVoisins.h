#pragma once
// Word tests that walk the neighbouring words: over the few words before a
// word, through a short pattern of the words after it, and back along a
// chain of determiners and numbers. Previous word: the first retained
// reading ending where the word starts that passes the test named; next
// word: the first starting where it ends; the readings of kind 1 to 5 are
// offered too unless said otherwise. A word without an analyser (a reading
// copied out of its sentence) finds no neighbour: every walk stops there.

class Mot;

// The word starts a sentence (Mot::EstEnDebutDePhrase, settled without
// another reading at the first token), or a previous word passes one of
// these, searched in turn: MotEstVirgule,
// MotEstConjonctionDeCoordination168, MotEstPreposition4_5_6_8,
// MotEstLexie110, MotEstVerbeOuParticipeHorsTraits1223a1227, MotEstLexie752,
// MotEstLexie278, MotATrait2133, MotEstConjonctionDeCoordination,
// MotEstAdverbe35ATrait1016,
// MotEstAdverbeSansAutreLectureOuNegatifHorsLexie278,
// MotEstPreposition6SuiviLexie446.
bool MotEnDebutOuPrecedeDeCoupure(const Mot* mot);

// The word or one of the five words before it qualifies: a reading passing
// MotEstFormeVerbaleTrait2148, or a noun 45 with another reading at its
// token that passes it. Each step goes to the word just before (whatever
// it is); the walk stops with false at the sentence start.
bool MotEstOuSuitFormeVerbaleTrait2148(const Mot* mot);

// MotEstAuxiliaire206HorsSorte1a4 passes the word or one of the two words
// before it, or MotEstLexie110AuxiliaireHorsSorte1a4 passes the third or
// the fourth word before it; each step goes to the word just before
// (whatever it is), and the walk stops with false at the sentence start.
bool MotEstOuSuitAuxiliaireProche(const Mot* mot);

// A five-word pattern from the word, each next word searched without the
// readings of kind 1 to 5: the word passes MotEstDeterminant1066PlurielBis
// or MotEstDeterminant1066Marque2; then a next word passes
// MotEstPronomIndefini134, one after it MotEstPreposition6HorsSorte1a4, one
// after that MotEstDeterminant1066PlurielBis (else one passing
// MotEstDeterminant1066Marque2), and one after that MotEstLexie447.
bool MotDebutSuiteDeterminantIndefiniLexie447(const Mot* mot);

// MotEstNumeralCardinalOuNombre71; else a MotEstDeterminant1066 followed by
// a noun MotEstNomATrait1166 while its number is 1, or by a fraction
// MotEstFraction86, or by a number MotEstNumeralCardinalOuNombre71 itself
// followed by such a noun, or by an ordinal MotEstNumeralOrdinal73Ou75.
bool MotEstNombreOuDeterminantSuiviNombre(const Mot* mot);

// The chain of determiners, numbers and ordinals before a word. True, in
// this order, for a category 62 or 61 (interrogative, exclamative
// determiner); a category 63 (adjectif indéfini) that no next word
// MotEstPronomDemonstratif119 follows; a category 6 (préposition) after a
// MotEstDeterminant55_57_58_59; an ordinal MotEstNumeralOrdinal73Ou75Ou74
// or a number MotEstNumeralCardinalOuNombre71, alone when `enChaine` is
// false, else when a previous word passes MotPrecedentDeChaineDeterminant.
// Each call settles each position of the walk once (its own memo, kept for
// the call only), so a run of n numbers of several readings each costs
// about n searches.
bool MotEstDeterminantOuNumeralEnChaine(const Mot* mot, bool enChaine);
// A reading that can carry the chain on to the word after it: never one of
// kind 1 to 4; a category 53 (déterminant) without trait 1066, or passing
// MotEstFrontiereStricte, or that no next word EstVerbeAuxiliaireOuParticipe
// follows; otherwise MotEstDeterminantOuNumeralEnChaine (reading, true).
bool MotPrecedentDeChaineDeterminant(const Mot* mot);
// Never a reading of kind 1 to 4; a category 53 (déterminant) unless it
// has both trait 1066 and mark 4; otherwise
// MotEstDeterminantOuNumeralEnChaine (reading, false).
bool MotEstDeterminantOuChaine(const Mot* mot);

// MotEstHeureLexie726Trait1416OuSemantique1862_1703; else an opening
// parenthesis followed by a closing one and preceded by such an hour.
bool MotEstHeureOuParentheseApresHeure(const Mot* mot);

// A category 68 (nom propre); a noun 45 that begins with a capital, or that
// passes MotEstNomATrait1183Ou1184, has trait 1186 and comes after an
// ordinal MotEstNumeralOrdinal73Ou75Ou74.
bool MotEstNomPropreOuNomMajusculeOuApresOrdinal(const Mot* mot);

// A personal pronoun 149 or 148 after an imperative MotEstImperatif; else
// any word after known lexeme 242, else after a MotEstPronomPersonnel113.
bool MotPronomApresImperatif(const Mot* mot);

// An imperative MotEstImperatif; else, after an imperative, a word passing
// (in this order) MotEstLexie249Ou365, category 149, MotEstPronomPersonnel150,
// category 148 with number 2 or mark 2, or MotEstLexie233Ou340.
bool MotPronomOuLexieApresImperatif(const Mot* mot);

// A word of mark 4 (Mot::AMarque4) that passes MotEstLexie202, MotEstLexie79,
// MotEstLexie200Masculin, MotEstLexie200Feminin, MotEstLexie252,
// MotEstLexie249Ou365 or MotEstLexie233Ou340; else a category 122 (pronom
// démonstratif) without mark 2, a category 148 or 149; else
// MotEstPronomPersonnel146Ou150.
bool MotMarque4PronomOuLexie(const Mot* mot);
