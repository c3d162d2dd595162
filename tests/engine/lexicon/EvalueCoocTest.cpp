/*
 * Writes lists of coded conditions into cooccurrence tables, evaluates them on nodes of a scripted
 * tree, and checks four kinds of result: the truth value, the two weights, the detections raised
 * and the agreement or reading changes left on the nodes. The lists go through the writer first
 * and the tables are installed afterwards, since a list refers to another by the position the
 * writer returned. Evaluation then runs in a mode from 0 to 3. The same code may scale a weight in
 * mode 0, raise a detection in mode 2 and merely answer true or false in mode 3. Some tests bypass
 * the list evaluator and call the trait, introducer or complement functions directly.
 */
#include "engine/lexicon/EvalueCooc.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/LstCondCooc.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;

// GoogleTest builds a new fixture for each test, so nothing carries over from one test to the
// next. Within one test the tree keeps accumulating detections, weightings and changed readings,
// which is why the tests clear them before counting again.
class EvalueCoocTest : public ::testing::Test {
protected:
    // Evaluates one list on n, with o as the other node, or the fixture's head when o is null. The
    // weights are the caller's: they are not reset here, so a caller that reuses a PoidsCond goes
    // on from the values the previous call left.
    bool Evalue(uint32_t liste, int mode, NoeudScripte* n, PoidsCond& poids, NoeudScripte* o = nullptr)
    {
        LstCondCooc l(liste, 4);  // sorte 5
        l.MetsMode(static_cast<uint8_t>(mode));
        // The evaluator takes the address of a code. The tests look only at the result and the
        // weights, so this local is dropped on return.
        uint16_t code = 0;
        return l.Evalue(S(n), S(o != nullptr ? o : tete), cellule, &code, 2, &poids);
    }
    EcrivainTablesCooc e;
    ArbreScripte arbre;
    // Members are initialised in declaration order: the head needs arbre, and the cell needs both
    // arbre and tete, so these three must stay in this order.
    NoeudScripte* tete = arbre.Noeud(151);
    typLien* cellule = arbre.Cellule(tete);
};

// A list with no condition holds, and so does list position 0, which stands for no list at all.
TEST_F(EvalueCoocTest, EmptyListHolds)
{
    const uint32_t vide = e.ListeSorte5({});
    TablesCoocInstallees installees(e);
    PoidsCond poids;
    EXPECT_TRUE(Evalue(vide, 0, arbre.Noeud(45), poids));
    EXPECT_TRUE(Evalue(0, 0, arbre.Noeud(45), poids));
}

TEST_F(EvalueCoocTest, SelectionCodesSkipOrStop)
{
    // The two sub-lists differ only in their factor, so weight A tells which one ran: from 128, x
    // would leave 32, y leaves 64, and both together would leave 16.
    const uint32_t x = e.ListeSorte5({{2312, 32}});
    const uint32_t y = e.ListeSorte5({{2312, 64}});
    // After the selected alternative a failing condition is never reached.
    const uint32_t liste = e.ListeSorte5({{2374, x}, {2375, y}, {2245, 0}});
    TablesCoocInstallees installees(e);
    PoidsCond poids;
    NoeudScripte* n = arbre.Noeud(131);
    EXPECT_TRUE(Evalue(liste, 0, n, poids));
    EXPECT_EQ(poids.monPoidsA, 64);  // only Y was evaluated
    n->categorie = 132;              // neither: both skipped, then 2245 fails
    PoidsCond autre;
    EXPECT_FALSE(Evalue(liste, 0, n, autre));
    EXPECT_EQ(autre.monPoidsA, 128);
}

TEST_F(EvalueCoocTest, Code2312ScalesWeightAExceptInMode2)
{
    // The value is a factor over 128: 128 x 64 / 128 = 64. Mode 2 leaves weight A at 128, and
    // weight B is untouched in all four modes.
    const uint32_t liste = e.ListeSorte5({{2312, 64}});
    TablesCoocInstallees installees(e);
    for (int mode : {0, 1, 2, 3}) {
        PoidsCond poids;
        EXPECT_TRUE(Evalue(liste, mode, arbre.Noeud(45), poids));
        EXPECT_EQ(poids.monPoidsA, mode == 2 ? 128 : 64) << mode;
        EXPECT_EQ(poids.monPoidsB, 128);
    }
}

