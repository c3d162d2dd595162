// The word and node operations that the rule conditions read, under their
// names in the node and word models, on fixture readings and nodes.

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class OperationsConditions : public TetesEssai {};

TEST_F(OperationsConditions, NumbersOfTwoOrFourCharacters)
{
    struct Cas {
        uint16_t categorie;
        const char* forme;
        bool chiffres, attendu;
    };
    const Cas cas[] = {
        {71, "1789", true, true},  {71, "12", true, true},     {71, "123", true, false},
        {100, "1789", true, true}, {71, "1789", false, false},  // not written in digits
        {45, "1789", true, false},
    };
    for (const Cas& c : cas) {
        Mot* m = N({.categorie = c.categorie, .forme = c.forme})->DonneNoyau();
        m->MetsDrapeauAnalyse4(c.chiffres);
        EXPECT_EQ(m->EstNombreDeLongueur4Ou2(), c.attendu) << c.forme << " " << c.categorie;
    }
}

TEST_F(OperationsConditions, ChildrenThatCountAndRightChildrenPassedOver)
{
    // A child that did not widen the span (entry flag 0x100) does not count.
    SArbre* colle = Avec(F(45, 0), F(51, 1), 40, 2);
    EXPECT_TRUE(colle->SansFilsSignificatif(false));
    // A real child counts; a comma of function 294 or 295 only without the
    // bool.
    struct Cas {
        uint16_t fonction;
        bool sans, sansAvecVirgules, sansDroit, sansDroitAvecVirgule;
    };
    const Cas cas[] = {
        {40, false, false, false, false},
        {294, false, true, false, true},
        {295, false, true, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = Reel(F(45, 0), F(c.fonction == 40 ? 51 : 184, 1), c.fonction);
        EXPECT_EQ(n->SansFilsSignificatif(false), c.sans) << c.fonction;
        EXPECT_EQ(n->SansFilsSignificatif(true), c.sansAvecVirgules) << c.fonction;
        EXPECT_EQ(n->SansFilsDroit(false), c.sansDroit) << c.fonction;
        EXPECT_EQ(n->SansFilsDroit(true), c.sansDroitAvecVirgule) << c.fonction;
    }
    EXPECT_TRUE(F()->SansFilsSignificatif(false));
    EXPECT_TRUE(F()->SansFilsDroit(false));
}

}  // namespace

