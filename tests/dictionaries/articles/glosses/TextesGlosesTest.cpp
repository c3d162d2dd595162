// The gloss vocabularies: templates, degree words, class noun phrases with
// their flags, and the pool of explicit texts read by offset.

#include "dictionaries/articles/glosses/TextesGloses.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/glosses/ReserveTextesGloses.h"

namespace {

// The vocabularies are stored in MacRoman and converted here, so the expected texts can be written
// in UTF-8.
std::string Utf8(const char* macRoman)
{
    return UniChaine(macRoman, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

TEST(TextesGloses, TemplatesAndDegreeWords)
{
    struct Cas {
        int code;
        const char* attendu;
    };
    // X marks the place of the degree word. The templates run from 705 to 956, so 704 and 957
    // check both edges, while 744 and 956 are inside the range but have no text.
    const Cas modeles[] = {{705, "X âgé"},      {709, "fort"},
                           {721, "à l'état X"}, {784, "de X importance"},
                           {744, ""},           {903, "Spécialité"},
                           {956, ""},           {704, ""},
                           {957, ""},           {850, "qui se dirige vers X"}};
    for (const Cas& c : modeles) EXPECT_EQ(Utf8(DonneModeleFonction(c.code)), c.attendu) << c.code;
    // The degree words run from 589 to 704. The star in "peu d*e" marks the vowel that can be
    // elided.
    const Cas degres[] = {{589, ""},          {590, "très"}, {682, "peu d*e"}, {635, "l’extérieur"},
                          {698, "pas assez"}, {704, ""},     {705, ""},        {588, ""}};
    for (const Cas& c : degres) EXPECT_EQ(Utf8(DonneMotDegre(c.code)), c.attendu) << c.code;
    int modelesEcrits = 0, degresEcrits = 0;
    // Out of range or without wording, the functions return an empty string and not null, so the
    // first character can be read directly. The sweep finds 162 texts among 252 templates and 85
    // among 116 degree words.
    for (int c = 705; c <= 956; ++c) modelesEcrits += DonneModeleFonction(c)[0] != '\0';
    for (int c = 589; c <= 704; ++c) degresEcrits += DonneMotDegre(c)[0] != '\0';
    EXPECT_EQ(modelesEcrits, 162);
    EXPECT_EQ(degresEcrits, 85);
}

TEST(TextesGloses, ClassNounPhrases)
{
    struct Cas {
        int classe;
        const char* texte;
        bool feminin;
        bool defini;
    };
    // After the bar comes a plural written in full, as in "animal|animaux"; an entry without a bar
    // carries no plural form. Classes 1453 and 2009 are just outside the table and give an empty
    // entry.
    const Cas cas[] = {
        {1455, "abri", false, false},
        {1466, "animal|animaux", false, false},
        {1476, "apparence", true, true},
        {1523, "ciel|cieux", false, true},
        {1645, "être humain", false, false},
        {1775, "Terre|Terre", true, true},
        {1579, "eau|eaux", true, true},
        {2008, "fLS", false, false},
        {1454, "", false, false},
        {1947, "", false, false},
        {1995, "", false, false},
        {1453, "", false, false},
        {2009, "", false, false},
        {1954, "pied", false, false},
    };
    for (const Cas& c : cas) {
        const NomClasseSemantique& n = DonneNomClasseSemantique(c.classe);
        EXPECT_EQ(Utf8(n.texte), c.texte) << c.classe;
        EXPECT_EQ(n.feminin, c.feminin) << c.classe;
        EXPECT_EQ(n.defini, c.defini) << c.classe;
    }
    int vides = 0;
    for (int c = 1454; c <= 2008; ++c) vides += DonneNomClasseSemantique(c).texte[0] == '\0';
    EXPECT_EQ(vides, 21);  // 1454, 1947 and 1989 to 2007
}

TEST(TextesGloses, PoolByOffset)
{
    // A pool built without bytes of its own holds a single zero, so offset 0 is the empty text and
    // offset 1 is already past the end.
    const ReserveTextesGloses integree;
    EXPECT_EQ(integree.DonneTaille(), 1u);
    EXPECT_STREQ(integree.DonneTexte(0), "");
    EXPECT_STREQ(integree.DonneTexte(1), "");
    EXPECT_STREQ(DonneReserveTextesGloses().DonneTexte(0), "");

    // The literal is cut after \x8E because the following letter a is also a hexadecimal digit and
    // would be taken into the escape. The texts start at offsets 1, 12 and 22.
    const std::string octets(
        "\0qui r\x8E"
        "agit\0recevable\0sans fin",
        30);
    const ReserveTextesGloses reserve(std::vector<char>(octets.begin(), octets.end()));
    EXPECT_EQ(Utf8(reserve.DonneTexte(1)), "qui réagit");
    EXPECT_STREQ(reserve.DonneTexte(12), "recevable");
    // An offset need not fall on the start of a text: reading begins where it points, so 14 skips
    // two letters of "recevable".
    EXPECT_STREQ(reserve.DonneTexte(14), "cevable");
    EXPECT_STREQ(reserve.DonneTexte(22), "");  // runs to the end without its zero
    EXPECT_STREQ(reserve.DonneTexte(1000), "");
    // A pool must not be empty and must begin with a zero byte; otherwise the constructor throws.
    EXPECT_THROW(ReserveTextesGloses(std::vector<char>{'a', '\0'}), std::invalid_argument);
    EXPECT_THROW(ReserveTextesGloses(std::vector<char>{}), std::invalid_argument);

    InstalleReserveTextesGloses(&reserve);
    EXPECT_STREQ(DonneReserveTextesGloses().DonneTexte(12), "recevable");
    // Null brings the built-in pool back, and must be set before the local pool is destroyed.
    InstalleReserveTextesGloses(nullptr);
    EXPECT_STREQ(DonneReserveTextesGloses().DonneTexte(12), "");
}

}  // namespace
