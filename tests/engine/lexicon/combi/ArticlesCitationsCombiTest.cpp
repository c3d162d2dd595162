// The quotations and examples articles through the combinations engine: on
// combination files of our own, a word's quotations (at most as many as
// asked) and a record's examples written by the application's article
// services.
#include <gtest/gtest.h>

#include <string>

#include "base/containers/Tas.h"
#include "dictionaries/articles/glosses/ServicesArticlesCombiDico.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ExemplesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;

namespace {

// The result is a string of its own, so a test can keep one article's text while the UniChaine it
// came from is refilled by the next call.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

int Compte(const std::string& texte, const std::string& motif)
{
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches count: "aa" is found
    // twice in "aaa".
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

// The application's services, over the doubles' words (which are not
// engine readings: the articles show the title alone).
class ServicesArticlesEssai : public ServicesArticlesCombiDico {
protected:
    Mot* DonneLecture(const Mot*) const override { return nullptr; }
};

// Writes one small set of combination files per test, which the test then opens through the
// folder's URL.
class ArticlesCitationsCombi : public ::testing::Test {
protected:
    ArticlesCitationsCombi()
    {
        InstalleServicesArticlesCombi(&articles);
        SourceEcrite livre;
        livre.sorte = 1;
        livre.annee = 1862;
        livre.textes[1] = UniChaine("Victor Hugo", UniChaine::kCodageUTF8);
        livre.textes[2] = UniChaine("Les Misérables", UniChaine::kCodageUTF8);
        livre.textes[3] = UniChaine("http://exemple.org/livre", UniChaine::kCodageUTF8);
        e.sources.push_back(livre);
        // sorte keeps its default here, and the article is expected to give type "web", with the
        // address from textes[0] and the label from textes[1]. The book above has its author in
        // textes[1], its title in textes[2] and its address in textes[3].
        SourceEcrite presse;
        presse.textes[0] = UniChaine("http://exemple.org/journal", UniChaine::kCodageUTF8);
        presse.textes[1] = UniChaine("Le Journal", UniChaine::kCodageUTF8);
        e.sources.push_back(presse);
        // Each sentence with its source (numbered from 1).
        e.phrases = {{"Il a pris une bonne d\x8E"
                      "cision.",
                      1},
                     {"Une d\x8E"
                      "cision fut prise & tenue.",
                      2},
                     {"", 0}};
        CombiEcrite c;
        // Sentences are numbered from 0 here, unlike their sources.
        c.phrases = {0, 1};
        c.racine = N(50, 0);
        // One entry per sentence of c.phrases, in the same order, giving the word's position from
        // 0: in "Il a pris une bonne décision", décision is word 5 and bonne, used for the
        // adjective below, is word 4.
        c.racine.exemples = {{5, 0}, {1, 0}};
        Noeud adj = N(60, 1);
        adj.exemples = {{4, 0}, {0, 0}};
        c.racine.Lie(R_Combi_Epit, -1, adj);
        e.combis.push_back(c);
        e.IndexeCombis();
        // The same positions as the root's, with the sentence number in front: {1, 1, 0} is word 1
        // of sentence 1, "Une décision fut prise".
        e.Lexie(0, 50).exemples = {{0, 5, 0}, {1, 1, 0}};
        // Comes last, since whatever is put in the writer afterwards would not be in the files the
        // tests read.
        e.Ecris(dossier.Chemin());
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is
    // cleared while articles still exists.
    ~ArticlesCitationsCombi() override { InstalleServicesArticlesCombi(nullptr); }

    doubles_combi::InstallationDoubles doubles;
    ServicesArticlesEssai articles;
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
};

TEST_F(ArticlesCitationsCombi, TheQuotationsOfAWord)
{
    DonneesCombi d(dossier.URL());
    // The number 50 ties this word to the root and the lexie of the fixture. The literal is cut
    // after \x8E because the following c is a hexadecimal digit and would be read as part of the
    // escape.
    doubles_combi::MotFactice decision = doubles.mots.Modele(50, 45,
                                                             "d\x8E"
                                                             "cision");
    Mot* mot = doubles_combi::VersMot(&decision);
    EXPECT_EQ(DonneNbCitations(&d, mot), d.DonneNbExemples(mot));
    EXPECT_EQ(DonneNbCitations(&d, nullptr), 0);
    EXPECT_EQ(DonneNbCitations(nullptr, mot), 0);
    UniChaine texte;
    int nb = 0;
    GenereArticleCitations(&d, mot, texte, nb, 100);
    EXPECT_EQ(nb, 2);
    const std::string a = Utf8(texte);
    // The pattern stops before the closing bracket, so further attributes in the header do not
    // break the match.
    EXPECT_NE(a.find("<entete type=\"citation\" nb=\"2\""), std::string::npos) << a;
    EXPECT_EQ(Compte(a, "<citation>"), 2) << a;
    // The literary source first, its highlighted word, author and work.
    EXPECT_NE(a.find("<citation>Il a pris une bonne <surlignay>décision</surlignay>.<source type=\"litt\" "
                     "url=\"http://exemple.org/livre\"><titre>Les Misérables</titre>\n<auteur>Victor Hugo</auteur>\n"
                     "Les Misérables, 1862</source>"),
              std::string::npos)
        << a;
    // The ampersand of the sentence must come out escaped, or the article would not be well-formed
    // XML.
    EXPECT_NE(a.find("prise &amp; tenue.<source type=\"web\" url=\"http://exemple.org/journal\">Le Journal</source>"),
              std::string::npos)
        << a;
    // At most one.
    GenereArticleCitations(&d, mot, texte, nb, 1);
    // nb still counts the quotations available, 2, while the header's own nb gives those written,
    // 1.
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(Compte(Utf8(texte), "<citation>"), 1);
    EXPECT_NE(Utf8(texte).find("nb=\"1\""), std::string::npos);
    // No word: no article.
    GenereArticleCitations(&d, nullptr, texte, nb, 100);
    // texte and nb still hold the previous call's results, so this shows that both are reset.
    EXPECT_TRUE(texte.EstVide());
    EXPECT_EQ(nb, 0);
}

TEST_F(ArticlesCitationsCombi, TheExamplesOfARecord)
{
    DonneesCombi d(dossier.URL());
    auto combi = d.LisCombi(nullptr, 0, kModeDico);
    ASSERT_NE(combi, nullptr);
    Tas tas(4096, 4096);
    UniChaine xml;
    GenereArticleExemples(d, *combi, xml, &tas, nullptr);
    const std::string a = Utf8(xml);
    EXPECT_NE(a.find("<entete type=\"exemplecooc\" nb=\"2\""), std::string::npos) << a;
    // Here the adjective is highlighted as well; in the word's own quotations the same sentence
    // marks décision alone.
    EXPECT_NE(a.find("<surlignay>bonne</surlignay>"), std::string::npos) << a;
    EXPECT_NE(a.find("<liengoogle requete=\""), std::string::npos) << a;
    // The citations article of the same record has no search link.
    d.DonneArticleCitationsCombi(*combi, xml, &tas, nullptr);
    // xml held a search link after the call above, so its absence also shows that the article
    // replaces the old text instead of being added to it.
    EXPECT_EQ(Utf8(xml).find("liengoogle"), std::string::npos);
    EXPECT_NE(Utf8(xml).find("<entete type=\"citation\""), std::string::npos);
}

TEST(ServicesArticlesCombiDico, LevelMarkupAndSources)
{
    ServicesArticlesCombiDico s;
    EXPECT_EQ(s.EtiquetteNiveau(2, "Autres"), "Autres");
    EXPECT_EQ(s.EtiquetteNiveau(1, "Autres"), "<b><font color=\"#006600\">Autres</font></b>");
    CitationCombi c;
    c.texte = "abc";
    c.etendues = {{1, 2}};
    c.source.textes[0] = UniChaine("http://a", UniChaine::kCodageUTF8);
    const FicheCitation f = ServicesArticlesCombiDico::DonneFiche(c);
    // The source's sorte was left at its default, which does not make it literary.
    EXPECT_FALSE(f.litteraire);
    EXPECT_EQ(Utf8(f.source), "http://a");
    // An assertion that ends the test, because the next lines index the first element.
    ASSERT_EQ(f.mesOccurrences.size(), 1u);
    EXPECT_EQ(f.mesOccurrences[0].debut, 1);
    EXPECT_EQ(f.mesOccurrences[0].fin, 2);
}

}  // namespace
