// The gender and number that expressions require, on fixture trees: the
// remark, the node it goes to, what is imposed, the settings that choose
// (given by an analyser the test installs) and the silences.

#include "engine/diagnostics/ExpressionsGenreNombre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"
#include "tests/engine/predicates/accord/MotAccord.h"

namespace {

using tetes_essai::Tete;
using MotAccordEssai = MotAccordDe<MotMasques>;

class ExpressionsGenreNombre : public ModesEssai {
protected:
    ExpressionsGenreNombre()
    {
        gEssai = this;
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        InstalleDonneurAnalexCourant([] { return gEssai != nullptr ? &gEssai->analex : nullptr; });
    }
    ~ExpressionsGenreNombre() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        analex.MetsReglages(nullptr);
        gEssai = nullptr;
    }
    // A node whose head word keeps its imposed gender and number.
    SArbre* A(const Tete& t, uint16_t genre, uint16_t nombre)
    {
        SArbre* n = N<MotAccordEssai>(t);
        Lu(n)->genre = genre;
        Lu(n)->nombre = nombre;
        return n;
    }
    static MotAccordEssai* Lu(SArbre* n) { return static_cast<MotAccordEssai*>(n->DonneNoyau()); }

    static inline ExpressionsGenreNombre* gEssai = nullptr;
    Analex analex;
    _Reglages reglages{};
};

// «maître de conférence»: made plural with A1 (region 0); in region 3 a
// gravity-0 remark by the number, nothing imposed; a plural elsewhere:
// nothing.
TEST_F(ExpressionsGenreNombre, MaitreDeConferences)
{
    struct Cas {
        const char* quoi;
        uint8_t region;
        uint16_t nombre;
        int gravite;  // -1: nothing
        uint16_t apres;
        const char* debut;
    } cas[] = {
        {"de conférence", 0, 1, 2, 2, "Le nom \vGconférence\vg s’écrit au pluriel dans l’expression \x07\x01"_mr},
        {"de conférences", 0, 2, -1, 2, ""},
        {"de conférence, region 3", 3, 1, 0, 1, "Le singulier est correct si l’expression \x07\x01"_mr},
        {"de conférences, region 3", 3, 2, 0, 2, "Le pluriel est correct si l’expression \x07\x01"_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.auteur.region = c.region;
        SArbre* r = A({.categorie = 45, .lexie = 543, .debut = 1, .categorieArbre = 405}, 2, c.nombre);
        SArbre* maitre = Avec(N({.categorie = 45, .lexie = 796}), r, 85, 2);
        VerifieNombreDeConferences(maitre);
        EXPECT_EQ(Lu(r)->nombre, c.apres);
        const auto v = Detections(r);
        if (c.gravite < 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].gravite, c.gravite);
        EXPECT_EQ(v[0].categorie, 134);
        EXPECT_EQ(v[0].message.rfind(c.debut, 0), 0u);
    }
}

// «une espace infinie»: the typographic feminine remark when a feminine word
// marks it; a marked link, or no feminine word beside it: nothing.
TEST_F(ExpressionsGenreNombre, TheFeminineEspace)
{
    auto espace = [&](uint16_t genreDeterminant) {
        return Avec(N({.categorie = 45, .lexie = 653, .debut = 1}),
                    N({.categorie = 53, .debut = 0, .genre = genreDeterminant}), 110, 1);
    };
    SArbre* une = espace(2);
    const typLien lien{nullptr, une, 74, 0};
    VerifieEspaceFeminin(&lien);
    const auto v = Detections(une);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].gravite, 0);
    EXPECT_EQ(v[0].numero, 20);
    EXPECT_EQ(v[0].categorie, 133);
    SArbre* marque = espace(2);
    const typLien lienMarque{nullptr, marque, 74, 0x40};
    VerifieEspaceFeminin(&lienMarque);
    EXPECT_TRUE(Detections(marque).empty());
    // «les espaces», «l’espace»: the feminine reading is the parse's alone.
    for (SArbre* seul : {espace(3), N({.categorie = 45, .lexie = 653})}) {
        const typLien l{nullptr, seul, 74, 0};
        VerifieEspaceFeminin(&l);
        EXPECT_TRUE(Detections(seul).empty());
    }
}

