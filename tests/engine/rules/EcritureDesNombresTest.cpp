// The writing of hours, approximate numeric expressions, numbers written
// partly in digits and numbers apposed to a noun, on fixture trees: the
// detection raised (number, node, text) and the settlement made.

#include "engine/rules/EcritureDesNombres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

class EcritureDesNombres : public PremierParcoursEssai {
protected:
    // A number in figures, a numeral in letters, an hour word.
    SArbre* Chiffres(int debut, int64_t valeur = 10) { return A({.categorie = 71, .debut = debut, .valeur = valeur}); }
    SArbre* Lettres(int debut, int64_t valeur = 30, const char* forme = "trente")
    {
        return A({.categorie = 69, .debut = debut, .forme = forme, .valeur = valeur});
    }
    // The frame of a dependant under a governor that hangs from `haut`
    // (none: the governor is the root).
    struct Cadres {
        typCadreNoeud racine{nullptr, nullptr, 0, 0};
        typCadreNoeud gouverneur{nullptr, nullptr, 0, 0};
        typCadreNoeud dependant{nullptr, nullptr, 0, 0};
    };
    static const typCadreNoeud* Cadre(Cadres& c, SArbre* haut, SArbre* g, SArbre* d, uint16_t fonction,
                                      uint16_t fonctionParent = 0)
    {
        c.racine = {nullptr, haut, 0, 0};
        c.gouverneur = {haut != nullptr ? &c.racine : nullptr, g, fonctionParent, 0};
        c.dependant = {&c.gouverneur, d, fonction, 0};
        return &c.dependant;
    }
};

// The hour H with its determiner h and the minutes M: the element in
// letters is told when the other is in figures.
TEST_F(EcritureDesNombres, HoursHalfInFiguresHalfInLetters)
{
    // «dix heures 30»: h in letters, M in figures, no m.
    SArbre* h = Lettres(0, 10, "dix");
    SArbre* heures = Avec(A({.categorie = 45, .debut = 1, .forme = "heures"}), h, 110, 1);
    SArbre* m = Chiffres(2, 30);
    VerifieEcritureHeure(nullptr, heures, m, 1);
    EXPECT_EQ(Numeros(h), V{375});
    EXPECT_EQ(Texte(h),
              "L’alternance de nombres en chiffres (\x07\x06) et en lettres (\x07\x06) complique la lecture "
              "de l’heure. Il vaut mieux uniformiser en utilisant les chiffres partout, ou les lettres "
              "partout."_mr);
    EXPECT_EQ(detections_essai::PremiereDetection(h->DonneNoyau(), 1)->maCategorie, 716);
    EXPECT_TRUE(Numeros(heures).empty());
    EXPECT_TRUE(Numeros(m).empty());

    // «10 h trente»: the hour token in figures (category 90) and the minutes
    // in letters; the letters are told.
    SArbre* jeton = A({.categorie = 90, .debut = 1, .forme = "10 h"});
    SArbre* trente = Lettres(2);
    VerifieEcritureHeure(nullptr, jeton, trente, 1);
    EXPECT_EQ(Numeros(trente), V{375});
    EXPECT_EQ(detections_essai::PremiereDetection(trente->DonneNoyau(), 1)->maGravite, 2);

    // «heure 30»: a noun and the minutes in figures, no determiner.
    SArbre* nom = A({.categorie = 45, .debut = 1, .forme = "heure"});
    VerifieEcritureHeure(nullptr, nom, Chiffres(2, 30), 1);
    EXPECT_EQ(Numeros(nom), V{375});
}

