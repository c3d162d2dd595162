// The condition of the minutes of a time of day on fixture pairs, and on a
// fixture sentence analysed with the generated rule table.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsMinutes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsMinutes : public CandidatEssai {
protected:
    // «dix heures»: the hour group of category 90 over tokens 0-1, its head
    // word «heures» at token 1.
    SArbre* Heure() { return Reel(N({.categorie = 45, .debut = 1, .categorieArbre = 90}), F(69, 0), 110); }
    // The minutes at token 2.
    SArbre* Minutes(uint16_t categorie, int64_t valeur)
    {
        return N({.categorie = 69, .debut = 2, .categorieArbre = categorie, .valeur = valeur});
    }
};

TEST_F(ConditionsMinutes, ACardinalAfterAnHourIsWeighed85)
{
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond161Minutes(Heure(), Minutes(69, 45)));
    EXPECT_EQ(Poids(), 108);
}

TEST_F(ConditionsMinutes, TheValueOfTheMinutes)
{
    Phrase(3);
    struct Cas {
        uint16_t categorie;
        int64_t valeur;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {69, 1, true},    {69, 59, true},
        {69, 0, false},   {69, 60, false},
        {547, 15, true},  {547, 29, true},
        {547, 30, false}, {547, 45, false},
        {546, 45, true},  {69, SArbre::kSansValeur, false},  // a number too large to hold
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond161Minutes(Heure(), Minutes(k.categorie, k.valeur)), k.attendu) << k.categorie << " " << k.valeur;
    }
}

TEST_F(ConditionsMinutes, TheHeadMustEndWithItsHeadWordAndStandAlone)
{
    Phrase(4);
    // «heures» with a complement after it (function 85): the node ends past
    // its head word.
    SArbre* apres = Reel(Heure(), F(45, 2), 85);
    EXPECT_FALSE(Cond161Minutes(apres, N({.categorie = 69, .debut = 3, .valeur = 20})));
    // A coordinated head.
    Coordonnant* deux =
        noeuds_essai::Coordination(tas, N({.categorie = 45, .categorieArbre = 90}), N({.categorie = 157, .debut = 1}),
                                   N({.categorie = 45, .debut = 2, .categorieArbre = 90}));
    EXPECT_FALSE(Cond161Minutes(deux, N({.categorie = 69, .debut = 3, .valeur = 20})));
    // A head of another category.
    EXPECT_FALSE(Cond161Minutes(N({.categorie = 45, .debut = 1}), Minutes(69, 20)));
}

TEST_F(ConditionsMinutes, WordsOfTheMinutesAndHeadsOfLexemes)
{
    Phrase(3);
    // Categories 277 and 296 are accepted at once, an adjective only as
    // lexeme 660 («et demie»).
    for (uint16_t categorie : {277, 296})
        EXPECT_TRUE(Cond161Minutes(Heure(), N({.categorie = 45, .debut = 2, .categorieArbre = categorie})));
    EXPECT_TRUE(Cond161Minutes(Heure(), N({.categorie = 51, .lexie = 660, .debut = 2})));
    EXPECT_FALSE(Cond161Minutes(Heure(), N({.categorie = 51, .lexie = 661, .debut = 2})));
    // A noun group of lexeme 833 («quart») with a determiner of trait 1064.
    SArbre* quart = Reel(N({.categorie = 45, .lexie = 833, .debut = 3, .categorieArbre = 511}),
                         N({.categorie = 53, .traits = {T(1064)}, .debut = 2}), 110);
    Frais();
    EXPECT_TRUE(Cond161Minutes(Heure(), quart));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond161Minutes(Heure(), N({.categorie = 45, .lexie = 833, .debut = 2, .categorieArbre = 511})));
    // A head of lexeme 825 or 832 must have no children.
    EXPECT_TRUE(Cond161Minutes(N({.categorie = 45, .lexie = 825, .debut = 1, .categorieArbre = 628}), Minutes(69, 20)));
    EXPECT_FALSE(Cond161Minutes(Reel(N({.categorie = 45, .lexie = 825, .debut = 1}), F(53, 0), 110), Minutes(69, 20)));
}

