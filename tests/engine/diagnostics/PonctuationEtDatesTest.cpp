// The punctuation, letter and date builders on hand-built trees of real
// sentences: the month node has its value through trait 446, the day is its
// left child of function 197, the year its right child of function 41 and
// the weekday the governor of a link of function 100; today is fixed at 18
// December 2026. Each builder's detection, the node it goes to, what it
// corrects first, and the cases where it stays silent.

#include "engine/diagnostics/PonctuationEtDates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/ModesEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using tetes_essai::Tete;

void DixHuitDecembre2026(int& annee, int& mois, int& jour)
{
    annee = 2026;
    mois = 12;
    jour = 18;
}

class PonctuationEtDates : public ModesEssai {
protected:
    PonctuationEtDates()
    {
        gEssai = this;
        InstalleSourceDateDuJour(&DixHuitDecembre2026);
        InstalleFabriqueLectureDeLexie(&Fabrique);
    }
    ~PonctuationEtDates() override
    {
        InstalleSourceDateDuJour(nullptr);
        InstalleFabriqueLectureDeLexie(nullptr);
        gEssai = nullptr;
    }

    // The replacement reading: a fixture word of that lexeme and category
    // over the same token, unless the test refuses it.
    static Mot* Fabrique(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        if (gEssai == nullptr || gEssai->refuse) return nullptr;
        gEssai->demandes.push_back({lexie, categorie});
        return gEssai->N({.categorie = categorie, .lexie = lexie, .debut = mot->DonneDebut()})->DonneNoyau();
    }

    // Month m (1-12) at token `debut`.
    SArbre* Mois(uint16_t m, int debut = 1, int lexie = 0)
    {
        return N({.categorie = 45, .lexie = lexie, .traits = {{.monCode = 446, .maValeur = 3000 + m}}, .debut = debut});
    }
    // A number in digits written `forme`, worth `valeur`.
    SArbre* Nombre(const char* forme, int64_t valeur, int debut)
    {
        SArbre* n = N({.categorie = 71, .debut = debut, .forme = forme, .valeur = valeur});
        n->DonneNoyau()->MetsDrapeauAnalyse4(true);
        return n;
    }
    // «le <jour> <mois> <annee>» (jour or annee null: not written).
    SArbre* Date(const char* jour, int64_t j, uint16_t m, const char* annee = nullptr, int64_t a = 0)
    {
        SArbre* mois = Mois(m, 2);
        // Entries are added at the front: the rightmost first.
        if (annee != nullptr) Avec(mois, Nombre(annee, a, 3), 41, 2);
        if (jour != nullptr) Avec(mois, Nombre(jour, j, 1), 197, 1);
        return mois;
    }
    void Verifie(SArbre* mois, uint16_t fonction = 0, const typLien* parent = nullptr)
    {
        const typLien lien{parent, mois, fonction, 0};
        VerifieDate(&lien);
    }
    static std::vector<modes_essai::Vue> Toutes(SArbre* n)
    {
        std::vector<modes_essai::Vue> v = Detections(n);
        for (int i = 0; n != nullptr && i < n->DonneNbFils(); ++i) {
            std::vector<modes_essai::Vue> f = Toutes(n->DonneEntrees()[i].monFils);
            v.insert(v.end(), f.begin(), f.end());
        }
        return v;
    }

    static inline PonctuationEtDates* gEssai = nullptr;
    bool refuse = false;
    std::vector<std::pair<uint16_t, uint16_t>> demandes;
};

SArbre* Jour(SArbre* mois)
{
    return mois->DonneFilsGaucheDeFonction(197);
}

// The calendar change of 1582: 5 to 14 October never existed.
TEST_F(PonctuationEtDates, TheDaysThatTheCalendarChangeSkipped)
{
    SArbre* dix = Date("10", 10, 10, "1582", 1582);
    Verifie(dix);
    const auto v = Detections(dix);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 78);
    EXPECT_EQ(v[0].type, 26);
    EXPECT_EQ(v[0].categorie, 677);
    EXPECT_EQ(v[0].message.rfind("Cette date n’a jamais existé. Le lendemain du jeudi 4 octobre 1582"_mr, 0), 0u);
    for (int64_t j : {4, 15}) {
        SCOPED_TRACE(j);
        SArbre* valide = Date(j == 4 ? "4" : "15", j, 10, "1582", 1582);
        Verifie(valide);
        EXPECT_TRUE(Toutes(valide).empty());
    }
}

