// The conditions of the modifiers of nouns, numbers, pronouns and
// determiners, of the correlatives and comparisons, and of the single-rule
// functions 240-246, on fixture pairs: what each admits, what it refuses
// first, and what it leaves in the candidate state.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsModifieurs : public CandidatEssai {
protected:
    // An adverb of trait 1016 without children right before the head (at
    // token 1): the modifier the adverb tests admit for a head without right
    // children.
    SArbre* AdverbeAvant(uint16_t categorie = 35) { return N({.categorie = categorie, .traits = {T(1016)}}); }
};

TEST_F(ConditionsModifieurs, AnAdverbOfCategory36KeepsItsMark20000Only)
{
    // Cond232Adverbe331Nombre: a number of value 5 modified by a node of
    // category 331 whose word is of category 36, then 35.
    for (uint16_t categorie : {36, 35}) {
        CandidatArbre* c = Frais();
        SArbre* nombre = N({.categorie = 69, .debut = 1, .valeur = 5});
        SArbre* adverbe = N({.categorie = categorie, .categorieArbre = 331});
        EXPECT_TRUE(Cond232Adverbe331Nombre(nombre, adverbe)) << categorie;
        EXPECT_EQ(c->blocageTransmission, categorie == 36 ? 0x20000u : 0u) << categorie;
        EXPECT_EQ(c->facteurPoids, 128);
    }
    // Cond232AdverbeDeterminant: a singular determiner of trait 1064 under
    // the same modifier.
    for (uint16_t categorie : {36, 35}) {
        CandidatArbre* c = Frais();
        SArbre* determinant = N({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 1});
        SArbre* adverbe = N({.categorie = categorie, .categorieArbre = 331});
        EXPECT_TRUE(Cond232AdverbeDeterminant(determinant, adverbe)) << categorie;
        EXPECT_EQ(c->blocageTransmission, categorie == 36 ? 0x20000u : 0u) << categorie;
    }
    // A plural determiner is refused, and an adverb of category 36 that is
    // no node of category 331 goes the plain way (no mark kept).
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond232AdverbeDeterminant(N({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 2}),
                                           N({.categorie = 36, .categorieArbre = 331})));
    c = Frais();
    EXPECT_TRUE(Cond232AdverbeDeterminant(N({.categorie = 53, .lexie = 432, .debut = 1}),
                                          N({.categorie = 36, .traits = {T(1016)}})));
    EXPECT_EQ(c->blocageTransmission, 0u);
}

TEST_F(ConditionsModifieurs, TheAdverbOfANumberOfCategory331)
{
    SArbre* nombre = N({.categorie = 69, .debut = 1, .valeur = 5});
    // A negative adverb (21) must be lexeme 269 after lexeme 813.
    EXPECT_FALSE(Cond232Adverbe331Nombre(nombre, N({.categorie = 21, .categorieArbre = 331})));
    // A value of 0, or lexeme 369, is refused.
    EXPECT_FALSE(Cond232Adverbe331Nombre(N({.categorie = 69, .debut = 1}), N({.categorie = 35})));
    EXPECT_FALSE(
        Cond232Adverbe331Nombre(N({.categorie = 69, .lexie = 369, .debut = 1, .valeur = 5}), N({.categorie = 35})));
    // Lexeme 1137 takes lexeme 277 only.
    SArbre* un = N({.categorie = 69, .lexie = 1137, .debut = 1, .valeur = 5});
    EXPECT_FALSE(Cond232Adverbe331Nombre(un, N({.categorie = 35})));
    EXPECT_TRUE(Cond232Adverbe331Nombre(un, N({.categorie = 35, .lexie = 277})));
    // A right complement of function 44 is too much.
    EXPECT_FALSE(Cond232Adverbe331Nombre(Avec(N({.categorie = 69, .debut = 1, .valeur = 5}), F(45, 2), 44, 2),
                                         N({.categorie = 35})));
}

