// The helpers of the conditions of the clitics, the subjects and the
// interrogatives on fixture nodes: the inverted subject, the dependant
// between guillemets, the person agreement of an imperative, the clitic
// mark of the verb and the inverted pronoun subject.

#include <gtest/gtest.h>

#include "engine/rules/conditions/AidesSujetsEtClitiques.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class AidesSujetsEtClitiques : public CandidatEssai {
protected:
    SArbre* Verbe(uint16_t personnes = 0, uint16_t nombre = 0, uint64_t marques = 0, int debut = 1)
    {
        return N({.categorie = 151,
                  .debut = debut,
                  .nombre = nombre,
                  .personnes = personnes,
                  .modes = 1,
                  .marques = marques});
    }
    SArbre* Pronom(uint16_t categorie, int lexie, int debut = 0, uint16_t personnes = 0)
    {
        return N({.categorie = categorie, .lexie = lexie, .debut = debut, .personnes = personnes});
    }
};

TEST_F(AidesSujetsEtClitiques, TheInvertedSubjectThatIsNoPronoun)
{
    // A noun subject after the verb; a pronoun of category 113 or 122
    // there, or a noun before it, is not one.
    EXPECT_TRUE(ASujetInverseNonPronominal(Avec(Verbe(), F(45, 2), 270, 2)));
    EXPECT_FALSE(ASujetInverseNonPronominal(Avec(Verbe(), F(113, 2), 270, 2)));
    EXPECT_FALSE(ASujetInverseNonPronominal(Avec(Verbe(), F(122, 2), 270, 2)));
    EXPECT_FALSE(ASujetInverseNonPronominal(Avec(Verbe(), F(45, 0), 270, 1)));
    EXPECT_FALSE(ASujetInverseNonPronominal(Avec(Verbe(), F(45, 2), 74, 2)));
    EXPECT_FALSE(ASujetInverseNonPronominal(nullptr));
}

