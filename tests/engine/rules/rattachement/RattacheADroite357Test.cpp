// The attachment predicate of a noun phrase after its verb on fixture
// nodes: the relations it refuses whatever the nodes, the dependant 371,
// the real subject after lexeme 110, the mark a direct object removes, the
// subject of a compound form of lexeme 185, and its small tests.

#include "engine/rules/rattachement/RattacheADroite357.h"

#include <gtest/gtest.h>

#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/rattachement/ObjetsAttributsEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class RattacheADroite357Test : public ObjetsAttributsEssai {
protected:
    // A finite verb at token 1 and a plain noun phrase of category 357 at
    // token 2.
    SArbre* Verbe(int lexie = 0, uint64_t marques = 0)
    {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .debut = 1,
                  .nombre = 1,
                  .personnes = 4,
                  .modes = 1,
                  .temps = 1,
                  .marques = marques});
    }
    SArbre* Groupe(uint16_t categorie = 357, int debut = 2)
    {
        return N(
            {.categorie = 45, .debut = debut, .genre = 1, .nombre = 1, .personnes = 4, .categorieArbre = categorie});
    }
};

TEST_F(RattacheADroite357Test, RelationsRefusedWhateverTheNodes)
{
    Phrase(10);
    const uint32_t jamais = M({3, 4, 5, 7, 10, 11, 12, 13, 15});
    for (uint16_t categorie : {357, 371, 45, 68})
        for (SArbre* tete : {Verbe(), Verbe(110), Verbe(185, 0x800)})
            EXPECT_EQ(Admises(&RattacheADroite357, tete, Groupe(categorie)) & jamais, 0u) << categorie;
    // Out of range or without nodes: false before any test.
    for (int r : {-1, 16, 0xFFFF}) EXPECT_FALSE(Demande(&RattacheADroite357, Verbe(), Groupe(), r).accepte);
    EXPECT_FALSE(RattacheADroite357(nullptr, Groupe(), 1));
    EXPECT_FALSE(RattacheADroite357(Verbe(), nullptr, 1));
}

TEST_F(RattacheADroite357Test, TheDependant371OnlyAsAnObjectOfAHeadOffering2525)
{
    Phrase(10);
    // Without a cooccurrence set, and with a set offering another code or
    // 2525 under another relation: nothing.
    EXPECT_EQ(Admises(&RattacheADroite357, Verbe(), Groupe(371)), 0u);
    EXPECT_EQ(Admises(&RattacheADroite357, AvecCandidat(Verbe(), 2526, 1), Groupe(371)), 0u);
    EXPECT_EQ(Admises(&RattacheADroite357, AvecCandidat(Verbe(), 2525, 2), Groupe(371)), 0u);
    EXPECT_EQ(Admises(&RattacheADroite357, AvecCandidat(Verbe(), 2525, 1), Groupe(371)), M({1}));
    // The same head takes a dependant 357 under other relations too.
    EXPECT_NE(Admises(&RattacheADroite357, AvecCandidat(Verbe(), 2525, 1), Groupe(357)) & ~M({1}), 0u);
}

TEST_F(RattacheADroite357Test, AnAcceptedObjectRemovesSecondMark40000)
{
    Phrase(10);
    CandidatArbre* c = Frais();
    ASSERT_TRUE(RattacheADroite357(Verbe(), Groupe(), 1));
    EXPECT_EQ(c->marquesEtatARetirer & 0x40000, 0x40000u);
    // A refused relation leaves it.
    c = Frais();
    EXPECT_FALSE(RattacheADroite357(Verbe(), Groupe(), 3));
    EXPECT_EQ(c->marquesEtatARetirer & 0x40000, 0u);
    // Under the attribute, no removal.
    c = Frais();
    EXPECT_TRUE(RattacheADroite357(Verbe(), Groupe(), 2));
    EXPECT_EQ(c->marquesEtatARetirer & 0x40000, 0u);
}

TEST_F(RattacheADroite357Test, TheRealSubjectAfterLexeme110WithAnAdjacentPronoun262)
{
    Phrase(10);
    // «il y a ...»: lexeme 110 at token 2, the pronoun 150 just before it
    // under function 262 after its subject «il» (lexeme 200, masculine), a
    // left child 187, no child 24.
    const auto tete = [&](bool avec187) {
        SArbre* h =
            N({.categorie = 151, .lexie = 110, .debut = 2, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1});
        Avec(h, N({.categorie = 150, .debut = 1}), 262);
        Avec(h, N({.categorie = 113, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1, .personnes = 4}), 270);
        if (avec187) Avec(h, N({.categorie = 205, .debut = 0}), 187);
        return h;
    };
    const auto groupe = [&](int lexieDeterminant) {
        SArbre* d = Groupe(357, 4);
        Avec(d, N({.categorie = 57, .lexie = lexieDeterminant, .debut = 3}), 110);
        return d;
    };
    EXPECT_FALSE(Demande(&RattacheADroite357, tete(true), groupe(279), 8).accepte);
    // Another determiner, or no child 187: the refusal does not apply.
    EXPECT_TRUE(Demande(&RattacheADroite357, tete(true), groupe(280), 8).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite357, tete(false), groupe(279), 8).accepte);
}

