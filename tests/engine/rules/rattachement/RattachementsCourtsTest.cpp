// The short attachment predicates on fixture nodes: for each, the relations
// it takes, the tests it adds on the head or the dependant, and the weight
// it leaves on the candidate (128 untouched; 85 % gives 108, 90 % 115, 80 %
// 102, 75 % 96, 70 % 89, 60 % 76, 55 % 70, 50 % 64).

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsCourts.h"
#include "tests/engine/rules/rattachement/RattachementsEssai.h"

namespace {

using tetes_essai::Tete;

// A finite verb, third person singular; the same as an infinitive; heads
// whose category is refused (551, 325).
const Tete kVerbe{.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1};
const Tete kInfinitif{.categorie = 151, .modes = 16};
const Tete kTete551{.categorie = 151, .categorieArbre = 551};
const Tete kTete325{.categorie = 151, .categorieArbre = 325};
const Tete kNom{.categorie = 45};
const Tete kPronom{.categorie = 133, .nombre = 1, .personnes = 4};

struct Cas {
    const char* nom;
    Predicat predicat;
    Tete tete;
    Tete dependant;
    int relation;
    bool accepte;
    int poids;
};

class RattachementsCourts : public RattachementsEssai {
protected:
    void Verifie(const std::vector<Cas>& table)
    {
        for (const Cas& c : table) {
            const Reponse r = Demande(c.predicat, N(c.tete), N(c.dependant), c.relation);
            EXPECT_EQ(r.accepte, c.accepte) << c.nom << " relation " << c.relation;
            EXPECT_EQ(r.poids, c.poids) << c.nom << " relation " << c.relation;
        }
    }
};

}  // namespace

TEST_F(RattachementsCourts, RelationsHeadCategoriesAndWeights)
{
    Verifie({
        {"RattacheAGauche116", &RattacheAGauche116, kVerbe, kNom, 4, true, 76},
        {"RattacheAGauche116", &RattacheAGauche116, kVerbe, kNom, 8, true, 128},
        {"RattacheAGauche116", &RattacheAGauche116, kVerbe, kNom, 6, false, 128},
        {"RattacheAGauche416", &RattacheAGauche416, kVerbe, kNom, 6, true, 128},
        {"RattacheAGauche416", &RattacheAGauche416, kVerbe, kNom, 9, true, 115},
        {"RattacheAGauche416", &RattacheAGauche416, kVerbe, kNom, 1, false, 128},
        // 137 and 418 accept 6 and 9 on an admitted head; 417 refuses them.
        {"RattacheADroite137", &RattacheADroite137, kVerbe, kNom, 6, true, 128},
        {"RattacheADroite137", &RattacheADroite137, kVerbe, kNom, 9, true, 108},
        {"RattacheADroite418", &RattacheADroite418, kVerbe, kNom, 6, true, 128},
        {"RattacheADroite418", &RattacheADroite418, kVerbe, kNom, 9, true, 115},
        {"RattacheADroite417", &RattacheADroite417, kVerbe, kNom, 6, false, 128},
        {"RattacheADroite417", &RattacheADroite417, kVerbe, kNom, 9, false, 128},
        {"RattacheADroite417", &RattacheADroite417, kVerbe, kNom, 8, true, 115},
        {"RattacheADroite417", &RattacheADroite417, kVerbe, kNom, 4, true, 128},
        // The weight comes before the head's category, and stays when it
        // refuses.
        {"RattacheADroite137", &RattacheADroite137, kTete551, kNom, 9, false, 108},
        {"RattacheADroite137", &RattacheADroite137, kTete325, kNom, 6, false, 128},
        {"RattacheADroite137", &RattacheADroite137, kTete325, kNom, 4, true, 128},
        {"RattacheADroite418", &RattacheADroite418, kTete551, kNom, 2, false, 115},
        {"RattacheADroite417", &RattacheADroite417, kTete325, kNom, 2, false, 115},
        {"RattacheAGauche137", &RattacheAGauche137, kVerbe, kNom, 2, true, 108},
        {"RattacheAGauche418", &RattacheAGauche418, kVerbe, kNom, 8, true, 115},
        {"RattacheAGauche417", &RattacheAGauche417, kVerbe, kNom, 9, false, 128},
        {"RattacheADroite462", &RattacheADroite462, kTete551, kNom, 1, true, 128},
        {"RattacheADroite462", &RattacheADroite462, kTete551, kNom, 7, false, 128},
        {"RattacheADroite462", &RattacheADroite462, kVerbe, kNom, 7, true, 128},
        {"RattacheADroite406", &RattacheADroite406, kTete325, kNom, 2, false, 128},
        {"RattacheADroite406", &RattacheADroite406, kTete325, kNom, 4, true, 128},
        {"RattacheADroite363", &RattacheADroite363, kTete551, kNom, 3, true, 128},
        {"RattacheADroite363", &RattacheADroite363, kTete551, kNom, 9, false, 128},
        {"RattacheADroite363", &RattacheADroite363, kVerbe, kNom, 9, true, 128},
        {"RattacheADroite363", &RattacheADroite363, kVerbe, kNom, 2, false, 128},
        // 404: relation 8 refused on a head of category 325 before its
        // weight; relation 4 by the dependant's marks.
        {"RattacheADroite404", &RattacheADroite404, kTete325, kNom, 8, false, 128},
        {"RattacheADroite404", &RattacheADroite404, kVerbe, kNom, 8, true, 76},
        {"RattacheADroite404", &RattacheADroite404, kVerbe, {.categorie = 45, .marques = 0x10000000}, 4, false, 128},
        {"RattacheADroite404", &RattacheADroite404, kVerbe, {.categorie = 45, .marques = 0x800}, 4, true, 128},
        {"RattacheADroite404", &RattacheADroite404, kTete325, kNom, 6, true, 128},
    });
}

