// Tests of the guides window's history items: their copies, their
// archiving in order, the search-results item's data URL and title, and the
// lookup of a file URL in the shared history.

#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/EnleveLocalHost.h"
#include "guides/window/GuideWebHistoryItem.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "guides/window/ResultatsRechercheWebHistoryItem.h"

#include <gtest/gtest.h>

namespace {

// The item goes out through the virtual Archive and comes back as a base pointer from Desarchive.
// The cast to T gives null when nothing was decoded or when the decoded item is of another class,
// so callers assert on the pointer before using it. EstTerminee also fails the test if decoding
// leaves bytes unread, which would mean that writer and reader disagree on the layout.
template <class T>
std::shared_ptr<T> AllerRetour(const GuideWebHistoryItem& item)
{
    plat::ArchiveSequentielle a;
    item.Archive(a);
    plat::LectureArchiveSequentielle l(a.Donnees());
    auto lu = GuideWebHistoryItem::Desarchive(l);
    EXPECT_TRUE(l.EstTerminee());
    return std::dynamic_pointer_cast<T>(lu);
}

std::shared_ptr<ItemResultatRechercheGuide> Resultat(const std::string& vedette)
{
    // The two nulls stand for no raw search result and no window. A row built this way answers
    // rule 0, which the rule item's test below relies on.
    return ItemResultatRechercheGuide::itemAvecRegle("L’heure", "Rédaction", plat::ui::TexteAttribue("22 h"), vedette,
                                                     nullptr, nullptr);
}

TEST(GuideWebHistoryItem, CopieEtArchiveDuDefilementEtDesTriangles)
{
    ArticleGuideWebHistoryItem item("file:///g/Grammaire/Nombres_Heure.html", "L’heure", 716);
    item.metsPosititonScroll({0, 340.5});
    item.metsEtatsTriangleArticle({1, 0, 2});
    item.metsChaineASurligner("pm");
    EXPECT_GT(item.DerniereVisite(), 0);
    auto copie = item.Copie();
    // The plain pointer looks into the item owned by copie, so copie has to stay alive for the
    // checks that follow.
    auto* article = dynamic_cast<ArticleGuideWebHistoryItem*>(copie.get());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->noRegle(), 716);
    EXPECT_EQ(article->chaineASurligner(), "pm");
    EXPECT_EQ(article->positionScroll().y, 340.5);
    EXPECT_EQ(article->etatsTriangleArticle(), (std::vector<int>{1, 0, 2}));
    // The archive keeps the state, not the URL nor the title.
    auto lu = AllerRetour<ArticleGuideWebHistoryItem>(item);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->noRegle(), 716);
    EXPECT_EQ(lu->chaineASurligner(), "pm");
    EXPECT_EQ(lu->positionScroll().y, 340.5);
    EXPECT_EQ(lu->etatsTriangleArticle(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(lu->URL(), "");
}

TEST(GuideWebHistoryItem, ArchiveFautiveOuTronqueeNeDonneRien)
{
    ArticleGuideWebHistoryItem item("file:///a.html", "A", 136);
    plat::ArchiveSequentielle a;
    item.Archive(a);
    const std::string octets = a.Donnees();
    // The cuts leave nothing, a few bytes, half the archive, and all but the last byte. With one
    // byte short, decoding still has to give null, not a partly filled item. The braces give the
    // list a single element type, which the range loop needs.
    for (size_t n : {size_t{0}, size_t{5}, octets.size() / 2, octets.size() - 1}) {
        plat::LectureArchiveSequentielle l(octets.substr(0, n));
        EXPECT_EQ(GuideWebHistoryItem::Desarchive(l), nullptr) << n;
    }
    plat::ArchiveSequentielle autre;
    // This archive is not cut short: it names an object that is no history item, so it is refused
    // for its name.
    autre.EcrisObjet("NSWindow");
    plat::LectureArchiveSequentielle l(autre.Donnees());
    EXPECT_EQ(GuideWebHistoryItem::Desarchive(l), nullptr);
}

TEST(RegleRechercheWebHistoryItem, RegleDuResultatMemeDecode)
{
    auto resultat = Resultat("heure");
    RegleRechercheWebHistoryItem item("file:///g/Grammaire/Nombres_Heure.html", resultat);
    EXPECT_EQ(item.Titre(), "L’heure");
    item.metsNoRegle(716);  // stored, not answered
    // The setter is called first, so a getter that answered the stored 716 would fail here: the
    // item asks its result.
    EXPECT_EQ(item.noRegle(), resultat->noRegle());
    auto copie = item.Copie();
    EXPECT_EQ(dynamic_cast<RegleRechercheWebHistoryItem&>(*copie).resultat(), resultat);  // shared
    // The result archives nothing: the decoded item answers its decoded,
    // plain result's rule, not the stored 716.
    auto lu = AllerRetour<RegleRechercheWebHistoryItem>(item);
    ASSERT_NE(lu, nullptr);
    ASSERT_NE(lu->resultat(), nullptr);
    EXPECT_EQ(lu->noRegle(), lu->resultat()->noRegle());
    EXPECT_EQ(lu->noRegle(), 0);
    // Without a result: 0, archived as absent.
    RegleRechercheWebHistoryItem sans("file:///b.html", nullptr);
    sans.metsNoRegle(5);
    EXPECT_EQ(sans.noRegle(), 0);
    auto luSans = AllerRetour<RegleRechercheWebHistoryItem>(sans);
    ASSERT_NE(luSans, nullptr);
    EXPECT_EQ(luSans->resultat(), nullptr);
}

TEST(ResultatsRechercheWebHistoryItem, URLUniqueTitreEtArchive)
{
    // The count covers the whole process, so the test compares with the value at its start and not
    // with zero.
    const size_t avant = plat::web::URLDonneesUnique::NbVivantes();
    std::string url;
    {
        // The items, the copy and the decoded item live in this inner block, so they are all
        // destroyed before the last checks. The URL string is kept outside it to be looked up
        // afterwards.
        ResultatsRechercheWebHistoryItem item({Resultat("heur"), Resultat("heure")}, {{"pertinence", false}}, "heure");
        url = item.URL();
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(url.rfind("elvorin-donnees:", 0), 0u);
        EXPECT_EQ(item.Titre(), "Recherche : \u00AB\u00A0heure\u00A0\u00BB");
        ResultatsRechercheWebHistoryItem autre({}, {}, "x");
        EXPECT_NE(autre.URL(), url);
        // The third argument "x" does not reach the title: without results, only the two no-break
        // spaces stand between the quotes. Above, the results' words were "heur" then "heure" and
        // the title shows the second.
        EXPECT_EQ(autre.Titre(), "Recherche : \u00AB\u00A0\u00A0\u00BB");
        // The HTML is replaced after the URL was read, and the lookup by that same URL below must
        // give the new text: the URL stays fixed while its content changes.
        item.Donnees()->MetsHTML("<p>deux</p>");
        auto copie = item.Copie();
        auto& c = dynamic_cast<ResultatsRechercheWebHistoryItem&>(*copie);
        // A copy answers the same URL as its source, whereas the separately built item above has
        // its own.
        EXPECT_EQ(c.URL(), url);
        EXPECT_EQ(c.resultats().size(), 2u);
        // The searched word is not carried over by a copy, nor by the archive below, while the
        // results are.
        EXPECT_EQ(c.vedette(), "");
        auto lu = AllerRetour<ResultatsRechercheWebHistoryItem>(item);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->resultats().size(), 2u);
        EXPECT_EQ(lu->tris(), (std::vector<TriResultats>{{"pertinence", false}}));
        EXPECT_EQ(lu->vedette(), "");
        std::string html;
        // The lookup is static and needs only the URL string, no item.
        EXPECT_TRUE(plat::web::URLDonneesUnique::HTMLPour(url, html));
        EXPECT_EQ(html, "<p>deux</p>");
    }
    // The last item gone, the URL serves nothing.
    std::string html;
    EXPECT_FALSE(plat::web::URLDonneesUnique::HTMLPour(url, html));
    EXPECT_EQ(plat::web::URLDonneesUnique::NbVivantes(), avant);
}

