// The conditions of dates, hours and the complements of numbers and
// pronouns on fixture pairs: the head on the left, the dependant after it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ConditionsDatesHeures : public CandidatEssai {
protected:
    void TearDown() override
    {
        InstalleAdmissionsEnAttente(nullptr);
        CandidatEssai::TearDown();
    }
};

// The hour: a node of category 600 (the installed test of an hour or a
// determined noun group reads it).
bool HeureEssai(SArbre* noeud)
{
    return noeud->DonneCategorie() == 600;
}

TEST_F(ConditionsDatesHeures, HourAndPlaceInEitherOrderWithTheHeadAtTheStart)
{
    AdmissionsEnAttente admissions;
    admissions.heureOuNominalDetermine = &HeureEssai;
    InstalleAdmissionsEnAttente(&admissions);
    Phrase(2);
    auto heure = [this](int debut) { return N({.categorie = 45, .debut = debut, .categorieArbre = 600}); };
    auto lieu = [this](int debut) {
        return N({.categorie = 68, .sens = {{0, 1524}}, .debut = debut, .categorieArbre = 612});
    };
    // The hour first, then the place; the place first, then the hour; the
    // dependant ends the sentence: no weighting.
    Frais();
    EXPECT_TRUE(Cond102HeureOuLieu(heure(0), lieu(1)));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond102HeureOuLieu(lieu(0), heure(1)));
    // Not at the sentence start.
    Phrase(3);
    Frais();
    EXPECT_FALSE(Cond102HeureOuLieu(heure(1), lieu(2)));
    // The dependant does not end the sentence: 75 %.
    Frais();
    EXPECT_TRUE(Cond102HeureOuLieu(heure(0), lieu(1)));
    EXPECT_EQ(Poids(), 96);
    // Two places: no hour.
    EXPECT_FALSE(Cond102HeureOuLieu(lieu(0), lieu(1)));
    // Without the test of an hour nothing is admitted.
    InstalleAdmissionsEnAttente(nullptr);
    EXPECT_FALSE(Cond102HeureOuLieu(heure(0), lieu(1)));
}

TEST_F(ConditionsDatesHeures, APronounComplement253GetsTheMarkAndReturnsIt)
{
    Phrase(2);
    SArbre* tete = N({.categorie = 129, .traits = {T(2212)}});
    // Category 253: the new node gets the first-word mark 0x20000 (and the
    // dependant's 0x40000 is not inherited).
    Frais();
    EXPECT_TRUE(Cond104PronomComplement403(tete, N({.categorie = 45, .debut = 1, .categorieArbre = 253})));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0x20000u);
    // Another category: accepted before the mark.
    Frais();
    EXPECT_TRUE(Cond104PronomComplement403(tete, N({.categorie = 45, .debut = 1, .categorieArbre = 403})));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
    // A dependant that is not neutral, a head without trait 2212 or 1347.
    EXPECT_FALSE(
        Cond104PronomComplement403(tete, N({.categorie = 45, .debut = 1, .categorieArbre = 253, .marques = 0x100000})));
    EXPECT_FALSE(Cond104PronomComplement403(N({.categorie = 129}), N({.categorie = 45, .debut = 1})));
    // Trait 1347 admits any dependant but lexeme 446.
    EXPECT_TRUE(
        Cond104PronomComplement403(N({.categorie = 129, .traits = {T(1347)}}), N({.categorie = 45, .debut = 1})));
    EXPECT_FALSE(Cond104PronomComplement403(N({.categorie = 129, .traits = {T(1347)}}),
                                            N({.categorie = 45, .lexie = 446, .debut = 1})));
}

TEST_F(ConditionsDatesHeures, TheComplementOfAPronoun109ChecksTheNumberOnlyForAPronoun133)
{
    // «certains des chats» at the sentence start, the group ending it; the
    // determiner of the group has trait 1072 (plural check on) or 1066.
    Phrase(3);
    struct Cas {
        const char* nom;
        uint16_t categorie;
        int lexie;
        uint16_t nombreTete;
        uint16_t trait;
        uint16_t nombreDeterminant;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        // Lexeme 122: the determiner's number is not looked at.
        {"122, singular 1072", 129, 122, 1, 1072, 1, true},
        {"122, plural 1072", 129, 122, 1, 1072, 2, true},
        // A plural pronoun 133: the determiner 1072 must be plural.
        {"133, singular 1072", 133, 0, 2, 1072, 1, false},
        {"133, plural 1072", 133, 0, 2, 1072, 2, true},
        // A determiner 1066 turns the check off.
        {"133, singular 1066", 133, 0, 2, 1066, 1, true},
        // Another determiner refuses.
        {"133, other", 133, 0, 2, 1064, 2, false},
        // A singular masculine pronoun 133.
        {"133 singular", 133, 0, 1, 1072, 2, false},
    };
    for (const Cas& k : cas) {
        SArbre* tete = N({.categorie = k.categorie, .lexie = k.lexie, .nombre = k.nombreTete});
        SArbre* groupe =
            Reel(N({.categorie = 45, .debut = 2, .categorieArbre = 634}),
                 N({.categorie = 53, .traits = {T(k.trait)}, .debut = 1, .nombre = k.nombreDeterminant}), 110);
        Frais();
        EXPECT_EQ(Cond109PronomComplement(tete, groupe), k.attendu) << k.nom;
    }
    // Not at the sentence's start or after a boundary.
    SArbre* groupe = Reel(N({.categorie = 45, .debut = 3, .categorieArbre = 634}),
                          N({.categorie = 53, .traits = {T(1072)}, .debut = 2, .nombre = 2}), 110);
    Phrase(4);
    EXPECT_FALSE(Cond109PronomComplement(N({.categorie = 129, .lexie = 122, .debut = 1}), groupe));
}