// «Ces fleurs ont l’air fanées»: the attribute agrees with the inanimate
// subject, not with «air»; an animate subject: nothing.
TEST_F(ExpressionsGenreNombre, AvoirLAirWithAnInanimateSubject)
{
    for (bool anime : {false, true}) {
        SCOPED_TRACE(anime);
        SArbre* fanees = N({.categorie = 205, .debut = 4, .forme = "fanées"_mr});
        SArbre* air = Avec(Avec(N({.categorie = 45, .lexie = 397, .debut = 3}), fanees, 137, 2),
                           N({.categorie = 53, .traits = {{.monCode = 1066}}, .debut = 2, .nombre = 1}), 110, 1);
        std::vector<SememeLexie> sens;
        if (anime) sens.push_back({.monTrait = 1645});
        SArbre* fleurs = N({.categorie = 45, .sens = sens, .nombre = 2, .forme = "fleurs"});
        SArbre* ont = Avec(Avec(N({.categorie = 151, .lexie = 110, .debut = 1}), air, 74, 2), fleurs, 270, 1);
        const typLien lien{nullptr, ont, 0, 0};
        VerifieAccordAvecAir(ont, &lien);
        const auto v = Detections(fanees);
        if (anime) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, 487);
        EXPECT_EQ(v[0].categorie, 365);
        EXPECT_EQ(v[0].references, 4);
    }
}

// «je» by the gender chosen in the settings.
TEST_F(ExpressionsGenreNombre, TheGenderOfJe)
{
    struct Cas {
        uint8_t choix;
        uint16_t genre;
        bool signale;
    } cas[] = {{2, 1, true}, {2, 2, false}, {3, 2, true}, {0, 1, false}, {1, 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choix * 10 + c.genre);
        reglages.pronoms.genreJe = c.choix;
        SArbre* je = A({.categorie = 113, .lexie = 607}, c.genre, 1);
        const typLien lien{nullptr, je, 154, 0};
        VerifieGenreDuPronomJe(&lien);
        const auto v = Detections(je);
        ASSERT_EQ(v.size(), c.signale ? 1u : 0u);
        if (!c.signale) continue;
        EXPECT_EQ(v[0].type, 37);
        EXPECT_EQ(v[0].numero, 14);
        EXPECT_NE(v[0].message.find(c.choix == 2 ? "au féminin (qui"_mr : "au masculin (qui"), std::string::npos);
    }
}

// «bienvenu» under function 85 in category 405: made feminine with H1;
// without a determiner: H2; with a determiner of trait 1066: nothing.
TEST_F(ExpressionsGenreNombre, Bienvenue)
{
    SArbre* nom = Avec(A({.categorie = 45, .lexie = 470, .debut = 1, .categorieArbre = 405}, 1, 1),
                       N({.categorie = 5, .debut = 0}), 227, 1);
    VerifieBienvenue(nom, 85);
    EXPECT_EQ(Lu(nom)->genre, 2);
    auto v = Detections(nom);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 37);
    EXPECT_EQ(v[0].categorie, 120);

    SArbre* seul = A({.categorie = 45, .lexie = 470}, 1, 1);
    VerifieBienvenue(seul, 74);
    v = Detections(seul);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 19);

    SArbre* defini = Avec(A({.categorie = 45, .lexie = 470, .debut = 1}, 1, 1),
                          N({.categorie = 53, .traits = {{.monCode = 1066}}}), 110, 1);
    VerifieBienvenue(defini, 74);
    EXPECT_TRUE(Detections(defini).empty());

    SArbre* autre =
        Avec(A({.categorie = 45, .lexie = 470, .debut = 1}, 1, 1), N({.categorie = 53, .genre = 1}), 110, 1);
    VerifieBienvenue(autre, 74);
    v = Detections(autre);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 24);
    EXPECT_EQ(v[0].categorie, 381);
}