// Only the dependant's first word is read: a guillemet elsewhere in it
// does not count; a verb or a mark 0x400000 under a head of trait 1272
// answers true; the mark alone weighs 40 percent.
TEST_F(AidesSujetsEtClitiques, TheDependantBetweenGuillemets)
{
    auto entre = [&](uint16_t categorie, uint64_t marques, uint16_t categorieArbre = 276) {
        SArbre* d = N({.categorie = categorie, .debut = 3, .categorieArbre = categorieArbre, .marques = marques});
        SArbre* n = Reel(d, F(176, 2), 110);
        n->MetsMarques(marques);
        return n;
    };
    SArbre* tete = Verbe();
    SArbre* trait = N({.categorie = 151, .traits = {{0, 1272, 0}}, .debut = 1, .modes = 1});
    Frais();
    EXPECT_FALSE(DependantEntreGuillemets276(tete, entre(45, 0)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_TRUE(DependantEntreGuillemets276(tete, entre(151, 0)));
    EXPECT_TRUE(DependantEntreGuillemets276(trait, entre(45, 0x400000)));
    Frais();
    EXPECT_FALSE(DependantEntreGuillemets276(tete, entre(45, 0x400000)));
    EXPECT_EQ(Poids(), 51);
    // A dependant of another category, or whose first word is no guillemet
    // (the guillemet after its head word).
    Frais();
    EXPECT_FALSE(DependantEntreGuillemets276(tete, entre(151, 0, 511)));
    SArbre* apres = Reel(N({.categorie = 151, .debut = 2, .categorieArbre = 276}), F(176, 3), 110);
    EXPECT_FALSE(DependantEntreGuillemets276(tete, apres));
    EXPECT_FALSE(DependantEntreGuillemets276(tete, nullptr));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(AidesSujetsEtClitiques, ThePersonsOfAnImperativeAndItsPronoun)
{
    struct Cas {
        uint16_t personnesTete, nombreTete, personnesPronom;
        int lexie;
        bool attendu;
    } cas[] = {
        {1, 1, 2, 0, false},                           // first person before a second-person pronoun
        {2, 2, 2, 340, false},                         // plural, lexeme 340
        {2, 2, 2, 365, true},  {2, 1, 2, 365, false},  // singular, Mot::EstLexie365_1167_366
        {2, 1, 2, 366, false}, {2, 1, 2, 340, true},  {4, 1, 2, 340, true}, {1, 1, 4, 0, true},
    };
    for (const Cas& c : cas) {
        SArbre* tete = Verbe(c.personnesTete, c.nombreTete);
        SArbre* pronom = Pronom(108, c.lexie, 2, c.personnesPronom);
        EXPECT_EQ(AccordPersonneImperatif(tete, pronom), c.attendu)
            << c.personnesTete << " " << c.nombreTete << " " << c.personnesPronom << " " << c.lexie;
    }
    EXPECT_FALSE(AccordPersonneImperatif(nullptr, Pronom(108, 340)));
}

// The subject's lexeme picks the set; the verb's clitic of the same person
// gives mark 4, another of the four mark 8.
TEST_F(AidesSujetsEtClitiques, TheCliticMarkOfTheVerbBySubjectSet)
{
    struct Cas {
        int sujet, clitique;
        uint64_t marque;
    } cas[] = {
        {202, 225, 4}, {202, 337, 8}, {837, 365, 8},  {79, 337, 4},  {79, 225, 8}, {250, 249, 4},
        {882, 337, 8}, {366, 365, 4}, {1167, 249, 8}, {202, 233, 0}, {45, 225, 0}, {1124, 337, 4},
    };
    for (const Cas& c : cas) {
        SArbre* verbe = Avec(Verbe(), Pronom(108, c.clitique, 0), 263, 1);
        CandidatArbre* k = Frais();
        EXPECT_TRUE(AjouteMarqueSelonFilsGauches(verbe, Pronom(113, c.sujet, 0))) << c.sujet << " " << c.clitique;
        EXPECT_EQ(k->marquesAAjouter & 0xC, c.marque) << c.sujet << " " << c.clitique;
    }
    // A verb that already carries mark 4 or 8 adds nothing.
    for (uint64_t m : {0x4ull, 0x8ull}) {
        SArbre* verbe = Avec(Verbe(0, 0, m), Pronom(108, 225, 0), 263, 1);
        CandidatArbre* k = Frais();
        EXPECT_TRUE(AjouteMarqueSelonFilsGauches(verbe, Pronom(113, 202)));
        EXPECT_EQ(k->marquesAAjouter, 0u);
    }
    // A clitic right of the head is not read.
    SArbre* droite = Avec(Verbe(), Pronom(108, 225, 2), 263, 2);
    CandidatArbre* k = Frais();
    EXPECT_TRUE(AjouteMarqueSelonFilsGauches(droite, Pronom(113, 202)));
    EXPECT_EQ(k->marquesAAjouter, 0u);
}

TEST_F(AidesSujetsEtClitiques, TheInvertedPronounSubject)
{
    Phrase(4);
    // Lexeme 368 is no subject.
    Frais();
    EXPECT_FALSE(VerifieSujetPronominal(Verbe(4, 1, 0, 0), Pronom(122, 368, 1, 4)));
    // Another verb is not weighed.
    Frais();
    EXPECT_TRUE(VerifieSujetPronominal(Verbe(4, 1, 0, 0), Pronom(122, 0, 1, 4)));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(AidesSujetsEtClitiques, TheDependantOfLexeme202NeedsFlagF)
{
    EXPECT_TRUE(DependantSansLexie202OuMarqueF(Verbe(), Pronom(113, 250)));
    EXPECT_FALSE(DependantSansLexie202OuMarqueF(Verbe(), Pronom(113, 202)));
    EXPECT_FALSE(DependantSansLexie202OuMarqueF(Verbe(), nullptr));
}

TEST_F(AidesSujetsEtClitiques, TheProperNounAfterTheVerbNeedsMark100Or800)
{
    SArbre* nom = N({.categorie = 68, .debut = 2, .categorieArbre = 407});
    EXPECT_FALSE(VerifieNomPropre407ApresVerbe(Verbe(), F(113), nom, true));
    EXPECT_FALSE(VerifieNomPropre407ApresVerbe(Verbe(0, 0, 0x100), F(113), nullptr, true));
}

}  // namespace
