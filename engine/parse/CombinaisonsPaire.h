#pragma once
// The combination analysis of word pairs in the parse tree. Every dependency
// between a governing word and a dependant is a candidate word combination
// ("prendre une décision", "un lourd silence"): the pair is written into a
// combination-analysis record, looked up in the analyser's records of the
// sentence or scored against the combinations data, weighed by the shape of
// the tree between the two words, and filed with the analyser, which retains
// the strong ones.
//
// The record is the combinations library's combi2::CombiAnalyse. Its fields
// hold, for the parse:
//   identifiant1, identifiant2   lexemes of word A (the dependant's word) and
//                                of word B (the governor's word)
//   debut1/fin1, debut2/fin2     token spans of word A and of word B (the
//                                first and the second span)
//   marqueur1, marqueur2         gender and number masks of word B when it
//                                is an ordinary nominal word, else 0
//   categorie1, categorie2       display categories of the first word of the
//                                relation (the governor's) and of the second
//   lexie1, lexie2               their reference lexemes (what the data reads)
//   valeur1, valeur2             start tokens of the first and second word
//   fonction                     the combination relation code
//   preposition                  the linking text ("de", "à", a preposition
//                                and "de" or "à", or empty)
//   score, scoreBrut             the weighted score and the second score the
//                                data gave
//   drapeaux                     the flags below (16 bits)

#include <cstdint>

#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/parse/SArbre.h"

class Mot;
class Analyseur;
namespace combi2 {
class DonneesCombi;
}

// Flags of a record (drapeaux).
enum : uint16_t {
    kCombiForte = 0x0001,            // strong combination retained
    kCombiMotExcuse = 0x0002,        // bit 1
    kCombiDonneeDrapeau = 0x0004,    // set by the data: keep the score
    kCombiTetePremier = 0x0008,      // the head is the first word
    kCombiTeteSecond = 0x0010,       // the head is the second word
    kCombiHorsPhrase = 0x0020,       // does not count for the sentence
    kCombiCoordination = 0x0040,     // reached through a coordination's members
    kCombiSansDeterminant = 0x0080,  // bit 7
    kCombiBrute = 0x0100,            // bare candidate without relation
    kCombiActive9 = 0x0200,          // bit 9
    kCombiFinale = 0x0400,           // the score is final
    kCombiSecondTete = 0x0800,       // word B is the governing node's head word
    kCombiCompareSecond = 0x1000,    // bit 12
    kCombiActive13 = 0x2000,         // bit 13
    kCombiPredicatMot = 0x4000,      // bit 14
};

inline uint16_t DrapeauxDe(const combi2::CombiAnalyse& a)
{
    return static_cast<uint16_t>(a.drapeaux);
}
inline void AjouteDrapeaux(combi2::CombiAnalyse& a, uint16_t d)
{
    a.drapeaux = static_cast<int16_t>(static_cast<uint16_t>(a.drapeaux) | d);
}
inline bool EstBrute(const combi2::CombiAnalyse& a)
{
    return (DrapeauxDe(a) & kCombiBrute) != 0;
}

// The pair context of one dependency.
struct typContextePaire {
    SArbre* gouverneur = nullptr;
    SArbre* dependant = nullptr;
    SArbre* noeudA = nullptr;  // the nodes of words A and B
    SArbre* noeudB = nullptr;
    Mot* motA = nullptr;  // combination order
    Mot* motB = nullptr;
    Mot* premier = nullptr;  // relation order: the governor's word first
    Mot* second = nullptr;
    uint16_t fonction = 0;          // syntactic function of the dependency
    Mot* premierUtilise = nullptr;  // the words actually scored
    Mot* secondUtilise = nullptr;
    uint16_t categoriePremier = 0;  // their display categories
    uint16_t categorieSecond = 0;
    uint8_t demandes = 0;             // bit 1, bit 2 (force 400), bit 4
    bool voisinCooccurrence = false;  // a sibling was attached by cooccurrence
    SArbre* secondDependant = nullptr;
    Mot* motSecondDependant = nullptr;
    bool coordination = false;   // the pair stands for a coordinated dependant
    bool parcoursPaire = false;  // the substituted pair of the node step
    bool marque = false;         // the context mark
    // The function with which the tree walk ran the step, when it differs
    // from the dependency's (248 for the members of a coordinated pair);
    // the tree factor reads it. 0: the dependency's.
    uint16_t fonctionArbre = 0;
    uint16_t drapeauxEntree = 0;
};

