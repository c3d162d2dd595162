// The word tests that walk the neighbouring words, on readings filed in a
// lexical analyser's lists: a sentence start or a word that cuts it before
// a word, an hour before a pair of parentheses, a verbal form of trait 2148
// up to five words back, an auxiliary up to four words back, a five-word
// pattern after a determiner, a number after a determiner, the chain of
// determiners and numbers (and what one walk costs), a proper noun or an
// ordinal before a noun, a pronoun (or a known lexeme) after an imperative,
// and the walks from a reading copied out of its sentence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/predicates/mots/ParcoursVoisins.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// A reading with its known lexeme, its number and moods given by the test,
// that counts how often a walk asks it for its reading kind or its
// category.
int gSortesDemandees = 0;
int gCategoriesDemandees = 0;
class MotParcouru : public MotLexieEssai {
public:
    bool EstCategorie(uint16_t code, bool drapeau) const override
    {
        ++gCategoriesDemandees;
        return MotLexieEssai::EstCategorie(code, drapeau);
    }
    uint16_t DonneNombre() const override { return nombre; }
    uint16_t DonneModes() const override { return modes; }
    uint16_t DonneModesCourants() const override { return modes; }
    bool ANiveau1A4() const override
    {
        ++gSortesDemandees;
        return MotLexieEssai::ANiveau1A4();
    }
    uint16_t nombre = 0, modes = 0;
};

class MotsParcours : public FrontieresEssai {
protected:
    // A new sentence of n tokens.
    void Phrase(int n)
    {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, n));
        candidat.nbJetons = n;
    }
    // A one-token reading at `debut`.
    MotParcouru* A(uint16_t categorie, int debut, const char* forme = "mot", uint16_t lexie = 0,
                   std::vector<TraitLexie> traits = {}, uint8_t niveau = 0)
    {
        auto* m = Lu<MotParcouru>(categorie, debut, debut + 1, forme, std::move(traits), niveau);
        m->lexie = lexie;
        return m;
    }
};

// The first word of a sentence, or a word after one that cuts it.
TEST_F(MotsParcours, ASentenceStartOrAWordThatCutsBefore)
{
    struct Cas {
        uint16_t categorie;
        uint16_t lexie;
        std::vector<TraitLexie> traits;
        bool attendu;
        const char* quoi;
    };
    const std::vector<Cas> cas = {
        {184, 0, {}, true, "a comma"},
        {168, 0, {}, true, "a conjunction 168"},
        {4, 0, {}, true, "a preposition 4"},
        {6, 0, {}, true, "a preposition 6"},
        {45, 110, {}, true, "known lexeme 110"},
        {151, 0, {}, true, "a verb"},
        {205, 0, {}, true, "a participle"},
        {151, 0, {TraitLexie{0, 1223}}, false, "a verb of trait 1223"},
        {45, 752, {}, true, "known lexeme 752"},
        {45, 278, {}, true, "known lexeme 278"},
        {45, 0, {TraitLexie{0, 2133}}, true, "trait 2133"},
        {157, 0, {}, true, "a coordinating conjunction 157"},
        {35, 0, {TraitLexie{0, 1016}}, true, "an adverb of trait 1016"},
        {35, 0, {}, true, "an adverb without another reading"},
        {21, 0, {}, true, "a negative adverb"},
        {45, 0, {}, false, "a noun"},
        {146, 0, {}, false, "a pronoun"},
    };
    for (const Cas& c : cas) {
        Phrase(3);
        A(45, 0);
        A(c.categorie, 1, "mot", c.lexie, c.traits);
        EXPECT_EQ(MotEnDebutOuPrecedeDeCoupure(A(45, 2)), c.attendu) << c.quoi;
    }
    // The first word: no other reading is asked anything.
    Phrase(2);
    MotParcouru* premier = A(45, 0);
    A(184, 0, ",");
    A(184, 1, ",");
    gCategoriesDemandees = 0;
    EXPECT_TRUE(MotEnDebutOuPrecedeDeCoupure(premier));
    EXPECT_EQ(gCategoriesDemandees, 0);
    EXPECT_FALSE(MotEnDebutOuPrecedeDeCoupure(nullptr));
}