TEST_F(EcritureDesNombres, HoursWrittenAlikeRaiseNothing)
{
    // H, h and M all in figures.
    SArbre* h = Chiffres(0);
    SArbre* heure = Avec(Chiffres(1), h, 110, 1);
    SArbre* m = Chiffres(2, 30);
    VerifieEcritureHeure(nullptr, heure, m, 1);
    for (SArbre* n : {h, heure, m}) EXPECT_TRUE(Numeros(n).empty());
    // The hour token and minutes in figures; a noun with minutes in letters.
    SArbre* jeton = A({.categorie = 90, .debut = 1});
    VerifieEcritureHeure(nullptr, jeton, Chiffres(2, 30), 1);
    EXPECT_TRUE(Numeros(jeton).empty());
    SArbre* nom = A({.categorie = 45, .debut = 1});
    SArbre* trente = Lettres(2);
    VerifieEcritureHeure(nullptr, nom, trente, 1);
    EXPECT_TRUE(Numeros(nom).empty());
    EXPECT_TRUE(Numeros(trente).empty());
    VerifieEcritureHeure(nullptr, nullptr, trente, 1);
}

// Both numbers written alike under a unit: the unit is written alike.
TEST_F(EcritureDesNombres, TheUnitFollowsTheNumbers)
{
    // «10 heures 30»: numbers in figures, the unit in full.
    SArbre* heures = Avec(A({.categorie = 45, .debut = 1, .forme = "heures"}), Chiffres(0), 110, 1);
    VerifieEcritureHeure(nullptr, heures, Chiffres(2, 30), 1);
    EXPECT_EQ(Numeros(heures), V{375});
    EXPECT_EQ(detections_essai::PremiereDetection(heures->DonneNoyau(), 1)->maGravite, 0);
    EXPECT_EQ(Texte(heures),
              "Lorsqu’on écrit les nombres en chiffres (ici \x07\x05 et \x07\x05) dans l’indication de "
              "l’heure, il est recommandé d’écrire le nom en abrégé."_mr);
    // «dix h trente»: numbers in letters, the unit abbreviated.
    SArbre* h = Avec(A({.categorie = 45, .traits = {T(345)}, .debut = 1, .forme = "h"}), Lettres(0, 10, "dix"), 110, 1);
    VerifieEcritureHeure(nullptr, h, Lettres(2), 1);
    EXPECT_EQ(Numeros(h), V{375});
    EXPECT_EQ(Texte(h),
              "Lorsqu’on écrit les nombres en toutes lettres (ici \x07\x05 et \x07\x05) dans l’indication "
              "de l’heure, il est recommandé d’écrire les unités en toutes lettres aussi."_mr);
    // «10 h 30», «dix heures trente»: nothing.
    SArbre* abrege = Avec(A({.categorie = 45, .traits = {T(345)}, .debut = 1}), Chiffres(0), 110, 1);
    VerifieEcritureHeure(nullptr, abrege, Chiffres(2, 30), 1);
    SArbre* complet = Avec(A({.categorie = 45, .debut = 1}), Lettres(0, 10, "dix"), 110, 1);
    VerifieEcritureHeure(nullptr, complet, Lettres(2), 1);
    EXPECT_TRUE(Numeros(abrege).empty());
    EXPECT_TRUE(Numeros(complet).empty());
}

TEST_F(EcritureDesNombres, ApproximateExpressionsAreUniform)
{
    // Both in figures, both in letters: nothing.
    SArbre* a = Chiffres(0, 3);
    SArbre* b = Chiffres(2, 4);
    VerifieExpressionChiffreeApproximative(nullptr, a, b, 1);
    SArbre* c = Lettres(0, 3, "trois");
    SArbre* d = Lettres(2, 4, "quatre");
    VerifieExpressionChiffreeApproximative(nullptr, c, d, 1);
    for (SArbre* n : {a, b, c, d}) EXPECT_TRUE(Numeros(n).empty());
    // One in letters: told on it, whichever it is.
    SArbre* trois = Lettres(0, 3, "trois");
    SArbre* quatre = Chiffres(2, 4);
    VerifieExpressionChiffreeApproximative(nullptr, trois, quatre, 1);
    EXPECT_EQ(Numeros(trois), V{311});
    EXPECT_TRUE(Numeros(quatre).empty());
    EXPECT_EQ(Texte(trois),
              "Dans une expression chiffrée approximative, \x07\x01 et \x07\x01 doivent tous deux être "
              "écrits soit en chiffres, soit en lettres. Veillez à ce que le tout soit uniforme."_mr);
    SArbre* trois2 = Chiffres(0, 3);
    SArbre* quatre2 = Lettres(2, 4, "quatre");
    VerifieExpressionChiffreeApproximative(nullptr, trois2, quatre2, 1);
    EXPECT_EQ(Numeros(quatre2), V{311});
}

