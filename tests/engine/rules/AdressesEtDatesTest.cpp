// The postal code, the presentative of a verbless sentence, the commas
// around an object and the end of a date, on fixture trees (the comma
// detections themselves go through the rules' comma service, tested with
// it).

#include "engine/rules/AdressesEtDates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using V = std::vector<int>;

class AdressesEtDates : public PremierParcoursEssai {
protected:
    const SememeLexie jour{0, 1664, 0, 255, 0, 0};
    const SememeLexie mois{0, 1711, 0, 255, 0, 0};
    static std::vector<int> Liste3(SArbre* n)
    {
        std::vector<int> v;
        for (const auto& [numero, texte] : detections_essai::Detections(n->DonneNoyau(), 3)) v.push_back(numero);
        return v;
    }
    // The dependant's frame under a governor whose own link has `fonction`
    // (0: the governor is the root).
    struct Cadres {
        typCadreNoeud haut{nullptr, nullptr, 0, 0};
        typCadreNoeud gouverneur{nullptr, nullptr, 0, 0};
        typCadreNoeud dependant{nullptr, nullptr, 0, 0};
    };
    static const typCadreNoeud* Cadre(Cadres& c, SArbre* g, SArbre* d, uint16_t fonction)
    {
        c.haut = {nullptr, nullptr, 0, 0};
        c.gouverneur = {fonction != 0 ? &c.haut : nullptr, g, fonction, 0};
        c.dependant = {&c.gouverneur, d, 100, 0};
        return &c.dependant;
    }
};

TEST_F(AdressesEtDates, TheOrderOfThePostalCode)
{
    // Under a city followed by the province (node category 211): told on
    // the governor.
    SArbre* ville = A({.categorie = 45, .debut = 0, .categorieArbre = 211});
    SArbre* code = A({.categorie = 71, .debut = 1});
    VerifieMentionCodePostal(nullptr, ville, code, 1);
    EXPECT_EQ(Numeros(ville), V{354});
    EXPECT_EQ(Texte(ville), "Le nom de la province doit figurer entre la mention de la ville et le code postal."_mr);
    EXPECT_TRUE(Numeros(code).empty());
    // Under category 214: told on the code.
    SArbre* pays = A({.categorie = 45, .debut = 0, .categorieArbre = 214});
    SArbre* code2 = A({.categorie = 71, .debut = 1});
    VerifieMentionCodePostal(nullptr, pays, code2, 1);
    EXPECT_EQ(Numeros(code2), V{366});
    // Elsewhere: nothing.
    SArbre* autre = A({.categorie = 45, .debut = 0, .categorieArbre = 45});
    SArbre* code3 = A({.categorie = 71, .debut = 1});
    VerifieMentionCodePostal(nullptr, autre, code3, 1);
    EXPECT_TRUE(Numeros(autre).empty());
    EXPECT_TRUE(Numeros(code3).empty());
}

TEST_F(AdressesEtDates, APresentativeStaysInvariable)
{
    SArbre* ci = A({.categorie = 45, .debut = 0, .genre = 2, .nombre = 2, .forme = "voici"}, 0, 0, true);
    VerifiePresentatifInvariable(nullptr, F(45, 1), ci, 1);
    EXPECT_EQ(Numeros(ci), V{71});
    EXPECT_EQ(Accord(ci)->nombreAccord, 1);
    EXPECT_EQ(Accord(ci)->genreAccord, 1);
    EXPECT_EQ(Texte(ci), "Quand \x07\x01 est en tête d’une phrase sans verbe, il reste invariable."_mr);
    // Already masculine singular: nothing on the word.
    SArbre* ms = A({.categorie = 45, .debut = 0, .genre = 1, .nombre = 1});
    VerifiePresentatifInvariable(nullptr, F(45, 1), ms, 1);
    EXPECT_TRUE(Numeros(ms).empty());
}

TEST_F(AdressesEtDates, TheCommasAroundAnObjectWaitForThePass)
{
    SArbre* verbe = A({.categorie = 10, .debut = 0});
    SArbre* objet = A({.categorie = 45, .debut = 2, .marques = 0x200000 | 0x100000});
    VerifieVirgulesComplementIndirect(nullptr, verbe, objet, 0);
    EXPECT_TRUE(Numeros(objet).empty());
    // An object before the verb is not framed.
    SArbre* avant = A({.categorie = 45, .debut = 0, .marques = 0x200000});
    VerifieVirgulesComplementIndirect(nullptr, A({.categorie = 10, .debut = 2}), avant, 1);
    EXPECT_TRUE(Numeros(avant).empty());
}

