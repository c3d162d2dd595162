// The readers of the articles' links that the query interface hands to the
// controllers: what they admit and what they refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "tests/dictionaries/articles/ArticleEssai.h"
#include "tests/dictionaries/articles/LectureAnnexesEssai.h"

namespace {

using article_essai::U;
using article_essai::Utf8;

// One link and what its reader must give. When lu is false, numero stays at the -1 it was set to
// before the call, and mot is not compared.
struct CasLien {
    const char* lien;
    bool lu;
    int numero;
    const char* mot;
};

TEST(ServicesArticlesInterface, HomographLinks)
{
    // The first number is the lexeme and the second must be there but is not returned. All that
    // follows it is the word, so "mange_r" keeps its underscore.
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
        // A starting text that no link contains: a refused link must leave both outputs as they
        // were, and this value shows it.
        UniChaine mot = U("inchangé");
        EXPECT_EQ(s.DecodeLienHomographe(U(c.lien), &numero, mot), c.lu) << c.lien;
        EXPECT_EQ(numero, c.numero) << c.lien;
        EXPECT_EQ(Utf8(mot), c.lu ? c.mot : "inchangé") << c.lien;
    }
}

TEST(ServicesArticlesInterface, SynonymLinks)
{
    // In the "syn_no_" form the second number is the lexeme, so "syn_no_3_4567_demeure" gives
    // 4567, and a "/" ends the word. The "syn_ch_" and "fleche_" forms carry no lexeme and set the
    // number to 0, which differs from the -1 left by a refusal.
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

// A caller that wants only the word may pass null for the number; the link is still read in full.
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

namespace {

// Collects the rule numbers in the order they are written, so one comparison checks content, order
// and duplicates.
std::vector<int> Codes(const std::string& articles)
{
    std::vector<int> codes;
    const std::string cle = "guides_";
    // atoi stops at the first character that is not a digit, so "guides_12" followed by a quote
    // gives 12. A text without the key gives an empty list.
    for (std::size_t i = articles.find(cle); i != std::string::npos; i = articles.find(cle, i + 1))
        codes.push_back(std::atoi(articles.c_str() + i + cle.size()));
    return codes;
}

TEST(ServicesArticlesInterface, GuideArticlesOnceInOrderFiltered)
{
    article_essai::LectureEssai lecture;
    // Deliberately out of order and with 12 twice: the output must be sorted and hold each rule
    // once.
    lecture.regles = {463, 12, 414, 457, 12, 300, 458, 459, 460, 461, 462, 5};
    struct Cas {
        bool a, b;
        std::vector<int> attendus;
    };
    const std::vector<int> tous = {5, 12, 300, 414, 457, 458, 459, 460, 461, 462, 463};
    // Seven of the eleven rules drop out: 414, 457 to 459 and 461 to 463. 460 stays although it
    // lies between dropped rules, so the filter cannot be a plain range.
    const std::vector<int> filtres = {5, 12, 300, 460};
    // Only a true with b false gives the full list; the other three combinations are filtered.
    const Cas cas[] = {{true, false, tous}, {true, true, filtres}, {false, false, filtres}, {false, true, filtres}};
    for (const Cas& c : cas) {
        // Text already in the output must survive, because the articles are appended to it.
        UniChaine sortie = U("<avant/>");
        const int n = ServicesArticlesInterface::EcrisArticlesGuides(lecture, c.a, c.b, sortie);
        const std::string texte = Utf8(sortie);
        EXPECT_EQ(texte.rfind("<avant/>", 0), 0u);
        EXPECT_EQ(Codes(texte), c.attendus) << c.a << c.b;
        EXPECT_EQ(n, static_cast<int>(c.attendus.size()));
        EXPECT_NE(texte.find("<article id=\"texodico:guides_5\">"), std::string::npos) << texte;
        // The reading is asked its entries with the caller's verb kind and flag.
        EXPECT_EQ(lecture.guidesDemandes, std::make_pair(static_cast<uint8_t>(c.a ? 1 : 0), c.b));
    }
    // Without rules the count is 0 and nothing is appended, not even a wrapper.
    lecture.regles.clear();
    UniChaine vide;
    EXPECT_EQ(ServicesArticlesInterface::EcrisArticlesGuides(lecture, true, false, vide), 0);
    EXPECT_TRUE(vide.EstVide());
}

// Unlike EcrisArticlesGuides, which appends, this entry point empties the output when the record
// has no reading. The "x" and the 9 are there to show that both results are overwritten.
TEST(ServicesArticlesInterface, GuideArticlesNeedAVerbReading)
{
    InterfaceAnalexAbs::MotResultat sansLecture;
    UniChaine sortie = U("x");
    int nb = 9;
    ServicesArticlesInterface::DonneArticlesGuides(sansLecture, sortie, &nb, true, false, true);
    EXPECT_TRUE(sortie.EstVide());
    EXPECT_EQ(nb, 0);
}

}  // namespace