// The estimated noun an abbreviated unit: only figures then letters is told;
// a governor at the root has no estimated noun and the second test runs.
TEST_F(EcritureDesNombres, AnAbbreviatedEstimatedNounAsksForFigures)
{
    const SememeLexie mesure{0, 1703, 0, 255, 0, 0};
    Cadres cadres;
    SArbre* km = A({.categorie = 45, .traits = {T(345)}, .sens = {mesure}, .debut = 3, .forme = "km"});
    SArbre* g = Chiffres(0, 3);
    SArbre* d = Lettres(2, 4, "quatre");
    VerifieExpressionChiffreeApproximative(Cadre(cadres, km, g, d, 179), g, d, 1);
    EXPECT_EQ(Numeros(d), V{311});
    EXPECT_EQ(Texte(d).substr(0, 30), std::string("Dans une expression chiffrée approximative où"_mr).substr(0, 30));
    SArbre* g2 = Lettres(0, 3, "trois");
    SArbre* d2 = Chiffres(2, 4);
    VerifieExpressionChiffreeApproximative(Cadre(cadres, km, g2, d2, 179), g2, d2, 1);
    EXPECT_TRUE(Numeros(g2).empty());
    EXPECT_TRUE(Numeros(d2).empty());
    // At the root: the uniform writing test.
    VerifieExpressionChiffreeApproximative(Cadre(cadres, nullptr, g2, d2, 179), g2, d2, 1);
    EXPECT_EQ(Numeros(g2), V{311});
}

TEST_F(EcritureDesNombres, NumbersWrittenPartlyInDigits)
{
    // «dix-neuf cents»: the oral writing of a year.
    SArbre* cent = A({.categorie = 69, .lexie = 506, .debut = 1, .forme = "cents", .valeur = 100});
    SArbre* dixNeuf = Lettres(0, 19, "dix-neuf");
    VerifieEcritureNombre(nullptr, cent, dixNeuf, 1);
    EXPECT_EQ(Numeros(dixNeuf), V{249});
    EXPECT_EQ(Texte(dixNeuf),
              "L’utilisation de \vGdix-neuf cents\vg au lieu de \vGmille neuf cents\vg relève de la langue orale."_mr);
    // Twenty hundred: nothing.
    SArbre* vingt = Lettres(0, 20, "vingt");
    VerifieEcritureNombre(nullptr, cent, vingt, 1);
    EXPECT_TRUE(Numeros(vingt).empty());
    // «3 millions»-like: a cardinal in letters multiplied by digits.
    SArbre* mille = A({.categorie = 69, .debut = 1, .forme = "mille", .valeur = 1000});
    SArbre* trois = Chiffres(0, 3);
    VerifieEcritureNombre(nullptr, mille, trois, 1);
    EXPECT_EQ(Numeros(trois), V{312});
    // Lexeme 356 takes digits; a number in figures governs nothing.
    SArbre* exclu = A({.categorie = 69, .lexie = 356, .debut = 1});
    SArbre* quatre = Chiffres(0, 4);
    VerifieEcritureNombre(nullptr, exclu, quatre, 1);
    VerifieEcritureNombre(nullptr, Chiffres(1, 1000), quatre, 1);
    EXPECT_TRUE(Numeros(quatre).empty());
}

