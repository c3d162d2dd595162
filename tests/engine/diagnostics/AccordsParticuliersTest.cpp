// The gender and number that particular constructions settle, on fixture
// nodes whose head words keep what is imposed on them: the number by a
// quantity, the masculine of a multiplier, the plural of «toutes», the
// plural proper nouns, «châtains», the accepted feminine and the participle
// without complement; each one's detection, on which node, and its silences.

#include "engine/diagnostics/AccordsParticuliers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/ModesEssai.h"
#include "tests/engine/predicates/accord/MotAccord.h"

namespace {

using tetes_essai::Tete;
using MotAccordEssai = MotAccordDe<MotMasques>;

class AccordsParticuliers : public ModesEssai {
protected:
    // A node whose head word keeps its imposed gender and number (both
    // variable) and its agreement values.
    SArbre* A(const Tete& t, uint16_t genre = 3, uint16_t nombre = 3)
    {
        SArbre* n = N<MotAccordEssai>(t);
        Lu(n)->genre = genre;
        Lu(n)->nombre = nombre;
        return n;
    }
    static MotAccordEssai* Lu(SArbre* n) { return static_cast<MotAccordEssai*>(n->DonneNoyau()); }
};

// Less than two gives the singular, two or more the plural, each explained
// on the node; a quantity without a value settles nothing.
TEST_F(AccordsParticuliers, TheNumberByTheQuantity)
{
    struct Cas {
        int64_t valeur;
        uint16_t nombre;
        int numero;
        const char* debut;
    } cas[] = {
        {1, 1, 35, "Puisqu’il y en a \vGmoins de deux\vg, \x07\x01 doit être singulier."_mr},
        {0, 1, 35, "Puisqu’il y en a \vGmoins de deux\vg, \x07\x01 doit être singulier."_mr},
        {3, 2, 32, "Puisqu’il y en a \x07\x06, \x07\x01 doit être pluriel."_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        SArbre* n = A({.categorie = 45, .debut = 1});
        SignaleNombreSelonQuantite(n, N({.categorie = 71, .valeur = c.valeur}));
        EXPECT_EQ(Lu(n)->nombre, c.nombre);
        const auto v = Detections(n);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 55);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 381);
        EXPECT_EQ(v[0].message, c.debut);
    }
    SArbre* n = A({.categorie = 45, .debut = 1});
    SignaleNombreSelonQuantite(n, N({.categorie = 71, .valeur = SArbre::kSansValeur}));
    EXPECT_EQ(Lu(n)->nombre, 3);
    EXPECT_TRUE(Detections(n).empty());
}

// Under function 105 the plural is imposed, explained only under a parent;
// otherwise the quantity is the left child 186.
TEST_F(AccordsParticuliers, PluralSinceThereAreSome)
{
    SArbre* seul = A({.categorie = 76});
    const typLien sansParent{nullptr, seul, 105, 0};
    VerifiePlurielPuisquIlYEnA(&sansParent);
    EXPECT_EQ(Lu(seul)->nombre, 2);
    EXPECT_EQ(Lu(seul)->genre, 1);
    EXPECT_TRUE(Detections(seul).empty());

    SArbre* parent = F();
    const typLien haut{nullptr, parent, 0, 0};
    SArbre* sous = A({.categorie = 76});
    const typLien lien{&haut, sous, 105, 0};
    VerifiePlurielPuisquIlYEnA(&lien);
    auto v = Detections(sous);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 32);
    EXPECT_EQ(v[0].categorie, 397);

    SArbre* avec = Avec(A({.categorie = 76, .debut = 1}), N({.categorie = 71, .valeur = 1}), 186, 1);
    const typLien quantite{nullptr, avec, 52, 0};
    VerifiePlurielPuisquIlYEnA(&quantite);
    EXPECT_EQ(Lu(avec)->nombre, 1);
    v = Detections(avec);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 35);
}

// A feminine multiplier under 186 becomes masculine, explained; one already
// masculine is not signalled and passes its gender to the node above the
// coordination.
TEST_F(AccordsParticuliers, TheMasculineOfAMultiplier)
{
    SArbre* cents = F();
    const typLien racine{nullptr, cents, 0, 0};
    SArbre* deux = A({.categorie = 69}, 2);
    const typLien multiplie{&racine, deux, 186, 0};
    SignaleMasculinMultiplicateur(&multiplie);
    EXPECT_EQ(Lu(deux)->genre, 1);
    const auto v = Detections(deux);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 37);
    EXPECT_EQ(v[0].numero, 17);
    EXPECT_EQ(v[0].categorie, 484);
    EXPECT_EQ(v[0].references, 2);

    SArbre* haut = A({.categorie = 45});
    const typLien racine2{nullptr, haut, 0, 0};
    const typLien coordination{&racine2, F(), 179, 0};
    SArbre* masculin = A({.categorie = 69}, 1);
    const typLien conjoint{&coordination, masculin, 14, 0};
    SignaleMasculinMultiplicateur(&conjoint);
    EXPECT_TRUE(Detections(masculin).empty());
    EXPECT_EQ(Lu(haut)->genre, 1);
}

