// The quotations articles: quotations with their occurrences highlighted in
// order, their sources, the examples article's search link, and the excerpt
// with its author.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/articles/XMLConvertisseurCitations.h"
#include "dictionaries/articles/XMLGenerateurCitations.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

// Builds a quotation with every source field filled, whatever litteraire says, so a test can see
// which fields each kind writes. Occurrences are byte ranges in texte, the end not included:
// "chat" in "un chat" is {3, 7}.
FicheCitation Citation(std::string texte, std::vector<FicheCitation::Occurrence> occurrences, bool litteraire = true)
{
    FicheCitation c;
    c.texte = std::move(texte);
    c.mesOccurrences = std::move(occurrences);
    c.litteraire = litteraire;
    c.auteur = U("Victor Hugo");
    c.titre = U("Les Misérables");
    c.source = U("<i>Les Misérables</i>, 1862");
    c.url = U("http://exemple.org/a");
    return c;
}

TEST(XMLGenerateurCitations, OccurrencesDansLOrdreEtSources)
{
    XMLGenerateurCitations g;
    g.MetsVedette(U("chat"));
    // Stored out of order; one at byte 0.
    g.mesCitations = {Citation("chat et chat <b>", {{8, 12}, {0, 4}}), Citation("un chat", {{3, 7}}, false)};
    const std::string a = Utf8(g.GenereArticleCitations());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("position=\"principal\""), std::string::npos) << a;
    EXPECT_NE(a.find("<entete type=\"citation\" nb=\"2\""), std::string::npos) << a;
    // The quotation's text is escaped, but its source is written as markup, so its italics
    // survive. A literary source gets title, author and source.
    EXPECT_NE(a.find("<listecitations><citation><surlignay>chat</surlignay> et <surlignay>chat</surlignay> "
                     "&lt;b&gt;<source type=\"litt\" url=\"http://exemple.org/a\"><titre>Les Misérables</titre>\n"
                     "<auteur>Victor Hugo</auteur>\n<i>Les Misérables</i>, 1862</source>\n</citation>\n"),
              std::string::npos)
        << a;
    // The web quotation has a title and an author too, yet only its source is written.
    EXPECT_NE(a.find("<citation>un <surlignay>chat</surlignay><source type=\"web\" url=\"http://exemple.org/a\">"
                     "<i>Les Misérables</i>, 1862</source>\n</citation>\n</listecitations>\n"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("<infocitation><listedessources id=\"fichierRessource.html#Liste des sources.html\"/>\n"
                     "</infocitation>\n</ouvrage>"),
              std::string::npos)
        << a;
    // The search link belongs to the examples article alone.
    EXPECT_EQ(a.find("liengoogle"), std::string::npos);
}

TEST(XMLGenerateurCitations, OccurrencesHorsDuTexteOmises)
{
    XMLGenerateurCitations g;
    // In turn: an end past the 7 bytes of the text, a negative start, an end before the start, and
    // a valid range. The bad ones are dropped one by one and the last is still highlighted.
    g.mesCitations = {Citation("un chat", {{3, 99}, {-1, 2}, {5, 4}, {3, 7}})};
    const std::string a = Utf8(g.GenereArticleCitations());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<citation>un <surlignay>chat</surlignay><source"), std::string::npos) << a;
    bool trouve = false;
    // With its only occurrence out of range, the quotation counts as having none and gives no
    // excerpt.
    g.mesCitations = {Citation("un chat", {{3, 99}})};
    EXPECT_TRUE(g.DonneExtraitAvecAuteur(60, trouve).EstVide());
    EXPECT_FALSE(trouve);
}

TEST(XMLGenerateurCitations, ArticleDesExemples)
{
    XMLGenerateurCitations g;
    g.MetsVedette(U("pomme de terre & été"));
    const std::string a = Utf8(g.GenereArticleExemples());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("position=\"secondaire\""), std::string::npos) << a;
    EXPECT_NE(a.find("<entete type=\"exemplecooc\" nb=\"0\""), std::string::npos) << a;
    EXPECT_EQ(a.find("<listecitations>"), std::string::npos) << a;
    // The headword becomes the search request: spaces turn into %20 and each "é" into the two
    // bytes of its UTF-8 form, %C3%A9.
    EXPECT_NE(a.find("<infocitation><liengoogle requete=\"pomme%20de%20terre%20&amp;%20%C3%A9t%C3%A9\"/>\n"
                     "<listedessources"),
              std::string::npos)
        << a;
}