TEST(EnleveLocalHost, TrouveLaFormeLocalhostDemandeeSansElle)
{
    plat::web::HistoriqueWeb h;
    // Only this entry is stored with the host; the next one is stored without it. The pair lets
    // the checks tell the two directions apart.
    h.Ajoute(std::make_shared<GuideWebHistoryItem>("file://localhost/g/Grammaire/Nombres_Heure.html", "L’heure"));
    h.Ajoute(std::make_shared<GuideWebHistoryItem>("file:///g/Grammaire/Accord.html", "Accord"));
    EXPECT_TRUE(containsItemForURLString(h, "file:///g/Grammaire/Nombres_Heure.html"));
    EXPECT_TRUE(containsItemForURLString(h, "file://localhost/g/Grammaire/Nombres_Heure.html"));
    EXPECT_TRUE(containsItemForURLString(h, "file:///g/Grammaire/Accord.html"));
    // The match works one way. A URL asked without the host also finds the entry stored with it,
    // but one asked with the host does not find an entry stored without it.
    EXPECT_FALSE(containsItemForURLString(h, "file://localhost/g/Grammaire/Accord.html"));
    EXPECT_FALSE(containsItemForURLString(h, "file:///g/Grammaire/Autre.html"));
    // A bare scheme with no path behind it must be handled and match nothing.
    EXPECT_FALSE(containsItemForURLString(h, "file://"));
}

}  // namespace