// «toute» introduced (category 5): explained, then plural; «tout» or under
// 284: nothing.
TEST_F(AccordsParticuliers, TheFemininePronounToutIsPlural)
{
    SArbre* toute = Avec(A({.categorie = 133, .debut = 1}, 2, 1), N({.categorie = 5}), 223, 1);
    const typLien lien{nullptr, toute, 52, 0};
    SignaleToutFemininPluriel(&lien);
    EXPECT_EQ(Lu(toute)->nombre, 2);
    const auto v = Detections(toute);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 27);
    EXPECT_EQ(v[0].categorie, 494);
    EXPECT_EQ(v[0].message, "Le pronom \vGtout\vg, au féminin, est toujours pluriel."_mr);

    SArbre* sous284 = Avec(A({.categorie = 133, .debut = 1}, 2, 1), N({.categorie = 5}), 223, 1);
    const typLien lien284{nullptr, sous284, 284, 0};
    SignaleToutFemininPluriel(&lien284);
    SArbre* tout = Avec(A({.categorie = 133, .debut = 1}, 1, 1), N({.categorie = 5}), 223, 1);
    const typLien lienTout{nullptr, tout, 52, 0};
    SignaleToutFemininPluriel(&lienTout);
    SArbre* seule = A({.categorie = 133}, 2, 1);
    const typLien lienSeule{nullptr, seule, 52, 0};
    SignaleToutFemininPluriel(&lienSeule);
    for (SArbre* n : {sous284, tout, seule}) {
        EXPECT_TRUE(Detections(n).empty());
        EXPECT_EQ(Lu(n)->nombre, 1);
    }
}

// Plural proper nouns by their trait; «châtain» for the masculine plural.
TEST_F(AccordsParticuliers, PluralProperNounsAndChatains)
{
    struct Cas {
        const char* quoi;
        Tete t;
        int categorie;  // 0: nothing
    } cas[] = {
        {"les Bourbons", {.categorie = 68, .traits = {{.monCode = 1216}}, .nombre = 2}, 140},
        {"two plurals", {.categorie = 68, .traits = {{.monCode = 1215}}, .nombre = 2}, 140},
        {"a place", {.categorie = 68, .traits = {{.monCode = 1217}}, .nombre = 2}, 140},
        {"a place of 1677",
         {.categorie = 68, .traits = {{.monCode = 1217}}, .sens = {{.monTrait = 1677}}, .nombre = 2},
         139},
        {"singular", {.categorie = 68, .traits = {{.monCode = 1216}}, .nombre = 1}, 0},
        {"no trait", {.categorie = 68, .nombre = 2}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Mot* mot = N(c.t)->DonneNoyau();
        SignalePlurielNomPropre(mot);
        const auto v = Detections(mot);
        if (c.categorie == 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, 40);
        EXPECT_EQ(v[0].categorie, c.categorie);
    }

    Mot* chatain = N({.categorie = 51, .lexie = 514, .genre = 1, .nombre = 2, .forme = "châtain"_mr})->DonneNoyau();
    SignaleChatainsPluriel(chatain);
    const auto v = Detections(chatain);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 4);
    EXPECT_EQ(v[0].gravite, 0);
    EXPECT_EQ(v[0].numero, 42);
    EXPECT_EQ(v[0].message, "Le masculin pluriel \vGchâtains\vg est plus fréquent que \vGchâtain\vg."_mr);
    Mot* chatains = N({.categorie = 51, .lexie = 514, .genre = 1, .nombre = 2, .forme = "châtains"_mr})->DonneNoyau();
    SignaleChatainsPluriel(chatains);
    EXPECT_TRUE(Detections(chatains).empty());
}

// The participle without complement: S1 on the child 206, S2 with the
// article by the node's gender and number, S3 on another child 137.
TEST_F(AccordsParticuliers, AParticipleOrAdjectiveWithoutComplement)
{
    SArbre* nom = Avec(A({.categorie = 45}, 2, 1), N({.categorie = 205, .debut = 1}), 206, 2);
    SignaleParticipeSansComplement(nom);
    auto v = Detections(nom->DonneFilsDroitDeFonction(206));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 490);
    EXPECT_EQ(v[0].message, "Il est préférable que le participe ait un complément pour l’employer avec\t\x07\x01."_mr);

    struct Cas {
        uint16_t genre, nombre;
        const char* article;
        const char* relative;
    } cas[] = {{2, 1, "\vGla\vg", " \vGqui est\vg "},
               {1, 1, "\vGle\vg", " \vGqui est\vg "},
               {1, 2, "\vGles\vg", " \vGqui sont\vg "}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.article);
        SArbre* adjectif = N({.categorie = 51, .debut = 1, .categorieArbre = 51});
        SArbre* n = Avec(A({.categorie = 45}, c.genre, c.nombre), adjectif, 137, 2);
        SignaleParticipeSansComplement(n);
        v = Detections(adjectif);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, 486);
        EXPECT_NE(v[0].message.find(std::string(" il vaut mieux utiliser ") + c.article + " que \x07\x01."),
                  std::string::npos);
        EXPECT_NE(v[0].message.find(std::string("\x07\x01") + c.relative + "\x07\x01."), std::string::npos);
    }
    SArbre* autre = N({.categorie = 205, .debut = 1, .categorieArbre = 205});
    SignaleParticipeSansComplement(Avec(A({.categorie = 45}), autre, 137, 2));
    v = Detections(autre);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 490);
    EXPECT_EQ(v[0].message, "Il est préférable que \x07\x01 ait un complément quand on l’emploie avec \x07\x01."_mr);
}

// The feminine accepted by usage, only in the feminine.
TEST_F(AccordsParticuliers, AFeminineAcceptedByUsage)
{
    SArbre* feminin = A({.categorie = 45, .lexie = 403}, 2, 1);
    SignaleFemininAccepte(feminin);
    const auto v = Detections(feminin);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 39);
    EXPECT_EQ(v[0].numero, 17);
    EXPECT_EQ(v[0].categorie, 120);
    SArbre* masculin = A({.categorie = 45, .lexie = 403}, 1, 1);
    SignaleFemininAccepte(masculin);
    EXPECT_TRUE(Detections(masculin).empty());
}

}  // namespace