// A day beyond its month raises its remark on the day; a day above 31 is
// not a date this check reads; the 29th of February by the leap years
// (Julian up to 1582), of the current year when none is written.
TEST_F(PonctuationEtDates, ADayBeyondItsMonth)
{
    const std::string debut = "Il n’y a pas autant de jours en \x07\x01"_mr;
    struct Cas {
        const char* quoi;
        const char* jour;
        int64_t j;
        uint16_t m;
        const char* annee;
        int64_t a;
        const char* fin;  // null: nothing raised
    } cas[] = {
        {"31 avril", "31", 31, 4, nullptr, 0, "."_mr},
        {"32 avril", "32", 32, 4, nullptr, 0, nullptr},
        {"30 juin 1990", "30", 30, 6, "1990", 1990, nullptr},
        {"31 février 2000", "31", 31, 2, "2000", 2000, "."_mr},
        {"29 février", "29", 29, 2, nullptr, 0, " de cette année (s’il s’agit bien de l’année courante)."_mr},
        {"29 février 1900", "29", 29, 2, "1900", 1900, " de cette année-là (non bissextile)."_mr},
        {"29 février 1500", "29", 29, 2, "1500", 1500, nullptr},
        {"29 février 2000", "29", 29, 2, "2000", 2000, nullptr},
        {"29 février 12000", "29", 29, 2, "12000", 12000, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* mois = Date(c.jour, c.j, c.m, c.annee, c.a);
        Verifie(mois);
        const auto v = Detections(Jour(mois));
        if (c.fin == nullptr) {
            EXPECT_TRUE(Toutes(mois).empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 26);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 378);
        EXPECT_EQ(v[0].categorie, 677);
        EXPECT_EQ(v[0].message, debut + c.fin + " Cette date n’est donc pas valide."_mr);
        EXPECT_EQ(v[0].references, 1);
    }
}

// The weekday written is corrected to the date's (lexeme of the weekday,
// category 45) before the remark, which goes to the weekday's node.
TEST_F(PonctuationEtDates, TheWeekdayOfTheDate)
{
    struct Cas {
        const char* quoi;
        uint16_t ecrit;
        int64_t j;
        uint16_t m;
        int64_t a;
        uint16_t lexie;  // 0: nothing changed
    } cas[] = {
        {"mardi 15 octobre 1582", 3, 15, 10, 1582, 353},   {"lundi 14 juillet 1789", 2, 14, 7, 1789, 224},
        {"mardi 14 juillet 1789", 3, 14, 7, 1789, 0},      {"samedi 1er janvier 2000", 7, 1, 1, 2000, 0},
        {"vendredi 18 décembre 2026", 6, 18, 12, 2026, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        demandes.clear();
        SArbre* jour = N({.categorie = 45, .traits = {{.monCode = 445, .maValeur = 3000 + c.ecrit}}});
        SArbre* mois = Date("1", c.j, c.m, "1", c.a);
        const typLien parent{nullptr, jour, 0, 0};
        Verifie(mois, 100, &parent);
        if (c.lexie == 0) {
            EXPECT_TRUE(Detections(jour).empty());
            EXPECT_TRUE(demandes.empty());
            continue;
        }
        ASSERT_EQ(demandes.size(), 1u);
        EXPECT_EQ(demandes[0], std::make_pair(c.lexie, uint16_t{45}));
        EXPECT_TRUE(jour->DonneNoyau()->EstLexie(c.lexie));
        const auto v = Detections(jour);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 379);
        EXPECT_EQ(v[0].message, "Le jour de la semaine de cette date est un \x07\x01."_mr);
    }
}

// Without the replacement reading the weekday stays and nothing is raised.
TEST_F(PonctuationEtDates, NoWeekdayRemarkWithoutItsReplacement)
{
    refuse = true;
    SArbre* jour = N({.categorie = 45, .lexie = 224, .traits = {{.monCode = 445, .maValeur = 3003}}});
    SArbre* mois = Date("15", 15, 10, "1582", 1582);
    const typLien parent{nullptr, jour, 0, 0};
    Verifie(mois, 100, &parent);
    EXPECT_TRUE(jour->DonneNoyau()->EstLexie(224));
    EXPECT_TRUE(Detections(jour).empty());
}

// A day in digits: no leading zero, a positive integer from 1; a year on
// two digits but «mai 68».
TEST_F(PonctuationEtDates, DigitsOfADayAndShortYears)
{
    SArbre* cinq = Date("05", 5, 5);
    Verifie(cinq);
    auto v = Detections(Jour(cinq));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 78);
    EXPECT_EQ(v[0].message, "Ce chiffre ne peut pas servir à former une date. Enlevez le zéro."_mr);

    for (const char* forme : {"0", "1,5"}) {
        SCOPED_TRACE(forme);
        SArbre* zero = Date(forme, 0, 5);
        Verifie(zero);
        v = Detections(Jour(zero));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].message,
                  "Ce chiffre ne peut pas servir à former une date. Seuls les entiers (positifs) sans décimales à "
                  "partir de 1 (et jusqu’à 31) le peuvent."_mr);
    }

    SArbre* quarante = Mois(5, 0);
    Avec(quarante, Nombre("45", 45, 1), 41, 2);
    Verifie(quarante);
    v = Detections(quarante->DonneFilsDroitDeFonction(41));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 383);
    EXPECT_EQ(v[0].gravite, 2);

    SArbre* soixanteHuit = Mois(5, 0, 794);
    Avec(soixanteHuit, Nombre("68", 68, 1), 41, 2);
    Verifie(soixanteHuit);
    EXPECT_TRUE(Toutes(soixanteHuit).empty());
}