namespace {

using tetes_essai::Tete;

class OperationsNoeuds : public TetesEssai {
protected:
    // A reading of a record whose lemma the test gives.
    Mot* AvecLemme(const char* lemme, uint16_t categorie = 45)
    {
        lemmes.emplace_back(&tas, categorie);
        lemmes.back().MetsLemme(lemme);
        return NouveauMot(tas, lemmes.back(), lemme);
    }
    std::deque<LexieTextesEssai> lemmes;
};

// The lemma tests: a space, a hyphen in a lemma longer than one character,
// a character, "ment" at the end of a lemma longer than four bytes.
TEST_F(OperationsNoeuds, TheLemmaTests)
{
    struct Cas {
        const char* lemme;
        bool espace, trait, apostrophe, ment;
    };
    const Cas cas[] = {
        {"pomme de terre", true, false, false, false},
        {"porte-avions", false, true, false, false},
        {"-", false, false, false, false},
        {"aujourd'hui", false, false, true, false},
        {"lentement", false, false, false, true},
        {"ment", false, false, false, false},
        {"aument", false, false, false, true},
    };
    for (const Cas& c : cas) {
        const Mot* m = AvecLemme(c.lemme);
        EXPECT_EQ(m->FormeLexieContientEspace(), c.espace) << c.lemme;
        EXPECT_EQ(m->FormeLexieContientTrait(), c.trait) << c.lemme;
        EXPECT_EQ(m->FormeLexieContient('\''), c.apostrophe) << c.lemme;
        EXPECT_EQ(m->FinitParMent(), c.ment) << c.lemme;
    }
    // A reading without a record answers false to each.
    Mot* sansLexie = new (&tas) Mot();
    EXPECT_FALSE(sansLexie->FormeLexieContientEspace());
    EXPECT_FALSE(sansLexie->FinitParMent());
}

// The flags and codes that no data records yet answer false and 0, on a
// word and on the node it heads.
TEST_F(OperationsNoeuds, FlagsWithoutDataAnswerNeutrally)
{
    SArbre* n = N({.categorie = 45, .marquesMot = 0x15});
    const Mot* m = n->DonneNoyau();
    for (bool b : {m->AFanionEntree0(), m->AFanionSecondaire4(), m->EstMarque277(), m->EstMarque278(),
                   m->EstMarque295(), m->EstMarque315(), m->LexieDrapeau341(), m->LexieDrapeau342()})
        EXPECT_FALSE(b);
    EXPECT_EQ(m->DonneCode117(), 0);
    EXPECT_EQ(m->DonneCode459(), 0);
    EXPECT_EQ(m->DonneEtat208(), 0);
    EXPECT_EQ(n->DonneCodeNoyau(), 0);
    EXPECT_EQ(n->MotNoyauDonneEtat208(), 0);
}

// Set apart by commas: never a comma node; a node marked 0x200000 that ends
// the sentence; a node marked 0x400000 never.
TEST_F(OperationsNoeuds, BetweenCommas)
{
    DonneCandidatCourant()->nbJetons = 1;
    struct Cas {
        uint16_t categorie;
        uint64_t marques;
        int debut;
        bool attendu;
    };
    const Cas cas[] = {
        {184, 0x200000, 0, false},  // a comma
        {45, 0x200000, 0, true},    // at the end of the sentence
        {45, 0x600000, 0, false},   // also marked as not set apart
        {45, 0, 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(N({.categorie = c.categorie, .debut = c.debut, .marques = c.marques})->EstDetache(), c.attendu)
            << c.categorie << " " << std::hex << c.marques;
    // Not at the end: the mark alone does not set it apart.
    DonneCandidatCourant()->nbJetons = 5;
    EXPECT_FALSE(N({.categorie = 45, .marques = 0x200000})->EstDetache());
}

// The function of the entry each node hangs under, as the recursive test of
// the left children hands it.
std::vector<std::pair<uint16_t, uint16_t>> gVus;
bool NoteCategorieEtFonction(SArbre* n, ValeurArbre valeur, uint16_t fonction)
{
    gVus.emplace_back(n->DonneCategorie(), fonction);
    return n->DonneCategorie() == static_cast<uint16_t>(valeur);
}

TEST_F(OperationsNoeuds, TheRecursiveTestOfTheLeftChildren)
{
    // Head 151 at token 5: on its left a node 45 (function 270) with its own
    // left child 53 (function 110); on its right a node 51 (function 40).
    SArbre* nom = Avec(F(45, 3), F(53, 2), 110);
    SArbre* verbe = Avec(Avec(F(151, 5), F(51, 6), 40, 2), nom, 270, 1);
    gVus.clear();
    EXPECT_TRUE(verbe->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(NoteCategorieEtFonction, 53));
    EXPECT_EQ(gVus, (std::vector<std::pair<uint16_t, uint16_t>>{{45, 270}, {53, 110}}));
    // The right child is never asked; nothing passes: false.
    gVus.clear();
    EXPECT_FALSE(verbe->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(NoteCategorieEtFonction, 51));
    EXPECT_EQ(gVus.size(), 2u);
    EXPECT_FALSE(F()->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(NoteCategorieEtFonction, 45));
    EXPECT_FALSE(verbe->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(nullptr, 45));
    // An ignorable left child (function 51) is not entered.
    SArbre* ignore = Reel(F(45, 1), F(53, 0), 51);
    gVus.clear();
    EXPECT_FALSE(ignore->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(NoteCategorieEtFonction, 53));
    EXPECT_TRUE(gVus.empty());
}

bool EstNomMot(Mot* m, void*)
{
    return m->DonneCategorie() == 45;
}

// The nearest node before a token whose head word passes the test.
TEST_F(OperationsNoeuds, TheNearestNodeBeforeAToken)
{
    // Nouns at tokens 0, 2 and 4 under a verb at token 3.
    SArbre* loin = F(45, 0);
    SArbre* proche = F(45, 2);
    SArbre* apres = F(45, 4);
    SArbre* verbe = Avec(Avec(Avec(F(151, 3), apres, 41, 2), proche, 40, 1), Avec(F(51, 1), loin, 20, 1), 30, 1);
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 4), proche);
    // A head word that ends at the token is not before it.
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 3), loin);
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 2), loin);
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 1), nullptr);
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 0), nullptr);
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 9), apres);
    EXPECT_EQ(verbe->ChercheNoeudPrecedentProche(nullptr, nullptr, 9), nullptr);
    // The node itself counts.
    EXPECT_EQ(proche->ChercheNoeudPrecedentProche(EstNomMot, nullptr, 5), proche);
}