TEST_F(ConditionsModifieurs, AdverbsOfNounsPronounsAndNumbers)
{
    struct Cas {
        const char* quoi;
        bool (*condition)(SArbre*, SArbre*);
        Tete tete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"noun of lexeme 832", &Cond232AdverbeNom, {.categorie = 45, .lexie = 832, .debut = 1}, true},
        {"noun of lexeme 825", &Cond232AdverbeNom, {.categorie = 45, .lexie = 825, .debut = 1}, true},
        {"another noun", &Cond232AdverbeNom, {.categorie = 45, .lexie = 800, .debut = 1}, false},
        {"indefinite pronoun of trait 1090",
         &Cond232AdverbePronomIndefini,
         {.categorie = 133, .traits = {T(1090)}, .debut = 1},
         true},
        {"indefinite pronoun without it", &Cond232AdverbePronomIndefini, {.categorie = 133, .debut = 1}, false},
        {"indefinite adjective", &Cond232AdverbeAdjectifIndefini, {.categorie = 63, .debut = 1}, true},
        // A cardinal other than one, or the digit 1 (category 71, value 1).
        {"cardinal of value 3", &Cond232AdverbeNombre, {.categorie = 69, .debut = 1, .valeur = 3}, true},
        {"digit of value 1", &Cond232AdverbeNombre, {.categorie = 71, .debut = 1, .valeur = 1}, true},
        {"cardinal of value 1", &Cond232AdverbeNombre, {.categorie = 69, .debut = 1, .valeur = 1}, false},
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        EXPECT_EQ(k.condition(N(k.tete), AdverbeAvant()), k.attendu) << k.quoi;
        EXPECT_EQ(c->facteurPoids, 128) << k.quoi;
    }
    // A noun group: with a right child 184, or trait 1419 with a
    // determiner of lexeme 307.
    EXPECT_TRUE(Cond232AdverbeGroupeNominal(
        Reel(N({.categorie = 45, .debut = 1, .categorieArbre = 511}), F(184, 2), 184), AdverbeAvant()));
    SArbre* groupe = Avec(N({.categorie = 45, .traits = {T(1419)}, .debut = 1, .categorieArbre = 511}),
                          N({.categorie = 53, .lexie = 307, .debut = 1}), 110);
    EXPECT_TRUE(Cond232AdverbeGroupeNominal(groupe, AdverbeAvant()));
    EXPECT_FALSE(Cond232AdverbeGroupeNominal(N({.categorie = 45, .debut = 1, .categorieArbre = 511}), AdverbeAvant()));
    // An adverb without trait 1016 that is no lexeme 269 modifies none of
    // them.
    EXPECT_FALSE(Cond232AdverbeNom(N({.categorie = 45, .lexie = 832, .debut = 1}), N({.categorie = 35})));
    EXPECT_FALSE(Cond232AdverbeAdjectifIndefini(N({.categorie = 63, .debut = 1}), N({.categorie = 35})));
}

TEST_F(ConditionsModifieurs, TheAdjectivesOfNounsAndIndefinites)
{
    // Cond233AdjectifNom: lexeme 658 and a left child 290 refuse; without a
    // plural determiner before the adjective the rule does not apply.
    EXPECT_FALSE(Cond233AdjectifNom(N({.categorie = 45, .lexie = 658, .debut = 1}), F(52)));
    EXPECT_FALSE(Cond233AdjectifNom(Avec(N({.categorie = 45, .debut = 1}), F(35), 290), F(52)));
    EXPECT_FALSE(Cond233AdjectifNom(N({.categorie = 45, .debut = 1}), F(52)));

    // Cond234AdjectifIndefini334.
    struct Cas {
        const char* quoi;
        Tete tete;
        uint16_t fonction;
        uint8_t sorte;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"lexeme 502 masculine singular", {.categorie = 45, .lexie = 502, .genre = 1, .nombre = 1}, 0, 0, false},
        {"lexeme 502 plural", {.categorie = 45, .lexie = 502, .genre = 1, .nombre = 2}, 0, 0, true},
        {"lexeme 502 feminine singular", {.categorie = 45, .lexie = 502, .genre = 2, .nombre = 1}, 0, 0, true},
        {"left child 118", {.categorie = 45}, 118, 1, false},
        {"right child 139", {.categorie = 45}, 139, 2, false},
        {"right child 225", {.categorie = 45}, 225, 2, false},
        {"right child 85", {.categorie = 45}, 85, 2, true},
    };
    for (const Cas& k : cas) {
        SArbre* tete = N(k.tete);
        if (k.fonction != 0) Avec(tete, F(45, 1), k.fonction, k.sorte);
        EXPECT_EQ(Cond234AdjectifIndefini334(tete, F(63, 2)), k.attendu) << k.quoi;
    }
}

