// The single-function conditions of 259-297 on fixture pairs: the adjective
// modifiers, the indefinite adjective of a proper noun, the pronoun after a
// number, uniqueness, simultaneity and precisions.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsFonctions259a297 : public CandidatEssai {
protected:
    void TearDown() override { InstalleAdmissionsEnAttente(nullptr); }

    // «même» (lexeme 1064) after its head.
    SArbre* Meme(int debut) { return N({.categorie = 51, .lexie = 1064, .debut = debut}); }
};

TEST_F(ConditionsFonctions259a297, AnAdjectiveHeadOfTrait378NeedsRightChildren)
{
    Phrase(4);
    SArbre* adjectif = N({.categorie = 129, .traits = {T(378)}});
    Frais();
    EXPECT_FALSE(Cond265ModifieurAdjectif(adjectif, Meme(1)));
    EXPECT_TRUE(Cond265ModifieurAdjectif(Reel(N({.categorie = 129, .traits = {T(378)}}), F(45, 1), 85), Meme(2)));
    // Trait 377 is taken at once; neither trait refuses.
    EXPECT_TRUE(Cond265ModifieurAdjectif(N({.categorie = 129, .traits = {T(377)}}), Meme(1)));
    EXPECT_FALSE(Cond265ModifieurAdjectif(N({.categorie = 129}), Meme(1)));
    // A head word of another category is taken; another modifier is not.
    EXPECT_TRUE(Cond265ModifieurAdjectif(F(45), Meme(1)));
    EXPECT_FALSE(Cond265ModifieurAdjectif(F(45), N({.categorie = 51, .lexie = 30, .debut = 1})));
}

TEST_F(ConditionsFonctions259a297, TheWeightsOfTheAdjectiveModifierByHead)
{
    Phrase(3);
    struct Cas {
        Tete tete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 45, .categorieArbre = 69}, true, 64},
        {{.categorie = 124}, true, 32},
        {{.categorie = 45, .categorieArbre = 456}, true, 32},
        {{.categorie = 45, .categorieArbre = 84}, false, 128},
        {{.categorie = 45, .categorieArbre = 91}, false, 128},
        {{.categorie = 45, .marques = 0x100000}, false, 128},  // not neutral
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond265ModifieurAdjectif(N(k.tete), Meme(1)), k.attendu) << k.tete.categorieArbre;
        EXPECT_EQ(Poids(), k.poids) << k.tete.categorieArbre;
    }
}

TEST_F(ConditionsFonctions259a297, ThePronounAfterANumberFrom2To9)
{
    Phrase(2);
    struct Cas {
        int64_t valeur;
        bool attendu;
    };
    const std::vector<Cas> cas = {{1, false}, {2, true}, {5, true}, {9, true}, {10, false}, {20, false}};
    for (const Cas& k : cas) {
        SArbre* nombre = N({.categorie = 69, .forme = "trois", .valeur = k.valeur});
        EXPECT_EQ(Cond289PronomApresNombre(nombre, F(133, 1)), k.attendu) << k.valeur;
    }
    // A number in digits is refused.
    EXPECT_FALSE(Cond289PronomApresNombre(N({.categorie = 71, .forme = "3", .valeur = 3}), F(133, 1)));
}

TEST_F(ConditionsFonctions259a297, WithoutADeterminerTheIndefiniteAdjectiveMakesAProperNoun)
{
    Phrase(3);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond286AdjectifIndefiniNomPropre(N({.categorie = 68, .sens = {S(0, 1524)}, .debut = 2}),
                                                 N({.categorie = 63, .debut = 1, .genre = 1, .nombre = 1})));
    EXPECT_EQ(c->categorie, 68);
    EXPECT_EQ(Poids(), 108);  // neither at the start nor after a comma
    // Without semantic trait 1524, or apart from the head.
    EXPECT_FALSE(Cond286AdjectifIndefiniNomPropre(N({.categorie = 68, .debut = 2}), N({.categorie = 63, .debut = 1})));
    EXPECT_FALSE(Cond286AdjectifIndefiniNomPropre(N({.categorie = 68, .sens = {S(0, 1524)}, .debut = 2}),
                                                  N({.categorie = 63, .debut = 0})));
}