// Every head of lexeme 825, 832, 726, 833, 231 or another, with or without
// trait 1416, of node category 90 or 628, alone, with a determiner or a
// complement after its head word, against minutes of every category the
// condition reads: a head that PeutEtreHeureDeMinutes turns down is refused
// with the weight untouched, as the decisions that ask that test first
// then leave it; every head the condition accepts for some minutes passes.
TEST_F(ConditionsMinutes, AHeadThatMayNotHeadMinutesIsRefusedUntouched)
{
    Phrase(5);
    int acceptees = 0;
    int refusees = 0;
    for (uint16_t lexie : {825, 832, 726, 833, 231, 600}) {
        for (bool trait : {false, true}) {
            for (uint16_t categorie : {90, 628}) {
                for (int forme = 0; forme < 3; ++forme) {
                    std::vector<TraitLexie> traits;
                    if (trait) traits.push_back(T(1416));
                    SArbre* tete =
                        N({.categorie = 45, .lexie = lexie, .traits = traits, .debut = 1, .categorieArbre = categorie});
                    if (forme == 1) tete = Reel(tete, N({.categorie = 53, .traits = {T(1064)}, .debut = 0}), 110);
                    if (forme == 2) tete = Reel(tete, F(45, 2), 85);
                    const bool peut = PeutEtreHeureDeMinutes(tete);
                    for (uint16_t c : {69, 547, 546, 277, 296, 51, 511, 45}) {
                        for (int64_t valeur : {int64_t{20}, int64_t{45}}) {
                            SArbre* minutes =
                                N({.categorie = 69, .lexie = 660, .debut = 3, .categorieArbre = c, .valeur = valeur});
                            Frais();
                            const bool accepte = Cond161Minutes(tete, minutes);
                            if (accepte) ++acceptees;
                            if (!peut) {
                                ++refusees;
                                EXPECT_FALSE(accepte) << lexie << " " << trait << " " << categorie << " " << forme;
                                EXPECT_EQ(Poids(), 128) << lexie << " " << trait << " " << categorie << " " << forme;
                            }
                        }
                    }
                }
            }
        }
    }
    // Both kinds of heads were met.
    EXPECT_GT(acceptees, 0);
    EXPECT_GT(refusees, 0);
}

}  // namespace

// ---- With the generated rule table installed. ----

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

class MinutesAnalysees : public CandidatEssai {
protected:
    base_regles_essai::BaseReglesInstallee base;
    ControleurMuet controleur;
};

TEST_F(MinutesAnalysees, TenPastTwentyGetsTheMinutesOfItsHour)
{
    // «dix heures vingt .»: the hour group read as category 90, «vingt» as
    // a cardinal (69) of value 20.
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    SArbre* heure = analyseur.AjouteFeuille(Lu(90, 0, 2, "dix heures"));
    SArbre* vingt = analyseur.AjouteFeuille(Lu(69, 2, 3, "vingt", 20));
    analyseur.EssaiePaire(heure, vingt);
    SArbre* n = NoeudAvecFonction(0, 161);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DonneCategorie(), 90);
    EXPECT_EQ(n->DonneFin(), 3);
    EXPECT_EQ(n->DonnePoids(), 108);
    analyseur.TerminePhrase();
}

TEST_F(MinutesAnalysees, SixtyMinutesAreNoMinutes)
{
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
    SArbre* heure = analyseur.AjouteFeuille(Lu(90, 0, 2, "dix heures"));
    SArbre* soixante = analyseur.AjouteFeuille(Lu(69, 2, 3, "soixante", 60));
    analyseur.EssaiePaire(heure, soixante);
    EXPECT_EQ(NoeudAvecFonction(0, 161), nullptr);
    analyseur.TerminePhrase();
}

}  // namespace
