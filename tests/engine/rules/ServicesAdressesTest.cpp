// The rules' answers to the hyphen checks: whether a walk link lies in an
// address (a door number or a street word of traits 1183 and 1181 on the
// governor or the governor's governor) and whether a head word has one of
// the traits 1172-1174, on fixture nodes.

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

class ServicesAdresses : public PremierParcoursEssai {
protected:
    static TraitLexie T(uint16_t code) { return TraitLexie{0, code, 0, 255}; }
};

// The door number (a child of function 189) or the street word on the
// governor, then on the governor's governor; nothing above the root.
TEST_F(ServicesAdresses, ALinkInAnAddress)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    struct Cas {
        const char* quoi;
        bool numeroG, rueG, numeroGG, rueGG;
        bool attendu;
    } cas[] = {
        {"door number on the governor", true, false, false, false, true},
        {"street word on the governor", false, true, false, false, true},
        {"door number above", false, false, true, false, true},
        {"street word above", false, false, false, true, true},
        {"neither", false, false, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        auto rue = [](bool oui) { return oui ? std::vector<TraitLexie>{T(1183), T(1181)} : std::vector<TraitLexie>{}; };
        SArbre* gg = N({.categorie = 45, .traits = rue(c.rueGG), .debut = 0});
        SArbre* g = N({.categorie = 45, .traits = rue(c.rueG), .debut = 2});
        SArbre* n = N({.categorie = 51, .debut = 3});
        if (c.numeroG) Avec(g, F(71, 1), 189, 1);
        if (c.numeroGG) Avec(gg, F(71, 1), 189, 2);
        const typLien racine{nullptr, gg, 0, 0};
        const typLien haut{&racine, g, 85, 0};
        const typLien lien{&haut, n, 137, 0};
        EXPECT_EQ(s.LienConcerneNumeroDAdresse(&lien), c.attendu);
    }
    // Only one of the two traits: no street word.
    SArbre* g = N({.categorie = 45, .traits = {T(1183)}});
    const typLien haut{nullptr, g, 0, 0};
    const typLien lien{&haut, F(), 137, 0};
    EXPECT_FALSE(s.LienConcerneNumeroDAdresse(&lien));
    const typLien seul{nullptr, g, 0, 0};
    EXPECT_FALSE(s.LienConcerneNumeroDAdresse(&seul));
    EXPECT_FALSE(s.LienConcerneNumeroDAdresse(nullptr));
}

TEST_F(ServicesAdresses, TheTraitsOfTheStreetExpressions)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    for (uint16_t t : {1172, 1173, 1174}) EXPECT_TRUE(s.NoyauATrait1172Ou1173Ou1174(N({.traits = {T(t)}}))) << t;
    EXPECT_FALSE(s.NoyauATrait1172Ou1173Ou1174(N({.traits = {T(1175)}})));
    EXPECT_FALSE(s.NoyauATrait1172Ou1173Ou1174(nullptr));
}

}  // namespace