TEST_F(ConditionsDatesHeures, ADemonstrativeOtherThan502TakesNoComplement108)
{
    Phrase(3);
    SArbre* complement = N({.categorie = 45, .debut = 1, .categorieArbre = 636});
    // A demonstrative of trait 2537: lexeme 502 takes the complement (the
    // new node of category 334), any other is refused.
    Frais();
    EXPECT_TRUE(Cond108PronomComplement(N({.categorie = 121, .lexie = 502, .traits = {T(2537)}}), complement));
    EXPECT_EQ(Candidat()->categorie, 334);
    for (int lexie : {0, 117, 765}) {
        Frais();
        EXPECT_FALSE(Cond108PronomComplement(N({.categorie = 121, .lexie = lexie, .traits = {T(2537)}}), complement))
            << lexie;
    }
    // The same pronoun word as an indefinite (category 129) is accepted.
    EXPECT_TRUE(Cond108PronomComplement(N({.categorie = 129, .traits = {T(2537)}}), complement));
}

TEST_F(ConditionsDatesHeures, TheEndOfADateNeedsTheHeadAtTheStart)
{
    Phrase(3);
    EXPECT_TRUE(Cond103FinDeDate(N({.categorie = 45, .categorieArbre = 249}), N({.categorie = 45, .debut = 1})));
    EXPECT_FALSE(
        Cond103FinDeDate(N({.categorie = 45, .debut = 1, .categorieArbre = 249}), N({.categorie = 45, .debut = 2})));
}

TEST_F(ConditionsDatesHeures, ExclusionsWithoutTheirTestRefuseOnlyWhatTheirFirstStepLetsThrough)
{
    Phrase(4);
    // A head that ends past its head word, a neutral complement 407.
    SArbre* tete = Reel(N({.categorie = 45}), N({.categorie = 51, .debut = 1}), 137);
    SArbre* c407 = N({.categorie = 45, .debut = 2, .categorieArbre = 407});
    EXPECT_TRUE(ExclutComplement407(tete, c407, false));
    // Another category, a marked complement, a head ending with its head
    // word: not excluded.
    EXPECT_FALSE(ExclutComplement407(tete, N({.categorie = 45, .debut = 2, .categorieArbre = 405}), false));
    EXPECT_FALSE(
        ExclutComplement407(tete, N({.categorie = 45, .debut = 2, .categorieArbre = 407, .marques = 0x100000}), false));
    EXPECT_FALSE(ExclutComplement407(N({.categorie = 45, .debut = 1}), c407, false));
    // The installed test decides.
    AdmissionsEnAttente admissions;
    admissions.exclutComplement407 = [](SArbre*, SArbre*, bool) { return false; };
    InstalleAdmissionsEnAttente(&admissions);
    EXPECT_FALSE(ExclutComplement407(tete, c407, false));
    // Genders: both definite and different, with a determiner.
    InstalleAdmissionsEnAttente(nullptr);
    SArbre* groupe =
        Reel(N({.categorie = 45, .debut = 2, .genre = 2}), N({.categorie = 53, .debut = 1, .genre = 2}), 110);
    EXPECT_TRUE(GenreDeterminantContraire(N({.categorie = 69, .genre = 1}), groupe));
    EXPECT_FALSE(GenreDeterminantContraire(N({.categorie = 69, .genre = 3}), groupe));
    EXPECT_FALSE(
        GenreDeterminantContraire(N({.categorie = 69, .genre = 1}), N({.categorie = 45, .debut = 2, .genre = 2})));
    // The pronoun that takes up an element: false without the test.
    EXPECT_FALSE(EstPronomRepriseDe(N({.categorie = 148}), c407, 74));
}

TEST_F(ConditionsDatesHeures, TheComplementsOfNumbers)
{
    Phrase(4);
    SArbre* nombre = N({.categorie = 69, .categorieArbre = 583});
    SArbre* groupe = N({.categorie = 45, .debut = 1, .categorieArbre = 636});
    // A neutral group after a number: accepted as it stands; a marked one
    // is refused; a head of category 71 is weighed by 85 %.
    Frais();
    EXPECT_TRUE(Cond106ComplementDuNombre(nombre, groupe));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond106ComplementDuNombre(
        nombre, N({.categorie = 45, .debut = 1, .categorieArbre = 636, .marques = 0x100000})));
    Frais();
    EXPECT_TRUE(Cond106ComplementDuNombre(N({.categorie = 71, .categorieArbre = 71}), groupe));
    EXPECT_EQ(Poids(), 108);
    // The number 467 takes a group of trait 2113 or 2114, a word of trait
    // 1182 before it weighing 50 %.
    SArbre* c2113 = N({.categorie = 45, .traits = {T(2113)}, .debut = 2, .categorieArbre = 405});
    Frais();
    EXPECT_TRUE(Cond107Nombre467Complement(N({.categorie = 69, .debut = 1, .categorieArbre = 467}), c2113));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond107Nombre467Complement(N({.categorie = 69, .debut = 1, .categorieArbre = 467}),
                                            N({.categorie = 45, .debut = 2, .categorieArbre = 405})));
    // A noun with a complement 105 of its own: the head without children.
    EXPECT_TRUE(Cond105NomAvecComplement105(N({.categorie = 76}), N({.categorie = 45, .debut = 1})));
    EXPECT_FALSE(Cond105NomAvecComplement105(Reel(N({.categorie = 76, .debut = 1}), N({.categorie = 53}), 110),
                                             N({.categorie = 45, .debut = 2})));
}

}  // namespace
