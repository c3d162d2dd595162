// The capitalisation dispatcher: the paths that return leave the word
// unmarked, its own detections (a capital not required, with the title note
// and the colon's category, an unusual capital, the capital a proper noun
// asks of its left child 121), the settings that silence them, and the
// words that may be proper nouns.

#include "engine/rules/LiensDernierParcours.h"
#include "engine/rules/VerificationMajuscule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typLien.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/CasseEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;
using Liste_ = casse_essai::Liste;

const std::string R = "\x07\x01";

class VerificationMajuscule : public CasseEssai {};

// The paths that return: nothing raised, the word left unmarked.
TEST_F(VerificationMajuscule, ThePathsThatReturnLeaveTheWordUnmarked)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        uint16_t f;
        bool marque = false;
    };
    const Cas cas[] = {
        {"trait 1420", {.categorie = 35, .traits = {T(1420)}, .debut = 2, .forme = "Très"}, 60},
        {"function 35", {.categorie = 35, .debut = 2, .forme = "Très"}, 35},
        {"function 40", {.categorie = 35, .debut = 2, .forme = "Très"}, 40},
        {"function 176", {.categorie = 35, .debut = 2, .forme = "Très"}, 176},
        {"function 286", {.categorie = 35, .debut = 2, .forme = "Très"}, 286},
        {"category 70", {.categorie = 70, .debut = 2, .forme = "XIV"}, 60},
        {"category 74", {.categorie = 74, .debut = 2, .forme = "Premier"}, 60},
        {"an adverb in lower case", {.categorie = 35, .debut = 2, .forme = "très"}, 60},
        {"a noun in lower case", {.debut = 2, .forme = "pomme"}, 74},
        {"a noun with a usual capital: marked, not reported",
         {.traits = {T(1183)}, .debut = 2, .forme = "Rue"},
         74,
         true},
    };
    for (const Cas& c : cas) {
        SArbre* gouverneur = N({.categorie = 151, .debut = 1, .forme = "mange"});
        SArbre* n = M(c.tete);
        const typLien racine{nullptr, gouverneur, 0, 0};
        const typLien lien{&racine, n, c.f, 0};
        VerifieMajuscule(n, &lien, false);
        EXPECT_TRUE(Detections(n).empty()) << c.quoi;
        EXPECT_EQ(Marque(n), c.marque) << c.quoi;
    }
}

// «Il mange Très vite.»: a capital not required (353, category 156), the
// lower case set, the word marked; silent with the unusual capitals
// tolerated, and then unmarked.
TEST_F(VerificationMajuscule, ACapitalNotRequired)
{
    SArbre* vite = N({.categorie = 35, .debut = 3, .forme = "vite"});
    SArbre* tres = M({.categorie = 35, .debut = 2, .forme = "Très"});
    const typLien racine{nullptr, vite, 0, 0};
    const typLien lien{&racine, tres, 60, 0};
    VerifieMajuscule(tres, &lien, false);
    EXPECT_EQ(Detections(tres), (Liste_{{353, "La majuscule n’est pas requise ici."_mr}}));
    ASSERT_NE(Premiere(tres), nullptr);
    EXPECT_EQ(Premiere(tres)->monType, 18);
    EXPECT_EQ(Premiere(tres)->maGravite, 2);
    EXPECT_EQ(Premiere(tres)->maCategorie, 156);
    EXPECT_FALSE(Capitale(tres));
    EXPECT_TRUE(Marque(tres));

    reglages.majuscules.tolererMajusculesInhabituelles = 1;
    SArbre* tolere = M({.categorie = 35, .debut = 2, .forme = "Très"});
    const typLien lien2{&racine, tolere, 60, 0};
    VerifieMajuscule(tolere, &lien2, false);
    EXPECT_TRUE(Detections(tolere).empty());
    EXPECT_FALSE(Marque(tolere));
}

// A determiner under a simple word: the title note; under a capitalised
// word, nothing.
TEST_F(VerificationMajuscule, ADeterminerUnderASimpleWord)
{
    SArbre* pommes = N({.debut = 3, .nombre = 2, .forme = "pommes"});
    SArbre* ces = M({.categorie = 53, .debut = 2, .forme = "Ces"});
    const typLien racine{nullptr, pommes, 0, 0};
    const typLien lien{&racine, ces, 110, 0};
    VerifieMajuscule(ces, &lien, false);
    EXPECT_EQ(Detections(ces),
              (Liste_{{353, "La majuscule n’est pas requise ici, à moins qu’il s’agisse du début d’un titre."_mr}}));

    SArbre* titre = M({.debut = 3, .forme = "Pommes"});
    SArbre* les = M({.categorie = 53, .debut = 2, .forme = "Les"});
    const typLien racine2{nullptr, titre, 0, 0};
    const typLien lien2{&racine2, les, 110, 0};
    VerifieMajuscule(les, &lien2, false);
    EXPECT_TRUE(Detections(les).empty());
    EXPECT_FALSE(Marque(les));
}

