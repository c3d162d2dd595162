// The contraction of «à» and «de» with the article after them, on fixture
// words: the contracted form named in the message and recorded on the
// flags, the feminine singular that never contracts, the «ledit» family,
// and the object pronoun before an infinitive.

#include "engine/rules/Contraction.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

class Contraction : public LienFinalEssai {
protected:
    SArbre* De() { return L({.categorie = 6, .debut = 0, .forme = "de"}); }
    SArbre* A() { return L({.categorie = 5, .debut = 0, .forme = "\x88"}); }
    // A definite article (trait 1066, or 1067 for the «ledit» family).
    SArbre* Article(uint16_t genre, uint16_t nombre, const char* forme, uint16_t trait = 1066)
    {
        return L({.categorie = 53, .traits = {T(trait)}, .debut = 1, .genre = genre, .nombre = nombre, .forme = forme});
    }
};

TEST_F(Contraction, TheArticleAfterAPrepositionIsContracted)
{
    struct Cas {
        bool a;
        uint16_t genre, nombre, trait;
        const char* forme;
        std::string message;
    };
    const Cas cas[] = {
        {false, 3, 2, 1066, "les", "\x07\x83 \vGles\vg se contracte en \vGdes\vg."},
        {false, 1, 1, 1066, "le", "\x07\x83 \vGle\vg se contracte en \vGdu\vg."},
        {true, 1, 1, 1066, "le", "\x07\x83 \vGle\vg se contracte en \vGau\vg."},
        {true, 3, 2, 1066, "les", "\x07\x83 \vGles\vg se contracte en \vGaux\vg."},
        {false, 1, 1, 1067, "ledit", "\x07\x83 \vGledit\vg se contracte en \vGdudit\vg."},
        {true, 2, 2, 1067, "lesdites", "\x07\x83 \vGlesdites\vg se contracte en \vGauxdites\vg."},
    };
    for (const Cas& k : cas) {
        SArbre* w = k.a ? A() : De();
        SArbre* r = Article(k.genre, k.nombre, k.forme, k.trait);
        VerifieContraction(w->DonneNoyau(), r->DonneNoyau());
        EXPECT_EQ(Numeros(w), (std::vector<int>{303})) << k.forme;
        EXPECT_EQ(Texte(w), k.message);
        EXPECT_TRUE(w->DonneNoyau()->EstMarqueA()) << k.forme;
        EXPECT_TRUE(r->DonneNoyau()->EstMarqueI()) << k.forme;
        const typDetection* d = detections_essai::PremiereDetection(w->DonneNoyau(), 1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, 23);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->maCategorie, 559);
    }
}

TEST_F(Contraction, WhatNeverContracts)
{
    // A feminine singular article, an elided one, an indefinite article,
    // and a pronoun reading of «les» before an infinitive: no report, and
    // the flags of an earlier contraction are cleared.
    SArbre* w = A();
    w->DonneNoyau()->FixeMarqueA(true);
    SArbre* la = Article(2, 1, "la");
    la->DonneNoyau()->FixeMarqueI(true);
    VerifieContraction(w->DonneNoyau(), la->DonneNoyau());
    EXPECT_TRUE(Numeros(w).empty());
    EXPECT_FALSE(w->DonneNoyau()->EstMarqueA());
    EXPECT_FALSE(la->DonneNoyau()->EstMarqueI());

    SArbre* de = De();
    SArbre* elide = Article(3, 1, "l\xD5");
    elide->DonneNoyau()->FixeMarqueB(true);
    VerifieContraction(de->DonneNoyau(), elide->DonneNoyau());
    SArbre* un = L({.categorie = 53, .traits = {T(1064)}, .debut = 1, .genre = 1, .nombre = 1, .forme = "un"});
    VerifieContraction(de->DonneNoyau(), un->DonneNoyau());
    VerifieContraction(de->DonneNoyau(), nullptr);
    EXPECT_TRUE(Numeros(de).empty());
}

TEST_F(Contraction, AnArticleAlreadyContractedIsLeftAsItIs)
{
    SArbre* w = De();
    w->DonneNoyau()->FixeMarqueA(true);
    VerifieContraction(w->DonneNoyau(), Article(3, 2, "les")->DonneNoyau());
    EXPECT_TRUE(Numeros(w).empty());
    EXPECT_TRUE(w->DonneNoyau()->EstMarqueA());
}

}  // namespace
