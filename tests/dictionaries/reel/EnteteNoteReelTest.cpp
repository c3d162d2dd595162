// The header and note articles on the compiled lexicon: the homographs of a
// real word, its category labels, and the usage notes its reading writes
// (the diagnostics installed, as the application does at start-up).
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/XMLConvertisseurEntete.h"
#include "dictionaries/articles/XMLConvertisseurNote.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

// One interface serves each test, while the lexicon and the diagnostics are set up once for the
// whole suite. A test looks a word up with Cherche, hands the result to a converter, and checks
// the text its generator writes.
class EnteteNoteReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lexique_reel::InstalleLexique();
        InstalleDiagnosticsMot();
    }
    // Undoes the installation made in SetUpTestSuite, so the diagnostics do not stay installed for
    // suites run later in the same process.
    static void TearDownTestSuite() { RetireDiagnosticsMot(); }
    // A fatal failure here keeps the test body from running, so Cherche is not reached without an
    // analyser.
    void SetUp() override { ASSERT_NE(monInterface.DonneAnalex(), nullptr); }

    // The caller owns the result. The generators are given its bare pointer, so the tests declare
    // it before the generator, which is then destroyed first.
    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<MotResultat>(monInterface.ChercheMotResultat(t, false));
    }

    InterfaceAnalex monInterface;
};

TEST_F(EnteteNoteReel, EteListsItsHomograph)
{
    auto ete = Cherche("été");
    ASSERT_NE(ete->leMot, nullptr);
    // The converter is a temporary gone at the end of this statement; only the generator is used
    // afterwards.
    auto g = XMLConvertisseurEntete().CreeGenerateur(ete.get(), U("été"));
    const std::string a = Utf8(g->GenereEntete(4));
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<homographes"), std::string::npos) << a;
    // The other reading of «été» is of another lexeme and category.
    const int propre = ete->leMot->DonneNoLexie();
    // «versvedette» has 11 letters, so its underscore sits 11 places after its start. Equality
    // means the first «_number_» in the article is the headword's own, with none ahead of it. If
    // neither text is found, npos + 11 wraps to 10, which differs from npos, and the check fails.
    EXPECT_EQ(a.find("_" + std::to_string(propre) + "_"), a.find("versvedette_" + std::to_string(propre) + "_") + 11)
        << a;
}

TEST_F(EnteteNoteReel, ChatItsCategoryLabels)
{
    auto chat = Cherche("chat");
    ASSERT_NE(chat->leMot, nullptr);
    auto g = XMLConvertisseurEntete().CreeGenerateur(chat.get(), U("chat"));
    // Checked first because empty labels would let the search below succeed on empty attributes.
    EXPECT_FALSE(g->DonneCategorie().EstVide());
    EXPECT_FALSE(g->DonneCategorieAbregee().EstVide());
    const std::string a = Utf8(g->GenereEntete(4));
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("categorie=\"" + Utf8(g->DonneCategorie()) + "\" categorie_abreg=\"" +
                     Utf8(g->DonneCategorieAbregee()) + "\""),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("versvedette_" + std::to_string(chat->leMot->DonneNoLexie()) + "_"), std::string::npos) << a;
    // The typed straight apostrophe is typographic in the headword.
    auto aujourdhui = Cherche("aujourd'hui");
    ASSERT_NE(aujourdhui->leMot, nullptr);
    EXPECT_EQ(Utf8(XMLConvertisseurEntete().CreeGenerateur(aujourdhui.get(), U("aujourd'hui"))->DonneVedette()),
              "aujourd\u2019hui");
}

TEST_F(EnteteNoteReel, NotesOfAReadingAndNoneForMaison)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison->leMot, nullptr);
    auto sans = XMLConvertisseurNote().CreeGenerateur(maison.get(), U("maison"));
    EXPECT_EQ(sans->DonneNbNotes(), 0);
    // With no notes the zone element is left out altogether, rather than written with a count of
    // 0.
    EXPECT_EQ(Utf8(sans->GenereNote()).find("<zonenote"), std::string::npos);
    // A word with a mute «h»: its elision note.
    auto homme = Cherche("homme");
    ASSERT_NE(homme->leMot, nullptr);
    auto g = XMLConvertisseurNote().CreeGenerateur(homme.get(), U("homme"));
    ASSERT_GT(g->DonneNbNotes(), 0);
    const std::string a = Utf8(g->GenereNote());
    EXPECT_TRUE(BienForme(a)) << a;
    // The nb attribute must equal the generator's own count. The position found then bounds the
    // next checks: the elision label comes after it, and searching from zone + 1 skips this match
    // to show there is no second zone.
    const std::size_t zone = a.find("<zonenote nb=\"" + std::to_string(g->DonneNbNotes()) + "\">");
    ASSERT_NE(zone, std::string::npos) << a;
    EXPECT_NE(a.find("Élision", zone), std::string::npos) << a;
    EXPECT_LT(zone, a.find("</ouvrage>")) << a;
    EXPECT_EQ(a.find("<zonenote", zone + 1), std::string::npos) << a;
}

}  // namespace