// «Monsieur:» the colon of a salutation becomes the comma; without the
// comma's reading, nothing.
TEST_F(PonctuationEtDates, TheColonOfASalutation)
{
    for (bool sans : {false, true}) {
        SCOPED_TRACE(sans);
        refuse = sans;
        SArbre* deuxPoints = N({.categorie = 184, .debut = 1, .forme = ":"});
        Mot* avant = deuxPoints->DonneNoyau();
        SArbre* monsieur = Avec(N({.categorie = 45, .categorieArbre = 223, .forme = "Monsieur"}), deuxPoints, 125, 2);
        SignaleDeuxPointsFormuleDAppel(monsieur);
        const auto v = Detections(deuxPoints);
        if (sans) {
            EXPECT_EQ(deuxPoints->DonneNoyau(), avant);
            EXPECT_TRUE(v.empty());
            continue;
        }
        EXPECT_TRUE(deuxPoints->DonneNoyau()->EstLexie(93));
        EXPECT_EQ(deuxPoints->DonneNoyau()->DonneCategorie(), 184);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 326);
        EXPECT_EQ(v[0].categorie, 684);
        EXPECT_EQ(v[0].message,
                  "Dans la formule d’appel d’une lettre, on utilise la virgule et non les deux-points."_mr);
    }
}

// «Il a dit ().»: the brackets' name; brackets with something inside, or
// signs of another category than the head word's: nothing.
TEST_F(PonctuationEtDates, EmptyBrackets)
{
    struct Cas {
        uint16_t c;
        const char* nom;
    } cas[] = {{179, "parenthèses"_mr}, {177, "crochets"}, {178, "accolades"}, {176, "balises"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SArbre* signes = Avec(N({.categorie = c.c, .debut = 1}), N({.categorie = c.c, .debut = 0}), 203, 1);
        SignaleSignesVides(signes);
        const auto v = Detections(signes);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 389);
        EXPECT_EQ(v[0].categorie, 616);
        EXPECT_EQ(v[0].message, std::string("Ciel! Ces "_mr) + c.nom + " sont vides."_mr);
    }
    SArbre* pleines = Avec(N({.categorie = 179, .debut = 2}), N({.categorie = 179, .debut = 0}), 203, 1);
    Avec(pleines, N({.categorie = 45, .debut = 3}), 202, 2);
    SignaleSignesVides(pleines);
    EXPECT_TRUE(Detections(pleines).empty());
    SArbre* autres = Avec(N({.categorie = 179, .debut = 1}), N({.categorie = 177, .debut = 0}), 203, 1);
    SignaleSignesVides(autres);
    EXPECT_TRUE(Detections(autres).empty());
}