bool EstAdjectif(SArbre* n)
{
    return n->DonneCategorie() == 51;
}

// The leftmost node of the last child right of the head: the outermost one
// (the right children run from the head outward); a span-keeping child is
// passed over.
TEST_F(OperationsNoeuds, TheLeftmostNodeOfTheLastRightChild)
{
    SArbre* n = Reel(Reel(F(45, 0), F(51, 1), 40), F(45, 2), 41);
    EXPECT_FALSE(n->PremierNoeudDuFilsDroitSatisfait(EstAdjectif));
    SArbre* m = Reel(Reel(F(45, 0), F(45, 1), 40), F(51, 2), 41);
    EXPECT_TRUE(m->PremierNoeudDuFilsDroitSatisfait(EstAdjectif));
    EXPECT_FALSE(Avec(F(45, 0), F(51, 1), 40, 2)->PremierNoeudDuFilsDroitSatisfait(EstAdjectif));
    EXPECT_FALSE(F(51)->PremierNoeudDuFilsDroitSatisfait(EstAdjectif));
}

}  // namespace

namespace {

class FamillesOperations : public TetesEssai {};

// The level byte of a reading: equal to 1, 3 or 5, between 1 and 4 or 5.
TEST_F(FamillesOperations, TheLevelByte)
{
    for (uint8_t niveau = 0; niveau <= 6; ++niveau) {
        const Mot* m = N({.sorte = niveau})->DonneNoyau();
        EXPECT_EQ(m->DonneNiveau(), niveau);
        EXPECT_EQ(m->ANiveau1(), niveau == 1) << int(niveau);
        EXPECT_EQ(m->ANiveau3(), niveau == 3) << int(niveau);
        EXPECT_EQ(m->ANiveau5(), niveau == 5) << int(niveau);
        EXPECT_EQ(m->ANiveau1A4(), niveau >= 1 && niveau <= 4) << int(niveau);
        EXPECT_EQ(m->ANiveau1A5(), niveau >= 1 && niveau <= 5) << int(niveau);
    }
}

// The indicators 0x200000000 to 0x1000000000 of the head word: any of the
// four, or one of them each.
TEST_F(FamillesOperations, TheFourIndicatorsOfTheHeadWord)
{
    struct Cas {
        uint64_t indicateur;
        bool a34, a35, a36;
    };
    const Cas cas[] = {
        {0x200000000ULL, false, false, false},
        {0x400000000ULL, true, false, false},
        {0x800000000ULL, false, true, false},
        {0x1000000000ULL, false, false, true},
    };
    for (const Cas& c : cas) {
        SArbre* n = F();
        EXPECT_FALSE(n->EstHorsAnalyse());
        EXPECT_FALSE(n->DonneNoyau()->AIndicateurs33A36());
        n->DonneNoyau()->MetsIndicateurs(c.indicateur, true);
        EXPECT_TRUE(n->EstHorsAnalyse()) << std::hex << c.indicateur;
        EXPECT_TRUE(n->DonneNoyau()->AIndicateurs33A36()) << std::hex << c.indicateur;
        EXPECT_EQ(n->AIndicateur34(), c.a34) << std::hex << c.indicateur;
        EXPECT_EQ(n->AIndicateur35(), c.a35) << std::hex << c.indicateur;
        EXPECT_EQ(n->AIndicateur36(), c.a36) << std::hex << c.indicateur;
    }
}

// The kind of a coordination by its coordinating word; a plain node is of
// no kind and stands for its own first and last element.
TEST_F(FamillesOperations, TheKindsOfACoordination)
{
    struct Cas {
        uint16_t coordonnant;
        bool sorte1, sorte4, sorte8, sorte16, avec167;
    };
    const Cas cas[] = {
        {184, true, false, false, false, false}, {157, false, true, false, false, false},
        {164, false, false, true, false, false}, {168, false, false, false, true, false},
        {167, false, false, false, false, true}, {155, false, false, false, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* k = noeuds_essai::CoordinationConstruite(tas, F(45, 0), F(c.coordonnant, 1), F(45, 2));
        EXPECT_TRUE(k->EstCoordination());
        EXPECT_EQ(k->EstCoordinationDeSorte1(), c.sorte1) << c.coordonnant;
        EXPECT_EQ(k->EstCoordinationDeSorte4(), c.sorte4) << c.coordonnant;
        EXPECT_EQ(k->EstCoordinationDeSorte8(), c.sorte8) << c.coordonnant;
        EXPECT_EQ(k->EstCoordinationDeSorte16(), c.sorte16) << c.coordonnant;
        EXPECT_EQ(k->ADrapeauCoordination5(), c.avec167) << c.coordonnant;
        EXPECT_FALSE(k->ADrapeauCoordination6());
    }
    SArbre* seul = F();
    EXPECT_FALSE(seul->EstCoordination() || seul->EstCoordinationDeSorte1() || seul->EstCoordinationDeSorte4() ||
                 seul->EstCoordinationDeSorte8() || seul->EstCoordinationDeSorte16() || seul->ADrapeauCoordination5() ||
                 seul->ADrapeauCoordination6());
    EXPECT_TRUE(seul->EstPremierElement());
    EXPECT_TRUE(seul->EstDernierElement());
}

// What the one-level child tests hand their predicate: the child, the
// value and the function of its entry, on the side asked, ignorable
// entries passed over.
std::vector<uint16_t> gFonctions;
bool NoteFonction(SArbre*, ValeurArbre valeur, uint16_t fonction)
{
    gFonctions.push_back(fonction);
    return fonction == static_cast<uint16_t>(valeur);
}

TEST_F(FamillesOperations, TheChildTestsWithTheFunctionOfTheEntry)
{
    // Left: 23 then 110; right: 40 (inner) then 41 (outer); an ignorable
    // right child of function 51 outermost.
    SArbre* n =
        Reel(Avec(Avec(Avec(Avec(F(45, 2), F(51, 3), 41, 2), F(51, 3), 40, 2), F(53, 1), 110, 1), F(20, 0), 23, 1),
             F(180, 4), 51);
    gFonctions.clear();
    EXPECT_FALSE(n->UnFilsSatisfaitAvecCode(NoteFonction, 51));
    EXPECT_EQ(gFonctions, (std::vector<uint16_t>{23, 110, 40, 41}));
    gFonctions.clear();
    EXPECT_TRUE(n->UnFilsGaucheSatisfaitAvecCode(NoteFonction, 110));
    EXPECT_EQ(gFonctions, (std::vector<uint16_t>{23, 110}));
    // The right ones from the outer end.
    gFonctions.clear();
    EXPECT_FALSE(n->UnFilsDroitSatisfaitAvecCode(NoteFonction, 23));
    EXPECT_EQ(gFonctions, (std::vector<uint16_t>{41, 40}));
}

}  // namespace

namespace {

class SansFilsIgnorables : public TetesEssai {};

// Children flagged ignorable (function 51 here) do not count, on either
// side; a real child beside them does.
TEST_F(SansFilsIgnorables, IgnorableChildrenDoNotCount)
{
    SArbre* droite = Reel(F(45, 0), F(180, 1), 51);
    EXPECT_TRUE(droite->SansFilsSignificatif(false));
    EXPECT_TRUE(droite->SansFilsDroit(false));
    SArbre* gauche = Reel(F(45, 1), F(180, 0), 51);
    EXPECT_TRUE(gauche->SansFilsSignificatif(false));
    EXPECT_TRUE(gauche->SansFilsGauche(false));
    SArbre* deux = Reel(droite, F(51, 2), 40);
    EXPECT_FALSE(deux->SansFilsSignificatif(true));
    EXPECT_FALSE(deux->SansFilsDroit(true));
}

}  // namespace
