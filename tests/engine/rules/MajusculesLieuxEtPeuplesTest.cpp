// The capitalisation rules of places, peoples, languages, saints and
// religious orders: which words each corrects in one visit, with the
// numbers, texts and cases, and what stays a remark.

#include "engine/rules/MajusculesLieuxEtPeuples.h"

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

class MajusculesLieuxEtPeuples : public CasseEssai {
protected:
    static int Type(SArbre* n)
    {
        const typDetection* d = Premiere(n);
        return d != nullptr ? d->monType : -1;
    }
};

// «le Mont blanc» read as generic and specific: the generic loses its
// capital, the specific gains one, in one visit; both marked.
TEST_F(MajusculesLieuxEtPeuples, TheGenericAndTheSpecificOfAPlaceName)
{
    SArbre* mont = M({.lexie = 280, .debut = 1, .forme = "Mont"});
    SArbre* blanc = M({.traits = {T(996)}, .debut = 2, .forme = "blanc"});
    VerifieNomGeographique(blanc, mont, 137);
    EXPECT_EQ(Detections(mont),
              (Liste_{{347, "Dans le nom géographique "_mr + R + " " + R + ", " + R +
                                " constitue l’élément générique et s’écrit avec une minuscule."_mr}}));
    EXPECT_EQ(Detections(blanc),
              (Liste_{{348, "Dans le nom géographique "_mr + R + " " + R + ", " + R +
                                " constitue l’élément spécifique et s’écrit avec une majuscule."_mr}}));
    EXPECT_FALSE(Capitale(mont));
    EXPECT_TRUE(Capitale(blanc));
    EXPECT_TRUE(Marque(mont));
    EXPECT_TRUE(Marque(blanc));
}

// An abbreviated cardinal point under function 137 is told to use the long
// form even when its capital is right, unless its governor is lexeme 769 or
// 784; under another function it is only marked.
TEST_F(MajusculesLieuxEtPeuples, AnAbbreviatedCardinalPoint)
{
    struct Cas {
        const char* quoi;
        int gouverneur;
        uint16_t f;
        bool signale;
    };
    const Cas cas[] = {
        {"under a noun", 0, 137, true},
        {"under lexeme 769", 769, 137, false},
        {"under lexeme 784", 784, 137, false},
        {"under function 85", 0, 85, false},
    };
    for (const Cas& c : cas) {
        SArbre* p = M({.lexie = c.gouverneur, .debut = 1, .forme = "Corée"});
        SArbre* n = M({.traits = {T(996), T(337)}, .debut = 2, .forme = "N."});
        VerifieNomGeographique(n, p, c.f);
        const Liste_ d = Detections(n);
        EXPECT_EQ(!d.empty() && d[0].first == 383, c.signale) << c.quoi;
        if (c.signale) {
            EXPECT_EQ(Type(n), 12) << c.quoi;
        }
        EXPECT_TRUE(Marque(n)) << c.quoi;
    }
}

// A territory without a singular definite determiner right before it: the
// remark «La majuscule est correcte si», only with a capital.
TEST_F(MajusculesLieuxEtPeuples, ATerritoryWithoutItsDeterminer)
{
    SArbre* nord = M({.traits = {T(1328)}, .debut = 2, .forme = "Nord"});
    VerifieTerritoire(nord, nullptr, false);
    ASSERT_EQ(Detections(nord).size(), 1u);
    EXPECT_EQ(Detections(nord)[0].first, 347);
    EXPECT_EQ(Detections(nord)[0].second.rfind("La majuscule est correcte si ", 0), 0u);
    EXPECT_EQ(Type(nord), 19);
    EXPECT_TRUE(Marque(nord));
    SArbre* minuscule = M({.traits = {T(1328)}, .debut = 2, .forme = "nord"});
    VerifieTerritoire(minuscule, nullptr, false);
    EXPECT_TRUE(Detections(minuscule).empty());
    EXPECT_TRUE(Marque(minuscule));
}

