// The conditions of the punctuation marks, repeated interjections,
// typographic symbols, dashes and comma pauses on fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsPonctuations : public CandidatEssai {
protected:
    // A sign of trait 1234 at the token.
    SArbre* Interruption(int debut) { return N({.categorie = 180, .traits = {T(1234)}, .debut = debut}); }
    // A cardinal «trois» (written in words) as determiner of a noun at token
    // 1, with a right child 85 when `droits`.
    SArbre* NomDetermineCardinal(bool droits)
    {
        SArbre* nom = N({.categorie = 45, .debut = 1});
        SArbre* trois = N({.categorie = 69, .debut = 0, .forme = "trois", .valeur = 3});
        SArbre* n = Reel(nom, trois, 110);
        if (droits) n = Reel(n, F(45, 2), 85);
        return n;
    }
};

TEST_F(ConditionsPonctuations, TheInterruptionMarkAtTheEndTakesOnlyAHeadOf48)
{
    Phrase(2);
    struct Cas {
        uint16_t tete;
        int debutSigne;  // 1: the sign ends the sentence; else 3 of 5 tokens
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {48, 1, true}, {45, 1, false}, {180, 1, false}, {184, 1, false},
        {45, 3, true}, {48, 3, true},  {180, 3, false}, {184, 3, false},
    };
    for (const Cas& k : cas) {
        Phrase(k.debutSigne == 1 ? 2 : 5);
        CandidatArbre* c = Frais();
        EXPECT_EQ(Cond239Interruption(N({.categorie = 45, .categorieArbre = k.tete}), Interruption(k.debutSigne)),
                  k.attendu)
            << k.tete << " " << k.debutSigne;
        if (k.attendu) {
            EXPECT_EQ(c->categorie, k.tete);
        }
    }
}

TEST_F(ConditionsPonctuations, TheInterruptionMarkNeedsItsTraitAndALoneHead)
{
    Phrase(5);
    Frais();
    // A sign without trait 1234 (the compiled lexicon gives none that
    // trait).
    EXPECT_FALSE(Cond239Interruption(F(45), N({.categorie = 180, .debut = 3})));
    // A head with a child that is no introduced clause.
    EXPECT_FALSE(Cond239Interruption(Reel(F(45, 1), F(53, 0), 110), Interruption(3)));
}

TEST_F(ConditionsPonctuations, TheRepeatedInterjectionIsOneLexemeOfTrait1098WithoutChildren)
{
    Phrase(4);
    auto interjection = [&](int debut, int lexie, bool trait) {
        return N({.categorie = 1,
                  .lexie = lexie,
                  .traits = trait ? std::vector<TraitLexie>{T(1098)} : std::vector<TraitLexie>{},
                  .debut = debut});
    };
    EXPECT_TRUE(Cond254RepetitionInterjection(interjection(0, 30, true), interjection(2, 30, true)));
    EXPECT_FALSE(Cond254RepetitionInterjection(interjection(0, 30, true), interjection(2, 31, true)));
    EXPECT_FALSE(Cond254RepetitionInterjection(interjection(0, 30, false), interjection(2, 30, true)));
    EXPECT_FALSE(Cond254RepetitionInterjection(interjection(0, 30, true), interjection(2, 30, false)));
    // A comma on the second is allowed; any child on the first is not.
    EXPECT_TRUE(
        Cond254RepetitionInterjection(interjection(0, 30, true), Reel(interjection(2, 30, true), F(184, 3), 294)));
    EXPECT_FALSE(
        Cond254RepetitionInterjection(Reel(interjection(0, 30, true), F(184, 1), 294), interjection(2, 30, true)));
}

TEST_F(ConditionsPonctuations, ASymbolBeforeAHeadOf100)
{
    Phrase(3);
    auto symbole = [&](uint16_t categorie) { return N({.categorie = categorie, .debut = 0, .forme = "%"}); };
    SArbre* tete100 = N({.categorie = 45, .debut = 1, .categorieArbre = 100});
    Frais();
    EXPECT_TRUE(Cond274Symbole(tete100, symbole(192)));
    // The symbols 190, 195 and 204 before a head need the sentence's start
    // (here they have it); 191 is taken at once.
    EXPECT_TRUE(Cond274Symbole(F(45, 1), symbole(191)));
    EXPECT_TRUE(Cond274Symbole(F(45, 1), symbole(190)));
    EXPECT_FALSE(Cond274Symbole(F(45, 2), N({.categorie = 190, .debut = 1, .forme = "%"})));
    // A head with a child, or a dash symbol, is refused.
    EXPECT_FALSE(Cond274Symbole(Reel(F(45, 1), F(53, 2), 85), symbole(192)));
    EXPECT_FALSE(Cond274Symbole(F(45, 1), N({.categorie = 197, .debut = 0, .forme = "-"})));
    // A symbol after its head, with another symbol right after it.
    SArbre* apres = N({.categorie = 192, .debut = 1, .forme = "%"});
    EXPECT_TRUE(Cond274Symbole(F(45, 0), apres));
}

