#pragma once
// The inner tests of the syntactic rule base that the conditions of this
// library call: the rule base installs them when it is built; until then
// each is neutral (a test that would refuse does not refuse, a search finds
// nothing, a weight stays, nothing is recorded).

class Mot;
class SArbre;

struct TestsBaseRegles {
    // The agreement test of a subject and the node it governs shared by the
    // two subject-attribute conditions (subjects of word category 113); it
    // may weigh the candidate. Neutral: true.
    bool (*accordSujetAttribut)(SArbre* sujet, SArbre* noeud) = nullptr;
    // The subject-attribute test of the other subjects: whether the pair
    // may agree in gender and number; it may weigh the candidate by 50.
    // Neutral: true.
    bool (*sujetAttribut)(SArbre* sujet, SArbre* noeud) = nullptr;
    // The exclusion tests of a numeral and its complement (true: excluded).
    // Neutral: false.
    bool (*exclusionComplementNumeral)(SArbre* numeral, SArbre* complement) = nullptr;
    // The search of a child that refuses the complement of a number node.
    // Neutral: none.
    SArbre* (*chercheFilsNombre)(SArbre* numeral) = nullptr;
    // The node test that the complement must pass. Neutral: true.
    bool (*complementNumeral)(SArbre* complement) = nullptr;
    // The fixed word test that a reading before a title must fail. Neutral:
    // no reading passes.
    bool (*motAvantTitre)(const Mot* mot) = nullptr;
    // Records on the node the diagnostic that the word calls for as the
    // first word of a segment. Neutral: nothing.
    void (*ecritDiagnosticMot)(SArbre* noeud, Mot* mot) = nullptr;
};

// Installs the tests (null: none, every test neutral). The record must
// outlive its use; installing is atomic.
void InstalleTestsBaseRegles(const TestsBaseRegles* tests);
// The installed tests (a record of null entries when none).
const TestsBaseRegles& DonneTestsBaseRegles();