TEST_F(ConditionsModifieurs, TheQuarterOfATownIsABareNounWithoutTrait1415)
{
    auto nom = [this](int debut, std::vector<TraitLexie> traits = {}) {
        return N({.categorie = 45, .traits = std::move(traits), .debut = debut, .forme = "Montmartre"});
    };
    // Both bare capitalised nouns, each weighed 75 %.
    Frais();
    EXPECT_TRUE(Cond240Quartier(nom(0), nom(1)));
    EXPECT_EQ(Poids(), 72);  // 96, then floor(96 x 96 / 128)
    // Trait 1415 on either side refuses.
    EXPECT_FALSE(Cond240Quartier(nom(0, {T(1415)}), nom(1)));
    EXPECT_FALSE(Cond240Quartier(nom(0), nom(1, {T(1415)})));
    // A lower-case or determined noun is no bare name.
    EXPECT_FALSE(Cond240Quartier(N({.categorie = 45, .forme = "ville"}), nom(1)));
    EXPECT_FALSE(Cond240Quartier(nom(0), Avec(nom(2), F(53, 1), 110)));
}

TEST_F(ConditionsModifieurs, AnApproximationHalvesTheWeightForTwoAndRefusesZero)
{
    struct Cas {
        Tete tete;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {{.categorie = 69, .debut = 1, .valeur = 2}, true, 64},
        {{.categorie = 69, .debut = 1, .valeur = 3}, true, 128},
        {{.categorie = 69, .debut = 1, .valeur = 0}, false, 128},
        {{.categorie = 69, .debut = 1, .valeur = 1}, false, 128},                 // one is no approximation
        {{.categorie = 69, .lexie = 1137, .debut = 1, .valeur = 2}, false, 128},  // lexeme 1137
        {{.categorie = 70, .debut = 1, .valeur = 2}, false, 128},                 // category 70
        {{.categorie = 45, .debut = 1, .valeur = 2}, false, 128},                 // no cardinal
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond241Approximation(N(k.tete), F(31)), k.attendu) << k.tete.valeur;
        EXPECT_EQ(Poids(), k.poids) << k.tete.valeur;
    }
    // A left child 232 or 259, a right child of function 44.
    for (const auto& [fonction, sorte] : std::vector<std::pair<uint16_t, uint8_t>>{{232, 1}, {259, 1}, {44, 2}}) {
        SArbre* deux = Avec(N({.categorie = 69, .debut = 1, .valeur = 2}), F(45, 2), fonction, sorte);
        EXPECT_FALSE(Cond241Approximation(deux, F(31))) << fonction;
    }
}