TEST(XMLGenerateurCitations, SansLectureLeTexte)
{
    XMLConvertisseurCitations c;
    // Without a reading, the headword is the text given, both numbers of its reference are 0, and
    // no homographs are listed. The zeros show up again in the identifier versvedette_0_0_chat.
    auto g = c.Convertis(nullptr, U("chat"), {Citation("un chat", {{3, 7}})});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Utf8(g->DonneVedette()), "chat");
    EXPECT_EQ(g->DonneRefVedette().noMot, 0);
    EXPECT_EQ(g->DonneRefVedette().noCateg, 0);
    EXPECT_EQ(g->mesCitations.size(), 1u);
    const std::string a = Utf8(g->GenereArticleCitations());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_EQ(a.find("<homographes"), std::string::npos) << a;
    EXPECT_NE(a.find("versvedette_0_0_chat"), std::string::npos) << a;
}

TEST(XMLGenerateurCitations, ExtraitAvecAuteur)
{
    XMLGenerateurCitations g;
    // Starts as true so that the check below proves the call itself sets it to false.
    bool trouve = true;
    EXPECT_TRUE(g.DonneExtraitAvecAuteur(60, trouve).EstVide());
    EXPECT_FALSE(trouve);
    // The occurrence is the first word: the whole text, no "…".
    g.mesCitations = {Citation("chat noir", {{0, 4}})};
    EXPECT_EQ(Utf8(g.DonneExtraitAvecAuteur(60, trouve)), "chat noir<au>Victor Hugo</au>");
    EXPECT_TRUE(trouve);
    // Limit 60: three words back, then on until at least 10 bytes before
    // the occurrence ("il y a le " is 10 bytes).
    const std::string texte = "Au loin il y a le chat qui dort.";
    // "chat" starts at byte 18. Three words back lead to "y" at 11, only 7 bytes before, so the
    // excerpt goes on to "il" at 8. It starts inside the text, hence the "…".
    g.mesCitations = {Citation(texte, {{18, 22}})};
    EXPECT_EQ(Utf8(g.DonneExtraitAvecAuteur(60, trouve)), "\u2026il y a le chat qui dort.<au>Victor Hugo</au>");
    // A larger limit goes further back, to the start.
    EXPECT_EQ(Utf8(g.DonneExtraitAvecAuteur(120, trouve)), texte + "<au>Victor Hugo</au>");
    // A quotation with an author comes first; a web one gives its source.
    FicheCitation web = Citation("un chat", {{3, 7}}, false);
    web.auteur = UniChaine();
    FicheCitation sansOccurrence = Citation("rien", {});
    // The order in the list does not decide: the third quotation wins because it has both an
    // occurrence and an author.
    g.mesCitations = {web, sansOccurrence, Citation("le chat", {{3, 7}})};
    EXPECT_EQ(Utf8(g.DonneExtraitAvecAuteur(60, trouve)), "le chat<au>Victor Hugo</au>");
    // Left alone, the web quotation is used after all, with its source in the place of the author.
    g.mesCitations = {web};
    EXPECT_EQ(Utf8(g.DonneExtraitAvecAuteur(60, trouve)), "un chat<au><i>Les Misérables</i>, 1862</au>");
    // A long excerpt is cut at the limit, at a word boundary.
    g.mesCitations = {Citation("chat " + std::string(100, 'a') + " fin", {{0, 4}})};
    const std::string coupe = Utf8(g.DonneExtraitAvecAuteur(10, trouve));
    EXPECT_EQ(coupe.find("fin"), std::string::npos) << coupe;
    EXPECT_NE(coupe.find("<au>Victor Hugo</au>"), std::string::npos) << coupe;
}

}  // namespace
