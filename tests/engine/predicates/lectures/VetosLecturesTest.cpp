// The after-preposition veto on readings filed in a lexical analyser's
// lists: a pronoun node after a preposition, the functions it never refuses,
// the categories a preposition before them may refuse,
// and a number node of 71 after a reading of trait 1182 as the dependant on
// the left or as the head.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/predicates/VetosRattachement.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

class VetosLectures : public FrontieresEssai {
protected:
    SArbre* NoeudDe(Mot* m, uint16_t categorie)
    {
        SArbre* n = Noeud(m);
        n->MetsCategorie(categorie);
        return n;
    }
};

TEST_F(VetosLectures, APronounNodeAfterAPrepositionExceptUnderFourFunctions)
{
    Lu(6, 0, 1, "de");
    SArbre* pronom = NoeudDe(Lu(109, 1, 2, "lui"), 109);
    SArbre* tete = Noeud(Lu(151, 2, 3, "parle"));
    for (uint16_t f : {2, 3, 23, 182, 74, 77, 110}) {
        SCOPED_TRACE(f);
        const bool jamais = f == 2 || f == 3 || f == 23 || f == 182;
        EXPECT_EQ(RattachementInterditApresPreposition(pronom, tete, f, true), !jamais);
        EXPECT_EQ(RattachementInterditApresPrepositionInverse(tete, pronom, f, true), !jamais);
    }
    // Without the preposition before it: no refusal.
    SArbre* seul = NoeudDe(Lu(109, 3, 4, "lui"), 109);
    EXPECT_FALSE(RattachementInterditApresPreposition(seul, tete, 74, true));
}

// The preposition reading among readings of other categories ending where
// the node starts (as a repeated word leaves them): each preposition
// category refuses wherever the reading stands in the list, the others and a
// preposition with another distinct reading at its place (a locution) do not.
TEST_F(VetosLectures, APrepositionAmongOtherReadingsBeforeAPronounNode)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        bool autreLectureDistincte;
        bool attendu;
    };
    const Cas cas[] = {
        {"category 6", 6, false, true},
        {"category 5 without a level", 5, false, true},
        {"category 4 alone at its place", 4, false, true},
        {"category 4 with another distinct reading", 4, true, false},
        {"category 3", 3, false, false},
        {"category 7", 7, false, false},
        {"category 45", 45, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        Lu(45, 0, 2, "de e");
        Lu(151, 0, 2, "de e");
        Lu(c.categorie, 1, 2, "en");
        if (c.autreLectureDistincte) Lu(35, 1, 2, "en");
        Lu(35, 0, 2, "de e");
        SArbre* pronom = NoeudDe(Lu(109, 2, 3, "lui"), 109);
        SArbre* tete = Noeud(Lu(151, 3, 4, "parle"));
        EXPECT_EQ(RattachementInterditApresPreposition(pronom, tete, 74, true), c.attendu);
    }
}

TEST_F(VetosLectures, TheNodesAPrepositionBeforeThemMayRefuse)
{
    // The node's category, in class 633 or a pronoun's, and the function:
    // 178 spares only the class, the exceptions spare 467 under 110.
    struct Cas {
        uint16_t categorie;
        uint16_t fonction;
        bool preposition;
        bool attendu;
    };
    const Cas cas[] = {
        {369, 74, true, true},   {369, 178, true, false}, {369, 74, false, false},  {467, 74, true, true},
        {467, 110, true, false}, {112, 178, true, true},  {112, 178, false, false}, {45, 74, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.categorie << " under " << c.fonction << (c.preposition ? "" : ", alone"));
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        if (c.preposition) Lu(6, 0, 1, "de");
        SArbre* x = NoeudDe(Lu(c.categorie, 1, 2, "mot"), c.categorie);
        SArbre* tete = Noeud(Lu(151, 2, 3, "parle"));
        EXPECT_EQ(RattachementInterditApresPreposition(x, tete, c.fonction, true), c.attendu);
        EXPECT_EQ(RattachementInterditApresPrepositionInverse(tete, x, c.fonction, true), c.attendu);
    }
}