TEST_F(ConditionsModifieurs, ParticipleCorrelativeComparisonAndRestriction)
{
    // Cond238Participe595: mark 0x10000 on the dependant, or category 324.
    SArbre* participe = F(205);
    EXPECT_TRUE(Cond238Participe595(participe, N({.categorie = 45, .categorieArbre = 595})));
    EXPECT_FALSE(Cond238Participe595(participe, N({.categorie = 45, .categorieArbre = 595, .marques = 0x10000})));
    EXPECT_FALSE(Cond238Participe595(participe, N({.categorie = 45, .categorieArbre = 324})));

    // Cond242ParticipeComparatif: a participle with a right child refuses.
    EXPECT_TRUE(Cond242ParticipeComparatif(F(205), F(170, 1)));
    EXPECT_FALSE(Cond242ParticipeComparatif(Reel(F(205), F(45, 1), 74), F(170, 2)));

    // Cond245RestrictionParticipe: 80 % unless every left child is of
    // function 48 or 49.
    Frais();
    EXPECT_TRUE(Cond245RestrictionParticipe(Avec(F(205, 1), F(206), 48), F(32, 2)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_TRUE(Cond245RestrictionParticipe(Avec(F(205, 1), F(35), 23), F(32, 2)));
    EXPECT_EQ(Poids(), 102);
}

TEST_F(ConditionsModifieurs, ARestrictionRefusesALightHeadBeforeAnyOtherTest)
{
    // A head that is no verb: x 80 % and true, unless its weight byte is 63
    // or less.
    for (uint8_t poids : {63, 64, 0}) {
        Frais();
        SArbre* tete = F(45, 0);
        tete->MetsPoids(poids);
        EXPECT_EQ(Cond245Restriction(tete, F(32, 1)), poids >= 64) << int{poids};
        EXPECT_EQ(Poids(), poids >= 64 ? 102 : 128) << int{poids};
    }
    // Marks 0x80 and 0x20000: x 70 %, then x 80 %.
    Frais();
    EXPECT_TRUE(Cond245Restriction(N({.categorie = 45, .marques = 0x80 | 0x20000}), F(32, 1)));
    EXPECT_EQ(Poids(), PoidsPondere(PoidsPondere(128, 70), 80));
}

TEST_F(ConditionsModifieurs, ARestrictionOnAVerbAsksForItsSubject)
{
    Phrase(3);
    auto verbe = [this](uint16_t modes) { return N({.categorie = 151, .modes = modes}); };
    // An infinitive needs no subject.
    Frais();
    EXPECT_TRUE(Cond245Restriction(verbe(16), F(32, 1)));
    EXPECT_EQ(Poids(), 128);
    // An indicative without subject is refused; with one of another lexeme
    // than 252 or 212, x 40 %.
    EXPECT_FALSE(Cond245Restriction(verbe(1), F(32, 2)));
    Frais();
    EXPECT_TRUE(Cond245Restriction(Reel(verbe(1), F(45, 1), 270), F(32, 2)));
    EXPECT_EQ(Poids(), 51);
    Frais();
    EXPECT_TRUE(Cond245Restriction(Reel(verbe(1), N({.categorie = 108, .lexie = 252, .debut = 1}), 270), F(32, 2)));
    EXPECT_EQ(Poids(), 128);
    // A head word of trait 1289 is refused.
    EXPECT_FALSE(
        Cond245Restriction(Reel(N({.categorie = 151, .traits = {T(1289)}, .modes = 1}), F(45, 1), 270), F(32, 2)));
}

bool ParticipeAdmis(SArbre*)
{
    return true;
}

TEST_F(ConditionsModifieurs, TheSubordinateOfAVerbNeedsTheParticipleAdmission)
{
    SArbre* infinitif = N({.categorie = 151, .modes = 16});
    SArbre* indicatif = N({.categorie = 151, .modes = 1});
    SArbre* groupe424 = N({.categorie = 151, .modes = 1, .categorieArbre = 424});
    // Without the admission test, no verb head is admitted.
    EXPECT_FALSE(Cond244Subordonnee(infinitif, F(170, 1)));
    EXPECT_FALSE(Cond244Subordonnee(groupe424, F(170, 1)));
    EXPECT_TRUE(Cond244Subordonnee(N({.categorie = 45, .categorieArbre = 633}), F(170, 1)));
    InstalleEstVerbeParticipeAdmis(&ParticipeAdmis);
    EXPECT_TRUE(Cond244Subordonnee(infinitif, F(170, 1)));
    EXPECT_FALSE(Cond244Subordonnee(indicatif, F(170, 1)));  // mood 16 only
    EXPECT_TRUE(Cond244Subordonnee(groupe424, F(170, 1)));
    // An indefinite pronoun of trait 1445.
    EXPECT_FALSE(Cond244Subordonnee(N({.categorie = 129, .traits = {T(1445)}}), F(170, 1)));
    InstalleEstVerbeParticipeAdmis(nullptr);
}

TEST_F(ConditionsModifieurs, TheCorrelativeOfACompoundVerb)
{
    Phrase(3);
    // «a été» (a compound form through its auxiliary, function 47) at the
    // sentence start.
    auto compose = [this] { return Reel(N({.categorie = 205, .debut = 1}), N({.categorie = 206, .modes = 1}), 47); };
    ASSERT_TRUE(compose()->EstFormeComposee());
    EXPECT_TRUE(Cond238VerbeCorrelative325(compose(), F(325, 2)));
    EXPECT_FALSE(Cond238VerbeCorrelative325(compose(), N({.categorie = 325, .debut = 2, .marques = 0x10000})));
    EXPECT_FALSE(Cond238VerbeCorrelative325(N({.categorie = 151, .modes = 1}), F(325, 1)));
}

TEST_F(ConditionsModifieurs, TheInterrogationBearsOnAHeadOfSense1511)
{
    Phrase(3);
    SArbre* quel = N({.categorie = 116, .sens = {S(0, 1511)}});
    // Ending the sentence: no weighting.
    Frais();
    EXPECT_TRUE(Cond246Interrogation(quel, N({.categorie = 45, .debut = 2})));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond246Interrogation(quel, N({.categorie = 45, .debut = 1})));
    EXPECT_EQ(Poids(), 102);
    // Without that sense: refused (after the weighting).
    EXPECT_FALSE(Cond246Interrogation(N({.categorie = 116}), N({.categorie = 45, .debut = 2})));
}

}  // namespace

