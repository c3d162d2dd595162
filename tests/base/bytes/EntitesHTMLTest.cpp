/*
 * Checks the shared table that links HTML 4 entity names to code points, then the encoding and
 * capitalising that rely on it. The same names go through the C string, counted, std::string and
 * UniChaine overloads, which must agree. Each test fetches the instance itself, so no reference
 * obtained before the LibereInstance call is used after it.
 */
#include "base/bytes/EntitesHTML.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The returned std::string owns its bytes, so it stays valid once a temporary argument is gone.
std::string Utf8(const UniChaine& s)
{
    return std::string(s.PreteCString(UniChaine::kCodageUTF8));
}

}  // namespace

TEST(EntitesHTML, ExactementLesNomsDeHTML4)
{
    const EntitesHTML& table = EntitesHTML::DonneInstance();
    int nbNoms = 0;
    // The counter is an int on purpose: a 16-bit one would wrap from 0xFFFF to 0 and the loop
    // would never end.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const UniChaine nom = table.DonneNom(static_cast<std::uint16_t>(code));
        if (nom.EstVide()) continue;
        ++nbNoms;
        // Every name leads back to its code point.
        EXPECT_EQ(table.DonneCode(nom), code) << Utf8(nom);
    }
    // The round trip above cannot notice a missing name, since codes without one are skipped; the
    // total does.
    EXPECT_EQ(nbNoms, 252);
    // "apos" is predefined in XML but is not an HTML 4 entity.
    EXPECT_FALSE(table.EstEntite("apos"));
    EXPECT_TRUE(table.EstEntite("nbsp"));
    EXPECT_TRUE(table.EstEntite(U("zwj")));
    EXPECT_TRUE(table.EstEntite(std::string("Aacute")));
    // The length stops the reading after "eacute", so the trailing "xyz" is ignored.
    EXPECT_TRUE(table.EstEntite("eacutexyz", 6));
    // The cast selects the const char* overload; a bare nullptr could fit others too.
    EXPECT_FALSE(table.EstEntite(static_cast<const char*>(nullptr)));
}

