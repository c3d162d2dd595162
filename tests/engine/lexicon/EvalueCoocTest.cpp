#include "engine/lexicon/EvalueCooc.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/LstCondCooc.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;

class EvalueCoocTest : public ::testing::Test {
protected:
    bool Evalue(uint32_t liste, int mode, NoeudScripte* n, PoidsCond& poids, NoeudScripte* o = nullptr)
    {
        LstCondCooc l(liste, 4);  // sorte 5
        l.MetsMode(static_cast<uint8_t>(mode));
        uint16_t code = 0;
        return l.Evalue(S(n), S(o != nullptr ? o : tete), cellule, &code, 2, &poids);
    }
    EcrivainTablesCooc e;
    ArbreScripte arbre;
    NoeudScripte* tete = arbre.Noeud(151);
    typLien* cellule = arbre.Cellule(tete);
};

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
    EXPECT_FALSE(IntroducteurDansListeLexies(S(n), lexies));
    NoeudScripte* intro = arbre.Noeud(6, arbre.Mot(9, 6));
    ArbreScripte::Attache(n, intro, 223, false);
    EXPECT_TRUE(IntroducteurDansListeLexies(S(n), lexies));
    EXPECT_FALSE(IntroducteurDansListeLexies(S(n), 0));
    intro->mot->noLexie = 7;
    EXPECT_FALSE(IntroducteurDansListeLexies(S(n), lexies));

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

}  // namespace
