#pragma once
// The tests of the grammar predicates that the word checks of the lexical
// stage ask about a reading (proper nouns, verb endings, spelling). The
// predicates live above the words: their layer installs the tests it has;
// a test that is not installed answers false.

class Mot;

struct PredicatsLexicaux {
    using Test = bool (*)(const Mot* mot);
    Test verbeConjugue = nullptr;
    Test trait1223Ou1224Ou1227 = nullptr;
    Test trait1223Ou1224Ou1227OuValeur219Basse = nullptr;
    // Qualifying adjective.
    Test adjectifQualificatif = nullptr;
    // The indicator test of a spelling detection (indicator 2 when it holds).
    Test indicateurOrthographe = nullptr;
    Test nomPropre1212 = nullptr;
    Test interjectionNonMarquee = nullptr;
    Test titreAvantNomPropre = nullptr;
    Test guillemetAvecMarque303 = nullptr;
    Test guillemetSansMarque303 = nullptr;
    Test finDeSegment = nullptr;
    Test precedeNomPropre = nullptr;
    Test peutEtreNomPropreSelonLexique = nullptr;
    Test voisinageNomPropre = nullptr;
    // The origin test of a proper noun made from a common word.
    Test origineNomPropre = nullptr;
    // A reading after which a word counts as starting a sentence (an opening
    // mark, a colon ...).
    Test marqueDebut = nullptr;
    // A reading of the opening of a sentence: an opening mark at its start,
    // or after other such marks (a capital right after it is the sentence's).
    Test amorceInitiale = nullptr;
    // The computed values and property bits of a reading: a relative-pronoun
    // category (computed value 16); the measure test of computed value 32;
    // a comparative adverb or trait 992 or 993 (property 0x20000); a
    // correlative adverb or trait 994 (property 0x40000).
    Test pronomRelatif = nullptr;
    Test pronomValeur32 = nullptr;
    Test adverbeComparatif = nullptr;
    Test adverbeCorrelatif = nullptr;
    // The end-of-sentence test on the reading that follows a word.
    Test finDePhrase = nullptr;
};

// Installs the tests (atomic; the record must outlive its use; null: none).
void InstallePredicatsLexicaux(const PredicatsLexicaux* predicats);
// The installed tests (an empty record when none). Never null.
const PredicatsLexicaux& DonnePredicatsLexicaux();

// Whether an installed test holds.
inline bool Teste(PredicatsLexicaux::Test test, const Mot* mot)
{
    return test != nullptr && mot != nullptr && test(mot);
}