TEST_F(EcritureDesNombres, ApposedNumbers)
{
    // The ordinal use raises 17 even when the number is already masculine
    // (the display drops what changed nothing); under a number or an
    // identifier nothing.
    SArbre* page = A({.categorie = 45, .debut = 0, .forme = "page"});
    SArbre* un = A({.categorie = 69, .debut = 1, .genre = 1, .forme = "vingt", .valeur = 21}, 1, 1);
    VerifieNombreAppose(nullptr, page, un, 1);
    EXPECT_EQ(Numeros(un), V{17});
    EXPECT_EQ(Accord(un)->genreAccord, 1);
    EXPECT_EQ(Texte(un),
              "\x07\x0C est masculin quand il est utilisé comme ordinal (il indique le rang ou le numéro, et "
              "non la quantité)."_mr);
    for (uint16_t categorie : {71, 84}) {
        SArbre* d = Lettres(1, 2, "deux");
        VerifieNombreAppose(nullptr, A({.categorie = categorie}), d, 1);
        EXPECT_TRUE(Numeros(d).empty()) << categorie;
    }
    // Minutes and seconds understood: feminine.
    SArbre* heure = A({.categorie = 45, .lexie = 726, .debut = 0});
    SArbre* vingtEtUne = Lettres(1, 21, "vingt");
    VerifieNombreAppose(nullptr, heure, vingtEtUne, 1);
    EXPECT_EQ(Numeros(vingtEtUne), V{14});
    EXPECT_EQ(Accord(vingtEtUne)->genreAccord, 2);
}

TEST_F(EcritureDesNombres, TheSchoolLevelTakesTheOrdinal)
{
    SArbre* secondaire = A({.categorie = 45, .lexie = 1054, .debut = 0, .forme = "secondaire"});
    // In letters: the ordinal word; in figures: the abbreviated form.
    SArbre* deux = A({.categorie = 69, .debut = 1, .categorieArbre = 69, .forme = "deux", .valeur = 2});
    VerifieNombreAppose(nullptr, secondaire, deux, 1);
    EXPECT_EQ(Numeros(deux), V{263});
    EXPECT_EQ(Texte(deux),
              "[Québec] Pour référer au niveau d’enseignement qui suit le primaire, l’expression \x07\x01 "
              "\x07\x01 est fautive et doit être remplacée par \vGdeuxième\vg \x07\x01."_mr);
    SArbre* cinq = Chiffres(1, 5);
    VerifieNombreAppose(nullptr, secondaire, cinq, 1);
    EXPECT_NE(Texte(cinq).find("\vG5e\vg"), std::string::npos);
    // Value 6, or a number apart from the word: nothing.
    SArbre* six = Chiffres(1, 6);
    VerifieNombreAppose(nullptr, secondaire, six, 1);
    SArbre* loin = Chiffres(3, 2);
    VerifieNombreAppose(nullptr, secondaire, loin, 1);
    EXPECT_TRUE(Numeros(six).empty());
    EXPECT_TRUE(Numeros(loin).empty());
}

// A personal pronoun followed by a number: the number is plural, and the
// pronoun of lexeme 217 written singular is told.
TEST_F(EcritureDesNombres, APronounFollowedByANumberIsPlural)
{
    SArbre* nous = A({.categorie = 109, .lexie = 217, .debut = 0, .genre = 3, .nombre = 1}, 0, 1);
    SArbre* deux = A({.categorie = 69, .debut = 1, .valeur = 2});
    VerifieNombreAppose(nullptr, nous, deux, 1);
    EXPECT_EQ(Numeros(nous), V{32});
    EXPECT_EQ(Accord(deux)->nombreAccord, 2);
    EXPECT_EQ(Accord(nous)->nombreAccord, 2);
    // Under a link of function 235: nothing.
    Cadres cadres;
    SArbre* vous = A({.categorie = 109, .lexie = 217, .debut = 0, .nombre = 1}, 0, 1);
    SArbre* trois = A({.categorie = 69, .debut = 1, .valeur = 3});
    VerifieNombreAppose(Cadre(cadres, F(), vous, trois, 41, 235), vous, trois, 1);
    EXPECT_TRUE(Numeros(vous).empty());
    EXPECT_EQ(Accord(trois)->nombreAccord, 0);
}

}  // namespace
