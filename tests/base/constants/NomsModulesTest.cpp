/*
 * Checks the module names and their translation into four small numbers by DonneInfoModule. InfoDe
 * gathers the four output arguments into one Info, so each row of the table is a single
 * comparison. Known names, aliases, near misses, the empty name and null all go through the same
 * path.
 */
#include "base/constants/NomsModules.h"

#include <gtest/gtest.h>

#include <string>

using namespace CstApiElvorin;

namespace {

struct Info {
    int sorte, courriel, dico, guide;
    bool operator==(const Info&) const = default;
};

Info InfoDe(const char* nom)
{
    // The outputs start at 9 so that a field the function fails to write shows up where the table
    // expects 0.
    std::uint8_t s = 9, c = 9, d = 9, g = 9;
    DonneInfoModule(nom, s, c, d, g);
    return {s, c, d, g};
}

}  // namespace

TEST(NomsModules, Textes)
{
    // The constants are C strings: EXPECT_STREQ compares their characters, where EXPECT_EQ would
    // compare addresses.
    EXPECT_STREQ(kModuleCorrecteur, "Correcteur");
    EXPECT_STREQ(kDictionnaireDefinitions, "Definitions");
    EXPECT_STREQ(kDictionnaireHistorique, "DictionnaireHistorique");
    EXPECT_STREQ(kGuideHistorique, "GuideHistorique");
    EXPECT_STREQ(kGuideFavoris, "Favoris");
}

TEST(NomsModules, DonneInfoModule)
{
    struct Cas {
        const char* nom;
        Info info;
    };
    // The first number is 1 for the corrector, 2 for a dictionary, 3 for a guide and 0 for an
    // unknown name. A "last chosen" name gives its kind with number 0, while a default name gives
    // the same result as entry 1. Dictionary numbers in this table go from 9 to 11. Matching is
    // exact: a lower-case initial or a trailing space gives all zeros.
    const Cas cas[] = {
        {kModuleCorrecteur, {1, 0, 0, 0}},
        {kCorrecteurAutomatiqueCourriel, {1, 1, 0, 0}},
        {kDictionnaireDernierChoisi, {2, 0, 0, 0}},
        {kDictionnaireParDefaut, {2, 0, 1, 0}},
        {kDictionnaireDefinitions, {2, 0, 1, 0}},
        {kDictionnaireSynonymes, {2, 0, 2, 0}},
        {kDictionnaireAntonymes, {2, 0, 3, 0}},
        {kDictionnaireLocutions, {2, 0, 4, 0}},
        {kDictionnaireCooccurrences, {2, 0, 5, 0}},
        {kDictionnaireFamille, {2, 0, 6, 0}},
        {kDictionnaireAnalogies, {2, 0, 7, 0}},
        {kDictionnaireCitations, {2, 0, 8, 0}},
        {kDictionnaireHistorique, {2, 0, 9, 0}},
        {kDictionnaireAnagrammes, {2, 0, 11, 0}},
        {kDictionnaireIllustrations, {2, 0, 12, 0}},
        {kDictionnaireConjugaison, {2, 0, 13, 0}},
        {kGuideDernierChoisi, {3, 0, 0, 0}},
        {kGuideParDefaut, {3, 0, 0, 1}},
        {kGuideOrthographe, {3, 0, 0, 1}},
        {kGuideLexique, {3, 0, 0, 2}},
        {kGuideGrammaire, {3, 0, 0, 3}},
        {kGuideSyntaxe, {3, 0, 0, 4}},
        {kGuideStyle, {3, 0, 0, 5}},
        {kGuidePonctuation, {3, 0, 0, 6}},
        {kGuideTypographie, {3, 0, 0, 7}},
        {kGuideRedaction, {3, 0, 0, 8}},
        {kGuidePointsDeLangue, {3, 0, 0, 9}},
        {kGuideRectifications, {3, 0, 0, 10}},
        {kGuideHistorique, {3, 0, 0, 11}},
        {kGuideFavoris, {3, 0, 0, 12}},
        {"correcteur", {0, 0, 0, 0}},
        {"Correcteur ", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {nullptr, {0, 0, 0, 0}},
    };
    for (const Cas& c : cas) EXPECT_EQ(InfoDe(c.nom), c.info) << (c.nom ? c.nom : "(null)");
    // The comparison is by content, not by address.
    const std::string copie = "Synonymes";
    EXPECT_EQ(InfoDe(copie.c_str()), (Info{2, 0, 2, 0}));
}