TEST_F(MotsParcours, AnHourOrAParenthesisAfterAnHour)
{
    Phrase(3);
    EXPECT_TRUE(MotEstHeureOuParentheseApresHeure(A(90, 0, "10 h")));
    EXPECT_TRUE(MotEstHeureOuParentheseApresHeure(A(45, 0, "midi", 726)));
    EXPECT_TRUE(MotEstHeureOuParentheseApresHeure(A(45, 0, "heure", 0, {TraitLexie{0, 1416}})));
    EXPECT_FALSE(MotEstHeureOuParentheseApresHeure(A(45, 0, "heure")));
    struct Cas {
        uint16_t avant;
        const char* forme;
        uint16_t apres;
        const char* formeApres;
        bool attendu;
        const char* quoi;
    };
    const std::vector<Cas> cas = {
        {90, "(", 179, ")", true, "an hour, then a pair of parentheses"},
        {45, "(", 179, ")", false, "after a noun"},
        {90, "(", 45, "mot", false, "without a closing parenthesis"},
        {90, ")", 179, ")", false, "a closing parenthesis"},
    };
    for (const Cas& c : cas) {
        Phrase(3);
        A(c.avant, 0, "10 h");
        MotParcouru* w = A(179, 1, c.forme);
        A(c.apres, 2, c.formeApres);
        EXPECT_EQ(MotEstHeureOuParentheseApresHeure(w), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MotEstHeureOuParentheseApresHeure(nullptr));
}

// A verbal form of trait 2148 (or a noun with another reading that is one)
// at the word or up to five words back; six back is too far.
TEST_F(MotsParcours, AVerbalFormOfTrait2148UpToFiveWordsBack)
{
    const std::vector<TraitLexie> t2148 = {TraitLexie{0, 2148}};
    struct Cas {
        int distance;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {0, 151, t2148, true},  {1, 205, t2148, true}, {3, 206, t2148, true}, {5, 208, t2148, true},
        {6, 151, t2148, false}, {2, 151, {}, false},   {2, 45, t2148, false},
    };
    for (const Cas& c : cas) {
        Phrase(7);
        const int mot = 6;
        Mot* w = nullptr;
        for (int j = 0; j <= mot; ++j) {
            Mot* m = j == mot - c.distance ? A(c.categorie, j, "mot", 0, c.traits) : A(45, j);
            if (j == mot) w = m;
        }
        EXPECT_EQ(MotEstOuSuitFormeVerbaleTrait2148(w), c.attendu)
            << c.distance << " back, category " << c.categorie << ", " << c.traits.size() << " trait";
    }
    // A noun whose token reads as such a verb too, at the word or four
    // words back; an adjective beside such a verb does not count.
    for (int distance : {0, 4}) {
        Phrase(7);
        Mot* w = nullptr;
        for (int j = 0; j <= 6; ++j) {
            Mot* m = A(45, j);
            if (j == 6 - distance) A(151, j, "mot", 0, t2148);
            if (j == 6) w = m;
        }
        EXPECT_TRUE(MotEstOuSuitFormeVerbaleTrait2148(w)) << distance;
    }
    Phrase(2);
    A(151, 0, "mot", 0, t2148)->MetsEtatElimination(1);
    MotParcouru* adjectif = A(51, 1);
    A(151, 1, "mot", 0, t2148);
    EXPECT_FALSE(MotEstOuSuitFormeVerbaleTrait2148(adjectif));
    // The walk stops at the sentence start.
    Phrase(2);
    A(45, 0);
    EXPECT_FALSE(MotEstOuSuitFormeVerbaleTrait2148(A(45, 1)));
    EXPECT_FALSE(MotEstOuSuitFormeVerbaleTrait2148(nullptr));
}

// The auxiliary of any lexeme counts at the word and up to two words back;
// three or four words back, only known lexeme 110 as an auxiliary; five back
// is too far.
TEST_F(MotsParcours, AnAuxiliaryCloseBefore)
{
    struct Cas {
        int distance;
        uint16_t lexie;
        uint8_t niveau;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {0, 0, 0, true},   {1, 0, 0, true},   {2, 0, 0, true},    {3, 0, 0, false},
        {4, 0, 0, false},  {3, 110, 0, true}, {4, 110, 0, true},  {5, 110, 0, false},
        {1, 110, 0, true}, {1, 0, 2, false},  {3, 110, 3, false},
    };
    for (const Cas& c : cas) {
        Phrase(6);
        const int mot = 5;
        Mot* w = nullptr;
        for (int j = 0; j <= mot; ++j) {
            Mot* m = j == mot - c.distance ? A(206, j, "a", c.lexie, {}, c.niveau) : A(45, j);
            if (j == mot) w = m;
        }
        EXPECT_EQ(MotEstOuSuitAuxiliaireProche(w), c.attendu)
            << c.distance << " back, lexeme " << c.lexie << ", kind " << int(c.niveau);
    }
    // The walk stops at the sentence start.
    Phrase(2);
    A(45, 0);
    EXPECT_FALSE(MotEstOuSuitAuxiliaireProche(A(45, 1)));
    EXPECT_FALSE(MotEstOuSuitAuxiliaireProche(nullptr));
}

// "les uns des autres": a plural (or marked) determiner 1066, an
// indefinite pronoun, a preposition 6, a determiner 1066 again and known
// lexeme 447, readings of kind 1 to 5 left out.
TEST_F(MotsParcours, FiveWordPatternAfterADeterminer)
{
    struct Cas {
        uint16_t nombre1;
        bool marque1;
        uint16_t nombre4;
        bool marque4;
        uint8_t niveauPronom;
        uint16_t lexieFin;
        bool attendu;
        const char* quoi;
    };
    const std::vector<Cas> cas = {
        {2, false, 2, false, 0, 447, true, "les uns des autres"},
        {1, true, 2, false, 0, 447, true, "a marked singular determiner"},
        {2, false, 1, true, 0, 447, true, "a marked third determiner"},
        {1, false, 2, false, 0, 447, false, "a singular first determiner"},
        {2, false, 1, false, 0, 447, false, "a singular third determiner"},
        {2, false, 2, false, 3, 447, false, "a pronoun of kind 3 is left out"},
        {2, false, 2, false, 0, 448, false, "another lexeme at the end"},
    };
    for (const Cas& c : cas) {
        Phrase(5);
        const std::vector<TraitLexie> t1066 = {TraitLexie{0, 1066}};
        MotParcouru* les = A(53, 0, "les", 0, t1066);
        les->nombre = c.nombre1;
        if (c.marque1) les->MetsEtatBit2(true);
        A(134, 1, "uns", 0, {}, c.niveauPronom);
        A(6, 2, "de");
        MotParcouru* des = A(53, 3, "les", 0, t1066);
        des->nombre = c.nombre4;
        if (c.marque4) des->MetsEtatBit2(true);
        A(45, 4, "autres", c.lexieFin);
        EXPECT_EQ(MotDebutSuiteDeterminantIndefiniLexie447(les), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MotDebutSuiteDeterminantIndefiniLexie447(nullptr));
}

TEST_F(MotsParcours, ANumberOrADeterminerBeforeANumber)
{
    struct Cas {
        uint16_t categorie;
        uint16_t nombre;
        std::vector<uint16_t> suite;  // categories of the next words
        std::vector<TraitLexie> traitsFin;
        bool attendu;
        const char* quoi;
    };
    const std::vector<TraitLexie> t1166 = {TraitLexie{0, 1166}};
    const std::vector<Cas> cas = {
        {71, 0, {}, {}, true, "a number"},
        {53, 1, {45}, t1166, true, "a singular determiner before a noun of trait 1166"},
        {53, 2, {45}, t1166, false, "a plural determiner before such a noun"},
        {53, 2, {86}, {}, true, "a determiner before a fraction"},
        {53, 2, {71, 45}, t1166, true, "a determiner, a number, a noun of trait 1166"},
        {53, 2, {71, 45}, {}, false, "a determiner, a number, a plain noun"},
        {53, 2, {73}, {}, true, "a determiner before an ordinal"},
        {53, 2, {74}, {}, false, "a determiner before an ordinal 74"},
        {45, 1, {71}, {}, false, "a noun"},
    };
    for (const Cas& c : cas) {
        Phrase(4);
        std::vector<TraitLexie> traits;
        if (c.categorie == 53) traits.push_back(TraitLexie{0, 1066});
        MotParcouru* w = A(c.categorie, 0, "un", 0, traits);
        w->nombre = c.nombre;
        for (std::size_t i = 0; i < c.suite.size(); ++i)
            A(c.suite[i], static_cast<int>(i) + 1, "mot", 0,
              i + 1 == c.suite.size() ? c.traitsFin : std::vector<TraitLexie>{});
        EXPECT_EQ(MotEstNombreOuDeterminantSuiviNombre(w), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MotEstNombreOuDeterminantSuiviNombre(nullptr));
}

// An ordinal at the sentence start has no chain to continue; after a
// number after a determiner it has.
TEST_F(MotsParcours, TheChainOfDeterminersAndNumbers)
{
    Phrase(4);
    MotParcouru* premier = A(73, 0, "premier");
    EXPECT_FALSE(MotEstDeterminantOuNumeralEnChaine(premier, true));
    EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(premier, false));

    // "les 3 premiers": the determiner ends the chain before a word that is
    // no verb.
    Phrase(4);
    A(53, 0, "les", 0, {TraitLexie{0, 1066}});
    MotParcouru* trois = A(71, 1, "3");
    MotParcouru* premiers = A(73, 2, "premiers");
    EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(premiers, true));
    EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(trois, true));
    EXPECT_TRUE(MotPrecedentDeChaineDeterminant(trois));
    // Another reading of the determiner's token, of kind 2, is no link.
    Phrase(3);
    A(53, 0, "les", 0, {}, 2);
    EXPECT_FALSE(MotEstDeterminantOuNumeralEnChaine(A(71, 1, "3"), true));

    struct Cas {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t suivant;  // the category of the word after the determiner
        bool attendu;
        const char* quoi;
    };
    const std::vector<TraitLexie> t1066 = {TraitLexie{0, 1066}};
    const std::vector<Cas> cas = {
        {53, {}, 71, true, "a determiner without trait 1066"},
        {53, t1066, 71, true, "a determiner 1066 before the number"},
        {53, t1066, 151, false, "a determiner 1066 before a verb reading"},
        {53, t1066, 205, false, "a determiner 1066 before a participle"},
        {45, {}, 71, false, "a noun"},
        {62, {}, 71, true, "an interrogative determiner"},
    };
    for (const Cas& c : cas) {
        Phrase(3);
        MotParcouru* d = A(c.categorie, 0, "les", 0, c.traits);
        A(c.suivant, 1, "3");
        MotParcouru* nombre = A(71, 2, "3");
        EXPECT_EQ(MotPrecedentDeChaineDeterminant(d), c.attendu) << c.quoi;
        if (c.suivant == 71) {
            EXPECT_EQ(MotEstDeterminantOuNumeralEnChaine(nombre, true), c.attendu) << c.quoi;
        }
    }
    EXPECT_FALSE(MotEstDeterminantOuNumeralEnChaine(nullptr, false));
    EXPECT_FALSE(MotPrecedentDeChaineDeterminant(nullptr));
}