TEST_F(VetosLectures, ANumberAfterAReadingOf1182)
{
    struct Cas {
        const char* quoi;
        bool semantique1703;
        bool attendu;
    };
    const Cas cas[] = {
        {"the head without semantic 1703", false, true},
        {"the head with semantic 1703", true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        Lu(45, 0, 1, "tas", {T(1182)});
        SArbre* nombre = NoeudDe(Lu(71, 1, 2, "12"), 71);
        SArbre* tete =
            Noeud(LuMasques(45, 2, "pommes", 0, {},
                            c.semantique1703 ? std::vector<SememeLexie>{S(0, 1703)} : std::vector<SememeLexie>{}));
        // The number as the dependant on the left, under 110.
        EXPECT_EQ(RattachementInterditApresPreposition(nombre, tete, 110, true), c.attendu);
        // Under 41 and 50: never.
        EXPECT_FALSE(RattachementInterditApresPreposition(nombre, tete, 41, true));
        EXPECT_FALSE(RattachementInterditApresPreposition(nombre, tete, 50, true));
        // The same number as the head, the dependant on its right: 110
        // refused always.
        SArbre* droite = Noeud(Lu(45, 2, 3, "pommes"));
        EXPECT_TRUE(RattachementInterditApresPrepositionInverse(nombre, droite, 110, false));
    }
    // Without the reading of 1182 before the number: no refusal.
    ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
    Lu(45, 0, 1, "tas");
    SArbre* nombre = NoeudDe(Lu(71, 1, 2, "12"), 71);
    EXPECT_FALSE(RattachementInterditApresPreposition(nombre, Noeud(Lu(45, 2, 3, "pommes")), 110, true));
}

// A personal pronoun joined by a hyphen to the word before it («Aimè-je
// cela»: the verb's inverted subject) is refused as the dependant of a head
// on its right under any function; a hyphen with a blank on either side, a
// pronoun without one and a head on its left are left to the other steps.
TEST_F(VetosLectures, APronounJoinedByAHyphenToTheWordBeforeIt)
{
    struct Cas {
        const char* quoi;
        bool trait;
        int blancsAvant;
        int blancsApres;
        bool attendu;
    };
    const Cas cas[] = {
        {"joined on both sides", true, 0, 0, true},
        {"a blank before the hyphen", true, 1, 0, false},
        {"a blank after the hyphen", true, 0, 1, false},
        {"no hyphen", false, 0, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        Lu(151, 0, 1, "aimè")->FixeEspacement(c.blancsAvant, 0);
        Lu(180, 1, 2, c.trait ? "-" : ",")->FixeEspacement(c.blancsApres, 0);
        Mot* je = Lu(113, 2, 3, "je");
        je->FixeEspacement(1, 0);
        SArbre* pronom = NoeudDe(je, 113);
        SArbre* tete = NoeudDe(Lu(151, 3, 4, "cela"), 321);
        for (uint16_t f : {270, 9, 74}) {
            SCOPED_TRACE(f);
            EXPECT_EQ(RattachementInterditPourDependant(pronom, tete, f, false), c.attendu);
        }
    }
}

// A pronoun node that step 16 leaves (its hyphen written with a blank, or no
// hyphen) goes on through the other steps as any dependant does: its marks
// decide as they do for a node of no such word before it.
TEST_F(VetosLectures, APronounThatTheHyphenStepLeavesGoesThroughTheOtherSteps)
{
    struct Cas {
        const char* quoi;
        uint64_t marques;
        uint64_t marquesEtat;
        uint16_t fonction;
        bool attendu;
    };
    const Cas cas[] = {
        {"no mark", 0, 0, 74, false},
        {"first mark 0x20000000, head on the right", 0x20000000, 0, 74, true},
        {"first mark 0x20000000 under 166", 0x20000000, 0, 166, false},
        {"second mark 0x200", 0, 0x200, 74, true},
        {"second mark 0x200 under 51", 0, 0x200, 51, false},
        {"second mark 0x2 under 9, then mark 0x20000000", 0x20000000, 0x2, 9, true},
        {"second mark 0x2 under 47", 0, 0x2, 47, false},
    };
    for (const char* separateur : {"-", ","})
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << separateur << " " << c.quoi);
            ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
            Lu(151, 0, 1, "aimè")->FixeEspacement(1, 0);
            Lu(180, 1, 2, separateur)->FixeEspacement(0, 0);
            Mot* je = Lu(113, 2, 3, "je");
            je->FixeEspacement(1, 0);
            SArbre* pronom = NoeudDe(je, 113);
            pronom->MetsMarques(c.marques);
            pronom->MetsMarquesEtat(c.marquesEtat);
            SArbre* tete = NoeudDe(Lu(151, 3, 4, "cela"), 321);
            EXPECT_EQ(RattachementInterditPourDependant(pronom, tete, c.fonction, false), c.attendu);
        }
}

}  // namespace