TEST_F(RattacheADroite357Test, TheSubjectOfACompoundFormOf185Takes297)
{
    Phrase(10);
    // A compound tense of lexeme 185 (indicative, tense bit 2) with a left
    // child 187, and a proper noun after it; first mark 0x800 keeps step 9
    // of the subject from asking for a relative pronoun before the verb.
    SArbre* h = N({.categorie = 151,
                   .lexie = 185,
                   .debut = 2,
                   .nombre = 1,
                   .personnes = 4,
                   .modes = 1,
                   .temps = 2,
                   .marques = 0x800});
    Avec(h, N({.categorie = 205, .debut = 1}), 187);
    SArbre* d = N({.categorie = 68, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4});
    CandidatArbre* c = Frais();
    c->categorie = 151;
    EXPECT_TRUE(RattacheADroite357(h, d, 0));
    EXPECT_EQ(c->categorie, 297);
    // Without the child 187 the form is not compound: no 297.
    SArbre* simple = N({.categorie = 151,
                        .lexie = 185,
                        .debut = 2,
                        .nombre = 1,
                        .personnes = 4,
                        .modes = 1,
                        .temps = 2,
                        .marques = 0x800});
    c = Frais();
    c->categorie = 151;
    RattacheADroite357(simple, d, 0);
    EXPECT_EQ(c->categorie, 151);
}

TEST_F(RattacheADroite357Test, AWeightForAChild100)
{
    const struct {
        bool fils100;
        bool drapeau400;
        Reponse attendue;
    } cas[] = {{false, false, {true, 128}}, {true, true, {true, 96}}, {true, false, {false, 128}}};
    for (const auto& k : cas) {
        // The determiner attached as the analyser does sets span flag 0x400.
        SArbre* n = Groupe();
        if (k.fils100) Avec(n, F(45, 3), 100, 2);
        if (k.drapeau400) n = Reel(n, N({.categorie = 57, .debut = 1}), 110);
        EXPECT_EQ(Pese([&] { return PondereSiFils100(75, n); }), k.attendue) << k.fils100 << k.drapeau400;
    }
}

TEST_F(RattacheADroite357Test, TheSmallTestsOnTheirNodes)
{
    // A left determiner of category 63 under lexeme 110.
    SArbre* d = Groupe(357, 3);
    Avec(d, N({.categorie = 63, .debut = 2}), 110);
    EXPECT_TRUE(Lexie110AvecDeterminant63(Verbe(110), d));
    EXPECT_FALSE(Lexie110AvecDeterminant63(Verbe(111), d));
    SArbre* autre = Groupe(357, 3);
    Avec(autre, N({.categorie = 57, .debut = 2}), 110);
    EXPECT_FALSE(Lexie110AvecDeterminant63(Verbe(110), autre));
    // The pronoun 129 of trait 2537 without right dependant.
    EXPECT_TRUE(Pronom129Trait2537(N({.categorie = 129, .traits = {T(2537)}})));
    EXPECT_FALSE(Pronom129Trait2537(N({.categorie = 129})));
    SArbre* p134 = N({.categorie = 134, .traits = {T(2537)}, .debut = 1});
    EXPECT_FALSE(Pronom129Trait2537(p134));
    Avec(p134, N({.categorie = 35, .debut = 0}), 114);
    EXPECT_TRUE(Pronom129Trait2537(p134));
    // Function 38 only.
    EXPECT_FALSE(Fonction38Adverbe1342(N({.categorie = 35, .traits = {T(1342)}}), 36));
    // The right edges of the conjuncts: 420 on the last one only.
    SArbre* avec420 =
        Reel(N({.categorie = 45, .debut = 1}), N({.categorie = 45, .debut = 2, .categorieArbre = 420}), 91);
    SArbre* sans420 = N({.categorie = 45, .debut = 0});
    EXPECT_TRUE(BordDroitCategorie420Selon(avec420, avec420));
    EXPECT_TRUE(BordDroitCategorie420Selon(sans420, avec420));
    EXPECT_FALSE(BordDroitCategorie420Selon(sans420, sans420));
    EXPECT_FALSE(BordDroitCategorie420Selon(avec420, sans420));
    EXPECT_FALSE(BordDroitCategorie420Selon(nullptr, avec420));
}

TEST_F(RattacheADroite357Test, TheMeasureAfterIlFaitWeighsItsObjectReadingDown)
{
    Phrase(10);
    // «Il fait trente degrés à l'ombre.» against «Il fait une étude.»: «il»
    // at token 0, «fait» (lexeme 189) at token 1, the complement at 2.
    const auto ilFait = [&] {
        SArbre* fait = Verbe(189);
        Avec(fait, N({.categorie = 113, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1}), 270, 1);
        return fait;
    };
    SArbre* trente = N({.categorie = 69, .debut = 2, .categorieArbre = 357, .forme = "trente"});
    SArbre* etude = Groupe(357, 3);
    Avec(etude, N({.categorie = 53, .traits = {T(1064)}, .debut = 2, .forme = "une"}), 110);
    const Reponse mesure = Demande(&RattacheADroite357, ilFait(), trente, 1);
    const Reponse objet = Demande(&RattacheADroite357, ilFait(), etude, 1);
    ASSERT_TRUE(objet.accepte);
    EXPECT_TRUE(mesure.accepte);
    EXPECT_EQ(mesure.poids * 2, objet.poids);
}

}  // namespace