// A language noun after «parler» with its prefix: both lose their capital.
TEST_F(MajusculesLieuxEtPeuples, ALanguageWithItsPrefix)
{
    const SememeLexie gentile{0, 1641, 0, 255, 0, 0};
    const SememeLexie langue{0, 1668, 0, 255, 0, 0};
    SArbre* parler = N({.categorie = 151, .lexie = 920, .debut = 1, .forme = "parle"});
    SArbre* francais = M({.sens = {gentile, langue}, .debut = 3, .genre = 1, .nombre = 1, .forme = "Français"});
    SArbre* anglo = M({.sens = {gentile}, .debut = 2, .forme = "Anglo"});
    Avec(francais, anglo, 222);
    const typLien racine{nullptr, parler, 0, 0};
    const typLien lien{&racine, francais, 74, 0};
    VerifieNomDeLangueOuDePeuple(&lien, parler, 74);
    EXPECT_EQ(Detections(francais), (Liste_{{347, R + " prend une minuscule quand il désigne la langue."}}));
    EXPECT_EQ(Detections(anglo), (Liste_{{347, "Quand "_mr + R + " s’écrit avec une minuscule, "_mr + R +
                                                   " s’écrit aussi avec une minuscule."_mr}}));
    EXPECT_FALSE(Capitale(francais));
    EXPECT_FALSE(Capitale(anglo));
    EXPECT_TRUE(Marque(francais));
    EXPECT_TRUE(Marque(anglo));
}

// «saint» before a saint's name outside an address: a remark only, no case
// set; before a common noun that is a simple word, a needless capital goes.
TEST_F(MajusculesLieuxEtPeuples, SaintOutsideAnAddress)
{
    const SememeLexie saint{0, 1783, 0, 255, 0, 0};
    SArbre* pierre = M({.categorie = 68, .sens = {saint}, .debut = 2, .forme = "Pierre"});
    SArbre* s = M({.categorie = 51, .lexie = 1046, .debut = 1, .genre = 1, .forme = "saint"});
    const typLien l{nullptr, s, 138, 0};
    const bool avant = Capitale(s);
    VerifieVoieOuSaint(&l, pierre);
    ASSERT_EQ(Detections(s).size(), 1u);
    EXPECT_EQ(Detections(s)[0].first, 352);
    EXPECT_EQ(Type(s), 19);
    EXPECT_EQ(Capitale(s), avant);
    EXPECT_TRUE(Marque(s));

    SArbre* rue = M({.debut = 2, .forme = "rue"});
    SArbre* s2 = M({.categorie = 51, .lexie = 1046, .debut = 1, .forme = "Saint"});
    const typLien l2{nullptr, s2, 138, 0};
    VerifieVoieOuSaint(&l2, rue);
    EXPECT_EQ(Detections(s2), (Liste_{{347, R + " s’écrit avec une minuscule dans ce contexte."_mr}}));
}

// A religious order: «ordre» loses its capital, the complement gains one.
TEST_F(MajusculesLieuxEtPeuples, AReligiousOrder)
{
    SArbre* ordre = M({.lexie = 904, .debut = 1, .forme = "Ordre"});
    SArbre* jesuites = M({.debut = 3, .forme = "jésuites"});
    VerifieOrdreReligieux(jesuites, ordre);
    ASSERT_EQ(Detections(ordre).size(), 1u);
    EXPECT_EQ(Detections(ordre)[0].first, 347);
    EXPECT_EQ(Detections(jesuites), (Liste_{{348, "Dans le nom d’un ordre religieux, le complément, "_mr + R +
                                                      ", s’écrit toujours avec une majuscule."_mr}}));
    EXPECT_FALSE(Capitale(ordre));
    EXPECT_TRUE(Capitale(jesuites));
    EXPECT_TRUE(Marque(ordre));
    EXPECT_TRUE(Marque(jesuites));
}

// Absent pieces: nothing raised, nothing dereferenced.
TEST_F(MajusculesLieuxEtPeuples, AbsentPieces)
{
    VerifieNomGeographique(nullptr, nullptr, 137);
    VerifieTerritoire(nullptr, nullptr, true);
    VerifieNomDeLangueOuDePeuple(nullptr, nullptr, 74);
    VerifieGentileUni(nullptr, false, 137);
    VerifieVoieOuSaint(nullptr, nullptr);
    VerifieOrdreReligieux(nullptr, nullptr);
    VerifieVilleAdministration(nullptr);
    SArbre* n = M({.traits = {T(996)}, .debut = 2, .forme = "Nord"});
    VerifieNomGeographique(n, nullptr, 137);
    EXPECT_TRUE(Detections(n).empty());
    EXPECT_TRUE(Marque(n));
}

}  // namespace