// The result of the pairs of one child entry.
struct typResultatCombinaison {
    bool demande1 = false;  // a decision is wanted (first, second flag)
    bool demande2 = false;
    bool rapide = false;          // quick mode
    bool analyseFraiche = false;  // score again rather than look up
    bool marqueCoordination = false;
    uint8_t membre = 0;         // set by the member callback
    bool verification = false;  // entry flag 0x4 was seen
    bool marqueCooccurrence = false;
    bool drapeauNoeud = false;                // the governing node's own test
    combi2::CombiAnalyse* analyse = nullptr;  // the record last found
    bool dejaConnue = false;
    bool scoreePositivement = false;
    bool comptePhrase = false;
    bool marqueContexte = false;
    float meilleurScore = 0.0f;
    bool faible = true;
    uint8_t verdict = 0;  // 0 none yet, 1 holds, 2 refused
};

// What the node operations of the combination family are handed (through
// their `const void*` or value argument).
struct typDemandeCombinaison {
    const combi2::CombiAnalyse* analyse = nullptr;
    const typCadreNoeud* cadre = nullptr;
    SArbre** noeudFils = nullptr;  // out: the node whose children were read
    ValeurArbre donnee = 0;
    uint16_t fonction = 0;
    SArbre* dependant = nullptr;
    SArbre* noeud = nullptr;
    typResultatCombinaison* resultat = nullptr;
    uint16_t drapeaux = 0;
    const void* sousEnregistrement = nullptr;
};

// ---- Records ----
// Equality used by the analyser's look-ups: lexemes, spans, display
// categories, references, start tokens, relation and text; not the scores,
// flags, gender or number.
bool SontCombinaisonsEgales(const combi2::CombiAnalyse& a, const combi2::CombiAnalyse& b);
// [a, b) conflicts with [c, d) unless it strictly contains it.
inline bool EtenduesEnConflit(int a, int b, int c, int d)
{
    return !(a <= c && d <= b && !(a == c && b == d));
}
inline bool EtenduesSeChevauchent(int a, int b, int c, int d)
{
    return a < d && c < b;
}

// ---- The pair analysis ----
// Reading tests of the pair analysis's searches (the argument is unused): a
// verbal reading (a verb, a word of category 206, a past participle or an
// auxiliary), a determiner (category 53).
bool EstLectureVerbale(Mot* m, void* argument);
bool EstLectureDeterminant(Mot* m, void* argument);
// The context of the dependency of `dep` under `gov`: gov is word B's node
// and the relation's first word, dep word A's node and the second word.
typContextePaire ContextePaire(SArbre* gov, SArbre* dep, uint16_t fonction, bool voisin, uint16_t drapeaux);
void EvalueCombinaisonPaire(typContextePaire& contexte, bool* arret, typResultatCombinaison& resultat);
// The retries of a scored pair: word B scored through another reading is
// scored with its own lexeme as well; otherwise, after a positive score,
// another reading of either word over the same span, of the same category
// and at least as heavy, that agrees with its node's determiner. The result
// keeps the record of the higher score; the context is left as it was.
void ChercheAutreLecturePourCombinaison(typContextePaire& contexte, uint16_t fonction,
                                        typResultatCombinaison& resultat);
void EvalueCombinaisonPaireSiDemande(typContextePaire& contexte, bool* arret, typResultatCombinaison& resultat);
// The step of the tree walks for one child entry; the verdict byte.
uint8_t EvalueCombinaisonsNoeud(const typCadreNoeud* cadre, uint16_t fonction, SArbre* noeudA, SArbre* noeudB,
                                typResultatCombinaison& resultat);
// Scores (or finds) the record; the record filed is left in the result.
void ScoreCombinaison(typContextePaire& contexte, combi2::CombiAnalyse& analyse, typResultatCombinaison& resultat);
// The weight of a record by the tree between its words, in [0, 1];
// `reference` is quartered at each agreement failure of the nominal factor.
float FacteurArbre(const typContextePaire& contexte, combi2::CombiAnalyse& analyse,
                   const typResultatCombinaison& resultat, float* reference, bool finale);
// The governor or the dependant is the ambiguous auxiliary reading of a
// verb followed, within a few token lists, by a past participle or an
// auxiliary.
bool EstAuxiliaireAmbigu(const typContextePaire& contexte, const combi2::CombiAnalyse& analyse);
uint16_t DonneRelationCombinaison(uint16_t fonction, SArbre* noeud, uint16_t categorieSecond, uint16_t categoriePremier,
                                  Mot* mot);
