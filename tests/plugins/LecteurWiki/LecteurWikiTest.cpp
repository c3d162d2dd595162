/*
 * Checks the image pages, the excluded portals and the head block made by the wiki reader, first
 * by direct calls, then through the function table of the loaded plug-in. The style sheets and the
 * script are loaded state shared by the direct calls, so the fixture loads them before each of its
 * tests. One separate test replaces them with those of an absent folder. The plug-in test goes
 * from type to factory, instance, interface and table, and frees the texts it receives with
 * delete[].
 */
#include "plugins/LecteurWiki/LecteurWiki.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dictionaries/window/IParserWikipedia.h"
#include "platform/plugins/DossierPlugIns.h"
#include "platform/plugins/Plugin.h"

namespace {

using lecteurwiki::CreePageImage;
using lecteurwiki::EstPageExclue;
using lecteurwiki::InsereDansEntete;

// The file name is what follows this prefix in an address: with Chat.jpg appended, the name is
// Chat.jpg.
const std::string kPrefixe = "http://fr.wikipedia.org/wiki/Fichier:";

// A description page with its file-history table, as the server gives it.
std::string PageDescription(const std::string& image, const std::string& dimensions, const std::string& auteur)
{
    // The image's address is the link around the date, while the thumbnail in the next cell is a
    // decoy that must not be picked up. The author goes in as it stands, so a test can pass markup
    // in it.
    return "<html><head></head><body><table class=\"wikitable filehistory\">"
           "<tr><th>Date</th></tr><tr><td class=\"filehistory-selected\">actuel</td>"
           "<td><a href=\"" +
           image +
           "\">12 mars 2010 à 10:02</a></td>"
           "<td><a><img src=\"vignette.png\"/></a></td>"
           "<td>" +
           dimensions + "</td><td>" + auteur + "</td><td>Résumé</td></tr></table></body></html>";
}

// Returns the address shown by the page's main image. A page without that image gives "?", which
// keeps it apart from an image whose address is empty, a result one test expects.
std::string Src(const std::string& page)
{
    const std::string marque = "id=\"imageWiki\" src=\"";
    const size_t d = page.find(marque);
    if (d == std::string::npos) return "?";
    const size_t f = page.find('"', d + marque.size());
    return page.substr(d + marque.size(), f - d - marque.size());
}

class LecteurWikiTest : public ::testing::Test {
protected:
    void SetUp() override { lecteurwiki::ChargeRessources(ELVORIN_RESSOURCES_LECTEUR_WIKI); }
};

TEST_F(LecteurWikiTest, VignettesEtLargeurs)
{
    // For a drawing, thumb/ is inserted after commons/, then a slash, the reduced width, px-, the
    // name and .png are appended. A width of 800 thus ends in /799px-Dessin.svg.png.
    const std::string svg = "//upload.wikimedia.org/wikipedia/commons/a/ab/Dessin.svg";
    struct Cas {
        std::string fichier, image, dimensions, attendu;
    } cas[] = {
        // A drawing shown through its PNG thumbnail one pixel narrower.
        {"Dessin.svg", svg, "800 × 600 (12 Kio)",
         "//upload.wikimedia.org/wikipedia/commons/thumb/a/ab/Dessin.svg/799px-Dessin.svg.png"},
        // Digits grouped with no-break spaces.
        {"Dessin.svg", svg, "1\u00A0024 × 768",
         "//upload.wikimedia.org/wikipedia/commons/thumb/a/ab/Dessin.svg/1023px-Dessin.svg.png"},
        // No multiplication sign: the width stays 100.
        {"Dessin.svg", svg, "inconnues",
         "//upload.wikimedia.org/wikipedia/commons/thumb/a/ab/Dessin.svg/99px-Dessin.svg.png"},
        // An image the view shows keeps its address, whatever its case.
        {"Chat.JPG", "//upload.wikimedia.org/wikipedia/commons/1/1a/Chat.JPG", "800 × 600",
         "//upload.wikimedia.org/wikipedia/commons/1/1a/Chat.JPG"},
        {"Carte.png", "//upload.wikimedia.org/wikipedia/commons/2/2b/Carte.png", "640 × 480",
         "//upload.wikimedia.org/wikipedia/commons/2/2b/Carte.png"},
    };
    for (const Cas& c : cas) {
        // The author cell holds a link too, so the cases also show that it is not taken for the
        // image's address.
        const std::string page = CreePageImage(PageDescription(c.image, c.dimensions, "<a href=\"/wiki/U\">Marie</a>"),
                                               kPrefixe + c.fichier, kPrefixe, "Chat");
        EXPECT_EQ(Src(page), c.attendu) << c.fichier << " " << c.dimensions;
    }
}

// The author and the date come from the table's cells with their tags removed: "<b>Marie</b> L."
// becomes "Marie L." in the image's alternative text.
TEST_F(LecteurWikiTest, LaPageImageNommeAuteurDateEtDroits)
{
    const std::string adresse = kPrefixe + "Chat.jpg";
    const std::string page = CreePageImage(
        PageDescription("//upload.wikimedia.org/wikipedia/commons/1/1a/Chat.jpg", "800 × 600", "<b>Marie</b> L."),
        adresse, kPrefixe, "Titre absent");
    EXPECT_NE(page.find("alt=\"Envoy&eacute; par Marie L. le 12 mars 2010 à 10:02\""), std::string::npos) << page;
    EXPECT_NE(page.find("<a href=\"" + adresse + "\" target=\"_blank\" class=\"external\">"), std::string::npos);
    EXPECT_NE(page.find("Consulter les droits d\u2019auteur de cette image"), std::string::npos);
    EXPECT_NE(page.find("alt=\"Veuillez patienter\""), std::string::npos);
    EXPECT_EQ(page.find("Titre absent"), std::string::npos) << "the title plays no part";
    // Searching backwards from position 0 can match at the very start alone, so this reads as
    // "begins with".
    EXPECT_EQ(page.rfind("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"", 0), 0u);
    EXPECT_NE(page.find("#imageWiki"), std::string::npos) << "the image style sheet is in";
}

TEST_F(LecteurWikiTest, SansTableDHistoriqueNiAdresseAssezLongue)
{
    // Without the table, the address, author and date are empty, which leaves two spaces between
    // "par" and "le". A .jpg is shown directly, so its empty address stays empty.
    const std::string page = CreePageImage("<html>rien</html>", kPrefixe + "Chat.jpg", kPrefixe, "");
    EXPECT_EQ(Src(page), "");
    EXPECT_NE(page.find("alt=\"Envoy&eacute; par  le \""), std::string::npos);
    // An address shorter than its prefix: an empty file name, shown through
    // a thumbnail address of nothing.
    const std::string court = CreePageImage("<html>rien</html>", "http://x/", kPrefixe, "");
    // An empty name has no ending the view can show, so the thumbnail form applies, with the
    // default width of 100 less one.
    EXPECT_EQ(Src(court), "/99px-.png");
}

// The portal's name is recognised whatever its case and whether its accent is written plainly or
// percent-encoded. It has to be complete: "Portail:Sexualité" without the rest is not enough.
TEST_F(LecteurWikiTest, PortailsExclus)
{
    struct Cas {
        const char* page;
        bool exclue;
    } cas[] = {
        {"<a href=\"/wiki/Portail:Sexualité_et_sexologie\">", true},
        {"<a href=\"/wiki/Portail:Sexualit%C3%A9_et_sexologie\">", true},
        {"<a href=\"/wiki/portail:sexualit%c3%a9_et_sexologie\">", true},
        {"<a href=\"/wiki/PORTAIL:PORNOGRAPHIE\">", true},
        {"<a href=\"/wiki/Portail:Chats\">Portail:Sexualité</a>", false},
        {"", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstPageExclue(c.page), c.exclue) << c.page;
}

TEST_F(LecteurWikiTest, BlocDEnteteEnPlaceDeLaBaliseFermante)
{
    const std::string& h = lecteurwiki::BlocEntete();
    EXPECT_EQ(h.rfind("<style>\n", 0), 0u);
    EXPECT_NE(h.find("</style>\n<script type=\"text/javascript\">\n//<![CDATA[\n"), std::string::npos);
    EXPECT_NE(h.find("quorelLecteurWiki"), std::string::npos) << "our script is in";
    // The block carries its own closing head tag, because it replaces the one in the page instead
    // of going in front of it.
    const std::string fin = "//]]>\n</script>\n<meta content=\"initial-scale=1.0\" name=\"viewport\"/>\n</head>\n";
    ASSERT_GE(h.size(), fin.size());
    EXPECT_EQ(h.substr(h.size() - fin.size()), fin);

    std::string r;
    // The first closing tag after the opening one is replaced; the stray one in the body stays as
    // it was.
    ASSERT_TRUE(InsereDansEntete("<html><head><title>T</title></head><body>x</head></body>", "a", r));
    EXPECT_EQ(r, "<html><head><title>T</title>" + h + "<body>x</head></body>");
    // Into a result that held a longer text, and into the page itself.
    std::string ancien(5000, 'x');
    ASSERT_TRUE(InsereDansEntete("<head></head>", "a", ancien));
    EXPECT_EQ(ancien, "<head>" + h);
    std::string meme = "<html><head></head>é</html>";
    // Page and result are the same string here, so the function must not clear or overwrite its
    // result while it still reads the page.
    ASSERT_TRUE(InsereDansEntete(meme, "a", meme));
    EXPECT_EQ(meme, "<html><head>" + h + "é</html>");
}

// Tags are matched in lower case only, so a page in capitals has no head. The closing tag is
// looked for after the opening one, which is why the last case fails although both are present.
TEST_F(LecteurWikiTest, BalisesManquantesOuEnCapitales)
{
    struct Cas {
        const char* page;
        const char* ligne;
    } cas[] = {
        {"<HTML><HEAD></HEAD></HTML>", "Impossible de trouver la balise <head> à l'adresse: http://a/\n"},
        {"<html><head><title>x</title></html>", "Impossible de trouver la balise </head> à l'adresse: http://a/\n"},
        {"</head><head>", "Impossible de trouver la balise </head> à l'adresse: http://a/\n"},
    };
    for (const Cas& c : cas) {
        std::string r = "avant";
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(InsereDansEntete(c.page, "http://a/", r)) << c.page;
        // The line names the missing tag and the address given, and nothing else may be written.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.ligne);
    }
}

TEST(LecteurWikiRessources, UneRessourceAbsenteEstVide)
{
    lecteurwiki::ChargeRessources("/dossier/absent");
    // Missing resources do not fail: the style and script elements remain with nothing in them,
    // and the viewport line and closing tag still follow.
    EXPECT_EQ(lecteurwiki::BlocEntete(),
              "<style>\n</style>\n<script type=\"text/javascript\">\n//<![CDATA[\n//]]>\n</script>\n"
              "<meta content=\"initial-scale=1.0\" name=\"viewport\"/>\n</head>\n");
}

// ---- The plug-in as the application loads it

const plat::UUIDPlugin& Id(const char* texte)
{
    // Parsed identifiers are kept for the whole run, so the returned reference stays valid; adding
    // to a std::map does not move its entries. The text must be a valid identifier, since the
    // parsed result is dereferenced unchecked.
    static std::map<std::string, plat::UUIDPlugin> ids;
    auto it = ids.find(texte);
    if (it == ids.end()) it = ids.emplace(texte, *plat::UUIDPlugin::Lis(texte)).first;
    return it->second;
}

TEST(PluginLecteurWiki, FabriqueInterfacesEtOperations)
{
    const std::string dossier = plat::CheminPluginApplication(kNomPluginLecteurWiki);
    ASSERT_FALSE(dossier.empty());
    auto plugin = plat::Plugin::Cree(dossier);
    ASSERT_NE(plugin, nullptr) << dossier;
    const auto fabriques = plugin->FabriquesPourType(Id(kTypeParserWikipedia));
    ASSERT_EQ(fabriques.size(), 1u);
    EXPECT_EQ(fabriques[0].Texte(), kFabriqueParserWikipedia);
    // Another type is refused by the factory.
    EXPECT_FALSE(plugin->CreeInstance(fabriques[0], Id("6CA60C57-BD83-11D9-96F2-000D935563B0")));

    plat::InterfaceTenue instance = plugin->CreeInstance(fabriques[0], Id(kTypeParserWikipedia));
    ASSERT_TRUE(instance);
    // An interface the plug-in does not have gives an empty holder, not an error.
    EXPECT_FALSE(instance.DemandeInterface(Id("6CA60C57-BD83-11D9-96F2-000D935563B0")));
    EXPECT_TRUE(instance.DemandeInterface(Id("00000000-0000-0000-C000-000000000046")));
    plat::InterfaceTenue lecteur = instance.DemandeInterface(Id(kInterfaceParserWikipedia));
    ASSERT_TRUE(lecteur);
    // The first holder is released once the second is obtained, so the calls below also show that
    // the interface alone keeps the object alive.
    instance.Relache();
    const auto* table = lecteur.DonneTable<TableParserWikipedia>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->base.reserve, nullptr);

    // The text returned is a new array that belongs to the caller, hence the delete[] below.
    char* page = table->insereDansEntete(lecteur.Donne(), "<head></head><body/>", "http://x/");
    ASSERT_NE(page, nullptr);
    // The bundle's own script is in the head block.
    EXPECT_NE(std::strstr(page, "quorelLecteurWiki"), nullptr);
    EXPECT_NE(std::strstr(page, "name=\"viewport\""), nullptr);
    delete[] page;
    ::testing::internal::CaptureStderr();
    // A page without a head gives null where the direct function gives false. The error line is
    // captured to keep it out of the test's output.
    EXPECT_EQ(table->insereDansEntete(lecteur.Donne(), "sans tete", "http://x/"), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(table->estPageExclue(lecteur.Donne(), "Portail:Pornographie"));
    // A null page is accepted and counts as not excluded.
    EXPECT_FALSE(table->estPageExclue(lecteur.Donne(), nullptr));
    // An empty page has no table, so the default width of 100 applies and the thumbnail is named
    // 99px-A.svg.png.
    char* image = table->creePageImage(lecteur.Donne(), "", "http://fr.wikipedia.org/wiki/Fichier:A.svg",
                                       "http://fr.wikipedia.org/wiki/Fichier:", "A");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(std::strstr(image, "99px-A.svg.png"), nullptr);
    delete[] image;
}

}  // namespace