// A proper noun asks its capital of its left child 121 when that child is a
// simple word; the detection is on the child.
TEST_F(VerificationMajuscule, AProperNounAsksTheCapitalOfItsLeftChild121)
{
    SArbre* nom = M({.categorie = 68, .debut = 2, .forme = "Dupont"});
    SArbre* enfant = N({.debut = 1, .forme = "monsieur"});
    Avec(nom, enfant, 121);
    const typLien lien{nullptr, nom, 0, 0};
    VerifieMajuscule(nom, &lien, false);
    EXPECT_EQ(Detections(enfant), (Liste_{{348, R + " " + R + " s’écrit toujours avec une majuscule."_mr}}));
    EXPECT_TRUE(Capitale(enfant));
    ASSERT_NE(Premiere(enfant), nullptr);
    EXPECT_EQ(Premiere(enfant)->maCategorie, 122);
    EXPECT_TRUE(Detections(nom).empty());
}

// An unusual capital under function 85: by the parent's capital, a remark
// (type 19, gravity 0) with no case set.
TEST_F(VerificationMajuscule, AnUnusualCapitalUnderFunction85)
{
    struct Cas {
        const char* forme;
        std::string texte;
        int32_t categorie;
    };
    const Cas cas[] = {
        {"Maison", "La majuscule ici semble être de trop."_mr, 193},
        {"maison", "Vérifiez la pertinence de la majuscule ici."_mr, 156},
    };
    for (const Cas& c : cas) {
        SArbre* parent = M({.debut = 1, .forme = c.forme});
        SArbre* n = M({.debut = 3, .forme = "Jardin"});
        const typLien racine{nullptr, parent, 0, 0};
        const typLien lien{&racine, n, 85, 0};
        const bool avant = Capitale(n);
        VerifieMajuscule(n, &lien, false);
        EXPECT_EQ(Detections(n), (Liste_{{353, c.texte}})) << c.forme;
        ASSERT_NE(Premiere(n), nullptr);
        EXPECT_EQ(Premiere(n)->monType, 19) << c.forme;
        EXPECT_EQ(Premiere(n)->maGravite, 0) << c.forme;
        EXPECT_EQ(Premiere(n)->maCategorie, c.categorie) << c.forme;
        EXPECT_EQ(Capitale(n), avant) << c.forme;
        EXPECT_TRUE(Marque(n)) << c.forme;
    }
}

// A month: the month rule; «le 14 Juillet» at the top of a cover (function
// 0): left alone, not told it is a month.
TEST_F(VerificationMajuscule, AMonthAndAFeastAtTheTop)
{
    const SememeLexie mois{0, 1711, 0, 255, 0, 0};
    SArbre* juillet = M({.lexie = 758, .sens = {mois}, .debut = 2, .forme = "Juillet"});
    const typLien racine{nullptr, N({.categorie = 4, .debut = 1, .forme = "en"}), 0, 0};
    const typLien lien{&racine, juillet, 227, 0};
    VerifieMajuscule(juillet, &lien, false);
    EXPECT_EQ(Detections(juillet), (Liste_{{347, "Les noms de mois ne prennent pas la majuscule en français."_mr}}));

    SArbre* fete = M({.lexie = 758, .sens = {mois}, .debut = 2, .forme = "Juillet"});
    Avec(fete, N({.categorie = 71, .debut = 1, .categorieArbre = 71, .forme = "14", .valeur = 14}), 197);
    Avec(fete, M({.categorie = 53, .traits = {T(1066)}, .debut = 0, .genre = 1, .nombre = 1, .forme = "le"}), 110);
    const typLien haut{nullptr, fete, 0, 0};
    VerifieMajuscule(fete, &haut, false);
    EXPECT_TRUE(Detections(fete).empty());
    EXPECT_FALSE(Marque(fete));
}

