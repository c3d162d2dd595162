// The gender of one node settled against another's, with the rules'
// services installed: which node takes which gender, when the change is
// reported, the remark on two fixed and different genders with its
// category; and «la plus belle de tout», whose «tout» the expression
// builder makes plural and feminine through these services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/ExpressionsGenreNombre.h"
#include "engine/diagnostics/ReglesDeNoeud.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

class AccordGenreNoeuds : public PremierParcoursEssai {
protected:
    void Accorde(SArbre* a, SArbre* b, bool propres, bool& change)
    {
        DonneServicesReglesPhrase().AccordeGenreDesNoeuds(a, b, propres, change);
    }
};

// An open gender takes the other's (either side), no change reported; of
// two fixed genders a variable A takes B's and the change is reported.
TEST_F(AccordGenreNoeuds, AnOpenOrVariableGenderTakesTheOther)
{
    struct Cas {
        const char* quoi;
        uint16_t genreA, genreB;
        bool variableA;
        uint16_t apresA, apresB;
        bool change;
    } cas[] = {
        {"equal", 2, 2, true, 2, 2, false},
        {"A open", 3, 2, true, 2, 2, false},
        {"B open", 1, 3, true, 1, 1, false},
        {"A variable", 1, 2, true, 2, 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* a = A({.categorie = 51, .genre = c.genreA, .nombre = 1}, 0, 0, c.variableA);
        SArbre* b = A({.categorie = 45, .debut = 1, .genre = c.genreB, .nombre = 1}, 0, 0, true);
        bool change = false;
        Accorde(a, b, true, change);
        EXPECT_EQ(Accord(a)->genre, c.apresA);
        EXPECT_EQ(Accord(b)->genre, c.apresB);
        EXPECT_EQ(change, c.change);
        EXPECT_TRUE(Numeros(a).empty());
        EXPECT_TRUE(Numeros(b).empty());
    }
}

// Two fixed and different genders, A not variable: the remark on A, A's
// gender named, the category by A's node and B; nothing changed.
TEST_F(AccordGenreNoeuds, TwoFixedGendersAreIncompatible)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        uint16_t genre;
        int32_t categorieRemarque;
        const char* texte;
    } cas[] = {
        {"a noun outside class 632", 45, 1, 381,
         "\x07\x06, toujours masculin, et \x07\x06 sont incompatibles en genre."},
        {"an adjective", 51, 2, 346, "\x07\x06, toujours féminin, et \x07\x06 sont incompatibles en genre."_mr},
        {"a past participle", 208, 1, 465, "\x07\x06, toujours masculin, et \x07\x06 sont incompatibles en genre."},
        // Category 116, below the recorded range, is recorded as 136.
        {"neither noun nor of class 632", 53, 1, 136,
         "\x07\x06, toujours masculin, et \x07\x06 sont incompatibles en genre."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* a = A({.categorie = c.categorie, .genre = c.genre, .nombre = 1});
        SArbre* b = A({.categorie = 45, .debut = 1, .genre = static_cast<uint16_t>(3 - c.genre), .nombre = 1});
        bool change = false;
        Accorde(a, b, true, change);
        EXPECT_FALSE(change);
        EXPECT_EQ(Accord(a)->genre, c.genre);
        const auto v = detections_essai::Detections(a->DonneNoyau(), 1);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].first, 16);
        EXPECT_EQ(v[0].second, c.texte);
        const Liste* l = a->DonneNoyau()->DonneListe(1);
        const auto* d = static_cast<const typDetection*>(l->Debut->donnee);
        EXPECT_EQ(d->monType, 4);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->maCategorie, c.categorieRemarque);
    }
    // Against a coordination of kind 4 (category 348).
    SArbre* a = A({.categorie = 51, .genre = 2, .nombre = 1});
    Coordonnant* b = noeuds_essai::CoordinationConstruite(tas, A({.debut = 1, .genre = 1, .nombre = 1}), F(157, 2),
                                                          A({.debut = 3, .genre = 1, .nombre = 1}));
    bool change = false;
    Accorde(a, b, true, change);
    const Liste* l = a->DonneNoyau()->DonneListe(1);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->Debut, nullptr);
    EXPECT_EQ(static_cast<const typDetection*>(l->Debut->donnee)->maCategorie, 348);
}

