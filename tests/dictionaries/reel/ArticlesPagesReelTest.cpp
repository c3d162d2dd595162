// Every kind of article the works of the dictionaries window write on the
// compiled lexicon, turned into a page by the article style sheet: the page
// keeps every text of the article, carries the page functions the tabs call
// and the anchors the article asks for.
#include <gtest/gtest.h>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/TamponMemoire.h"
#include "base/threads/DFil.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/TabOuvrages.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "platform/sys/Dossiers.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/dictionaries/reel/LexiqueReel.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;

// Runs of white space become one space and none is left at either end: a blank is only noted when
// something has been written, and only written once another character follows. Two spaces, «Un», a
// line break, «chat» and a last space give «Un chat».
std::string Resserre(const std::string& s)
{
    std::string r;
    bool blanc = false;
    // unsigned, because isspace is undefined for the negative values that bytes of accented UTF-8
    // text take as a plain signed char.
    for (unsigned char c : s) {
        if (std::isspace(c)) {
            blanc = !r.empty();
        } else {
            if (blanc) r += ' ';
            blanc = false;
            r += static_cast<char>(c);
        }
    }
    return r;
}

// The texts of a tree, each collapsed, and its element names.
void Parcours(xmlNode* n, std::vector<std::string>& textes, std::set<std::string>* elements)
{
    for (; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            if (elements != nullptr) elements->insert(reinterpret_cast<const char*>(n->name));
            // A script's name is recorded but its contents are not: the page's functions are not
            // text the reader sees.
            if (std::string(reinterpret_cast<const char*>(n->name)) != "script")
                Parcours(n->children, textes, elements);
        } else if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            const std::string t = Resserre(reinterpret_cast<const char*>(n->content));
            if (!t.empty()) textes.push_back(t);
        }
    }
}

// Notes a reading writes, so that the note under the tabs has an article.
class NotesEssai : public DiagnosticsMotNeutres {
public:
    // Returns 1 with a note written for kErreur, and 0 with the buffer untouched for any other
    // kind.
    uint32_t EcrisNotesUsage(Mot*, bdx::TamponMemoire& sortie, SorteNotes sorte, const DemandeNotes&) override
    {
        if (sorte != SorteNotes::kErreur) return 0;
        sortie.Ecris("Une note d\xD5usage.");
        return 1;
    }
};

class ArticlesPagesReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bdx::DFil::InitialiseFilCourant();
        lexique_reel::InstalleLexique();
        plat::MetsDossierDonneesInstallees(lexique_reel::Donnees());
    }
    // The installed-data folder is a process-wide setting, so it is emptied again for the suites
    // that run after this one.
    static void TearDownTestSuite() { plat::MetsDossierDonneesInstallees(std::string()); }
    void SetUp() override
    {
        Prefs::MetsInstance(&prefs);
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
    }
    // prefs is a member of the fixture; the global pointer to it must be cleared before the
    // fixture is destroyed, or it would dangle.
    void TearDown() override
    {
        ServicesArticlesDico::Installe(nullptr);
        Prefs::MetsInstance(nullptr);
    }

    // Checks one article's page; its kind ("entete" type, or the root's
    // first element) is counted.
    void VerifiePage(const std::string& xml, const std::string& origine)
    {
        SCOPED_TRACE(origine);
        xmlDocPtr article = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        // An ASSERT leaves only this function: the caller goes on to the next article.
        ASSERT_NE(article, nullptr) << xml;
        std::vector<std::string> textesArticle;
        std::set<std::string> elements;
        Parcours(xmlDocGetRootElement(article), textesArticle, &elements);
        xmlFreeDoc(article);
        std::string sorte = "?";
        // 14 is the length of the searched text up to and including its quote. For a header of
        // type «def» the closing quote is at t + 17, so 17 - 14 = 3 characters are taken.
        const size_t t = xml.find("<entete type=\"");
        if (t != std::string::npos)
            sorte = xml.substr(t + 14, xml.find('"', t + 14) - t - 14);
        else if (elements.count("note_conjugueur"))
            sorte = "note_conjugueur";
        else if (elements.count("zonenote"))
            sorte = "zonenote";
        sortes.insert(sorte);
        vus.insert(elements.begin(), elements.end());

        const std::string html = TabOuvrages::appliqueDicosElvorinXSLT(xml);
        ASSERT_FALSE(html.empty()) << xml;
        for (const char* f : {"function a_au_moins_une_fleche", "function donne_positions_fleches",
                              "function mets_positions_fleches", "function mets_positions_toutes_fleches",
                              "function elem_id_est_visible", "function centre_selection_verticalement"})
            EXPECT_NE(html.find(f), std::string::npos) << f;
        if (elements.count("premiersurlignement")) {
            EXPECT_NE(html.find("name=\"PremierSurlignement\""), std::string::npos);
        }
        if (elements.count("niveau_locution_fautives")) {
            EXPECT_NE(html.find("name=\"LocutionsFautives\""), std::string::npos);
        }
        htmlDocPtr page = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                                         HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
        ASSERT_NE(page, nullptr);
        std::vector<std::string> textesPage;
        Parcours(xmlDocGetRootElement(page), textesPage, nullptr);
        xmlFreeDoc(page);
        // The page's texts are joined with spaces, so a text that the style sheet splits at a
        // space into several nodes is still found. One cut inside a word would be reported as
        // lost. Only presence is tested, not order or number.
        std::string toutLaPage;
        for (const auto& s : textesPage) toutLaPage += s + " ";
        toutLaPage = Resserre(toutLaPage);
        for (const std::string& s : textesArticle) EXPECT_NE(toutLaPage.find(s), std::string::npos) << "lost: " << s;
    }

    // A word consulted: every work's article, the note and the conjugation
    // note.
    void Consulte(const char* texte, TexoDefs::eTypeDictionnaire actif)
    {
        bibliotheque.DonneOuvrages().ActiveOuvrage(actif);
        bibliotheque.LanceRechercheTexte(U(texte), 0);
        const auto& lignes = bibliotheque.DonneMotsProches();
        ASSERT_FALSE(lignes.empty()) << texte;
        // The chosen index may be negative or beyond the list; the first line is taken then, which
        // exists because the list was just checked not to be empty.
        const std::int32_t i = bibliotheque.DonneIndexChoisi();
        bibliotheque.ChoisisMotProche(lignes[i >= 0 && static_cast<size_t>(i) < lignes.size() ? i : 0]);
        for (CtrlDictionnaires* c : bibliotheque.DonneOuvrages().DonneOuvrages()) {
            // Results are computed for each work, not just the active one, before its article is
            // read. A text without an XML declaration at its start is passed over, with no
            // failure.
            c->CalculeResultats();
            const std::string xml = Utf8(c->DonneTexteArticle());
            if (xml.rfind("<?xml", 0) == 0)
                VerifiePage(xml, std::string(texte) + " work " + std::to_string(c->DonneTypeDictionnaire()));
            if (auto* conj = dynamic_cast<CtrlConjugaison*>(c)) {
                const std::string note = Utf8(conj->DonneNotes(false, false, 0, 0));
                if (!note.empty()) VerifiePage(note, std::string(texte) + " conjugation note");
            }
        }
        const std::string note = Utf8(bibliotheque.DonneNote().DonneNote());
        if (note.rfind("<?xml", 0) == 0) VerifiePage(note, std::string(texte) + " note");
    }

    PrefsEnMemoire prefs;
    ouvrages_essai::FenOuvragesEnregistreuse fen;
    ouvrages_essai::AppliEnregistreuse appli;
    // Declared after fen, whose address it takes: members are built in order and destroyed in
    // reverse, so the window outlives the library.
    CtrlBibliotheque bibliotheque{&fen};
    // sortes and vus gather what was met over all the words of a test, since no single word has to
    // produce every kind.
    std::set<std::string> sortes;
    std::set<std::string> vus;
};

TEST_F(ArticlesPagesReel, ChaqueSorteDArticleDevientUnePage)
{
    NotesEssai notes;
    // notes is a local object, so it has to be uninstalled before the test returns. The asserts
    // inside Consulte do not end the test, so the call after the loop is reached.
    InstalleServicesDiagnosticsMot(&notes);
    struct Cas {
        const char* mot;
        TexoDefs::eTypeDictionnaire actif;
    };
    for (const Cas& c : {Cas{"maisons", TexoDefs::kDefinitions}, Cas{"prendre", TexoDefs::kConjugaison},
                         Cas{"grand", TexoDefs::kSynonymes}, Cas{"chat", TexoDefs::kCitations},
                         Cas{"zibroulettes", TexoDefs::kMotInconnu}, Cas{"pomme terre", TexoDefs::kMotInconnu},
                         Cas{"boire", TexoDefs::kLocutions}, Cas{"aimer", TexoDefs::kHistorique}})
        Consulte(c.mot, c.actif);
    InstalleServicesDiagnosticsMot(nullptr);
    std::string liste;
    for (const auto& s : sortes) liste += s + " ";
    std::string elements;
    for (const auto& s : vus) elements += s + " ";
    // The kinds every lexicon build writes.
    for (const char* attendu : {"def", "loc", "note", "citation", "historique", "multimot"})
        EXPECT_EQ(sortes.count(attendu), 1u) << attendu << ": " << liste;
#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
    for (const char* attendu : {"syn", "ant"}) EXPECT_EQ(sortes.count(attendu), 1u) << attendu << ": " << liste;
#endif
    // Printed on success too; an article whose kind could not be told shows up as «?».
    std::printf("article kinds: %s\nelements: %s\n", liste.c_str(), elements.c_str());
}

}  // namespace