// «les deux jours» where «tous les deux jours» is meant: the remark on the
// introducer of function 224, at the root without the function test; under
// a governor only in functions 52, 53, 58 (or 85 of lexeme 696).
TEST_F(ExpressionsGenreNombre, ConstructionsForTousLes)
{
    const auto jours = [&](SArbre*& introducteur, SArbre*& determinant) {
        SArbre* n = N({.categorie = 45,
                       .traits = {{.monCode = 556}},
                       .sens = {{.monTrait = 1862}},
                       .debut = 3,
                       .genre = 1,
                       .categorieArbre = 391,
                       .forme = "jours"});
        Avec(n, N({.categorie = 69, .debut = 2, .forme = "deux", .valeur = 2}), 197, 1);
        determinant = N({.categorie = 53, .traits = {{.monCode = 1066}}, .debut = 1, .nombre = 2, .forme = "les"});
        Avec(n, determinant, 110, 1);
        introducteur = N({.categorie = 5, .forme = "pendant"});
        return Avec(n, introducteur, 224, 1);
    };
    SArbre* p = nullptr;
    SArbre* d = nullptr;
    SArbre* racine = jours(p, d);
    const typLien lien{nullptr, racine, 0, 0};
    VerifieImproprieteTousLesDevantNom(racine, d, &lien);
    const auto v = Detections(p);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 100);
    EXPECT_EQ(v[0].categorie, 540);
    EXPECT_EQ(v[0].message,
              "La construction \x07\x07 constitue une impropriété si elle peut être remplacée par "
              "\vGtous\vg \vGles\vg \x07\x01 \x07\x01"_mr);

    SArbre* p2 = nullptr;
    SArbre* d2 = nullptr;
    SArbre* dessous = jours(p2, d2);
    const typLien haut{nullptr, F(), 0, 0};
    const typLien lien74{&haut, dessous, 74, 0};
    VerifieImproprieteTousLesDevantNom(dessous, d2, &lien74);
    EXPECT_TRUE(Detections(p2).empty());
}

// «les deux fois par semaine» for «tous les deux»: the remark on «par» by
// the complement's gender; the number 1137 as the complement's determiner,
// or a complement without trait 548: nothing.
TEST_F(ExpressionsGenreNombre, ConstructionsForTousLesDeux)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        int lexieY;
        uint16_t genre;
        const char* w;  // null: nothing
    } cas[] = {
        {"semaine", {{.monCode = 548}, {.monCode = 556}}, 0, 2, "\vGtoutes\vg"},
        {"mois", {{.monCode = 548}, {.monCode = 556}}, 0, 1, "\vGtous\vg"},
        {"un mois", {{.monCode = 548}, {.monCode = 556}}, 1137, 1, nullptr},
        {"without trait 548", {{.monCode = 556}}, 0, 2, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* r = N({.categorie = 45, .traits = c.traits, .debut = 5, .genre = c.genre, .forme = "semaine"});
        SArbre* y = N({.categorie = 69, .lexie = c.lexieY, .debut = 4, .forme = "deux", .valeur = 2});
        Avec(r, y, 110, 1);
        SArbre* par = N({.categorie = 5, .lexie = 263, .debut = 3, .forme = "par"});
        Avec(r, par, 223, 1);
        SArbre* n = N({.categorie = 45, .lexie = 696, .debut = 2, .forme = "fois"});
        Avec(n, r, 85, 2);
        Avec(n, N({.categorie = 69, .debut = 1, .forme = "deux", .valeur = 2}), 110, 1);
        const typLien lien{nullptr, n, 74, 0};
        VerifieImproprieteTousLesLexie696(n, nullptr, &lien);
        const auto v = Detections(par);
        if (c.w == nullptr) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 100);
        EXPECT_EQ(v[0].categorie, 131);
        EXPECT_EQ(v[0].message,
                  "La construction \x07\x07 constitue une impropriété si elle peut être remplacée par "_mr +
                      std::string(c.w) + " \vGles\vg \x07\x01 \x07\x01");
    }
}