// With `propres` false the genders for agreement are compared: a node of
// category 84 counts as masculine, so a feminine head word agrees with a
// masculine node; its own feminine is incompatible with it.
TEST_F(AccordGenreNoeuds, TheGendersForAgreement)
{
    SArbre* a = A({.categorie = 84, .genre = 2, .nombre = 1});
    SArbre* b = A({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1});
    bool change = false;
    Accorde(a, b, false, change);
    EXPECT_FALSE(change);
    EXPECT_TRUE(Numeros(a).empty());
    Accorde(a, b, true, change);
    EXPECT_EQ(Numeros(a), std::vector<int>{16});
}

// Null nodes and nodes without a gender: nothing, the flag untouched.
TEST_F(AccordGenreNoeuds, NullsAndNodesWithoutGender)
{
    bool change = false;
    Accorde(nullptr, F(), true, change);
    Accorde(F(), nullptr, true, change);
    SArbre* sans = A({.categorie = 51, .genre = 0, .nombre = 1});
    SArbre* b = A({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}, 0, 0, true);
    Accorde(sans, b, true, change);
    EXPECT_FALSE(change);
    EXPECT_TRUE(Numeros(sans).empty());
    EXPECT_EQ(Accord(b)->genre, 2);
}

// «la plus belle de tout»: «tout» made plural (G1) and feminine (G2) on the
// same node; «le plus beau de toute»: «tout» made invariable instead.
TEST_F(AccordGenreNoeuds, LaPlusBelleDeTout)
{
    const auto qualifiant = [&](uint16_t genre, uint16_t genreTout, SArbre*& tout) {
        SArbre* n = A({.categorie = 51, .debut = 2, .genre = genre, .nombre = 1, .categorieArbre = 286});
        tout = A({.categorie = 133, .debut = 4, .genre = genreTout, .nombre = 1}, 0, 0, true);
        Avec(tout, F(5, 3), 227, 1);
        Avec(n, tout, 91, 2);
        Avec(n, N({.categorie = 35, .lexie = 277, .debut = 1}), 18, 1);
        return Avec(n, A({.categorie = 53, .traits = {T(1066)}, .genre = genre, .nombre = 1}), 110, 1);
    };
    SArbre* tout = nullptr;
    SArbre* belle = qualifiant(2, 1, tout);
    const typLien lien{nullptr, belle, 74, 0};
    VerifiePlurielParmiEtLePlus(&lien);
    EXPECT_EQ(Numeros(tout), (std::vector<int>{32, 14}));
    EXPECT_EQ(Accord(tout)->nombre, 2);
    EXPECT_EQ(Accord(tout)->genre, 2);
    const auto v = detections_essai::Detections(tout->DonneNoyau(), 1);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].second, "\x07\x01 s’accorde en genre avec \x07\x04."_mr);

    SArbre* toute = nullptr;
    SArbre* beau = qualifiant(1, 2, toute);
    const typLien lienBeau{nullptr, beau, 74, 0};
    VerifiePlurielParmiEtLePlus(&lienBeau);
    EXPECT_EQ(Numeros(toute), std::vector<int>{71});
    EXPECT_EQ(Accord(toute)->nombre, 1);
    EXPECT_EQ(Accord(toute)->genre, 1);
}

// The node rules reach it on a confident tree, or when the settings allow
// the rules of level 1 (a writer of low skill); not otherwise.
TEST_F(AccordGenreNoeuds, TheNodeRulesReachItByTheirGate)
{
    struct Cas {
        bool drapeau;
        uint8_t habilete;
        bool signale;
    } cas[] = {{true, 2, true}, {false, 0, true}, {false, 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.drapeau) + std::to_string(c.habilete));
        reglages.auteur.habilete = c.habilete;
        SArbre* n = A({.categorie = 51, .debut = 2, .genre = 2, .nombre = 1, .categorieArbre = 286});
        SArbre* tout = A({.categorie = 133, .debut = 4, .genre = 2, .nombre = 1}, 0, 0, true);
        Avec(tout, F(5, 3), 227, 1);
        Avec(n, tout, 91, 2);
        const typLien lien{nullptr, n, 74, 0};
        AppliqueReglesDeNoeud(n, &lien, c.drapeau);
        EXPECT_EQ(Numeros(tout), c.signale ? std::vector<int>{32} : std::vector<int>{});
    }
}

}  // namespace
