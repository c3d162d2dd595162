#pragma once
// Whether two readings are written the same way: in the sentence, or in
// their lexemes.

class Mot;

// The written forms of the two words (Mot::DonneForme) have the same length
// and bytes; false when either word or form is missing. The four trailing
// arguments are those the agreement tests pass (0, 0, 1, 1); they change
// nothing here.
bool MotsDeMemeFormeCompatibles(const Mot* mot, const Mot* autre, int a, int b, int c, int d);
// The other reading that the agreement tests of a noun group weigh against
// a disagreeing reading: written the same way (MotsDeMemeFormeCompatibles)
// and itself a noun or an adjective (categories 45, 51), so that it could
// head the same group and take the determiner or the epithet in its place.
// A verb or any other reading of the same form cannot: deferring to it
// would only lose the group, and the agreement rules with it.
bool MotNominalDeMemeForme(const Mot* lecture, const Mot* mot);
// Another reading that the searches compare with the word: the candidate
// passes MotEstAdjectifTrait1005Ou1000, both readings are or are not of a
// degree from 1 to 5 (Mot::EstEnumere530), and their lexeme strings
// (Mot::DonneChaineLexie) are equal; false when either word or string is
// missing.
bool MotAutreLectureMemeChaine(const Mot* mot, const Mot* autre);
// (word, other word): the word passes MotEstParticipe208HorsNiveau and the
// two are written the same way (MotsDeMemeFormeCompatibles).
bool MotParticipeMemeFormeQueAutre(const Mot* mot, const Mot* autre);