TEST_F(ConditionsPonctuations, ASymbolOrDashAfterADeterminedCardinalIsRefusedAfterItsWeighting)
{
    Phrase(4);
    SArbre* symbole = N({.categorie = 196, .debut = 3, .forme = "/"});
    Frais();
    EXPECT_FALSE(Cond264Symbole196OuTiret(NomDetermineCardinal(true), symbole));
    EXPECT_EQ(Poids(), 108);  // 85 % of 128
    Frais();
    EXPECT_FALSE(Cond264Symbole196OuTiret(NomDetermineCardinal(false), symbole));
    EXPECT_EQ(Poids(), 128);
    // A plain noun: 60 % with a right child other than 266, none without.
    Frais();
    EXPECT_TRUE(Cond264Symbole196OuTiret(F(45, 2), symbole));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond264Symbole196OuTiret(Reel(F(45, 1), F(45, 2), 85), symbole));
    EXPECT_EQ(Poids(), 76);
    // A sign head.
    EXPECT_FALSE(Cond264Symbole196OuTiret(F(184, 2), symbole));
}

TEST_F(ConditionsPonctuations, TheSymbolsAfterADeterminedCardinal)
{
    Phrase(4);
    Frais();
    EXPECT_TRUE(Cond264Symbole510(NomDetermineCardinal(true), F(45, 3)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond264Symbole510(F(45, 1), F(45, 3)));
    Frais();
    EXPECT_TRUE(Cond264SymboleTypographique(NomDetermineCardinal(false), F(196, 3)));
    EXPECT_FALSE(Cond264SymboleTypographique(NomDetermineCardinal(false), F(195, 3)));
}

TEST_F(ConditionsPonctuations, TheCommaPauses)
{
    Phrase(3);
    // An interjection that starts the sentence, of trait 1346.
    EXPECT_TRUE(Cond294VirguleInterjection(N({.categorie = 1, .traits = {T(1346)}}), F(184, 1)));
    EXPECT_FALSE(Cond294VirguleInterjection(N({.categorie = 1, .traits = {T(1346)}, .debut = 1}), F(184, 2)));
    EXPECT_FALSE(Cond294VirguleInterjection(N({.categorie = 1}), F(184, 1)));
    // A comma right before a punctuation head.
    EXPECT_TRUE(Cond296VirgulePonctuation(F(180, 2), F(184, 1)));
    EXPECT_FALSE(Cond296VirgulePonctuation(F(180, 2), F(184, 0)));
    // A date from token 0 to a final sign of trait 1231.
    EXPECT_TRUE(Cond296VirguleDate(F(45, 0), N({.categorie = 180, .traits = {T(1231)}, .debut = 2})));
    EXPECT_FALSE(Cond296VirguleDate(F(45, 0), F(180, 2)));
    EXPECT_FALSE(Cond296VirguleDate(F(45, 1), F(184, 2)));
    EXPECT_TRUE(Cond296VirguleDate(F(45, 0), F(184, 2)));
}

TEST_F(ConditionsPonctuations, TheCommaBeforeAClauseDropsTheSecondMark40)
{
    Phrase(4);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond295VirguleAvant(N({.categorie = 45, .debut = 1, .categorieArbre = 359}), F(184, 0)));
    EXPECT_EQ(c->marquesEtatARetirer & 0x40, 0x40u);
    EXPECT_FALSE(Cond295VirguleAvant(N({.categorie = 45, .debut = 3, .categorieArbre = 359}), F(184, 2)));
    EXPECT_TRUE(Cond295VirguleAvant(N({.categorie = 45, .debut = 3, .marques = 0x100000}), F(184, 2)));
    EXPECT_FALSE(Cond295VirguleAvant(F(45, 1), F(184, 0)));
}

}  // namespace
