// The postal code, the presentative of a verbless sentence, the commas
// around an object and the end of a date, on fixture trees (the comma
// detections themselves go through the rules' comma service, tested with
// it).

#include "engine/rules/AdressesEtDates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ServicesRegles.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/MotEssai.h"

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
    // A date that does not open the sentence (its group begins after the
    // sentence's first word): the period is the sentence's, nothing.
    for (uint16_t trait : {1231, 1233}) {
        SArbre* tard = A({.categorie = 180, .traits = {T(trait)}, .debut = 9});
        VerifieFinDeDate(nullptr, A({.categorie = 45, .debut = 6}), tard, 1);
        EXPECT_TRUE(Numeros(tard).empty()) << trait;
        EXPECT_TRUE(detections_essai::Detections(tard->DonneNoyau(), 2).empty()) << trait;
        EXPECT_FALSE(tard->DonneNoyau()->EstASupprimer()) << trait;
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

// The comma calls of the door-number rule: which side, which number.
class VirgulesNotees : public ServicesReglesPhrase {
public:
    void SignaleVirgulesRequises(SArbre*, bool avant, bool apres, uint16_t numero, int32_t categorie, uint8_t codeTexte,
                                 uint8_t gravite) override
    {
        appels.push_back("requise " + std::to_string(avant) + std::to_string(apres) + " " + std::to_string(numero) +
                         " " + std::to_string(categorie) + " " + std::to_string(codeTexte) + " " +
                         std::to_string(gravite));
    }
    void SignaleSurVirgulesExtremes(SArbre*, bool gauche, bool droite, uint16_t type, uint8_t gravite, uint16_t numero,
                                    typContexte*, int32_t categorie, uint8_t extra) override
    {
        appels.push_back("superflue " + std::to_string(gauche) + std::to_string(droite) + " " + std::to_string(type) +
                         " " + std::to_string(gravite) + " " + std::to_string(numero) + " " +
                         std::to_string(categorie) + " " + std::to_string(extra));
    }
    std::vector<std::string> appels;
};

// The comma between the door number and the street, by the setting: 2
// asks for it on the street's side, 3 reports one, other values nothing.
TEST_F(AdressesEtDates, TheDoorNumbersCommaFollowsTheSetting)
{
    VirgulesNotees notees;
    InstalleServicesReglesPhrase(&notees);
    struct Cas {
        uint8_t reglage;
        bool avecVirgule;
        bool numeroAvant;
        const char* appel;  // "" for none
    };
    const Cas cas[] = {
        {0, false, true, ""},
        {1, false, true, ""},
        {1, true, true, ""},
        {2, false, true, "requise 01 362 701 24 2"},
        {2, false, false, "requise 10 362 701 24 2"},
        {2, true, true, ""},
        {3, true, true, "superflue 01 63 2 361 701 0"},
        {3, true, false, "superflue 10 63 2 361 701 0"},
        {3, false, true, ""},
    };
    for (const Cas& c : cas) {
        notees.appels.clear();
        reglages.ponctuation.aleterVirguleDesNosDePorte = c.reglage;
        SArbre* numero = A({.categorie = 71, .debut = c.numeroAvant ? 0 : 2, .forme = "12"});
        if (c.avecVirgule)
            Avec(numero, F(184, c.numeroAvant ? 1 : 1), c.numeroAvant ? 294 : 295, c.numeroAvant ? 2 : 1);
        SArbre* rue = A({.categorie = 45, .debut = c.numeroAvant ? 2 : 0, .forme = "rue"});
        VerifieNumeroDAdresse(nullptr, rue, numero, 1);
        const std::string quoi =
            std::to_string(c.reglage) + (c.avecVirgule ? " virgule" : "") + (c.numeroAvant ? " avant" : " apres");
        if (c.appel[0] == '\0')
            EXPECT_TRUE(notees.appels.empty()) << quoi;
        else
            EXPECT_EQ(notees.appels, std::vector<std::string>{c.appel}) << quoi;
        // A street word without the generic trait: nothing else is said.
        EXPECT_TRUE(Numeros(rue).empty()) << quoi;
        EXPECT_TRUE(Numeros(numero).empty()) << quoi;
    }
    InstalleServicesRegles();
}

// A number in slices of three digits; the specific name placed before the
// generic word (198) ends the checks of the street name.
TEST_F(AdressesEtDates, TheNumberAndTheOrderOfTheStreetName)
{
    SArbre* numero = A({.categorie = 71, .debut = 0, .forme = "1 234"});
    LexieTextesEssai lexie(&tas, 71);
    lexie.MetsLemme("1 234");
    numero->DonneNoyau()->Initialise(0, 1, "1 234", "1 234", 5, 0, &lexie);
    SArbre* rue = A({.categorie = 45, .traits = {T(1183), T(345)}, .debut = 1, .forme = "r."});
    SArbre* specifique = A({.categorie = 68, .debut = 2, .forme = "Principale"});
    Avec(rue, specifique, 198, 2);
    VerifieNumeroDAdresse(nullptr, rue, numero, 1);
    EXPECT_EQ(Numeros(numero), V{358});
    EXPECT_EQ(Texte(numero), "Le numéro ne doit pas être séparé en tranches de trois chiffres."_mr);
    EXPECT_EQ(Numeros(specifique), V{365});
    EXPECT_EQ(Texte(specifique),
              "En français, le nom générique de la voie de communication se place à gauche de son nom spécifique."_mr);
    EXPECT_TRUE(Numeros(rue).empty());
}

// The generic word part of the proper name takes its capital; with an
// abbreviation the long form is suggested too.
TEST_F(AdressesEtDates, TheGenericWordOfAStreetName)
{
    // «12 r. Jean-Talon Ouest»-like, a right child of 41: the capital and
    // the abbreviation.
    SArbre* rue = A({.categorie = 45, .traits = {T(1183), T(345)}, .debut = 1, .forme = "r."});
    Avec(rue, A({.categorie = 68, .debut = 2}), 41, 2);
    VerifieNumeroDAdresse(nullptr, rue, A({.categorie = 71, .debut = 0, .forme = "12"}), 1);
    EXPECT_EQ(Numeros(rue), (V{348, 383}));
    EXPECT_EQ(Texte(rue),
              "Quand \x07\x06 fait partie intégrante du nom de la voie de circulation, il prend la majuscule."_mr);
    EXPECT_TRUE(rue->DonneNoyau()->AMajusculeInitiale());
    // «12 Rue Principale» (193), the word not of trait 1184: the small
    // letter, its mark cleared.
    SArbre* rue2 = A({.categorie = 45, .traits = {T(1183)}, .debut = 1, .forme = "Rue"});
    rue2->DonneNoyau()->MetsMajusculeInitiale(true);
    Avec(rue2, A({.categorie = 68, .debut = 2}), 193, 2);
    VerifieNumeroDAdresse(nullptr, rue2, A({.categorie = 71, .debut = 0, .forme = "12"}), 1);
    EXPECT_EQ(Numeros(rue2), V{347});
    EXPECT_EQ(Texte(rue2),
              "\x07\x06 s’écrit avec une minuscule quand il constitue le nom générique de la voie de circulation."_mr);
    EXPECT_FALSE(rue2->DonneNoyau()->AMajusculeInitiale());
    // Of trait 1184: maybe a business's name (gravity 1).
    SArbre* rue3 = A({.categorie = 45, .traits = {T(1183), T(1184)}, .debut = 1, .forme = "Place"});
    Avec(rue3, A({.categorie = 68, .debut = 2}), 193, 2);
    VerifieNumeroDAdresse(nullptr, rue3, A({.categorie = 71, .debut = 0, .forme = "12"}), 1);
    EXPECT_EQ(Numeros(rue3), V{347});
    EXPECT_EQ(detections_essai::PremiereDetection(rue3->DonneNoyau(), 1)->maGravite, 1);
    // «côte» (lexeme 561) in small letters: the hyphens.
    SArbre* cote = A({.categorie = 45, .lexie = 561, .traits = {T(1183)}, .debut = 1, .forme = "côte"});
    Avec(cote, A({.categorie = 68, .debut = 2}), 85, 2);
    VerifieNumeroDAdresse(nullptr, cote, A({.categorie = 71, .debut = 0, .forme = "12"}), 1);
    EXPECT_EQ(Numeros(cote), V{360});
    EXPECT_EQ(Texte(cote),
              "Si \vGcôte\vg fait partie intégrante du nom de la voie de circulation (ex.: «Côte-des-Neiges», "
              "«Côte-de-Liesse»), il prend  une majuscule, et il devrait y avoir des traits d’union entre chaque "
              "élément du nom."_mr);
}

}  // namespace