namespace {

class ConditionsSansArticleEtRelatives : public CandidatEssai {};

TEST_F(ConditionsSansArticleEtRelatives, TheFaultyRelativeNeedsMark80000AndRemovesIt)
{
    Phrase(3);
    // Without the mark: refused, nothing removed.
    CandidatArbre* c = Frais();
    EXPECT_FALSE(Cond243RelativeFautive(N({.categorie = 151, .modes = 1}), F(126, 1)));
    EXPECT_EQ(c->marquesARetirer, 0u);
    // With it the new node loses the mark, and the inverted-subject test
    // decides.
    for (uint16_t modes : {1, 16}) {
        SArbre* verbe = N({.categorie = 151, .modes = modes, .marques = 0x80000});
        c = Frais();
        const bool attendu = AdmetSujetInverse(verbe, F(126, 1), true);
        c = Frais();
        EXPECT_EQ(Cond243RelativeFautive(verbe, F(126, 1)), attendu) << modes;
        EXPECT_EQ(c->marquesARetirer, 0x80000u) << modes;
    }
}

TEST_F(ConditionsSansArticleEtRelatives, TheIndefiniteAdjectiveOfANounWithoutArticle)
{
    // A complement that excludes the article-less construction (a right
    // child of function 248) refuses.
    EXPECT_FALSE(Cond234AdjectifIndefini(Reel(F(45, 0), F(469, 1), 248), F(63, 2)));
    for (SArbre* tete : {F(45, 1), N({.categorie = 45, .debut = 1, .categorieArbre = 494})}) {
        Frais();
        const bool attendu = AdmetComplementDeNomSansArticle(tete, F(63, 0), true);
        const uint8_t poids = Poids();
        Frais();
        EXPECT_EQ(Cond234AdjectifIndefini(tete, F(63, 0)), attendu);
        EXPECT_EQ(Poids(), poids);
    }
}

}  // namespace