// A word already examined is not examined again; no link, no node: nothing.
TEST_F(VerificationMajuscule, AWordAlreadyExamined)
{
    SArbre* tres = M({.categorie = 35, .debut = 2, .forme = "Très"});
    tres->MetsIndicateurs(16, true);
    const typLien lien{nullptr, tres, 60, 0};
    VerifieMajuscule(tres, &lien, false);
    EXPECT_TRUE(Detections(tres).empty());
    VerifieMajuscule(nullptr, &lien, false);
    VerifieMajuscule(tres, nullptr, false);
}

}  // namespace

namespace {

class MajusculeSelonSens : public CasseEssai {
protected:
    SArbre* Determinant(int debut, uint16_t nombre)
    {
        return N({.categorie = 53, .traits = {T(1066)}, .debut = debut, .nombre = nombre, .forme = "le"});
    }
};

// The determiner that agrees with the sense: singular for trait 303, plural
// for trait 304, and right before the node.
TEST_F(MajusculeSelonSens, TheDeterminerThatAgreesWithTheSense)
{
    struct Cas {
        const char* quoi;
        uint16_t trait, nombre;
        int debutNom;
        bool attendu;
    };
    const Cas cas[] = {
        {"303, singular, right before", 303, 1, 1, true},
        {"303, plural", 303, 2, 1, false},
        {"303, singular, apart", 303, 1, 2, false},
        {"304, plural, right before", 304, 2, 1, true},
        {"304, singular", 304, 1, 1, false},
        {"no sense trait", 1000, 1, 1, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = M({.traits = {T(c.trait)}, .debut = c.debutNom, .forme = "Bourse"});
        Avec(n, Determinant(0, c.nombre), 110);
        EXPECT_EQ(DeterminantSelonSensConcorde(n), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(DeterminantSelonSensConcorde(M({.traits = {T(303)}, .debut = 1})));
}

// The capital by sense: a remark only with the optional capitals alerted,
// then the word is marked; a right complement 85 takes the word out of it.
TEST_F(MajusculeSelonSens, TheRemarkGoesWithTheOptionalCapitals)
{
    SArbre* bourse = M({.traits = {T(306)}, .debut = 1, .forme = "Bourse"});
    const typLien lien{nullptr, bourse, 74, 0};
    EXPECT_TRUE(EstMajusculeSelonSensApplicable(bourse));
    VerifieMajusculeSelonSens(bourse, &lien);
    EXPECT_TRUE(Detections(bourse).empty());
    EXPECT_FALSE(Marque(bourse));

    reglages.majuscules.alerterMajusculesFacultatives = 1;
    VerifieMajusculeSelonSens(bourse, &lien);
    EXPECT_EQ(Detections(bourse),
              (Liste_{{474,
                       "Attention: selon son sens, \x07\x02 s’écrit tantôt avec une majuscule, tantôt avec une "
                       "minuscule."_mr}}));
    ASSERT_NE(Premiere(bourse), nullptr);
    EXPECT_EQ(Premiere(bourse)->monType, 19);
    EXPECT_EQ(Premiere(bourse)->maCategorie, 159);
    EXPECT_TRUE(Marque(bourse));

    SArbre* avecComplement = M({.traits = {T(306)}, .debut = 1, .forme = "Bourse"});
    Avec(avecComplement, N({.debut = 3, .forme = "commerce"}), 85, 2);
    EXPECT_FALSE(EstMajusculeSelonSensApplicable(avecComplement));
}

// Both remarks need a sense trait of the head: 306 or 303 and 304 for the
// remark by sense, 303 or 304 for the capital found out of place (here
// without the determiner that agrees with the sense); any other trait, none.
TEST_F(MajusculeSelonSens, TheRemarksNeedASenseTrait)
{
    reglages.majuscules.alerterMajusculesFacultatives = 1;
    struct Cas {
        uint16_t trait;
        std::vector<int> attendus;
    };
    const Cas cas[] = {{306, {474}}, {303, {472}}, {304, {472}}, {1000, {}}, {305, {}}};
    for (const Cas& c : cas) {
        SArbre* n = M({.traits = {T(c.trait)}, .debut = 1, .forme = "Bourse"});
        const typLien lien{nullptr, n, 74, 0};
        VerifieMajusculeSelonSens(n, &lien);
        std::vector<int> numeros;
        for (const auto& d : Detections(n)) numeros.push_back(d.first);
        EXPECT_EQ(numeros, c.attendus) << c.trait;
        EXPECT_EQ(Marque(n), !c.attendus.empty()) << c.trait;
    }
}

}  // namespace
