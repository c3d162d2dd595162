/*
 * Checks the masking that overwrites in place, byte for byte, the stretches of a text to be left
 * out of analysis. Emoticons become \x06; quote marks, ignored strings and text between markers
 * become \x07, so the rest of the text keeps its position. Masque runs it on its own copy with
 * explicit settings; the last two tests cover empty input and the reading of the settings from the
 * store.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/UniChaine.h"
#include "engine/words/MasquageTexte.h"
#include "settings/PrefsEnMemoire.h"

namespace {

std::string Masque(std::string texte, const ReglagesMasquage& reglages, bool avecChaines = true)
{
    MasqueTexteNonAnalyse(texte.data(), static_cast<std::int32_t>(texte.size()), avecChaines, reglages);
    return texte;
}

}  // namespace

TEST(MasquageTexte, Emoticones)
{
    const ReglagesMasquage aucun;
    struct Cas {
        std::string texte;
        std::string attendu;
    };
    // A face must stand at the start or after a space: "oui:-)" keeps its bytes. The mask is as
    // long as the face, nose and brow included, so ">:-)" gives four bytes.
    const Cas cas[] = {
        {"oui :-)", "oui \x06\x06\x06"},      {"oui:-)", "oui:-)"},           {":-(", "\x06\x06\x06"},
        {"a ;o)", "a \x06\x06\x06"},          {"a :)", "a \x06\x06"},         {"a 8-) b", "a \x06\x06\x06 b"},
        {"a (-: b", "a \x06\x06\x06 b"},      {"a |-D", "a \x06\x06\x06"},    {"a =)", "a \x06\x06"},
        {"a >:-) b", "a \x06\x06\x06\x06 b"}, {"a :\xd1P", "a \x06\x06\x06"}, {"a :x", "a :x"},
    };
    for (const Cas& k : cas) EXPECT_EQ(Masque(k.texte, aucun), k.attendu) << k.texte;
}

TEST(MasquageTexte, LignesCitees)
{
    ReglagesMasquage r;
    // The space between two quote marks is masked with them, hence three bytes for "> >"; the one
    // after the last mark stays.
    EXPECT_EQ(Masque("> > cite\nBonjour", r), "\x07\x07\x07 cite\nBonjour");
    EXPECT_EQ(Masque("a\n| b", r), "a\n\x07 b");
    EXPECT_EQ(Masque("a > b", r), "a > b");
    // The mask now runs to the end of the quoted line, but the break itself, \n or \r, is kept.
    r.lignesCiteesEntieres = true;
    EXPECT_EQ(Masque("> cite\nBonjour", r), std::string(6, '\x07') + "\nBonjour");
    EXPECT_EQ(Masque("Bonjour\r>> cite", r), "Bonjour\r" + std::string(7, '\x07'));
}

TEST(MasquageTexte, SuitesDeSuperieurs)
{
    const ReglagesMasquage aucun;
    EXPECT_EQ(Masque("a >>> b >> c", aucun), "a \x07\x07\x07 b >> c");
}

TEST(MasquageTexte, ChainesIgnorees)
{
    ReglagesMasquage r;
    // The empty string must match nothing. Byte 0xCA, the no-break space of Mac Roman, matches the
    // plain space of the setting.
    r.chaines = {"Elvorin SA", "", "xyz"};
    EXPECT_EQ(Masque("chez Elvorin\xca"
                     "SA et Elvorin SA.",
                     r),
              "chez " + std::string(10, '\x07') + " et " + std::string(10, '\x07') + ".");
    EXPECT_EQ(Masque("chez Elvorin SA", r, false), "chez Elvorin SA");
}

TEST(MasquageTexte, Balises)
{
    ReglagesMasquage r;
    r.balises = {{"<<", ">>"}, {"[[", "]]"}};
    // An opening marker without its closing one masks to the end of the text: "[[d" gives three
    // bytes.
    EXPECT_EQ(Masque("a <<b>> c [[d", r), "a " + std::string(5, '\x07') + " c " + std::string(3, '\x07'));
    // Were this seven-letter marker accepted, it would mask the rest of the text, since nothing
    // closes it.
    r.balises = {{"toolong", "x"}};
    EXPECT_EQ(Masque("a toolong b", r), "a toolong b");
}

TEST(MasquageTexte, EntreesVides)
{
    MasqueTexteNonAnalyse(nullptr, 10, true);
    char texte[] = ":-)";
    MasqueTexteNonAnalyse(texte, 0, true);
    EXPECT_STREQ(texte, ":-)");
    MasqueTexteNonAnalyse(texte, -3, true);
    EXPECT_STREQ(texte, ":-)");
    // Without a settings store only the fixed masks apply.
    MasqueTexteNonAnalyse(texte, 3, true);
    EXPECT_STREQ(texte, "\x06\x06\x06");
}

TEST(MasquageTexte, ReglagesDuMagasin)
{
    PrefsEnMemoire prefs;
    prefs.motsExclus.AjouteFin(new UniChaine("Élvorin"_mr, UniChaine::kCodageMacRoman));
    prefs.mesReglages.balises.exclureTexteEntreBalises = 1;
    std::strcpy(prefs.mesReglages.balises.baliseOuvrante, "<<");
    std::strcpy(prefs.mesReglages.balises.baliseFermante, ">>");
    prefs.mesReglages.balises.exclureTexteReprisCourriel = 1;
    Prefs::MetsInstance(&prefs);
    const ReglagesMasquage r = DonneReglagesMasquage();
    // The store is a local object, so it is detached before any check can leave the test; r holds
    // its own copies.
    Prefs::MetsInstance(nullptr);
    EXPECT_EQ(r.chaines, std::vector<std::string>{"Élvorin"_mr});
    ASSERT_EQ(r.balises.size(), 1u);
    EXPECT_EQ(r.balises[0].first, "<<");
    EXPECT_EQ(r.balises[0].second, ">>");
    EXPECT_TRUE(r.lignesCiteesEntieres);
    const ReglagesMasquage sans = DonneReglagesMasquage();
    EXPECT_TRUE(sans.chaines.empty());
    EXPECT_TRUE(sans.balises.empty());
}