// «le plus» in its neutral form before a feminine or plural qualifier: the
// remark on «le» with the degree its adverb (or the qualifier) means; a
// masculine singular qualifier, a feminine «la», or «le» of mark 4:
// nothing.
TEST_F(ExpressionsGenreNombre, LePlusInItsNeutralForm)
{
    struct Cas {
        const char* quoi;
        int lexieQ;  // 0: no adverb of degree
        int lexieN;
        uint16_t genre, nombre;
        uint16_t genreD;
        uint8_t marquesD;
        const char* degre;  // null: nothing
    } cas[] = {
        {"le plus heureuse", 277, 0, 2, 1, 1, 0, "\x07\x01 au plus haut degré"_mr},
        {"le mieux", 826, 0, 2, 1, 1, 0, "\x07\x01 au plus haut degré"_mr},
        {"le moins heureuses", 234, 0, 2, 2, 1, 0, "\x07\x01 au plus bas degré"_mr},
        {"le très heureuse", 300, 0, 2, 1, 1, 0, "\x07\x01 à l’extrême"_mr},
        {"le pire", 0, 950, 2, 1, 1, 0, "au pire degré"_mr},
        {"le pis", 0, 951, 1, 2, 1, 0, "au pire degré"_mr},
        {"le meilleur", 0, 822, 2, 1, 1, 0, "au meilleur degré"_mr},
        {"le dernier", 0, 0, 2, 1, 1, 0, "au plus bas degré"_mr},
        {"le plus heureux", 277, 0, 1, 1, 1, 0, nullptr},
        {"la plus heureuse", 277, 0, 2, 1, 2, 0, nullptr},
        {"le of mark 4", 277, 0, 2, 1, 1, 16, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A({.categorie = 51, .lexie = c.lexieN, .debut = 2, .forme = "heureuse"}, c.genre, c.nombre);
        if (c.lexieQ != 0) Avec(n, N({.categorie = 35, .lexie = c.lexieQ, .debut = 1, .forme = "plus"}), 18, 1);
        SArbre* d = N({.categorie = 53,
                       .traits = {{.monCode = 1066}},
                       .genre = c.genreD,
                       .nombre = 1,
                       .forme = "le",
                       .marquesMot = c.marquesD});
        Avec(n, d, 110, 1);
        const typLien lien{nullptr, n, 74, 0};
        VerifiePlurielParmiEtLePlus(&lien);
        const auto v = Detections(d);
        if (c.degre == nullptr) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, 487);
        EXPECT_EQ(v[0].categorie, 388);
        EXPECT_EQ(v[0].message, "\x07\x01 (forme neutre) est correct si on veut signifier «"_mr + std::string(c.degre) +
                                    "» en comparant différents degrés de la qualité désignée par \x07\x01. Si on "
                                    "compare plutôt plusieurs êtres ou plusieurs choses («\x07\x04 de tou(te)s»), "
                                    "\x07\x01 doit alors s’accorder avec le nom qualifié par \x07\x01."_mr);
    }
}