TEST_F(AdressesEtDates, ThePunctuationThatClosesADate)
{
    struct Cas {
        const char* nom;
        uint16_t categorie;
        uint16_t trait;
        const char* emploi;  // the gravity-0 message's words, null for the removed sign
    };
    const Cas cas[] = {
        {"suspension points", 180, 1234, "des points de suspension"_mr},
        {"an exclamation mark", 180, 1232, "du point d’exclamation"_mr},
        {"a question mark", 180, 1233, "du point d’interrogation"_mr},
        {"a period", 180, 1231, nullptr},
        {"a semicolon", 187, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SArbre* date = A({.categorie = 45, .debut = 0});
        SArbre* signe = c.trait != 0 ? A({.categorie = c.categorie, .traits = {T(c.trait)}, .debut = 3})
                                     : A({.categorie = c.categorie, .debut = 3});
        VerifieFinDeDate(nullptr, date, signe, 1);
        const auto liste2 = detections_essai::Detections(signe->DonneNoyau(), 2);
        if (c.emploi != nullptr) {
            ASSERT_EQ(Numeros(signe), V{332});
            EXPECT_EQ(detections_essai::PremiereDetection(signe->DonneNoyau(), 1)->maGravite, 0);
            EXPECT_EQ(Texte(signe),
                      "Une date ne se termine généralement pas par un point. Assurez-vous que l’emploi "_mr +
                          std::string(c.emploi) + " est correct ici."_mr);
            EXPECT_TRUE(liste2.empty());
            EXPECT_FALSE(signe->DonneNoyau()->EstASupprimer());
        } else {
            EXPECT_TRUE(Numeros(signe).empty());
            ASSERT_EQ(liste2.size(), 1u);
            EXPECT_EQ(liste2[0].first, 332);
            EXPECT_EQ(liste2[0].second, "L’indication d’une date ne doit jamais se terminer par un "_mr +
                                            std::string(c.categorie == 187 ? "point-virgule." : "point."));
            EXPECT_TRUE(signe->DonneNoyau()->EstASupprimer());
        }
    }
    // A date with a right child of function 101: nothing.
    SArbre* signe = A({.categorie = 180, .traits = {T(1231)}, .debut = 3});
    VerifieFinDeDate(nullptr, Avec(A({.categorie = 45, .debut = 0}), F(45, 1), 101, 2), signe, 1);
    EXPECT_TRUE(detections_essai::Detections(signe->DonneNoyau(), 2).empty());
}

// The determiner of a date that follows the weekday: in a text only the
// weekday takes one; a plural determiner, or one of neither trait 1066 nor
// 1068, is left alone; a governor that is no weekday raises nothing.
TEST_F(AdressesEtDates, TheDayOfTheWeekBeforeADate)
{
    struct Cas {
        const char* nom;
        uint16_t fonction;
        uint16_t trait;
        uint16_t nombre;
        std::vector<int> surLeDeterminant;
    };
    const Cas cas[] = {
        {"in a text", 74, 1066, 1, {377}},        {"in a heading", 0, 1066, 1, {377}},
        {"a plural determiner", 74, 1066, 2, {}}, {"another determiner", 74, 1072, 1, {}},
        {"trait 1068", 74, 1068, 1, {377}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cadres cadres;
        SArbre* dj = A({.categorie = 53, .traits = {T(1066)}, .debut = 0, .nombre = 1, .forme = "le"});
        SArbre* vendredi = Avec(A({.categorie = 45, .sens = {jour}, .debut = 1, .forme = "vendredi"}), dj, 110, 1);
        SArbre* dd = A({.categorie = 53, .traits = {T(c.trait)}, .debut = 2, .nombre = c.nombre, .forme = "le"});
        SArbre* date = Avec(A({.categorie = 45, .sens = {mois}, .debut = 3, .forme = "décembre"}), dd, 110, 1);
        VerifieJourDeLaSemaine(Cadre(cadres, vendredi, date, c.fonction), vendredi, date, 1);
        EXPECT_EQ(Liste3(dd), c.surLeDeterminant);
        EXPECT_EQ(dd->DonneNoyau()->AIndicateurs(Mot::kIndicateurSuperflu), !c.surLeDeterminant.empty());
        // In a heading the weekday's own determiner is superfluous too.
        EXPECT_EQ(Liste3(dj), c.fonction == 0 ? std::vector<int>{377} : std::vector<int>{});
    }
    // No weekday: nothing.
    Cadres cadres;
    SArbre* dd = A({.categorie = 53, .traits = {T(1066)}, .debut = 2, .nombre = 1});
    SArbre* date = Avec(A({.categorie = 45, .sens = {mois}, .debut = 3}), dd, 110, 1);
    SArbre* nom = A({.categorie = 45, .debut = 1});
    VerifieJourDeLaSemaine(Cadre(cadres, nom, date, 74), nom, date, 1);
    EXPECT_TRUE(Liste3(dd).empty());
}

}  // namespace
