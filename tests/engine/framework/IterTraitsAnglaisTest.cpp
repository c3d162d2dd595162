/*
 * Checks the reading of a list of traits, in which the code of each trait decides whether a value,
 * a text or both follow it. Lists built by the fixture are read to the end by Lis, or step by step
 * where the state of the iterator matters. As no trait can be found without having measured the
 * one before, the tests also check what follows a trait, a missing list and a list cut short.
 */
#include "engine/framework/IterTraitsAnglais.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/framework/FixtureZaduzoduA.h"

namespace {

using essai_anglais::ListeTraits;
using essai_anglais::TraitEssai;

// aTexte tells a trait without text, whose pointer is null, from one with an empty text.
struct Lu {
    uint16_t code;
    uint16_t valeur;
    bool aTexte;
    std::string texte;
    bool operator==(const Lu&) const = default;
};

std::vector<Lu> Lis(const std::vector<uint8_t>& octets)
{
    IterTraitsAnglais it(octets.data(), octets.data() + octets.size());
    std::vector<Lu> v;
    uint16_t code = 0;
    uint16_t valeur = 0;
    const char* texte = nullptr;
    // The text is copied at once, so that a Lu does not depend on the list, often a temporary of
    // the caller.
    while (it.Suivant(&code, &valeur, &texte))
        v.push_back({code, valeur, texte != nullptr, texte != nullptr ? texte : ""});
    return v;
}

TEST(IterTraitsAnglais, LaChargeDependDuCode)
{
    struct Cas {
        uint16_t code;
        bool valeur;
        bool texte;
    };
    // The codes are taken in pairs at the edges of the ranges: 8 has nothing and 9 a text; 306 has
    // a text, 307 a value as well, up to 335.
    const Cas cas[] = {{1, false, false},  {8, false, false},   {9, false, true},     {17, false, true},
                       {166, false, true}, {167, false, false}, {288, false, false},  {289, false, true},
                       {306, false, true}, {307, true, true},   {335, true, true},    {336, false, true},
                       {371, false, true}, {372, false, false}, {1454, false, false}, {2679, false, false}};
    for (const Cas& c : cas) {
        // The trait after it is the real check of the size: one byte too many or too few and code
        // 3 would be misread.
        const std::vector<uint8_t> octets = ListeTraits({{c.code, 7, "txt"}, {3, 0, ""}});
        const std::vector<Lu> lus = Lis(octets);
        ASSERT_EQ(lus.size(), 2u) << c.code;
        EXPECT_EQ(lus[0].code, c.code);
        EXPECT_EQ(lus[0].valeur, c.valeur ? 7 : 0) << c.code;
        EXPECT_EQ(lus[0].aTexte, c.texte) << c.code;
        if (c.texte) {
            EXPECT_EQ(lus[0].texte, "txt") << c.code;
        }
        // The next trait is read in step.
        EXPECT_EQ(lus[1], (Lu{3, 0, false, ""})) << c.code;
    }
}

TEST(IterTraitsAnglais, SansListeOuListeVide)
{
    IterTraitsAnglais sans;
    // Preset so that the failed call must be seen to reset all three.
    uint16_t code = 9;
    uint16_t valeur = 9;
    const char* texte = "x";
    EXPECT_FALSE(sans.Suivant(&code, &valeur, &texte));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(valeur, 0);
    EXPECT_EQ(texte, nullptr);
    EXPECT_TRUE(Lis(ListeTraits({})).empty());
}

TEST(IterTraitsAnglais, UneListeQuiDepasseSonTamponSArreteALaFaute)
{
    const std::vector<uint8_t> completes = ListeTraits({{2, 0, ""}, {310, 5, "abc"}});
    // Every cut of the list before its end: the traits wholly inside are
    // read, then the list ends without reading past the cut.
    for (std::size_t n = 0; n + 2 < completes.size(); ++n) {
        const std::vector<uint8_t> coupe(completes.begin(), completes.begin() + static_cast<long>(n));
        IterTraitsAnglais it(coupe.data(), coupe.data() + coupe.size());
        uint16_t code = 0;
        uint16_t valeur = 0;
        const char* texte = nullptr;
        int lus = 0;
        while (it.Suivant(&code, &valeur, &texte)) ++lus;
        // The first trait is its two-byte code and nothing else, so it is whole from n = 2.
        EXPECT_EQ(lus, n >= 2 ? 1 : 0) << n;
        // The position becomes null at the fault, and a further call goes on returning false.
        EXPECT_EQ(it.DonnePosition(), nullptr) << n;
        EXPECT_FALSE(it.Suivant(&code, &valeur, &texte));
    }
    EXPECT_EQ(Lis(completes).size(), 2u);
}

}  // namespace