// The linking text into `tampon` (kTailleTexteLiaison bytes); the relation
// may change (57 to 77 or 78). Answers `tampon`.
inline constexpr int kTailleMotLiaison = 199;
inline constexpr int kTailleTexteLiaison = 2 * kTailleMotLiaison + 2 + 2 + 1;  // 403
const char* DonneTexteLiaison(uint16_t* relation, SArbre* noeud, uint16_t categorie, char* tampon);
bool NoeudExcluDeCombinaison(SArbre* noeud);
bool AccordeAvecDeterminant(SArbre* noeud, Mot* lecture);
bool DoitEvaluerCombinaison(uint16_t fonction, SArbre* gouverneur, SArbre* fils);
bool EstRecordCombinaisonActif(const combi2::CombiAnalyse& analyse, SArbre* noeud, SArbre* autre, uint16_t fonction);
bool RecordCombinaisonConvient(uint16_t drapeaux, Mot* mot);
// Units along node B's right children (the words that end at or before
// `limite`, word A's start): 1 per noun, adjective, verb, pronoun or adverb,
// 15 per colon.
int CompteUnitesCombinaison(SArbre* noeudB, bool drapeau, PredicatFilsFonction filtre, int limite);

// ---- After the parse ----
// Words whose traits 73-104 list alternatives: the combinations found for
// them against those of the alternatives. `cadre`: the walk's frame of the
// node (the entry flags of the link above it; null at the root). Unless
// forced, a node whose link passed the combination test is left alone. Run
// on every node by the second node walk over the finished tree.
void VerifieCombinaisonsNoeud(SArbre* noeud, const typCadreNoeud* cadre, bool force);
// The constructions where that check must not run unless forced (the node
// and its walk frame, null at the root), installed by the rules; none until
// then. Installing is atomic.
using ExemptionCombinaisons = bool (*)(SArbre* noeud, const typCadreNoeud* cadre);
void InstalleExemptionCombinaisons(ExemptionCombinaisons exemption);
// The proposal step (collected records: array of `n`).
void ProposeMeilleurMot(SArbre* noeud, combi2::CombiAnalyse* const* collectees, int n,
                        const combi2::CombiAnalyse* courante, bool force);

// ---- What the pair analysis asks of higher layers ----
// The grammar tests the analysis names only by their role; each is
// optional (null: the neutral answer, false or no node).
struct TestsCombinaisons {
    // The node test of the exclusion (first node) and of the walks.
    bool (*noeudExclu)(SArbre* noeud) = nullptr;
    // The node test of the word-pair coordination walk (function 248).
    SArbre* (*noeudCoordination248)(const typCadreNoeud* cadre) = nullptr;
    // The word predicate of records of flag bit 14 (low byte of the flags).
    bool (*predicatMot)(Mot* mot, uint8_t code) = nullptr;
    // The node test of records of flag bit 9.
    bool (*noeudsActifs)(SArbre* noeud, SArbre* autre) = nullptr;
    // The node condition that admits a trait code in the proposals.
    bool (*admetTraitAlternatives)(SArbre* noeud, uint16_t trait) = nullptr;
    // The words of a trait's value text (at most `max`); their count.
    int (*motsAlternatifs)(Mot* mot, uint16_t trait, Mot** mots, int max) = nullptr;
    // The word's acceptance test of a record in the gathering.
    bool (*accepteRecord)(Mot* mot, const combi2::CombiAnalyse* analyse) = nullptr;
    // The message text of a diagnostic (proposal or usage) into `tampon`.
    void (*composeMessage)(bool proposition, uint16_t numero, Mot* mot, const char* texte, char* tampon,
                           int taille) = nullptr;
    // The search that finds the node a letter or sign dependant (display
    // category 86, or 45 with trait 1421) stands for in the node step.
    SArbre* (*noeudDuSigne)(SArbre* dependant) = nullptr;
    // The test of a dependant's verb reading over its span that marks a
    // noun-adjective record (flag bit 9).
    bool (*verbeActif)(Mot* lecture) = nullptr;
    // The tests of the governor's readings over its span that mark a record
    // of relation 84 or 87 (flag bit 14), by the dependant's category (424
    // or 420).
    bool (*lectureRelation84)(Mot* lecture, uint16_t categorieDependant) = nullptr;
    // The test of a noun's adjective reading that, with a noun after it,
    // rules out the noun's pair.
    bool (*adjectifAvantNom)(Mot* lecture) = nullptr;
};
void InstalleTestsCombinaisons(const TestsCombinaisons* tests);
const TestsCombinaisons& DonneTestsCombinaisons();
// The combinations data that scores pairs (null: the process-wide data).
void InstalleDonneesCombinaisons(const combi2::DonneesCombi* donnees);
const combi2::DonneesCombi* DonneDonneesCombinaisons();
