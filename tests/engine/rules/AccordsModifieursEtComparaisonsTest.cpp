// A modifier against the word it modifies or the subject it stands for, on
// fixture trees: what each rule settles and the detections it raises (or
// not), by the numbers and genders of the nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/ReprisesEssai.h"

namespace {

using V = std::vector<int>;

class AccordsModifieursEtComparaisons : public ReprisesEssai {};

// «tous trois»: the style detection always, after the numeral made plural;
// the above-five detection for a value of 6; nothing at all under a link of
// function 283.
TEST_F(AccordsModifieursEtComparaisons, TousBeforeANumeral)
{
    struct Cas {
        const char* quoi;
        int64_t valeur;
        uint16_t fonctionAuDessus;
        uint16_t nombreTous;
        V surNumeral;
        V surTous;
    } cas[] = {
        {"agreeing, value 3", 3, 0, 2, V{172}, V{}}, {"a singular «tous»", 3, 0, 1, V{172}, V{70}},
        {"value 6", 6, 0, 2, V{486, 172}, V{}},      {"no value", 0, 0, 2, V{172}, V{}},
        {"under 283", 6, 283, 1, V{}, V{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* trois = Mot(69, 3, 3, 3, 0, true, 0, c.valeur);
        SArbre* tous = Mot(63, 2, 1, c.nombreTous);
        SArbre* verbe = F(151, 1);
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud cadreTrois{&racine, trois, c.fonctionAuDessus, 0};
        const typCadreNoeud cadreTous{&cadreTrois, tous, 289, 0};
        VerifieTournureAvecNumeral(&cadreTous, trois, tous, 0);
        EXPECT_EQ(Numeros(trois), c.surNumeral);
        EXPECT_EQ(Numeros(tous), c.surTous);
        if (c.fonctionAuDessus == 283) {
            EXPECT_EQ(Accord(trois)->nombreAccord, 0);
            continue;
        }
        EXPECT_EQ(Accord(trois)->nombreAccord, 2);
        const typDetection* d = detections_essai::PremiereDetection(trois->DonneNoyau(), 1);
        ASSERT_NE(d, nullptr);
        if (c.valeur == 6) {
            EXPECT_EQ(d->maGravite, 1);
            EXPECT_EQ(d->maCategorie, 295);
        } else {
            EXPECT_EQ(d->maGravite, 1);
            EXPECT_EQ(d->maCategorie, 645);
            EXPECT_EQ(d->monType, 47);
            EXPECT_EQ(std::string(d->monMessage),
                      "La tournure \x07\x01 \x07\x06 relève d’un style soutenu; dans la langue courante, on dira "
                      "plutôt \x07\x01 \vGles\vg \x07\x06."_mr);
        }
        if (!c.surTous.empty()) {
            EXPECT_EQ(Texte(tous), "\x07\x0C doit être au pluriel quand il modifie \x07\x11."_mr);
        }
    }
}

// The emphatic word and its repetition: the repetition against the governor
// (70), then the word's own gender (14); nothing without a repetition.
TEST_F(AccordsModifieursEtComparaisons, AnEmphaticWordAndItsRepetition)
{
    SArbre* g = Mot(45, 0, 2, 1);
    SArbre* d = Mot(63, 1, 1, 1);
    VerifieAccordInsistanceUnicite(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(d).empty());
    EXPECT_EQ(Accord(d)->genre, 1);

    SArbre* c = Mot(63, 2, 1, 2);
    Avec(d, c, 91, 2);
    VerifieAccordInsistanceUnicite(nullptr, g, d, 0);
    EXPECT_EQ(Numeros(c), V{70});
    EXPECT_EQ(Texte(c), "\x07\x01 et \x07\x01 doivent être du même genre et du même nombre."_mr);
    EXPECT_EQ(Premiere(c)->maCategorie, 381);
    EXPECT_EQ(Numeros(d), V{14});
    EXPECT_EQ(Texte(d), "Les deux occurrences de \x07\x01 doivent être du même genre dans cette construction."_mr);
    EXPECT_EQ(Accord(d)->genre, 2);
}

// The elliptic attribute against the subject the link refers to, and its
// attribute of function 277; nothing without a subject.
TEST_F(AccordsModifieursEtComparaisons, TheAttributeOfAnEllipticConstruction)
{
    SArbre* d = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 1, 1, true);
    SArbre* g = F(45, 0);
    const typCadreNoeud racine{nullptr, g, 0, 0};
    const typCadreNoeud cadre{&racine, d, 279, 0};
    VerifieAttributElliptique(&cadre, g, d, 0);
    EXPECT_TRUE(Numeros(d).empty());

    SArbre* s = A({.categorie = 45, .debut = 3, .genre = 2, .nombre = 2}, 2, 2, false);
    SArbre* porteur = F(151, 2);
    Avec(porteur, s, 270, 2);
    Avec(d, porteur, 80, 2);
    SArbre* x = A({.categorie = 51, .debut = 4, .genre = 1, .nombre = 1}, 1, 1, true);
    Avec(d, x, 277, 2);
    VerifieAttributElliptique(&cadre, g, d, 0);
    EXPECT_EQ(Numeros(d), V{70});
    EXPECT_EQ(Texte(d),
              "Ici, \x07\x07 réfère à \x07\x04; \x07\x01 s’accorde donc en genre et en nombre avec ce mot."_mr);
    EXPECT_EQ(Numeros(x), V{70});
    EXPECT_EQ(Premiere(x)->maCategorie, 376);
    EXPECT_EQ(Accord(x)->nombreAccord, 2);
    EXPECT_EQ(Accord(x)->genreAccord, 2);
}

// A word that shares the construction's number names the governor's own
// governor, or the governor itself under the root.
TEST_F(AccordsModifieursEtComparaisons, TheSameNumberAsTheConstructionAbove)
{
    for (const bool sousLaRacine : {true, false}) {
        SCOPED_TRACE(sousLaRacine ? "under the root" : "under a governor");
        SArbre* g = Mot(45, 1, 1, 2, 0, true, 270);
        SArbre* d = Mot(112, 2, 1, 1, 0, true, 112);
        SArbre* r = Mot(151, 0, 1, 1);
        const typCadreNoeud haut{nullptr, r, 0, 0};
        const typCadreNoeud cadreG = sousLaRacine ? typCadreNoeud{nullptr, g, 0, 0} : typCadreNoeud{&haut, g, 74, 0};
        const typCadreNoeud cadreD{&cadreG, d, 253, 0};
        VerifieMemeNombreQueGouverneur(&cadreD, g, d, 0);
        ASSERT_EQ(Numeros(d), V{27});
        EXPECT_EQ(Texte(d), "\x07\x01 doit être du même nombre que \x07\x06."_mr);
        EXPECT_EQ(Reference(d, 1), sousLaRacine ? g : r);
    }
    // Another node category of the dependant: nothing.
    SArbre* g = Mot(45, 1, 1, 2, 0, true, 270);
    SArbre* d = Mot(51, 2, 1, 1);
    VerifieMemeNombreQueGouverneur(nullptr, g, d, 0);
    EXPECT_TRUE(Numeros(d).empty());
}

// «que les autres»: the gender checks of a nominal governor, then the
// singular governor told (36, gravity 0); a plural governor raises only the
// gender checks.
TEST_F(AccordsModifieursEtComparaisons, TheCorrelativeQueLesAutres)
{
    uint16_t nominale = 1;
    while (nominale < 574 && !EstCategorieDeClasse(nominale, 632)) ++nominale;
    for (const uint16_t nombre : {1, 2}) {
        SCOPED_TRACE(nombre);
        SArbre* g = Mot(45, 0, 2, nombre, 0, true, nominale);
        SArbre* d = Mot(171, 2, 3, 3, 0, true, 288);
        SArbre* c = Mot(63, 1, 1, 1);
        Avec(d, c, 171, 1);
        VerifieCorrelatifQueLesAutres(nullptr, g, d, 0);
        EXPECT_EQ(Numeros(c), V{14});
        EXPECT_EQ(Texte(c), "\x07\x01 s’accorde en genre avec \x07\x06."_mr);
        if (nombre == 1) {
            ASSERT_EQ(Numeros(g), V{36});
            EXPECT_EQ(Premiere(g)->maGravite, 0);
            EXPECT_EQ(Texte(g),
                      "Puisqu’il est suivi de la construction \x07\x05\vG que les autres\vg, \x07\x06 devrait être "
                      "au pluriel. Assurez-vous que le singulier est correct ici."_mr);
        } else {
            EXPECT_TRUE(Numeros(g).empty());
        }
    }
}

// A postposed modifier of node category 43 agrees with the governor's
// features for agreement; another category does nothing.
TEST_F(AccordsModifieursEtComparaisons, APostposedModifier)
{
    SArbre* g = A({.categorie = 45, .debut = 0, .genre = 2, .nombre = 2}, 2, 2, false);
    SArbre* d = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = 43}, 1, 1, true);
    VerifieAccordPostpose(nullptr, g, d, 0);
    EXPECT_EQ(Numeros(d), V{70});
    EXPECT_EQ(Texte(d), "\x07\x02 s’accorde quand il est placé après l’élément qu’il modifie (\x07\x04)."_mr);
    EXPECT_EQ(Premiere(d)->maCategorie, 483);
    SArbre* autre = A({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}, 1, 1, true);
    VerifieAccordPostpose(nullptr, g, autre, 0);
    EXPECT_TRUE(Numeros(autre).empty());
}