TEST_F(RattachementsCourts, DependantTests)
{
    const Tete marque800{.categorie = 45, .marques = 0x800};
    Verifie({
        {"RattacheADroite364", &RattacheADroite364, kVerbe, {.categorie = 365}, 9, false, 128},
        {"RattacheADroite364", &RattacheADroite364, kVerbe, {.categorie = 45, .categorieArbre = 364}, 9, true, 128},
        {"RattacheADroite364", &RattacheADroite364, kVerbe, {.categorie = 365}, 2, true, 128},
        // 138: a dependant of category 362 takes relation 4 only.
        {"RattacheAGauche138", &RattacheAGauche138, kVerbe, {.categorie = 45, .categorieArbre = 362}, 6, false, 128},
        {"RattacheAGauche138", &RattacheAGauche138, kVerbe, {.categorie = 45, .categorieArbre = 362}, 4, true, 128},
        {"RattacheAGauche138", &RattacheAGauche138, kVerbe, {.categorie = 45, .categorieArbre = 362}, 2, false, 128},
        {"RattacheAGauche138", &RattacheAGauche138, kVerbe, {.categorie = 138}, 6, true, 128},
        {"RattacheAGauche138", &RattacheAGauche138, kVerbe, {.categorie = 138}, 2, true, 108},
        {"RattacheAGauche138", &RattacheAGauche138, kVerbe, {.categorie = 138}, 0, false, 128},
        // 38: a compound verb form only.
        {"RattacheAGauche38", &RattacheAGauche38, kVerbe, marque800, 14, true, 128},
        {"RattacheAGauche38", &RattacheAGauche38, kVerbe, kNom, 6, false, 128},
        {"RattacheAGauche38", &RattacheAGauche38, kVerbe, marque800, 0, false, 128},
        // 390: relation 3 by the marks 0x18F00000, relation 6 weighed.
        {"RattacheADroite390", &RattacheADroite390, kVerbe, kNom, 3, true, 128},
        {"RattacheADroite390", &RattacheADroite390, kVerbe, {.categorie = 45, .marques = 0x100000}, 3, false, 128},
        {"RattacheADroite390", &RattacheADroite390, kVerbe, kNom, 6, true, 108},
        {"RattacheADroite390", &RattacheADroite390, kVerbe, kNom, 1, false, 128},
        // 403: relation 1 asks the sentence's flag 8 (none here).
        {"RattacheADroite403", &RattacheADroite403, kVerbe, kNom, 1, false, 108},
        {"RattacheADroite403", &RattacheADroite403, kVerbe, kNom, 9, true, 128},
        {"RattacheADroite403", &RattacheADroite403, kVerbe, kNom, 2, false, 128},
    });
}

