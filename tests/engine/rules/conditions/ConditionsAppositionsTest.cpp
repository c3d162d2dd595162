// The apposition conditions (functions 39 and 122) and their shared node
// tests on fixture nodes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsAppositions.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

using ConditionsAppositions = CandidatEssai;

TEST_F(ConditionsAppositions, StressedPronouns)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"1177 and 1127", {.categorie = 113, .traits = {T(1177), T(1127)}}, true},
        {"1177 and 1247", {.categorie = 113, .traits = {T(1177), T(1247)}}, true},
        {"1177 alone", {.categorie = 113, .traits = {T(1177)}}, false},
        {"1206 and 1127", {.categorie = 113, .traits = {T(1206), T(1127)}}, true},
        {"1207 and 1247", {.categorie = 113, .traits = {T(1207), T(1247)}}, true},
        {"1206 alone", {.categorie = 113, .traits = {T(1206)}}, false},
        {"none", {.categorie = 113}, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(EstPronomAccentuable(N(k.tete)), k.attendu) << k.quoi;
    EXPECT_FALSE(EstPronomAccentuable(nullptr));
}

TEST_F(ConditionsAppositions, TheApposableGroupWeighsOnlyWhenApplied)
{
    // A title word of trait 1183: 50 % when applied, nothing otherwise.
    SArbre* titre = N({.categorie = 45, .traits = {T(1183), T(372)}, .categorieArbre = 511});
    Frais();
    EXPECT_TRUE(EstGroupeNominalApposable(titre, false));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(EstGroupeNominalApposable(titre, true));
    EXPECT_EQ(Poids(), 64);
    // A stressed pronoun, a lexeme of the excluded list, a semantic trait
    // 1664: refused.
    EXPECT_FALSE(EstGroupeNominalApposable(N({.categorie = 113, .traits = {T(1177), T(1127)}}), true));
    EXPECT_FALSE(EstGroupeNominalApposable(N({.categorie = 45, .lexie = 165, .traits = {T(372)}}), true));
    EXPECT_FALSE(EstGroupeNominalApposable(N({.categorie = 45, .traits = {T(372)}, .sens = {S(0, 1664)}}), true));
    // Without a right dependant, a word without trait 372 needs a modifier
    // 138.
    EXPECT_FALSE(EstGroupeNominalApposable(F(45), true));
    EXPECT_TRUE(EstGroupeNominalApposable(N({.categorie = 45, .traits = {T(372)}}), true));
}

TEST_F(ConditionsAppositions, TheCategory303TestWeighsOnlyWhenApplied)
{
    // No modifier 138 and not lexeme 834: 85 %; sense 1645 without a
    // complement 85, trait 372 and no dependants: 70 %.
    SArbre* n = N({.categorie = 45, .traits = {T(372)}, .sens = {S(0, 1645)}, .nombre = 1, .categorieArbre = 303});
    Frais();
    EXPECT_TRUE(EstCategorie303Acceptable(n, false));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(EstCategorie303Acceptable(n, true));
    EXPECT_EQ(Poids(), PoidsPondere(PoidsPondere(128, 85), 70));
    // Without the senses 1645 and 1466, nor a modifier 138 or a relative
    // 248: refused.
    EXPECT_FALSE(EstCategorie303Acceptable(N({.categorie = 45, .categorieArbre = 303}), true));
    EXPECT_FALSE(EstCategorie303Acceptable(N({.categorie = 45, .lexie = 268, .sens = {S(0, 1645)}}), true));
}

TEST_F(ConditionsAppositions, TheApostropheNominaleWritesTheCategoryItself)
{
    // A coordination of the known proper nouns 230 and 688 apposed to a
    // proper noun without right dependants: accepted before any other test,
    // the record's category (34 for record 2155) replaced by the head's.
    SArbre* tete = F(68, 0);
    SArbre* a = N({.categorie = 68, .lexie = 230, .debut = 2});
    SArbre* b = N({.categorie = 68, .lexie = 688, .debut = 4});
    SArbre* coordination = noeuds_essai::Coordination(tas, a, F(157, 3), b);
    CandidatArbre* c = Frais();
    c->categorie = 34;
    EXPECT_TRUE(ExclutApostropheNominale(tete, coordination));
    EXPECT_EQ(Candidat()->categorie, 68);
    EXPECT_EQ(Poids(), 128);
    // A noun not set apart from its head is refused by the indirect
    // apposition's test, the category left as it was.
    c = Frais();
    c->categorie = 34;
    EXPECT_FALSE(ExclutApostropheNominale(N({.categorie = 45, .categorieArbre = 511}),
                                          N({.categorie = 45, .lexie = 600, .debut = 2, .categorieArbre = 514})));
    EXPECT_EQ(Candidat()->categorie, 34);
    EXPECT_FALSE(ExclutApostropheNominale(nullptr, coordination));
}

TEST_F(ConditionsAppositions, TheApposition122)
{
    // A group of sense 1511 after a comma-free head at the start: 90 %, then
    // the head's trait 1130 accepts, 372 weighs 95 %.
    SArbre* groupe = N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 511, .marques = 0x200000});
    Frais();
    EXPECT_TRUE(AccepteApposition122(N({.categorie = 45, .traits = {T(1130)}, .categorieArbre = 511}), groupe));
    EXPECT_EQ(Poids(), 115);
    Frais();
    EXPECT_TRUE(AccepteApposition122(N({.categorie = 45, .traits = {T(372)}, .categorieArbre = 511}), groupe));
    EXPECT_EQ(Poids(), PoidsPondere(115, 95));
    // A head of neither trait nor sense 1645: refused.
    EXPECT_FALSE(AccepteApposition122(F(511), groupe));
    // An unmarked group without a comma before it: refused.
    SArbre* nu = N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 511});
    EXPECT_FALSE(AccepteApposition122(N({.categorie = 45, .traits = {T(1130)}}), nu));
}

TEST_F(ConditionsAppositions, TheDetachedAppositionBeforeAVerbWithASubject)
{
    // With a subject the result is the subject tests' alone, with no weight
    // but those of step 3.
    SArbre* verbe = Avec(N({.categorie = 151, .debut = 2, .modes = 1}),
                         N({.categorie = 45, .debut = 1, .categorieArbre = 511}), 270, 1);
    SArbre* appose = N({.categorie = 45, .debut = 0, .categorieArbre = 511});
    Frais();
    // The subject test (a non-participle with its complement) accepts; no
    // weight of step 5 or 6 (the 70 % of an apposition without subject).
    EXPECT_TRUE(AccepteAppositionDetacheeAvantVerbe(verbe, appose));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(AccepteAppositionDetacheeAvantVerbe(nullptr, appose));
}

}  // namespace