TEST_F(ConditionsFonctions259a297, SimultaneityUniquenessAndPrecisions)
{
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond288Simultaneite(F(45, 0), F(42, 1)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond288Simultaneite(N({.categorie = 45, .marques = 0x100000}), F(42, 1)));
    // Precisions after an adjective: refused after a preposition 43.
    Frais();
    EXPECT_TRUE(Cond297AdjectifPrecision(F(51, 0), F(45, 1)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond297AdjectifPrecision(F(51, 0), Reel(F(45, 2), N({.categorie = 43, .debut = 1}), 19)));
    // The comparative phrase: lexeme 1112 without right children.
    EXPECT_TRUE(Cond275LocutionComparative(N({.categorie = 51, .lexie = 1112, .debut = 1}), F(170, 0)));
    EXPECT_FALSE(Cond275LocutionComparative(F(51, 1), F(170, 0)));
}

TEST_F(ConditionsFonctions259a297, TheComparativeAdjectiveModifierByHead)
{
    Phrase(3);
    SArbre* pareil = N({.categorie = 51, .lexie = 1112, .debut = 1});
    struct Cas {
        Tete tete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 45}, true, 128},
        {{.categorie = 45, .categorieArbre = 69}, true, 64},
        {{.categorie = 45, .categorieArbre = 119}, true, 64},
        {{.categorie = 45, .categorieArbre = 456}, false, 128},
        {{.categorie = 45, .categorieArbre = 87}, false, 128},
        {{.categorie = 45, .lexie = 1020}, false, 128},
        {{.categorie = 45, .marques = 0x100000}, false, 128},
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond280ModifieurAdjectif(N(k.tete), pareil), k.attendu) << k.tete.categorieArbre;
        EXPECT_EQ(Poids(), k.poids) << k.tete.categorieArbre;
    }
    // Another adjective is refused.
    EXPECT_FALSE(Cond280ModifieurAdjectif(F(45, 0), F(51, 1)));
}

TEST_F(ConditionsFonctions259a297, TheNominalComplementOf277IsNeutralAndWeighedByItsCategory)
{
    Phrase(3);
    struct Cas {
        Tete dependant;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 45, .debut = 1}, true, 128},
        {{.categorie = 129, .debut = 1}, true, 102},
        {{.categorie = 124, .debut = 1}, true, 32},
        {{.categorie = 45, .debut = 1, .categorieArbre = 494}, false, 128},
        {{.categorie = 45, .lexie = 1137, .debut = 1}, false, 128},
        {{.categorie = 45, .debut = 1, .marques = 0x800000}, false, 128},
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond277Nominal(F(520, 0), N(k.dependant)), k.attendu) << k.dependant.categorie;
        EXPECT_EQ(Poids(), k.poids) << k.dependant.categorie;
    }
    EXPECT_TRUE(Cond277AutreNeutre(F(520, 0), F(109, 1)));
    EXPECT_FALSE(Cond277AutreNeutre(F(520, 0), N({.categorie = 109, .debut = 1, .marques = 0x10000000})));
}

TEST_F(ConditionsFonctions259a297, TheRelativeTimeComplementAsksTheRelativeAdmission)
{
    Phrase(4);
    SArbre* quand = F(126, 2);
    // A verb with its subject admits the relative; without one (and not an
    // infinitive) the relative admission refuses it, and so does a verb of
    // mark 0x80000.
    auto verbe = [&](uint64_t marques = 0) {
        return Avec(N({.categorie = 151, .debut = 1, .modes = 1, .marques = marques}), F(113, 0), 270, 1);
    };
    Frais();
    EXPECT_FALSE(Cond268RelatifTemps(F(151, 1), quand));
    Frais();
    EXPECT_FALSE(Cond268RelatifTemps(verbe(0x80000), quand));
    Frais();
    EXPECT_TRUE(Cond268RelatifTemps(verbe(), quand));
    EXPECT_EQ(Poids(), 128);
    // A verb of mood 16 alone is refused; the pair's cooccurrence kind 0x40
    // weighs 85 %.
    EXPECT_FALSE(Cond268RelatifTemps(N({.categorie = 151, .modes = 16}), quand));
    CooccurrencesPaire(0x40);
    Frais();
    EXPECT_TRUE(Cond268RelatifTemps(verbe(), quand));
    EXPECT_EQ(Poids(), 108);
}