// The words that stand in a chain by their category alone.
TEST_F(MotsParcours, ChainWordsByTheirCategory)
{
    struct Cas {
        uint16_t avant, categorie, apres;
        bool attendu;
        const char* quoi;
    };
    const std::vector<Cas> cas = {
        {45, 62, 45, true, "an interrogative determiner"},
        {45, 61, 45, true, "an exclamative determiner"},
        {45, 63, 45, true, "an indefinite adjective"},
        {45, 63, 119, false, "an indefinite adjective before a demonstrative pronoun"},
        {55, 6, 45, true, "a preposition after a determiner 55"},
        {45, 6, 45, false, "a preposition after a noun"},
        {45, 45, 45, false, "a noun"},
    };
    for (const Cas& c : cas) {
        for (bool enChaine : {false, true}) {
            Phrase(3);
            A(c.avant, 0);
            MotParcouru* w = A(c.categorie, 1);
            A(c.apres, 2);
            EXPECT_EQ(MotEstDeterminantOuNumeralEnChaine(w, enChaine), c.attendu) << c.quoi << " " << enChaine;
        }
    }
}

TEST_F(MotsParcours, DeterminerOrChain)
{
    struct Cas {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool marque4;
        uint8_t niveau;
        bool attendu;
        const char* quoi;
    };
    const std::vector<TraitLexie> t1066 = {TraitLexie{0, 1066}};
    const std::vector<Cas> cas = {
        {53, {}, false, 0, true, "a determiner"},
        {53, t1066, false, 0, true, "a determiner 1066"},
        {53, {}, true, 0, true, "a determiner with mark 4"},
        {53, t1066, true, 0, false, "a determiner 1066 with mark 4"},
        {53, {}, false, 4, false, "a determiner of kind 4"},
        {73, {}, false, 0, true, "an ordinal, the chain not asked"},
        {71, {}, false, 0, true, "a number, the chain not asked"},
        {71, {}, false, 1, false, "a number of kind 1"},
        {45, {}, false, 0, false, "a noun"},
    };
    for (const Cas& c : cas) {
        Phrase(3);
        A(45, 0);
        MotParcouru* w = A(c.categorie, 1, "mot", 0, c.traits, c.niveau);
        if (c.marque4) w->MetsEtatBit4(true);
        EXPECT_EQ(MotEstDeterminantOuChaine(w), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MotEstDeterminantOuChaine(nullptr));
}

// Twenty numbers of two readings each, no determiner before them: a walk
// that tried every reading of every position would ask 2^20 readings; this
// one settles each position once.
TEST_F(MotsParcours, AChainWalkSettlesEachPositionOnce)
{
    for (uint16_t premier : {45, 53}) {
        const int n = 20;
        Phrase(n + 1);
        A(premier, 0, "les");
        MotParcouru* dernier = nullptr;
        for (int j = 1; j <= n; ++j) {
            A(69, j, "10");
            dernier = A(71, j, "10");
        }
        gSortesDemandees = 0;
        EXPECT_EQ(MotEstDeterminantOuNumeralEnChaine(dernier, true), premier == 53) << premier;
        // Each reading is asked once at most.
        EXPECT_LE(gSortesDemandees, 2 * n + 1) << premier;
        gSortesDemandees = 0;
        EXPECT_EQ(MotPrecedentDeChaineDeterminant(dernier), premier == 53) << premier;
        EXPECT_LE(gSortesDemandees, 2 * n + 2) << premier;
    }
}

TEST_F(MotsParcours, AProperNounACapitalOrANounAfterAnOrdinal)
{
    struct Cas {
        uint16_t avant, categorie;
        const char* forme;
        std::vector<TraitLexie> traits;
        bool attendu;
        const char* quoi;
    };
    const std::vector<TraitLexie> siecle = {TraitLexie{0, 1183}, TraitLexie{0, 1186}};
    const std::vector<Cas> cas = {
        {45, 68, "paris", {}, true, "a proper noun"},
        {45, 45, "Paris", {}, true, "a noun with a capital"},
        {45, 51, "Grand", {}, false, "an adjective with a capital"},
        {73, 45, "siecle", siecle, true, "a noun 1183 and 1186 after an ordinal"},
        {74,
         45,
         "siecle",
         {TraitLexie{0, 1184}, TraitLexie{0, 1186}},
         true,
         "a noun 1184 and 1186 after an ordinal 74"},
        {73, 45, "siecle", {TraitLexie{0, 1183}}, false, "without trait 1186"},
        {45, 45, "siecle", siecle, false, "not after an ordinal"},
    };
    for (const Cas& c : cas) {
        Phrase(2);
        A(c.avant, 0);
        EXPECT_EQ(MotEstNomPropreOuNomMajusculeOuApresOrdinal(A(c.categorie, 1, c.forme, 0, c.traits)), c.attendu)
            << c.quoi;
    }
    EXPECT_FALSE(MotEstNomPropreOuNomMajusculeOuApresOrdinal(nullptr));
}

TEST_F(MotsParcours, APronounAfterAnImperative)
{
    struct Cas {
        uint16_t avant;
        uint16_t modes;
        uint16_t lexieAvant;
        uint16_t categorie;
        bool attendu;
        const char* quoi;
    };
    const std::vector<Cas> cas = {
        {151, 8, 0, 149, true, "a pronoun 149 after an imperative"},
        {151, 8, 0, 148, true, "a pronoun 148 after an imperative"},
        {151, 8, 0, 146, false, "a pronoun 146 after an imperative"},
        {151, 1, 0, 149, false, "a pronoun 149 after an indicative"},
        {45, 0, 242, 45, true, "any word after known lexeme 242"},
        {113, 0, 0, 45, true, "any word after a pronoun 113"},
        {45, 0, 0, 149, false, "a pronoun after a noun"},
    };
    for (const Cas& c : cas) {
        Phrase(2);
        A(c.avant, 0, "mot", c.lexieAvant)->modes = c.modes;
        EXPECT_EQ(MotPronomApresImperatif(A(c.categorie, 1)), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MotPronomApresImperatif(nullptr));
}

// An imperative; else, after an imperative, known lexeme 249, 365, 233 or
// 340, a pronoun 149 or 150, or a pronoun 148 of number 2 or of mark 2.
TEST_F(MotsParcours, APronounOrAKnownLexemeAfterAnImperative)
{
    struct Cas {
        uint16_t modesAvant;
        uint16_t categorie;
        uint16_t lexie;
        uint16_t nombre;
        bool marque2;
        bool attendu;
        const char* quoi;
    };
    const std::vector<Cas> cas = {
        {8, 45, 249, 0, false, true, "249 after an imperative"},
        {8, 45, 365, 0, false, true, "365 after an imperative"},
        {8, 108, 233, 0, false, true, "233 after an imperative"},
        {8, 108, 340, 0, false, true, "340 after an imperative"},
        {8, 149, 0, 0, false, true, "a pronoun 149 after an imperative"},
        {8, 150, 0, 0, false, true, "a pronoun 150 after an imperative"},
        {8, 148, 0, 2, false, true, "a plural pronoun 148 after an imperative"},
        {8, 148, 0, 3, false, false, "a pronoun 148 of number 3 after an imperative"},
        {8, 148, 0, 1, true, true, "a pronoun 148 of mark 2 after an imperative"},
        {8, 146, 0, 2, false, false, "a pronoun 146 after an imperative"},
        {8, 45, 0, 0, false, false, "a noun after an imperative"},
        {1, 45, 249, 0, false, false, "249 after an indicative"},
        {1, 149, 0, 0, false, false, "a pronoun 149 after an indicative"},
    };
    for (const Cas& c : cas) {
        Phrase(2);
        A(151, 0)->modes = c.modesAvant;
        MotParcouru* w = A(c.categorie, 1, "mot", c.lexie);
        w->nombre = c.nombre;
        w->MetsEtatBit2(c.marque2);
        EXPECT_EQ(MotPronomOuLexieApresImperatif(w), c.attendu) << c.quoi;
    }
    // An imperative itself, at the sentence start.
    Phrase(2);
    MotParcouru* imperatif = A(151, 0);
    imperatif->modes = 8;
    EXPECT_TRUE(MotPronomOuLexieApresImperatif(imperatif));
    EXPECT_FALSE(MotPronomOuLexieApresImperatif(A(149, 0)));
    EXPECT_FALSE(MotPronomOuLexieApresImperatif(nullptr));
}

// A reading copied with its reading but without an analyser has no
// sentence: every walk from it stops at once; one copied with the analyser
// walks as its source does.
TEST_F(MotsParcours, WalksFromACopyWithoutAnalyserStopAtOnce)
{
    // "les 3": a number after a determiner.
    Phrase(3);
    A(53, 0, "les");
    Mot* trois = Lu<Mot>(71, 1, 2, "3");
    Tas ailleurs(4096, 4096);
    Mot* sansAnalex = trois->CopieDans(true, &ailleurs, nullptr, false, false);
    Mot* avecAnalex = trois->CopieDans(true, &ailleurs, &analex, false, false);
    ASSERT_NE(sansAnalex, nullptr);
    ASSERT_NE(avecAnalex, nullptr);
    EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(trois, true));
    EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(avecAnalex, true));
    EXPECT_FALSE(MotEstDeterminantOuNumeralEnChaine(sansAnalex, true));
    // Copied without the analyser, it is still a number.
    EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(sansAnalex, false));

    // "il a mangé": the auxiliary one word back.
    Phrase(3);
    A(146, 0, "il");
    A(206, 1, "a");
    Mot* mange = Lu<Mot>(45, 2, 3, "mange");
    EXPECT_TRUE(MotEstOuSuitAuxiliaireProche(mange));
    Mot* mangeSansAnalex = mange->CopieDans(true, &ailleurs, nullptr, false, false);
    ASSERT_NE(mangeSansAnalex, nullptr);
    EXPECT_FALSE(MotEstOuSuitAuxiliaireProche(mangeSansAnalex));
    EXPECT_TRUE(MotEstOuSuitAuxiliaireProche(mange->CopieDans(true, &ailleurs, &analex, false, false)));

    // A verbal form of trait 2148 one word back.
    Phrase(2);
    A(151, 0, "dit", 0, {TraitLexie{0, 2148}});
    Mot* apres = Lu<Mot>(45, 1, 2, "mot");
    EXPECT_TRUE(MotEstOuSuitFormeVerbaleTrait2148(apres));
    EXPECT_FALSE(MotEstOuSuitFormeVerbaleTrait2148(apres->CopieDans(true, &ailleurs, nullptr, false, false)));
    EXPECT_TRUE(MotEstOuSuitFormeVerbaleTrait2148(apres->CopieDans(true, &ailleurs, &analex, false, false)));
}

}  // namespace
