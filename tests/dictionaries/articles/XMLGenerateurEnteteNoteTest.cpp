// The header and note articles: the header alone for the palette, the notes
// zone inside "ouvrage", and the headword of a word the engine does not
// know.
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/articles/XMLConvertisseurEntete.h"
#include "dictionaries/articles/XMLConvertisseurNote.h"
#include "dictionaries/articles/XMLGenerateurEntete.h"
#include "dictionaries/articles/XMLGenerateurNote.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

// Resumes one character after each match, so overlapping occurrences would be counted too; the
// element openings searched for here cannot overlap.
int Compte(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

TEST(XMLGenerateurEntete, MotInconnuLeTexteTape)
{
    XMLConvertisseurEntete c;
    // A null record stands for a word the engine does not know: a generator is still returned,
    // with the typed text as headword.
    auto g = c.CreeGenerateur(nullptr, U("zorglub"));
    ASSERT_NE(g, nullptr);
    const std::string a = Utf8(g->GenereEntete(4));
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("position=\"palette\""), std::string::npos) << a;
    EXPECT_NE(a.find("<ouvrage><entete type=\"entete\" nb=\"1\" categorie=\"\" categorie_abreg=\"\">"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("versvedette_0_0_zorglub\">zorglub</formecanonique>"), std::string::npos) << a;
    EXPECT_EQ(a.find("<homographes"), std::string::npos) << a;
    // A record without a reading is the same as none.
    InterfaceAnalexAbs::MotResultat vide;
    // The comparison is on the whole article, so an empty record has to give the same bytes as a
    // null one.
    EXPECT_EQ(Utf8(XMLConvertisseurEntete().CreeGenerateur(&vide, U("zorglub"))->GenereEntete(4)), a);
}

TEST(XMLGenerateurNote, LaZoneDeNotesDansOuvrage)
{
    XMLConvertisseurNote c;
    auto g = c.CreeGenerateur(nullptr, U("mot"));
    // The text is inserted with its tags as they are, so it must itself be well-formed. The number
    // of notes is the one passed in, not one deduced from the text.
    g->MetsNotes(U("<b>Note</b> une"), 2);
    const std::string a = Utf8(g->GenereNote());
    EXPECT_TRUE(BienForme(a)) << a;
    const std::size_t zone = a.find("<zonenote nb=\"2\"><b>Note</b> une</zonenote>\n");
    // Fatal on failure, because the substring taken below is computed from this position.
    ASSERT_NE(zone, std::string::npos) << a;
    EXPECT_LT(a.find("<entete type=\"note\" nb=\"1\""), zone);
    // Nothing but the two closings may follow the zone, which makes it the last element of
    // "ouvrage".
    EXPECT_EQ(a.substr(zone + std::string("<zonenote nb=\"2\"><b>Note</b> une</zonenote>\n").size()),
              "</ouvrage>\n</dicos>\n");
    EXPECT_EQ(Compte(a, "<zonenote"), 1);
    EXPECT_EQ(g->DonneNbNotes(), 2);
    // Without notes, no zone.
    const std::string sans = Utf8(XMLConvertisseurNote().CreeGenerateur(nullptr, U("mot"))->GenereNote());
    EXPECT_EQ(sans.find("<zonenote"), std::string::npos);
    // The header article writes its notes after "ouvrage", as every article.
    XMLGenerateurEntete e;
    e.MetsNotes(U("une"), 1);
    const std::string entete = Utf8(e.GenereEntete(4));
    EXPECT_LT(entete.find("</ouvrage>"), entete.find("<zonenote"));
}

TEST(XMLGenerateurEntete, ApostrophesTypographiques)
{
    // The straight apostrophe, the backtick, the acute accent and the opening quote all become the
    // typographic apostrophe between letters.
    for (const char* tape : {"aujourd'hui", "aujourd`hui", "aujourd\u00B4hui", "aujourd\u2018hui"})
        EXPECT_EQ(Utf8(XMLConvertisseurOuvrage::DonneVedetteAffichee(nullptr, U(tape))), "aujourd\u2019hui") << tape;
    // An apostrophe alone is kept as typed.
    EXPECT_EQ(Utf8(XMLConvertisseurOuvrage::DonneVedetteAffichee(nullptr, U("'"))), "'");
}

}  // namespace