TEST(EntitesHTML, CodesEtNoms)
{
    const EntitesHTML& table = EntitesHTML::DonneInstance();
    struct Cas {
        const char* nom;
        std::uint16_t code;
    };
    // Case is part of the name: "eacute" is 233 and "Eacute" 201, while "eAcute" is unknown. An
    // unknown or empty name gives 0.
    const Cas cas[] = {{"eacute", 233}, {"Eacute", 201}, {"eAcute", 0}, {"EACUTE", 0},
                       {"Aacute", 193}, {"aacute", 225}, {"zwj", 8205}, {"zwnj", 8204},
                       {"euro", 8364},  {"amp", 38},     {"bogus", 0},  {"", 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(table.DonneCode(c.nom), c.code) << c.nom;
        EXPECT_EQ(table.DonneCode(U(c.nom)), c.code) << c.nom;
        EXPECT_EQ(table.DonneCode(std::string(c.nom)), c.code) << c.nom;
        EXPECT_EQ(table.DonneCode(c.nom, static_cast<std::int32_t>(std::strlen(c.nom))), c.code);
    }
    EXPECT_EQ(Utf8(table.DonneNom(8364)), "euro");
    EXPECT_TRUE(table.DonneNom(65).EstVide());
    // The old content makes a missed write visible; likewise "oelig" must be cleared when code 65
    // has no name.
    std::string nom = "x";
    table.DonneNom(339, nom);
    EXPECT_EQ(nom, "oelig");
    table.DonneNom(65, nom);
    EXPECT_EQ(nom, "");
}

TEST(EntitesHTML, Encode)
{
    const EntitesHTML& table = EntitesHTML::DonneInstance();
    EXPECT_EQ(Utf8(table.Encode(U("é<&"))), "&eacute;&lt;&amp;");
    EXPECT_EQ(Utf8(table.Encode(U("a € b"))), "a &euro; b");
}

TEST(EntitesHTML, MajusculiseInitiale)
{
    const EntitesHTML& table = EntitesHTML::DonneInstance();
    struct Cas {
        const char* avant;
        const char* apres;
    };
    // The capital is that of the character, not merely of the name's first letter: "oelig" becomes
    // "OElig", with two letters changed. An unknown, empty or unterminated entity stays as it is,
    // and so does "&amp;", which has no capital.
    const Cas cas[] = {
        {"&eacute;t&eacute;", "&Eacute;t&eacute;"},
        {"été", "Été"},
        {"abc", "Abc"},
        {"&bogus;x", "&bogus;x"},
        {"&;x", "&;x"},
        {"&eacute", "&eacute"},
        {"&amp;x", "&amp;x"},
        {"&oelig;uvre", "&OElig;uvre"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        UniChaine texte = U(c.avant);
        table.MajusculiseInitiale(texte);
        EXPECT_EQ(Utf8(texte), c.apres) << c.avant;
    }
}

TEST(EntitesHTML, MajusculiseInitialeMacRoman)
{
    const EntitesHTML& table = EntitesHTML::DonneInstance();
    char texte[32];
    std::strcpy(texte, "&oelig;uvre");
    // The size is the capacity of the buffer, not the length of the text. True does not mean that
    // something changed: "&bogus;x" and "1a" also return it.
    EXPECT_TRUE(table.MajusculiseInitiale(texte, sizeof texte));
    EXPECT_STREQ(texte, "&OElig;uvre");
    std::strcpy(texte, "été"_mr);
    EXPECT_TRUE(table.MajusculiseInitiale(texte, sizeof texte));
    EXPECT_STREQ(texte, "Été"_mr);
    std::strcpy(texte, "&bogus;x");
    EXPECT_TRUE(table.MajusculiseInitiale(texte, sizeof texte));
    EXPECT_STREQ(texte, "&bogus;x");
    std::strcpy(texte, "1a");
    EXPECT_TRUE(table.MajusculiseInitiale(texte, sizeof texte));
    EXPECT_STREQ(texte, "1a");
    // "&sigmaf;" becomes "&Sigma;" (shorter); "&scaron;" keeps its length.
    std::strcpy(texte, "&sigmaf;x");
    EXPECT_TRUE(table.MajusculiseInitiale(texte, sizeof texte));
    EXPECT_STREQ(texte, "&Sigma;x");
    // No room for a longer name: the text stays as it was.
    char court[9];
    std::strcpy(court, "&yuml;ab");
    // The text takes 8 bytes and the NUL a ninth. A capacity of 8 is refused although "&Yuml;" is
    // no longer than "&yuml;"; 9 is just enough.
    EXPECT_FALSE(table.MajusculiseInitiale(court, 8));
    EXPECT_STREQ(court, "&yuml;ab");
    EXPECT_TRUE(table.MajusculiseInitiale(court, sizeof court));
    EXPECT_STREQ(court, "&Yuml;ab");
}

TEST(EntitesHTML, PremierUsageDepuisPlusieursFils)
{
    // Earlier tests in the same process may have created the instance; releasing it makes the
    // threads compete for the first use.
    EntitesHTML::LibereInstance();
    // Sized before the threads start, so each one writes its own slot without a lock or a
    // reallocation.
    std::vector<const EntitesHTML*> instances(8, nullptr);
    std::vector<std::thread> fils;
    for (std::size_t i = 0; i < instances.size(); ++i)
        fils.emplace_back([&instances, i] {
            instances[i] = &EntitesHTML::DonneInstance();
            // Looking up a name at once checks that the table is already filled when a thread
            // receives it.
            EXPECT_EQ(instances[i]->DonneCode("eacute"), 233);
        });
    // The joins must come before the slots are read, or the reads would race with the writes.
    for (std::thread& f : fils) f.join();
    for (const EntitesHTML* instance : instances) EXPECT_EQ(instance, instances[0]);
}
