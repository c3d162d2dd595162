// The readers of the articles' links that the query interface hands to the
// controllers: what they admit and what they refuse.
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::U;
using article_essai::Utf8;

struct CasLien {
    const char* lien;
    bool lu;
    int numero;
    const char* mot;
};

TEST(ServicesArticlesInterface, HomographLinks)
{
    const CasLien cas[] = {
        {"homographe_1234_35_chat", true, 1234, "chat"},
        {"texodico:homographe_1234_35_chat", true, 1234, "chat"},
        {"homographe_7_151_mange_r", true, 7, "mange_r"},
        {"homographe_1234_35_", false, -1, ""},  // no word
        {"homographe_1234", false, -1, ""},
        {"homographe_", false, -1, ""},
        {"versvedette_1234_35_chat", false, -1, ""},
        {"syn_no_1_2_chat", false, -1, ""},
        {"", false, -1, ""},
        {"texodico:", false, -1, ""},
    };
    ServicesArticlesInterface s;
    for (const CasLien& c : cas) {
        int numero = -1;
        UniChaine mot = U("inchangé");
        EXPECT_EQ(s.DecodeLienHomographe(U(c.lien), &numero, mot), c.lu) << c.lien;
        EXPECT_EQ(numero, c.numero) << c.lien;
        EXPECT_EQ(Utf8(mot), c.lu ? c.mot : "inchangé") << c.lien;
    }
}

TEST(ServicesArticlesInterface, SynonymLinks)
{
    const CasLien cas[] = {
        {"syn_no_3_4567_demeure", true, 4567, "demeure"},
        {"texodico:syn_no_3_4567_demeure", true, 4567, "demeure"},
        {"syn_no_3_4567_demeure/x", true, 4567, "demeure"},
        {"syn_ch_2_logis", true, 0, "logis"},
        {"fleche_1_maison", true, 0, "maison"},
        {"syn_no_3_4567_", false, -1, ""},
        {"syn_no_3", false, -1, ""},
        {"syn_ch_", false, -1, ""},
        {"homographe_1_2_chat", false, -1, ""},
        {"syn_", false, -1, ""},
        {"", false, -1, ""},
    };
    ServicesArticlesInterface s;
    for (const CasLien& c : cas) {
        int numero = -1;
        UniChaine mot = U("inchangé");
        EXPECT_EQ(s.DecodeLienSynonyme(U(c.lien), &numero, mot), c.lu) << c.lien;
        EXPECT_EQ(numero, c.numero) << c.lien;
        EXPECT_EQ(Utf8(mot), c.lu ? c.mot : "inchangé") << c.lien;
    }
}

TEST(ServicesArticlesInterface, NullNumberIsAllowed)
{
    ServicesArticlesInterface s;
    UniChaine mot;
    EXPECT_TRUE(s.DecodeLienHomographe(U("homographe_12_35_chat"), nullptr, mot));
    EXPECT_EQ(Utf8(mot), "chat");
    EXPECT_TRUE(s.DecodeLienSynonyme(U("syn_ch_1_gîte"), nullptr, mot));
    EXPECT_EQ(Utf8(mot), "gîte");
}

}  // namespace