// The neutral «le» qualifies a degree: before a feminine head word that no
// reading makes an adjective («un programme le copie»), nothing; the same
// «le» before a feminine adjective («c’est le meilleure»), G3.
TEST_F(ExpressionsGenreNombre, LePlusOnlyBeforeAQualifier)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        bool g3;
    } cas[] = {
        {"le copie: a noun", 45, false},
        {"le meilleure: an adjective", 51, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A({.categorie = c.categorie, .debut = 2, .forme = "copie"}, 2, 1);
        SArbre* d = N({.categorie = 53, .traits = {{.monCode = 1066}}, .genre = 1, .nombre = 1, .forme = "le"});
        Avec(n, d, 110, 1);
        const typLien lien{nullptr, n, 74, 0};
        VerifiePlurielParmiEtLePlus(&lien);
        const auto v = Detections(d);
        if (!c.g3) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 487);
    }
}

// «la plus belle de tout» without the rules' services: «tout» made plural
// (G1) on its own; the gender is the rules' to settle, so no G2. A «tout»
// already plural, one with another left child than «de», or a qualifier of
// another category: nothing.
TEST_F(ExpressionsGenreNombre, ThePluralOfTousWithoutTheRules)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieArbre;
        uint16_t nombreTout;
        uint16_t fonctionDe;
        bool g1;
    } cas[] = {
        {"de tout", 286, 1, 227, true},
        {"de tous", 286, 2, 227, false},
        {"another left child", 286, 1, 110, false},
        {"a qualifier outside class 602", 391, 1, 227, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A({.categorie = 51, .debut = 2, .categorieArbre = c.categorieArbre}, 2, 1);
        SArbre* tout = A({.categorie = 133, .debut = 4, .forme = "tout"}, 1, c.nombreTout);
        Avec(tout, N({.categorie = 5, .debut = 3, .forme = "de"}), c.fonctionDe, 1);
        Avec(n, tout, 91, 2);
        Avec(n, N({.categorie = 53, .traits = {{.monCode = 1066}}, .genre = 2, .nombre = 1, .forme = "la"}), 110, 1);
        const typLien lien{nullptr, n, 74, 0};
        VerifiePlurielParmiEtLePlus(&lien);
        const auto v = Detections(tout);
        if (!c.g1) {
            EXPECT_TRUE(v.empty());
            EXPECT_EQ(Lu(tout)->nombre, c.nombreTout);
            continue;
        }
        EXPECT_EQ(Lu(tout)->nombre, 2);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 55);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 32);
        EXPECT_EQ(v[0].categorie, 494);
    }
    const typLien vide{nullptr, nullptr, 74, 0};
    VerifiePlurielParmiEtLePlus(&vide);
    VerifiePlurielParmiEtLePlus(nullptr);
}

// «aux services de quelqu'un» for «au service de» (at one's disposal): the
// remark on «services»; under another function, with a singular
// determiner, or a complement of another category: nothing.
TEST_F(ExpressionsGenreNombre, ServiceInTheSingular)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        uint16_t nombreDeterminant;
        uint16_t categorieComplement;
        bool signale;
    } cas[] = {
        {"aux services de quelqu'un", 53, 2, 405, true},
        {"under function 58", 58, 2, 407, true},
        {"under function 74", 74, 2, 405, false},
        {"au service de", 53, 1, 405, false},
        {"a complement of category 391", 53, 2, 391, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* services = N({.categorie = 45, .lexie = 1061, .debut = 1, .categorieArbre = 391, .forme = "services"});
        Avec(services, N({.categorie = 68, .debut = 2, .categorieArbre = c.categorieComplement}), 85, 2);
        Avec(services, N({.categorie = 53, .traits = {{.monCode = 1066}}, .debut = 0, .nombre = c.nombreDeterminant}),
             110, 1);
        Avec(services, N({.categorie = 5, .debut = 0}), 224, 1);
        const typLien lien{nullptr, services, c.fonction, 0};
        VerifieServiceAuSingulier(&lien);
        const auto v = Detections(services);
        if (!c.signale) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 37);
        EXPECT_EQ(v[0].categorie, 120);
        EXPECT_EQ(v[0].message,
                  "Dans le sens de «à la disposition de…», le nom \vGservice\vg s’écrit au singulier."_mr);
    }
}

}  // namespace