// A comparison of degree: the compared word stays neutral (71) when the
// governor's own governor is of another category, even when it was only
// partly open; under an adjective it agrees with it (70); masculine
// singular already, nothing.
TEST_F(AccordsModifieursEtComparaisons, TheNeutralWordOfAComparison)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieR;
        uint16_t genre, nombre;
        V attendus;
    } cas[] = {
        {"another governor, open gender", 45, 3, 1, V{71}},   {"another governor, plural", 45, 1, 2, V{71}},
        {"already masculine singular", 45, 1, 1, V{}},        {"under an adjective", 51, 1, 1, V{}},
        {"under an adjective, disagreeing", 51, 2, 2, V{70}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* r = Mot(c.categorieR, 0, 1, 1, 0, true, c.categorieR);
        SArbre* g = Mot(35, 1, 3, 3);
        SArbre* x = Mot(35, 2, c.genre, c.nombre);
        Avec(g, x, 119, 1);
        const typCadreNoeud haut{nullptr, r, 0, 0};
        const typCadreNoeud cadreG{&haut, g, 23, 0};
        const typCadreNoeud cadreD{&cadreG, F(47, 3), 25, 0};
        VerifieAccordDansComparaison(&cadreD, g, cadreD.monNoeud, 0);
        EXPECT_EQ(Numeros(x), c.attendus);
        if (c.attendus == V{71}) {
            EXPECT_EQ(Accord(x)->genre, 1);
            EXPECT_EQ(Accord(x)->nombre, 1);
            EXPECT_EQ(Texte(x),
                      "\x07\x06 reste neutre dans cette expression si la comparaison vise uniquement le degré plus "
                      "ou moins élévé de l’évènement rapporté."_mr);
        }
    }
}

}  // namespace
