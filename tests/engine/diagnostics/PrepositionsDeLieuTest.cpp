// The preposition before a place name on fixture trees: «en Paris» and «à
// France» remarked on the introducer, «à Paris» and «en France» silent, a
// name that also reads as a region, a name with its own child 194, the
// plural remark after C but never after B, and «de» before a masculine
// region without determiner unless the link carries the combination flag.

#include "engine/diagnostics/PrepositionsDeLieu.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"

namespace {

using tetes_essai::Tete;

class PrepositionsDeLieu : public ConstructionsEssai {
protected:
    // The place name (proper noun, semantic traits in its senses) after its
    // introducer at token 0.
    SArbre* Lieu(std::vector<SememeLexie> sens, Tete introducteur, uint16_t genre = 1, uint16_t nombre = 1,
                 std::vector<TraitLexie> traits = {})
    {
        introducteur.debut = 0;
        introducteurs.push_back(N(introducteur));
        return Avec(N({.categorie = 68, .traits = traits, .sens = sens, .debut = 1, .genre = genre, .nombre = nombre}),
                    introducteurs.back(), 223, 1);
    }
    void Verifie(SArbre* n, uint16_t fonction = 53, uint16_t drapeaux = 0)
    {
        const typLien haut{nullptr, F(), 0, 0};
        const typLien lien{&haut, n, fonction, drapeaux};
        VerifiePrepositionDeLieu(&lien);
    }
    std::vector<SArbre*> introducteurs;
};

const Tete kEn{.categorie = 4, .lexie = 166};
const Tete kA{.categorie = 5};

TEST_F(PrepositionsDeLieu, TownAndCountryPrepositions)
{
    struct Cas {
        uint16_t sens;
        Tete introducteur;
        uint16_t genre;
        int numero;
        const char* message;
    } cas[] = {
        {1524, kEn, 1, 492, "Pour exprimer le lieu, on écrit plutôt: \vGà\vg \x07\x01."_mr},
        {1560, kA, 2, 486,
         "Vous semblez utiliser la mauvaise préposition. Pour exprimer le lieu, on écrit plutôt: \vGen\vg "
         "\x07\x01."_mr},
        {1524, kA, 1, 0, nullptr},
        {1560, kEn, 2, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        SArbre* n = Lieu({{.monTrait = c.sens}}, c.introducteur, c.genre);
        Verifie(n);
        const auto v = Detections(introducteurs.back());
        ASSERT_EQ(v.size(), c.message != nullptr ? 1u : 0u);
        if (c.message == nullptr) continue;
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 553);
        EXPECT_EQ(v[0].message, c.message);
        EXPECT_TRUE(Detections(n).empty());
    }
}

// A town that is also a region, a name with a right child 194, a link of
// another function, no introducer: nothing.
TEST_F(PrepositionsDeLieu, WhatEndsTheCheck)
{
    SArbre* ambigu = Lieu({{.monTrait = 1524}, {.monTrait = 1811}}, kEn);
    Verifie(ambigu);
    EXPECT_TRUE(Detections(introducteurs.back()).empty());
    SArbre* avec194 = Avec(Lieu({{.monTrait = 1524}}, kEn), N({.categorie = 45, .debut = 2}), 194, 2);
    Verifie(avec194);
    EXPECT_TRUE(Detections(introducteurs.back()).empty());
    SArbre* autre = Lieu({{.monTrait = 1524}}, kEn);
    Verifie(autre, 36);
    EXPECT_TRUE(Detections(introducteurs.back()).empty());
    SArbre* seul = N({.categorie = 68, .sens = {{.monTrait = 1524}}, .genre = 1, .nombre = 1});
    Verifie(seul);
    EXPECT_TRUE(Detections(seul).empty());
    VerifiePrepositionDeLieu(nullptr);
}

// The plural where the singular is usual follows F (on the name, without
// determiner); B (trait 1219, «dans les») is never followed by it.
TEST_F(PrepositionsDeLieu, PluralRemarkAfterFNotAfterB)
{
    SArbre* c = Lieu({{.monTrait = 1524}}, kEn, 1, 2);
    Verifie(c);
    ASSERT_EQ(Detections(introducteurs.back()).size(), 1u);
    const auto k = Detections(c);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].gravite, 0);
    EXPECT_EQ(k[0].numero, 37);
    EXPECT_EQ(k[0].categorie, 139);
    EXPECT_EQ(k[0].message, "Dans ce contexte, \x07\x06 devrait être généralement au singulier."_mr);

    SArbre* b = Lieu({{.monTrait = 1647}}, kA, 2, 2, {{.monCode = 1219}});
    Verifie(b);
    const auto v = Detections(introducteurs.back());
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 486);
    EXPECT_EQ(v[0].message, "Pour exprimer le lieu, on utilise plutôt: \vGdans les\vg \x07\x01."_mr);
    EXPECT_TRUE(Detections(b).empty());
}

// «de» (a preposition of category 6) before a masculine region of trait
// 1128 without determiner: A, «du» for a singular; nothing with the
// combination flag on the link.
TEST_F(PrepositionsDeLieu, DeBeforeAMasculineRegion)
{
    for (uint16_t drapeaux : {uint16_t{0}, uint16_t{typFils::kCombinaison}}) {
        SCOPED_TRACE(drapeaux);
        SArbre* n = Lieu({{.monTrait = 1811}}, {.categorie = 6}, 1, 1, {{.monCode = 1128}});
        Verifie(n, 85, drapeaux);
        const auto v = Detections(introducteurs.back());
        ASSERT_EQ(v.size(), drapeaux == 0 ? 1u : 0u);
        if (drapeaux != 0) continue;
        EXPECT_EQ(v[0].type, 26);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 100);
        EXPECT_EQ(v[0].message, "Le nom propre \x07\x01 doit être déterminé. Remplacez \x07\x01 par \vGdu\vg."_mr);
    }
}

}  // namespace