TEST_F(EvalueCoocTest, CapitalLetterInMode2AndTestInMode3)
{
    // In mode 2 the code holds and raises the detection even though the word has no capital. Mode
    // 3 fails on the same word until majuscule is set, and mode 0 holds. The final count of 1
    // shows that neither of these two modes adds a detection.
    const uint32_t liste = e.ListeSorte5({{2605, 0}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(45);
    n->mot->texte = "europe";
    PoidsCond poids;
    EXPECT_TRUE(Evalue(liste, 2, n, poids));
    ASSERT_EQ(arbre.detections.size(), 1u);
    EXPECT_EQ(arbre.detections[0].texte, "Dans ce contexte, [europe/1] prend une majuscule.");
    EXPECT_EQ(arbre.detections[0].type, 18);
    EXPECT_EQ(arbre.detections[0].gravite, 2);
    EXPECT_EQ(arbre.detections[0].categorie, 156);
    EXPECT_FALSE(Evalue(liste, 3, n, poids));
    n->mot->majuscule = true;
    EXPECT_TRUE(Evalue(liste, 3, n, poids));
    EXPECT_TRUE(Evalue(liste, 0, n, poids));
    EXPECT_EQ(arbre.detections.size(), 1u);
}

TEST_F(EvalueCoocTest, LexemeListsMatchLexemesOrTestATrait)
{
    const uint32_t sous = e.ListeSorte5({{2312, 32}});
    // Three packets: lexeme 20 alone carries an extension, the sub-list sous. Lexeme 25, used
    // below, falls between two entries, so it checks that a search ending between 20 and 30 is a
    // miss.
    const uint32_t lexies = e.ListeMotsPaquets(T::kLexiesCond, {{10}, {20, sous}, {30}});
    const uint32_t trait = e.ListeMotsPaquets(T::kLexiesCond, {{268435455u + 100}});
    const uint32_t avec = e.ListeSorte5({{2353, lexies}});
    const uint32_t sans = e.ListeSorte5({{2354, lexies}});
    const uint32_t parTrait = e.ListeSorte5({{2610, trait}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(45);
    PoidsCond poids;
    n->mot->noLexie = 10;
    EXPECT_TRUE(Evalue(avec, 0, n, poids));
    EXPECT_EQ(arbre.octetCooc, 1);  // a selection made in mode 0
    EXPECT_FALSE(Evalue(sans, 0, n, poids));
    n->mot->noLexie = 25;
    EXPECT_FALSE(Evalue(avec, 0, n, poids));
    EXPECT_TRUE(Evalue(sans, 0, n, poids));
    // A match with an extension evaluates the extension's list on N.
    n->mot->noLexie = 20;
    EXPECT_TRUE(Evalue(avec, 0, n, poids));
    EXPECT_EQ(poids.monPoidsA, 32);
    // A value of 268,435,455 or more is the trait (value + 419) mod 2^16.
    const uint16_t t = static_cast<uint16_t>(268435455u + 100 + 419);
    EXPECT_FALSE(Evalue(parTrait, 0, n, poids));
    n->mot->traits.insert(t);
    EXPECT_TRUE(Evalue(parTrait, 0, n, poids));
}

TEST_F(EvalueCoocTest, CyclicSubListsEndFalseAtTheDepthBound)
{
    // The position is read before anything is written, so it is where the next condition list will
    // land. Code 2212 can then name its own list as its sub-list. The assertion guards this: if
    // the list landed elsewhere, there would be no cycle to test.
    const uint32_t debut = e.Position(T::kConditions);
    const uint32_t boucle = e.ListeSorte5({{2212, debut}});
    ASSERT_EQ(boucle, debut);
    TablesCoocInstallees installees(e);
    PoidsCond poids;
    EXPECT_FALSE(Evalue(boucle, 0, arbre.Noeud(45), poids));
    // The bound is per evaluation: a plain list still holds afterwards.
    EXPECT_TRUE(Evalue(0, 0, arbre.Noeud(45), poids));
}

TEST_F(EvalueCoocTest, NumberOfAVerbalLocution)
{
    // Code 2275 asks for a plural. Mode 3 reads the node's number, modes 0 and 1 hold unless the
    // word is an agreeing pronoun, and mode 2 settles the number or gives advice, depending on how
    // the node is attached.
    const uint32_t pluriel = e.ListeSorte5({{2275, 0}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(405);
    n->mot->texte = "frais";
    tete->mot->texte = "faire";
    PoidsCond poids;
    EXPECT_FALSE(Evalue(pluriel, 3, n, poids));
    n->nombre = 2;
    EXPECT_TRUE(Evalue(pluriel, 3, n, poids));
    // Modes 0 and 1 test only agreeing pronouns.
    n->nombre = 1;
    EXPECT_TRUE(Evalue(pluriel, 0, n, poids));
    n->mot->pronomAccordable = true;
    EXPECT_FALSE(Evalue(pluriel, 0, n, poids));
    // Mode 2 on a marked child: settled plural, with the determiner.
    NoeudScripte* det = arbre.Noeud(55);
    ArbreScripte::Attache(n, det, 110, false);
    // The last argument marks n as a child of the head, which selects the branch that settles the
    // plural. That branch writes nombreAccorde on both n and its determiner, and raises one
    // detection for the noun alone and another for the words that go with it.
    ArbreScripte::Attache(tete, n, 45, true, true);
    EXPECT_TRUE(Evalue(pluriel, 2, n, poids));
    EXPECT_EQ(n->nombreAccorde, 2);
    EXPECT_EQ(det->nombreAccorde, 2);
    ASSERT_EQ(arbre.detections.size(), 2u);
    EXPECT_EQ(arbre.detections[0].texte, "Dans cette locution verbale, [frais/1] est toujours au pluriel."_mr);
    EXPECT_EQ(arbre.detections[1].texte,
              "Dans cette locution verbale, [frais/1] et les mots qui s’y rapportent sont toujours au pluriel."_mr);
    EXPECT_EQ(arbre.detections[1].categorie, 381);
    // Not marked and not variable: the advice.
    arbre.detections.clear();
    // Emptying the head's children removes the marked link, so the same call now takes the advice
    // branch. Its message names the head's word as well as the node's.
    tete->fils.clear();
    EXPECT_TRUE(Evalue(pluriel, 2, n, poids));
    ASSERT_EQ(arbre.detections.size(), 1u);
    EXPECT_EQ(arbre.detections[0].texte,
              "[faire/17] requiert souvent le pluriel dans ce contexte. Assurez-vous que l’emploi de [frais/6] est "
              "approprié ici."_mr);
    EXPECT_EQ(arbre.detections[0].numero, 32);
}

TEST_F(EvalueCoocTest, IntroducerListAndComplementAgreementClass)
{
    const uint32_t lexies = e.ListeMotsPaquets(T::kLexiesCond, {{5}, {9}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(436);
    // The introducer is looked up as a child of function 223. With no such child the answer is
    // false, as it is for list position 0 or a lexeme outside the list, such as 7 against {5, 9}.
    EXPECT_FALSE(IntroducteurDansListeLexies(S(n), lexies));
    NoeudScripte* intro = arbre.Noeud(6, arbre.Mot(9, 6));
    ArbreScripte::Attache(n, intro, 223, false);
    EXPECT_TRUE(IntroducteurDansListeLexies(S(n), lexies));
    EXPECT_FALSE(IntroducteurDansListeLexies(S(n), 0));
    intro->mot->noLexie = 7;
    EXPECT_FALSE(IntroducteurDansListeLexies(S(n), lexies));

    // Class 2 is the answer for a null node and for a node without complement, but also for a
    // complement with traits 2512 and 2509, so a caller can't conclude from 2 that there is no
    // complement. A complement with neither these traits nor 2513 gives 32.
    EXPECT_EQ(DonneClasseAccordComplement(nullptr), 2);
    EXPECT_EQ(DonneClasseAccordComplement(S(n)), 2);
    NoeudScripte* c = arbre.Noeud(45);
    ArbreScripte::Attache(n, c, 45, true);
    EXPECT_EQ(DonneClasseAccordComplement(S(n)), 32);
    c->mot->traits = {2513};
    EXPECT_EQ(DonneClasseAccordComplement(S(n)), 1);
    c->mot->traits = {2512, 2509};
    EXPECT_EQ(DonneClasseAccordComplement(S(n)), 2);
}

// Determiners of code 2364: the kinds that the value admits.
TEST_F(EvalueCoocTest, DeterminerKindsAdmittedByTheValue)
{
    struct Cas {
        uint32_t valeur;
        std::set<int> traits;
        int categorie;
        bool attendu;
    };
    // The low bits each admit a kind: 0x01 trait 1067, 0x02 trait 1072, 0x04 trait 1064, 0x08
    // trait 1068, 0x20 trait 1066, and 0x10 a word of category 63 or 6. Bits combine as
    // alternatives, so 0x28 accepts 1068 through its 0x08 part. A value of 0 admits a determiner
    // of no listed kind.
    const Cas cas[] = {
        {0x20, {1066}, 55, true},   {0x20, {1064}, 55, false}, {0x04, {1064}, 55, true},  {0x01, {1067}, 55, true},
        {0x08, {1068}, 55, true},   {0x02, {1072}, 55, true},  {0x02, {1068}, 55, false}, {0x10, {}, 63, true},
        {0x10, {}, 6, true},        {0x10, {}, 55, false},     {0x00, {}, 55, true},      {0x28, {1068}, 55, true},
        {0x200, {1072}, 55, true},  // a singular possessive
        {0x400, {1072}, 55, false},
    };
    for (const Cas& c : cas) {
        // Every turn adds a list to the same writer, so the tables are installed again after it,
        // before the evaluation that reads the new list.
        const uint32_t liste = e.ListeSorte5({{2364, c.valeur}});
        TablesCoocInstallees installees(e);
        NoeudScripte* n = arbre.Noeud(405);
        // The node stays of category 55 while the word's category varies, so the rows for 63 and 6
        // show that the kind is read from the word.
        NoeudScripte* d = arbre.Noeud(55, arbre.Mot(0, c.categorie));
        d->mot->traits = c.traits;
        // With the number fixed at 1, the last two rows differ only in the value: 0x200 accepts
        // this possessive and 0x400 refuses it.
        d->nombre = 1;
        ArbreScripte::Attache(n, d, 110, false);
        for (int mode : {0, 3}) {
            PoidsCond poids;
            EXPECT_EQ(Evalue(liste, mode, n, poids), c.attendu) << c.valeur << " mode " << mode;
        }
    }
    // Without a determiner child the code fails.
    const uint32_t liste = e.ListeSorte5({{2364, 0}});
    TablesCoocInstallees installees(e);
    PoidsCond poids;
    EXPECT_FALSE(Evalue(liste, 0, arbre.Noeud(405), poids));
    EXPECT_TRUE(arbre.detections.empty());
}

TEST_F(EvalueCoocTest, CesAndSesAreTold)
{
    const uint32_t demonstratif = e.ListeSorte5({{2364, 0x08}});
    const uint32_t possessif = e.ListeSorte5({{2364, 0x02}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(405);
    NoeudScripte* d = arbre.Noeud(55);
    d->mot->traits = {1072};
    d->mot->connues = {332};  // "ses"
    ArbreScripte::Attache(n, d, 110, false);
    PoidsCond poids;
    // The determiner is possessive and the value wants a demonstrative, so mode 0 fails. Mode 2
    // holds on the same mismatch, because it reports the confusion and moves the word to the other
    // reading, lexeme 116 of category 53.
    EXPECT_FALSE(Evalue(demonstratif, 0, n, poids));  // parsing only tests
    EXPECT_TRUE(arbre.detections.empty());
    EXPECT_TRUE(Evalue(demonstratif, 2, n, poids));
    ASSERT_EQ(arbre.detections.size(), 1u);
    // This refers to an element of the tree's detections, so it must not be read after the clear
    // below.
    const Detection& ces = arbre.detections[0];
    EXPECT_EQ(ces.noeud, d);
    EXPECT_EQ(ces.texte, "Ne pas confondre \vGces\vg (démonstratif) et \vGses\vg (possessif)."_mr);
    EXPECT_EQ(ces.type, 26);
    EXPECT_EQ(ces.gravite, 2);
    EXPECT_EQ(ces.numero, 104);
    EXPECT_EQ(ces.categorie, 207);
    EXPECT_EQ(ces.drapeaux, 2);
    ASSERT_EQ(arbre.lecturesChangees.size(), 1u);
    EXPECT_EQ(arbre.lecturesChangees[0].second, 116);
    EXPECT_EQ(d->mot->categorie, 53);

    // "ces" where a possessive is expected.
    arbre.detections.clear();
    // The evaluation above changed the determiner's reading, so the reverse case starts from a new
    // word.
    d->mot = arbre.Mot(0, 53);
    d->mot->traits = {1068};
    d->mot->connues = {116};
    EXPECT_TRUE(Evalue(possessif, 2, n, poids));
    ASSERT_EQ(arbre.detections.size(), 1u);
    EXPECT_EQ(arbre.detections[0].texte, "Ne pas confondre \vGses\vg (possessif) et \vGces\vg (démonstratif)."_mr);
    // The changed readings are not cleared between the two cases, so the newest entry is the one
    // to look at.
    EXPECT_EQ(arbre.lecturesChangees.back().second, 332);
}

TEST_F(EvalueCoocTest, PossessorOfAPossessiveDeterminer)
{
    // 0x300 joins 0x200, which admits the singular possessive, and 0x100, which asks for the
    // possessor to be checked too.
    const uint32_t liste = e.ListeSorte5({{2364, 0x300}});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(405);
    n->mot->texte = "maison";
    NoeudScripte* d = arbre.Noeud(55);
    d->mot->texte = "son";
    d->mot->traits = {1072};
    d->mot->possesseurs = 0x04;  // one possessor, 3rd person
    d->nombre = 1;
    ArbreScripte::Attache(n, d, 110, false);
    NoeudScripte* possesseur = arbre.Noeud(113);
    possesseur->mot->texte = "nous";
    possesseur->personnes = 0x08;  // several, 1st person
    PoidsCond poids;
    // Without a possessor found, the kind alone answers.
    EXPECT_TRUE(Evalue(liste, 3, n, poids));
    // From here the tree answers with a possessor for d. Its mask 0x08 shares no bit with the
    // determiner's 0x04, so mode 3 fails and mode 2 holds but raises the detection.
    arbre.possesseurs[d] = possesseur;
    EXPECT_FALSE(Evalue(liste, 3, n, poids));
    EXPECT_TRUE(arbre.optionPossesseur);      // bit 0x100 of the value
    EXPECT_TRUE(Evalue(liste, 0, n, poids));  // parsing does not look for the possessor
    EXPECT_TRUE(arbre.detections.empty());
    EXPECT_TRUE(Evalue(liste, 2, n, poids));
    ASSERT_EQ(arbre.detections.size(), 1u);
    const Detection& m = arbre.detections[0];
    EXPECT_EQ(m.noeud, d);
    EXPECT_EQ(m.texte,
              "Le déterminant ne semble pas approprié.\rNormalement, le possesseur de [maison/6] aurait dû être "
              "[nous/6], plusieurs possesseurs, de 1re personne (donc \vGnotre\vg ou \vGnos\vg), ce qui ne cadre "
              "pas avec [son/6] (qui désigne un seul possesseur de 3e personne)."_mr);
    EXPECT_EQ(m.type, 12);
    EXPECT_EQ(m.gravite, 2);
    EXPECT_EQ(m.numero, 82);
    EXPECT_EQ(m.categorie, 126);
    EXPECT_EQ(m.drapeaux, 1);

    // A possessor that fits.
    arbre.detections.clear();
    possesseur->personnes = 0x04;
    EXPECT_TRUE(Evalue(liste, 3, n, poids));
    EXPECT_TRUE(Evalue(liste, 2, n, poids));
    EXPECT_TRUE(arbre.detections.empty());
    // Under a head of lexeme 366 the possessor counts as several.
    tete->mot->connues = {366};
    // The possessor still has mask 0x04, which matched just before. Counted as several, it no
    // longer fits a determiner for one possessor.
    EXPECT_FALSE(Evalue(liste, 3, n, poids));
    // Unknown number and person: the message says only what is known.
    tete->mot->connues.clear();
    // 0x03 and 0x3C share no bit, so they still clash. The possessor's bits agree on a single
    // possessor but not on the person, so the message gives the number alone. The determiner's
    // bits cover both one and several, so nothing is said after its word.
    possesseur->personnes = 0x03;
    d->mot->possesseurs = 0x3C;
    EXPECT_TRUE(Evalue(liste, 2, n, poids));
    ASSERT_EQ(arbre.detections.size(), 1u);
    EXPECT_EQ(arbre.detections[0].texte,
              "Le déterminant ne semble pas approprié.\rNormalement, le possesseur de [maison/6] aurait dû être "
              "[nous/6], un seul possesseur, ce qui ne cadre pas avec [son/6]."_mr);
}

// The semantic codes on a node's word.
TEST_F(EvalueCoocTest, SemanticCodesOnANode)
{
    struct Cas {
        uint16_t code;
        int categorie;
        std::set<int> semantiques;
        std::set<int> traits;
        bool contournement;
        bool attendu;
        // Expected value of the flag the function sets for a related hit, as opposed to a plain
        // one. Code 1600 on trait 1600 is plain and leaves it false; on trait 1511 it is related
        // and sets it, and with the bypass the related hit is refused.
        bool drapeau;
        int ponderation;  // 0: none
    };
    // The first rows show that the node's category can decide alone: 461 satisfies 1645 without
    // any trait, yet refuses 1511 even when the word carries it. The rows with 75 or 85 are
    // related hits that also record a candidate weighting.
    const Cas cas[] = {
        {1645, 461, {}, {}, false, true, false, 0},      {1511, 461, {1511}, {}, false, false, false, 0},
        {1600, 45, {1600}, {}, false, true, false, 0},   {1600, 397, {}, {}, false, true, false, 0},
        {1600, 45, {1511}, {}, true, false, false, 0},  // bypass: plain hits only
        {10708, 45, {1511}, {}, false, false, false, 0}, {10191, 45, {1645}, {}, false, true, true, 0},
        {1677, 45, {1684}, {}, false, true, false, 0},   {1677, 45, {1511}, {}, false, true, true, 75},
        {1645, 45, {1684}, {}, false, true, false, 0},   {1645, 45, {}, {1201}, false, true, true, 75},
        {1645, 45, {}, {1187}, false, true, true, 85},   {1645, 45, {1692}, {}, false, true, true, 85},
        {1645, 45, {1511}, {}, false, false, false, 0},  {1734, 45, {}, {1544}, false, true, true, 0},
        {1508, 45, {1466}, {}, false, true, true, 0},    {1703, 45, {1511}, {}, false, false, false, 0},
        {1600, 45, {1511}, {}, false, true, true, 0},    {1600, 45, {}, {}, false, false, false, 0},
    };
    for (const Cas& c : cas) {
        NoeudScripte* n = arbre.Noeud(c.categorie);
        n->mot->traitsSemantiques = c.semantiques;
        n->mot->traits = c.traits;
        arbre.ponderations.clear();
        // Both the flag and the recorded weightings start afresh for each row, otherwise a
        // previous hit would be taken for this row's.
        bool drapeau = false;
        EXPECT_EQ(TesteTraitNoeud(S(n), c.code, &drapeau, c.contournement, 0), c.attendu) << c.code;
        EXPECT_EQ(drapeau, c.drapeau) << c.code;
        // The whole list is compared, so a weighting recorded twice fails as surely as a wrong
        // one.
        EXPECT_EQ(arbre.ponderations, c.ponderation == 0 ? std::vector<int>{} : std::vector<int>{c.ponderation})
            << c.code;
    }
    // No candidate weighting outside parsing.
    NoeudScripte* n = arbre.Noeud(45);
    n->mot->traitsSemantiques = {1511};
    arbre.ponderations.clear();
    // The same trait and code recorded 75 in mode 0. Mode 3 gives the same answer without a
    // weighting, and a null flag pointer is accepted.
    EXPECT_TRUE(TesteTraitNoeud(S(n), 1677, nullptr, false, 3));
    EXPECT_TRUE(arbre.ponderations.empty());
    // The other tests: a place name, an introducer, a noun of category 94,
    // node flag bit 42.
    NoeudScripte* lieu = arbre.Noeud(45);
    arbre.tests[TestArbre::EstNomPropreDeLieu].insert(lieu);
    EXPECT_TRUE(TesteTraitNoeud(S(lieu), 1645, nullptr, false, 0));
    NoeudScripte* groupe = arbre.Noeud(407);
    EXPECT_FALSE(TesteTraitNoeud(S(groupe), 1677, nullptr, false, 0));
    NoeudScripte* intro = arbre.Noeud(6);
    intro->mot->connues = {518};
    ArbreScripte::Attache(groupe, intro, 223, false);
    EXPECT_TRUE(TesteTraitNoeud(S(groupe), 1677, nullptr, false, 0));
    NoeudScripte* nom94 = arbre.Noeud(45, arbre.Mot(0, 94));
    EXPECT_TRUE(TesteTraitNoeud(S(nom94), 1717, nullptr, false, 0));
    NoeudScripte* marque = arbre.Noeud(45);
    EXPECT_FALSE(TesteTraitNoeud(S(marque), 1511, nullptr, false, 0));
    // The 1 must be 64 bits wide: shifting a plain int by 42 would be undefined.
    marque->drapeaux = uint64_t{1} << 42;
    EXPECT_TRUE(TesteTraitNoeud(S(marque), 1511, nullptr, false, 0));
}

TEST_F(EvalueCoocTest, SemanticTraitListsAndTheirWeights)
{
    const uint32_t sous = e.ListeSorte5({{2312, 64}});
    const uint32_t simple = e.ListeSorte5({{1600, 0}, {1700, 0}});
    const uint32_t avecListe = e.ListeSorte5({{1700, sous}});
    const uint32_t seul1645 = e.ListeSorte5({{1645, 0}});
    TablesCoocInstallees installees(e);
    // The condition is built by hand, so the semantic list is tested without the evaluator. Its
    // value is the position of a list whose codes are alternatives: one hit is enough.
    typCondCooc c;
    c.maSorte = 5;
    c.monCode = 2369;
    NoeudScripte* n = arbre.Noeud(45);

    c.maValeur = simple;
    n->mot->traitsSemantiques = {1700};  // a plain hit on the second code
    PoidsCond poids;
    EXPECT_TRUE(TesteTraitsSemantiques(c, S(n), S(tete), cellule, 2, &poids, false));
    EXPECT_EQ(poids.monPoidsB, 128);
    n->mot->traitsSemantiques = {1511};  // related hits only: B x 121/128
    // The plain hit left weight B at 128, so the related one gives 128 x 121 / 128 = 121. The
    // bypass refuses related hits, and the same word then fails.
    EXPECT_TRUE(TesteTraitsSemantiques(c, S(n), S(tete), cellule, 2, &poids, false));
    EXPECT_EQ(poids.monPoidsB, 121);
    PoidsCond contourne;
    EXPECT_FALSE(TesteTraitsSemantiques(c, S(n), S(tete), cellule, 2, &contourne, true));

    // A hit with its own list must see it hold; its weights come along.
    c.maValeur = avecListe;
    n->mot->traitsSemantiques = {1700};
    PoidsCond liste;
    EXPECT_TRUE(TesteTraitsSemantiques(c, S(n), S(tete), cellule, 2, &liste, false));
    EXPECT_EQ(liste.monPoidsA, 64);

    // A failed 1645 counts on a word of semantic trait 1466 or 1677.
    c.maValeur = seul1645;
    n->mot->traitsSemantiques = {};
    PoidsCond p1645;
    EXPECT_FALSE(TesteTraitsSemantiques(c, S(n), S(tete), cellule, 2, &p1645, false));
    n->mot->traitsSemantiques = {1677};
    // The word has no hit for 1645 itself, but trait 1677 makes the failure count at a price:
    // weight B falls from 128 to 96, three quarters.
    EXPECT_TRUE(TesteTraitsSemantiques(c, S(n), S(tete), cellule, 2, &p1645, false));
    EXPECT_EQ(p1645.monPoidsB, 96);
}

TEST_F(EvalueCoocTest, WeightingBySemanticComplements)
{
    const uint32_t traits = e.ListeSorte5({{1700, 0}});
    const uint32_t l2369 = e.ListeSorte5({{2369, traits}});
    const uint32_t l2370 = e.ListeSorte5({{2370, traits}});
    const uint32_t l2371 = e.ListeSorte5({{2371, traits}});
    TablesCoocInstallees installees(e);
    // The weights start at 100 rather than 128 so that the outcomes can be told apart: 100 means
    // untouched, 128 means replaced by a plain hit's weight, and other values come from a related
    // hit or a scaling.
    const auto evalue = [&](uint32_t liste, int mode, NoeudScripte* n, int* a, int* b) {
        PoidsCond poids;
        poids.monPoidsA = 100;
        poids.monPoidsB = 100;
        const bool r = Evalue(liste, mode, n, poids);
        *a = poids.monPoidsA;
        *b = poids.monPoidsB;
        return r;
    };
    int a = 0;
    int b = 0;

    // A node of cooccurrences of its own: its own traits.
    NoeudScripte* n = arbre.Noeud(45, arbre.Mot(0, 45));
    n->mot->traitsSemantiques = {1700};
    EXPECT_TRUE(evalue(l2369, 0, n, &a, &b));
    EXPECT_EQ(a, 128);  // the weight found replaces both
    EXPECT_EQ(b, 128);
    EXPECT_TRUE(evalue(l2369, 2, n, &a, &b));
    EXPECT_EQ(a, 100);
    EXPECT_TRUE(evalue(l2369, 3, n, &a, &b));
    // Membership in this set makes the tree answer true for that test on n, which turns a plain
    // hit into a failure in mode 3. The node stays in the set for the rest of the test.
    arbre.tests[TestArbre::TesteTraits1511_1645_10191].insert(n);
    EXPECT_FALSE(evalue(l2369, 3, n, &a, &b));
    n->mot->traitsSemantiques = {1511};  // a related hit
    EXPECT_TRUE(evalue(l2369, 1, n, &a, &b));
    EXPECT_EQ(a, 121);
    EXPECT_FALSE(evalue(l2369, 3, n, &a, &b));
    // No hit: weighed by the word's category, false in mode 3.
    struct Cas {
        int categorie;
        std::set<int> traits;
        int facteur;
    };
    // The factor is over 128 and the division truncates: 100 x 70 / 128 = 54 and 100 x 38 / 128 =
    // 29. Trait 1432 lowers category 45 from 70 to 38.
    for (const Cas& c : std::vector<Cas>{{45, {}, 70}, {108, {}, 0}, {127, {}, 0}, {116, {}, 38}, {45, {1432}, 38}}) {
        NoeudScripte* x = arbre.Noeud(45, arbre.Mot(0, c.categorie));
        x->mot->traits = c.traits;
        EXPECT_TRUE(evalue(l2369, 0, x, &a, &b)) << c.categorie;
        EXPECT_EQ(a, 100 * c.facteur / 128) << c.categorie;
        EXPECT_EQ(b, 100 * c.facteur / 128) << c.categorie;
        EXPECT_TRUE(evalue(l2369, 2, x, &a, &b));
        EXPECT_FALSE(evalue(l2369, 3, x, &a, &b));
    }
    // ... unless the head's complement of function 137 is an adjective
    // reading of the kinds 981, 984, 985.
    NoeudScripte* x = arbre.Noeud(45, arbre.Mot(0, 45));
    NoeudScripte* complement = arbre.Noeud(208, arbre.Mot(0, 208));
    MotScripte* adjectif = arbre.Mot(0, 51);
    adjectif->traits = {984};
    // The complement's current reading is of category 208. The adjective is only one of its other
    // readings, filed under category 51, and that is enough to leave the weights at 100.
    complement->mot->autresLectures[51] = adjectif;
    ArbreScripte::Attache(tete, complement, 137, true);
    arbre.complements[tete] = complement;
    EXPECT_TRUE(evalue(l2369, 0, x, &a, &b));
    EXPECT_EQ(a, 100);
    arbre.complements.clear();

    // A node without cooccurrences (a verb): its semantic complement.
    NoeudScripte* v = arbre.Noeud(151);
    v->verbe = true;
    // Without a complement the code still holds, but at a cost: 100 x 3 / 4 = 75 on both weights.
    // Code 2370 fails in the same situation, as checked further down.
    EXPECT_TRUE(evalue(l2369, 0, v, &a, &b));  // no complement: 3/4
    EXPECT_EQ(a, 75);
    EXPECT_EQ(b, 75);
    EXPECT_FALSE(evalue(l2369, 3, v, &a, &b));
    NoeudScripte* c = arbre.Noeud(45);
    c->mot->traitsSemantiques = {1700};
    arbre.complements[v] = c;
    EXPECT_TRUE(evalue(l2369, 0, v, &a, &b));
    EXPECT_EQ(a, 128);
    // Mode 2 on a word of category 113: whether the head lacks mark 0x02.
    v->mot->categorie = 113;
    EXPECT_TRUE(evalue(l2369, 2, v, &a, &b));
    tete->drapeaux = 0x02;
    EXPECT_FALSE(evalue(l2369, 2, v, &a, &b));
    tete->drapeaux = 0;
    // A word of trait 1430 in mode 1 with a head and a cell: 70/128.
    c->mot->traitsSemantiques.clear();
    v->mot->traits = {1430};
    EXPECT_TRUE(evalue(l2369, 1, v, &a, &b));
    EXPECT_EQ(a, 100 * 70 / 128);

    // 2370: a plain hit of the node's own traits holds, a related one not.
    n->mot->traitsSemantiques = {1700};
    EXPECT_TRUE(evalue(l2370, 0, n, &a, &b));
    n->mot->traitsSemantiques = {1511};
    EXPECT_FALSE(evalue(l2370, 0, n, &a, &b));
    n->mot->traitsSemantiques = {};
    EXPECT_FALSE(evalue(l2370, 0, n, &a, &b));
    // On a complement: its weight, weight A also scaled by 108/128 in mode 0.
    v->mot->traits.clear();
    c->mot->traitsSemantiques = {1700};
    EXPECT_TRUE(evalue(l2370, 0, v, &a, &b));
    // The plain hit brings 128 to both weights, then mode 0 scales A alone: 128 x 108 / 128 = 108.
    EXPECT_EQ(a, 108);
    EXPECT_EQ(b, 128);
    arbre.complements.clear();
    EXPECT_FALSE(evalue(l2370, 0, v, &a, &b));

    // 2371: true but for a plain hit in mode 3; a hit divides the weights by 4.
    n->mot->traitsSemantiques = {1700};
    // Here a hit counts against the node: both weights go from 100 to 100 / 4 = 25. Mode 3 refuses
    // the hit outright, unless the node is a marked child of the head.
    EXPECT_TRUE(evalue(l2371, 0, n, &a, &b));
    EXPECT_EQ(a, 25);
    EXPECT_EQ(b, 25);
    EXPECT_FALSE(evalue(l2371, 3, n, &a, &b));
    ArbreScripte::Attache(tete, n, 45, true, true);  // a marked child of the head
    EXPECT_TRUE(evalue(l2371, 3, n, &a, &b));
    n->mot->traitsSemantiques = {1511};  // only the plain hits count
    NoeudScripte* y = arbre.Noeud(45);
    y->mot->traitsSemantiques = {1511};
    EXPECT_TRUE(evalue(l2371, 0, y, &a, &b));
    EXPECT_EQ(a, 100);
}

TEST_F(EvalueCoocTest, ComplementChainsThatLoopEndAtTheBound)
{
    const uint32_t traits = e.ListeSorte5({{1700, 0}});
    TablesCoocInstallees installees(e);
    NoeudScripte* v1 = arbre.Noeud(151);
    NoeudScripte* v2 = arbre.Noeud(151);
    v1->verbe = v2->verbe = true;
    // Each verb is the other's complement, so following the chain would never end by itself. The
    // search must give up with false, and without setting manque.
    arbre.complements[v1] = v2;
    arbre.complements[v2] = v1;
    typCondCooc c;
    c.maSorte = 5;
    c.monCode = 2369;
    c.maValeur = traits;
    PoidsCond poids;
    bool manque = false;
    SArbre* trouve = nullptr;
    EXPECT_FALSE(TesteComplementSemantique(c, S(v1), S(tete), cellule, 2, &poids, &manque, &trouve));
    EXPECT_FALSE(manque);
    // A chain through a verb to a noun of the trait.
    NoeudScripte* nom = arbre.Noeud(45);
    nom->mot->traitsSemantiques = {1700};
    // Replacing v2's complement breaks the loop: the search goes from v1 through v2 to the noun.
    // The node handed back is the noun that carries the trait, not the first complement met.
    arbre.complements[v2] = nom;
    EXPECT_TRUE(TesteComplementSemantique(c, S(v1), S(tete), cellule, 2, &poids, &manque, &trouve));
    EXPECT_EQ(trouve, S(nom));
}

}  // namespace
