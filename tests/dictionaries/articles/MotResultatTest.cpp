// The dictionary word record: the "holds a word" test, clearing, filling
// from a number and a text, and the forms with their affixes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "dictionaries/InterfaceAnalexAbs.h"

namespace {

using MotResultat = InterfaceAnalexAbs::MotResultat;

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

static_assert(std::is_trivially_copyable_v<MotResultat>, "the record is copied byte for byte");

TEST(MotResultat, HoldsAWordByAnyOfItsFourMarks)
{
    MotResultat vide;
    EXPECT_FALSE(vide.EstRempli());
    MotResultat r;
    std::strcpy(r.categorieMot, "nom");
    EXPECT_TRUE(r.EstRempli());  // the category label alone
    MotResultat n;
    n.noMot = 4;
    EXPECT_TRUE(n.EstRempli());
    MotResultat m;
    std::strcpy(m.mot, "chat");
    EXPECT_TRUE(m.EstRempli());
    // Other fields alone do not make a word.
    MotResultat autres;
    std::strcpy(autres.fCanon, "chat");
    autres.noCateg = 45;
    autres.freq = 3;
    EXPECT_FALSE(autres.EstRempli());
}

TEST(MotResultat, ClearAndFill)
{
    MotResultat r;
    std::strcpy(r.fCanon, "chat");
    std::strcpy(r.categorieMotPourTri, "n");
    std::strcpy(r.etiquette, "x");
    r.masqueFormat = 0x200;
    r.noInsertion = 7;
    r.freq = 12;
    r.RemplisMotResultat(33, "chats", 45, "le ", nullptr);
    EXPECT_STREQ(r.mot, "chats");
    EXPECT_STREQ(r.fCanon, "");  // no canonical form
    EXPECT_STREQ(r.categorieMot, "");
    EXPECT_STREQ(r.categorieMotPourTri, "");
    EXPECT_STREQ(r.etiquette, "");
    EXPECT_STREQ(r.prefixe, "le ");
    EXPECT_STREQ(r.suffixe, "");
    EXPECT_EQ(r.masqueFormat, 0u);
    EXPECT_EQ(r.noInsertion, -1);
    EXPECT_EQ(r.noMot, 33);
    EXPECT_EQ(r.noCateg, 45);
    EXPECT_EQ(r.freq, 0);
    EXPECT_EQ(r.leMot, nullptr);
    // A text longer than its field is cut, the field stays terminated.
    const std::string long_(300, 'a');
    r.RemplisMotResultat(1, long_.c_str(), 0, long_.c_str(), "");
    EXPECT_EQ(std::strlen(r.mot), 99u);
    EXPECT_EQ(std::strlen(r.prefixe), 99u);
    r.EffaceMotResultat();
    EXPECT_FALSE(r.EstRempli());
    EXPECT_EQ(r.noInsertion, -1);
    EXPECT_STREQ(r.mot, "");
    EXPECT_STREQ(r.prefixe, "");
    EXPECT_EQ(r.noMot, 0);
}

TEST(MotResultat, FormsWithAffixes)
{
    struct Cas {
        const char* prefixe;
        const char* mot;
        const char* suffixe;
        const char* attendu;
    };
    // "\x8E" is é in Mac Roman.
    const Cas cas[] = {
        {"", "\x8Et\x8E", "", "été"},
        {"l'", "\x8Et\x8E", "", "l'été"},
        {"", "chat", "s", "chats"},
        {"(", "chat", ")", "(chat)"},
    };
    for (const Cas& c : cas) {
        MotResultat r;
        r.RemplisMotResultat(1, c.mot, 0, c.prefixe, c.suffixe);
        EXPECT_EQ(Utf8(r.FormeAvecAffixes()), c.attendu);
        // Filled records have no canonical form: the affixes alone.
        EXPECT_EQ(Utf8(r.CanonAvecAffixes()), std::string(c.prefixe) + c.suffixe);
        std::strcpy(r.fCanon, "chien");
        EXPECT_EQ(Utf8(r.CanonAvecAffixes()), std::string(c.prefixe) + "chien" + c.suffixe);
    }
}

}  // namespace
