// The accents of a replacement agreed with capitals the writer left
// unaccented, on sentence cells cut into tokens.
#include "dictionaries/AccordeAccentsRemplacement.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text/UniChaine.h"
#include "engine/words/CellulePhrase.h"

namespace {

std::string MacRoman(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
}

std::string Utf8(const std::string& macRoman)
{
    return UniChaine(macRoman.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(macRoman.size()))
        .PreteCString(UniChaine::kCodageUTF8);
}

// The replacement of token 1 of «le MOT ici.» (MOT the replaced text): the
// answer and the replacement as left.
std::pair<bool, std::string> Accorde(const char* remplace, const char* remplacement)
{
    const std::string phrase = MacRoman((std::string("le ") + remplace + " ici.").c_str());
    CellulePhrase cellule(phrase.c_str(), 0, nullptr, 0, 0, false, nullptr);
    cellule.DecoupeEnJetons();
    std::string r = MacRoman(remplacement);
    const bool change = AccordeAccentsRemplacement(r.data(), static_cast<std::int16_t>(r.size()), 1, 2, cellule);
    return {change, Utf8(r)};
}

TEST(AccordeAccentsRemplacement, TheCasesOfTheWriterAndOfTheReplacement)
{
    struct Cas {
        const char* remplace;
        const char* remplacement;
        bool change;
        const char* apres;
    };
    const Cas cas[] = {
        {"ECOLE", "ÉCOLE", true, "ECOLE"},     {"Ecole", "École", true, "Ecole"},
        {"ecole", "École", false, "École"},    {"DEJA", "DÉJÀ", true, "DEJA"},
        {"ÉTE", "ÉTÉ", false, "ÉTÉ"},          {"ÉTE", "ete", false, "ete"},
        {"ETE", "ÉTÂ", false, "ÉTÂ"},  // Â finds no capital A: nothing changes
        {"ECOLE", "ecole", false, "ecole"},    {"ECOLE", "ECOLE", false, "ECOLE"},
        {"OEUVRE", "ŒUVRE", false, "ŒUVRE"},  // Œ is not an accented capital
        {"GARCON", "GARÇON", true, "GARCON"},  {"ELEVES", "ÉLÈVES", true, "ELEVES"},
        {"ELEVES", "élèves", false, "élèves"},  // accented lower case is never changed
        {"EtE", "ÉtÉ", true, "EtE"},           {"eté", "Été", false, "Été"},
    };
    for (const Cas& c : cas) {
        const auto [change, apres] = Accorde(c.remplace, c.remplacement);
        EXPECT_EQ(change, c.change) << c.remplace << " / " << c.remplacement;
        EXPECT_EQ(apres, c.apres) << c.remplace << " / " << c.remplacement;
    }
}

TEST(AccordeAccentsRemplacement, TheRangeOfTheTokensAndTheLengths)
{
    const std::string phrase = "ECOLE et DEJA.";
    CellulePhrase cellule(phrase.c_str(), 0, nullptr, 0, 0, false, nullptr);
    cellule.DecoupeEnJetons();
    ASSERT_GE(cellule.monNbJetons, 4);
    const std::string ecole = MacRoman("ÉCOLE");
    const auto essai = [&](std::uint16_t debut, std::uint16_t fin, std::int16_t longueur = -1) {
        std::string r = ecole;
        const bool change = AccordeAccentsRemplacement(
            r.data(), longueur < 0 ? static_cast<std::int16_t>(r.size()) : longueur, debut, fin, cellule);
        return std::make_pair(change, r == ecole ? std::string("inchangé") : Utf8(r));
    };
    using P = std::pair<bool, std::string>;
    EXPECT_EQ(essai(0, 1), (P{true, "ECOLE"}));
    EXPECT_EQ(essai(1, 1), (P{false, "inchangé"}));       // both indices equal
    EXPECT_EQ(essai(40, 50), (P{false, "inchangé"}));     // both past the tokens
    EXPECT_EQ(essai(0x8000, 1), (P{true, "ECOLE"}));      // bit 15: the start of the text
    EXPECT_EQ(essai(2, 0x8000), (P{false, "inchangé"}));  // an end before the start
    EXPECT_EQ(essai(2, 40), (P{true, "ECOLE"}));          // to the end: «DEJA.» holds a capital E
    EXPECT_EQ(essai(0, 1, 0), (P{false, "inchangé"}));
    // A length of 32,768 or more reads as negative: an empty replacement.
    std::string r = ecole;
    EXPECT_FALSE(AccordeAccentsRemplacement(r.data(), static_cast<std::int16_t>(0x8001), 0, 1, cellule));
    EXPECT_EQ(r, ecole);
    // A replacement of length 0 is not read.
    EXPECT_FALSE(AccordeAccentsRemplacement(nullptr, 0, 0, 1, cellule));
}

}  // namespace