TEST_F(RattachementsCourts, SubjectRelation)
{
    // The built agreement lets any third person agree with a verb in the
    // third person; a first-person plural does not.
    const Tete pluriel{.categorie = 114, .nombre = 2, .personnes = 1};
    const Tete singulier{.categorie = 114, .nombre = 1, .personnes = 4};
    Verifie({
        {"RattacheAGauche114", &RattacheAGauche114, kVerbe, singulier, 0, true, 128},
        {"RattacheAGauche114", &RattacheAGauche114, kVerbe, pluriel, 0, false, 128},
        {"RattacheAGauche114", &RattacheAGauche114, kInfinitif, singulier, 0, false, 128},
        {"RattacheAGauche114", &RattacheAGauche114, kVerbe, singulier, 1, false, 128},
        {"RattacheAGauche130",
         &RattacheAGauche130,
         kVerbe,
         {.categorie = 130, .nombre = 1, .personnes = 4},
         0,
         true,
         128},
        {"RattacheAGauche130",
         &RattacheAGauche130,
         kVerbe,
         {.categorie = 130, .nombre = 2, .personnes = 1},
         0,
         false,
         128},
        {"RattacheAGauche374", &RattacheAGauche374, kVerbe, {.categorie = 150}, 0, true, 128},
        {"RattacheAGauche374", &RattacheAGauche374, kVerbe, {.categorie = 150}, 1, false, 128},
        {"RattacheAGauche469", &RattacheAGauche469, kVerbe, kNom, 0, true, 128},
        {"RattacheAGauche469", &RattacheAGauche469, kVerbe, kNom, 2, false, 128},
    });
    // 469 reads the head's second mark word.
    SArbre* tete = N(kVerbe);
    tete->MetsMarquesEtat(0x1000);
    EXPECT_FALSE(Demande(&RattacheAGauche469, tete, N(kNom), 0).accepte);
    tete->MetsMarquesEtat(0x800);
    EXPECT_TRUE(Demande(&RattacheAGauche469, tete, N(kNom), 0).accepte);
}

// 356: relation 0 only; a head marked 0x80 or 0x100 takes it without a
// weight; otherwise 85 % for a dependant at the start of the sentence, 55 %
// elsewhere.
TEST_F(RattachementsCourts, RattacheAGauche356WeighsByTheHeadsMarksAndTheDependantsPlace)
{
    Verifie({
        {"marked 0x80",
         &RattacheAGauche356,
         {.categorie = 151, .debut = 4, .marques = 0x80},
         {.debut = 3},
         0,
         true,
         128},
        {"marked 0x100",
         &RattacheAGauche356,
         {.categorie = 151, .debut = 4, .marques = 0x100},
         {.debut = 3},
         0,
         true,
         128},
        {"at the start", &RattacheAGauche356, {.categorie = 151, .debut = 1}, {.debut = 0}, 0, true, 108},
        {"inside", &RattacheAGauche356, {.categorie = 151, .debut = 4}, {.debut = 3}, 0, true, 70},
        {"relation 1",
         &RattacheAGauche356,
         {.categorie = 151, .debut = 1, .marques = 0x80},
         {.debut = 0},
         1,
         false,
         128},
    });
}

// 347: relation 6 weighed by 75 % when the head's complement 93 ends where
// the dependant starts, not when it ends elsewhere.
TEST_F(RattachementsCourts, RattacheADroite347AndTheComplement93BeforeTheDependant)
{
    SArbre* tete = Reel(N({.categorie = 151, .debut = 0}), N({.categorie = 45, .debut = 1}), 93);
    EXPECT_EQ(Demande(&RattacheADroite347, tete, N({.debut = 2}), 6).poids, 96);
    EXPECT_TRUE(Demande(&RattacheADroite347, tete, N({.debut = 2}), 6).accepte);
    EXPECT_EQ(Demande(&RattacheADroite347, tete, N({.debut = 3}), 6).poids, 128);
    EXPECT_EQ(Demande(&RattacheADroite347, N(kVerbe), N({.debut = 2}), 6).poids, 128);
    EXPECT_TRUE(Demande(&RattacheADroite347, N(kVerbe), N(kNom), 9).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite347, N(kTete551), N(kNom), 2).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite347, N(kVerbe), N(kNom), 1).accepte);
}