TEST_F(ConditionsFonctions259a297, TheComplementsThatAddToAnAdjective)
{
    Phrase(3);
    // No right child 137, or one outside class 632.
    EXPECT_TRUE(Cond297Rencherit225(F(51, 0), F(225, 1)));
    // Refused without a child 138 or 137 and without a preposition 43.
    EXPECT_FALSE(Cond297Rencherit466(F(51, 0), F(45, 1)));
}

TEST_F(ConditionsFonctions259a297, TheRealSubjectMarksTheVerb)
{
    // «il en faut trois»: «il» (lexeme 200) the subject, «en» (108, person
    // bit 4) before the verb, the real subject «trois livres» after it.
    Phrase(5);
    auto verbe = [&]() {
        SArbre* v = N({.categorie = 151, .debut = 2, .nombre = 1, .personnes = 4});
        v = Avec(v, N({.categorie = 108, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1}), 270);
        return Avec(v, N({.categorie = 108, .debut = 1, .personnes = 4}), 263);
    };
    SArbre* sujet = Avec(N({.categorie = 45, .debut = 4}), N({.categorie = 53, .traits = {T(1064)}, .debut = 3}), 110);
    // Without the verb test installed nothing is admitted.
    Frais();
    EXPECT_FALSE(Cond273SujetReel(verbe(), sujet));
    AdmissionsEnAttente admissions;
    admissions.verbeAdmetSujetReel = [](SArbre*) { return true; };
    InstalleAdmissionsEnAttente(&admissions);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond273SujetReel(verbe(), sujet));
    EXPECT_EQ(c->marquesAAjouter & 16, 16u);
    EXPECT_EQ(c->marquesEtatAAjouter & 0x200000, 0x200000u);
    // A real subject without a determiner of those traits is refused.
    EXPECT_FALSE(Cond273SujetReel(verbe(), N({.categorie = 45, .debut = 4})));
}

TEST_F(ConditionsFonctions259a297, TheAdverbBeforeANounNeedsTrait1058AndToTouchIt)
{
    Phrase(3);
    auto adverbe = [&](int debut, bool trait) {
        return N({.categorie = 35,
                  .traits = trait ? std::vector<TraitLexie>{T(1058)} : std::vector<TraitLexie>{},
                  .debut = debut});
    };
    Frais();
    EXPECT_TRUE(Cond290AdverbeApresNom(F(45, 1), adverbe(0, true)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond290AdverbeApresNom(F(45, 1), adverbe(0, false)));
    EXPECT_FALSE(Cond290AdverbeApresNom(F(45, 2), adverbe(0, true)));
    EXPECT_FALSE(Cond290AdverbeApresNom(N({.categorie = 45, .lexie = 658, .debut = 1}), adverbe(0, true)));
    EXPECT_FALSE(Cond290AdverbeApresNom(Reel(F(45, 1), F(85, 2), 85), adverbe(0, true)));
}

TEST_F(ConditionsFonctions259a297, TheTimeComplementOfAParticipleOrAdjectiveIsAQuantityGroup)
{
    Phrase(3);
    // A time group of category 386 is taken at once; any other one needs
    // the quantity-group analysis, which nothing installs here: refused.
    Frais();
    EXPECT_TRUE(Cond268ParticipeTemps(F(205, 0), N({.categorie = 45, .debut = 1, .categorieArbre = 386})));
    EXPECT_FALSE(Cond268ParticipeTemps(F(205, 0), N({.categorie = 45, .debut = 1, .categorieArbre = 627})));
    EXPECT_FALSE(Cond268AdjectifTemps(F(51, 0), N({.categorie = 45, .debut = 1, .categorieArbre = 627})));
}

}  // namespace