// The comma at either edge: the detection goes on the comma itself.
TEST_F(PonctuationEtDates, CommasAtTheEdgesGoOnTheComma)
{
    // «, il pleut»: three tokens.
    CandidatArbre* candidat = DonneCandidatCourant();
    const int32_t avant = candidat->nbJetons;
    candidat->nbJetons = 3;
    SArbre* virgule = N({.categorie = 184, .debut = 0, .forme = ","});
    SArbre* pleut =
        Reel(Reel(N({.categorie = 151, .debut = 2, .forme = "pleut"}), N({.categorie = 113, .debut = 1}), 270), virgule,
             294);
    SignalePhraseCommencantParVirgule(pleut, 1);
    auto v = Detections(virgule);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 63);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 338);
    EXPECT_EQ(v[0].categorie, 590);
    EXPECT_EQ(v[0].message, "Une phrase ne doit jamais débuter par une virgule."_mr);
    EXPECT_TRUE(Detections(pleut).empty());
    EXPECT_EQ(v[0].references, 0);
    // At the root (function 0), or without a comma: nothing more.
    SignalePhraseCommencantParVirgule(pleut, 0);
    SArbre* sans = Reel(N({.categorie = 151, .debut = 1}), N({.categorie = 113, .debut = 0}), 270);
    SignalePhraseCommencantParVirgule(sans, 1);
    EXPECT_EQ(Detections(virgule).size(), 1u);
    EXPECT_TRUE(Toutes(sans).empty());
    candidat->nbJetons = avant;
}

// An analyser whose previous sentence ended in one way (1: a semicolon).
class AnalexFinPrecedente : public AnalexEssaiMot {
public:
    int DonneSorteFinPrecedente() const override { return fin; }
    int fin = 0;
};

// The first word of a sentence: a lower-case letter asked after a semicolon,
// a capital after a full stop; the node is marked examined in every case.
TEST_F(PonctuationEtDates, TheCaseOfTheFirstWord)
{
    struct Cas {
        const char* quoi;
        int fin;
        const char* forme;
        uint16_t categorie;
        int numero;  // 0: nothing
        bool majuscule;
    } cas[] = {
        {"Il pleut; Demain il fera beau.", 1, "Demain", 136, 347, false},
        {"Il pleut; demain il fera beau.", 1, "demain", 136, 0, false},
        {"Il pleut; Paul viendra.", 1, "Paul", 68, 0, false},
        {"Il pleut. demain il fera beau.", 0, "demain", 136, 348, true},
        {"Il pleut? demain il fera beau.", 2, "demain", 136, 348, true},
        {"Il pleut. Demain il fera beau.", 0, "Demain", 136, 0, false},
        {"no sentence record", 3, "demain", 136, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        AnalexFinPrecedente analex;
        analex.fin = c.fin;
        SArbre* n = N({.categorie = c.categorie, .forme = c.forme});
        Mot* mot = n->DonneNoyau();
        static_cast<LexieEssaiMot*>(mot->DonneLexieLecture())->MetsAnalex(&analex);
        VerifieMajusculeApresPonctuation(n, mot);
        EXPECT_TRUE(mot->AIndicateurs(16));
        const auto v = Detections(n);
        if (c.numero == 0) {
            EXPECT_TRUE(v.empty());
            static_cast<LexieEssaiMot*>(mot->DonneLexieLecture())->MetsAnalex(nullptr);
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 18);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 156);
        EXPECT_EQ(v[0].message, c.numero == 347 ? "On ne met pas de majuscule après un point-virgule."_mr
                                                : "Le premier mot d’un énoncé ponctué doit prendre la majuscule."_mr);
        EXPECT_EQ(mot->AMajusculeInitiale(), c.majuscule);
        static_cast<LexieEssaiMot*>(mot->DonneLexieLecture())->MetsAnalex(nullptr);
    }
}