// 403: the dependant's right child 248 refuses relation 9.
TEST_F(RattachementsCourts, RattacheADroite403AndTheDependantsLastConjunct)
{
    SArbre* dependant = Reel(N({.categorie = 45, .debut = 2}), N({.categorie = 45, .debut = 3}), 248);
    EXPECT_FALSE(Demande(&RattacheADroite403, N(kVerbe), dependant, 9).accepte);
}

// 455: relation 9 only, refused after a nominal object touching the
// dependant, weighed by 80 % when the head's right edge holds a noun that
// agrees with it.
TEST_F(RattachementsCourts, RattacheADroite455AfterTheHeadsObject)
{
    const Tete verbe{.categorie = 151, .debut = 0};
    const Tete masculin{.categorie = 45, .debut = 1, .genre = 1, .nombre = 1};
    SArbre* tete = Reel(N(verbe), N(masculin), 74);
    // The object ends where the dependant starts and ends at its head word.
    Reponse r = Demande(&RattacheADroite455, tete, N({.categorie = 51, .debut = 2, .genre = 1, .nombre = 1}), 9);
    EXPECT_FALSE(r.accepte);
    // A dependant further on: the object does not touch it; the right edge's
    // noun agrees with it, or not.
    r = Demande(&RattacheADroite455, tete, N({.categorie = 51, .debut = 3, .genre = 1, .nombre = 1}), 9);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.poids, 102);
    r = Demande(&RattacheADroite455, tete, N({.categorie = 51, .debut = 3, .genre = 2, .nombre = 2}), 9);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.poids, 128);
    EXPECT_FALSE(Demande(&RattacheADroite455, N(verbe), N({.debut = 1}), 1).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite455, N(verbe), N({.debut = 1}), 9).accepte);
}

// 133 before a head that is not verbal: only a participle 205 without a
// child 24, for relations 1, 2 and 8; a dependant that may not be singular
// weighs 70 %.
TEST_F(RattachementsCourts, RattacheAGauche133OnAParticiple)
{
    const Tete participe{.categorie = 205};
    Verifie({
        {"singular", &RattacheAGauche133, participe, kPronom, 1, true, 128},
        {"plural", &RattacheAGauche133, participe, {.categorie = 133, .nombre = 2}, 2, true, 89},
        {"relation 0", &RattacheAGauche133, participe, kPronom, 0, false, 128},
        {"a noun head", &RattacheAGauche133, kNom, kPronom, 1, false, 128},
    });
    // A head that does not start with its head word: 60 % more.
    SArbre* tete = Reel(N({.categorie = 205, .debut = 2}), N({.categorie = 35, .debut = 1}), 23);
    Reponse r = Demande(&RattacheAGauche133, tete, N({.categorie = 133, .debut = 0, .nombre = 2}), 8);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.poids, 52);  // 70 %, then 60 %
    // A child 24 refuses.
    tete = Reel(N({.categorie = 205, .debut = 1}), N({.categorie = 35, .debut = 2}), 24);
    EXPECT_FALSE(Demande(&RattacheAGauche133, tete, N(kPronom), 1).accepte);
}

// 133 before a verb: the subject, or the object of an infinitive.
TEST_F(RattachementsCourts, RattacheAGauche133OnAVerb)
{
    Verifie({
        {"subject", &RattacheAGauche133, kVerbe, kPronom, 0, true, 128},
        {"first-person plural subject",
         &RattacheAGauche133,
         kVerbe,
         {.categorie = 133, .nombre = 2, .personnes = 1},
         0,
         false,
         128},
        {"object of a finite verb", &RattacheAGauche133, kVerbe, kPronom, 1, false, 128},
        {"object of an infinitive", &RattacheAGauche133, kInfinitif, kPronom, 1, true, 128},
        {"relation 8", &RattacheAGauche133, kInfinitif, kPronom, 8, true, 115},
        {"plural object", &RattacheAGauche133, kInfinitif, {.categorie = 133, .nombre = 2}, 2, true, 89},
        {"relation 3", &RattacheAGauche133, kInfinitif, kPronom, 3, false, 128},
    });
}