// A sentence or an address line ending with a comma: the remark on the
// comma; a postal code alone on the first line.
TEST_F(PonctuationEtDates, FinalCommasAndPostalCodes)
{
    CandidatArbre* candidat = DonneCandidatCourant();
    const int32_t avant = candidat->nbJetons;
    candidat->nbJetons = 3;
    SArbre* virgule = N({.categorie = 184, .debut = 2, .forme = ","});
    SArbre* pleut =
        Reel(Reel(N({.categorie = 151, .debut = 1, .forme = "pleut"}), N({.categorie = 113}), 270), virgule, 294);
    const typLien haut{nullptr, F(), 0, 0};
    const typLien lien{&haut, pleut, 1, 0};
    SignaleVirguleFinale(&lien);
    auto v = Detections(virgule);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].categorie, 590);
    EXPECT_EQ(v[0].message, "Une phrase ne doit pas se terminer par une virgule."_mr);
    // Without a governor, nothing.
    const typLien racine{nullptr, pleut, 0, 0};
    SignaleVirguleFinale(&racine);
    EXPECT_EQ(Detections(virgule).size(), 1u);

    SArbre* code = N({.categorie = 45, .categorieArbre = 93, .forme = "H2X"});
    SignaleCodePostal(code, 0);
    SignaleCodePostal(code, 1);
    v = Detections(code);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 12);
    EXPECT_EQ(v[0].gravite, 1);
    EXPECT_EQ(v[0].numero, 356);
    EXPECT_EQ(v[0].categorie, 708);
    candidat->nbJetons = avant;
}

// A complement of category 425 cut from its verb by a comma: the remark on
// the comma that opens it, naming it.
TEST_F(PonctuationEtDates, AComplementCutFromItsVerb)
{
    SArbre* virgule = N({.categorie = 184, .debut = 1, .forme = ","});
    SArbre* complement = Reel(N({.categorie = 45, .debut = 2, .forme = "pommes"}), virgule, 294);
    complement->MetsCategorie(425);
    const typLien lien{nullptr, complement, 74, 0};
    SignaleComplementSepareParVirgule(&lien, nullptr);
    const auto v = Detections(virgule);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].categorie, 590);
    EXPECT_EQ(v[0].message, "Le complément (\x07\x07) ne doit pas être séparé du verbe par une virgule."_mr);
    const typLien sujet{nullptr, complement, 270, 0};
    SignaleComplementSepareParVirgule(&sujet, nullptr);
    EXPECT_EQ(Detections(virgule).size(), 1u);
}

// The stand-ins of the rules: the year «68» after «mai», the node above a
// chain of coordination links.
TEST_F(PonctuationEtDates, StandInsOfTheRules)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    SArbre* mai = Avec(Mois(5, 0, 794), Nombre("1968", 1968, 1), 41, 2);
    EXPECT_TRUE(s.EstAnNeufCentSoixanteHuit(mai));
    EXPECT_FALSE(s.EstAnNeufCentSoixanteHuit(Avec(Mois(5, 0, 794), Nombre("67", 67, 1), 41, 2)));
    EXPECT_FALSE(s.EstAnNeufCentSoixanteHuit(Avec(Mois(5, 0, 794), Nombre("68", 68, 2), 41, 2)));
    EXPECT_FALSE(s.EstAnNeufCentSoixanteHuit(nullptr));

    SArbre* haut = F();
    const typLien racine{nullptr, haut, 0, 0};
    const typLien c1{&racine, F(), 179, 0};
    const typLien c2{&c1, F(), 14, 0};
    EXPECT_EQ(s.DonneNoeudHorsCoordination(nullptr, &c2), haut);
    const typLien sous186{&racine, F(), 186, 0};
    const typLien c3{&sous186, F(), 14, 0};
    EXPECT_EQ(s.DonneNoeudHorsCoordination(nullptr, &c3), nullptr);
    EXPECT_EQ(s.DonneNoeudHorsCoordination(nullptr, &racine), nullptr);
    EXPECT_EQ(s.DonneNoeudHorsCoordination(nullptr, nullptr), nullptr);
}

}  // namespace
