// The guides search over a compiled folder of articles: scores, headwords,
// context extracts and the highlighted article.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "guides/DonneesGuides.h"
#include "guides/RechercheGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "tests/guides/ArticlesEssai.h"

namespace {

using guides_essai::Article;
using guides_essai::DossierEssai;
using Resultat = RechercheGuidesPropositions::Resultat;

// The key of the article of outline entry n.
std::string Cle(int n)
{
    return DonneCleArticle(TableEntreesGuides[n]).cle;
}

class Resultats {
public:
    ~Resultats() { Vide(); }
    void Vide()
    {
        for (Resultat* r : liste) delete r;
        liste.clear();
    }
    std::list<Resultat*> liste;
};

class RechercheGuides : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dossier = new DossierEssai("recherche");
        dossier->Ecris(Cle(136) + ".html", Article("Ornithorynque", "Un animal.", "<p>Rien de plus ici.</p>"));
        dossier->Ecris(Cle(137) + ".html", Article("Autre", "Un autre.", "<p>Voici un ornithorynque.</p>"));
        dossier->Ecris(Cle(138) + ".html",
                       Article("Ornithologie", "Les oiseaux.", "<p>Pas un ornithorynque mais des oiseaux.</p>"));
        std::string loin = "<p>alpha au d&eacute;but du texte";
        for (int i = 0; i < 40; ++i) loin += " mot" + std::to_string(i);
        loin += " puis beta plus loin, et enfin alpha beta ensemble.</p>";
        dossier->Ecris(Cle(139) + ".html", Article("Paire", "Deux mots.", loin));
        dossier->Ecris(Cle(140) + ".html", Article("Accolés", "Collés.", "<p>gamma<b>delta</b> fin</p>"));
        // Two words side by side, in the search's order or the other.
        dossier->Ecris(Cle(142) + ".html", Article("Envers", "Inversés.", "<p>Ici lambda kappa, rien.</p>"));
        dossier->Ecris(Cle(143) + ".html", Article("Endroit", "Dans l'ordre.", "<p>Ici kappa lambda, rien.</p>"));
        // The same text in a section titled «Pluriel» (141) and in one
        // titled «Conjugaison» (146).
        dossier->Ecris(Cle(141) + ".html", Article("Premier", "Un.", "<p>Un mot omega au pluriel.</p>"));
        dossier->Ecris(Cle(146) + ".html", Article("Second", "Deux.", "<p>Un mot omega au pluriel.</p>"));
        CompileGuides(dossier->Sources().string(), dossier->Sortie().string());
        donnees = new DonneesGuides(dossier->Fichier(), dossier->Articles());
    }
    static void TearDownTestSuite()
    {
        delete donnees;
        delete dossier;
    }
    const Resultat* De(const std::string& cle) const
    {
        for (const Resultat* r : resultats.liste)
            if (donnees->DonneArticles()[r->monNoArticle].monNomFichier == cle + ".html") return r;
        return nullptr;
    }
    void Cherche(const std::string& texte) { LanceRechercheGuides(*donnees, texte, resultats.liste, 15); }

    static DossierEssai* dossier;
    static DonneesGuides* donnees;
    Resultats resultats;
};

DossierEssai* RechercheGuides::dossier = nullptr;
DonneesGuides* RechercheGuides::donnees = nullptr;

TEST_F(RechercheGuides, NothingFound)
{
    for (const char* texte : {"", "   ", "introuvablissime"}) {
        Cherche(texte);
        ASSERT_EQ(resultats.liste.size(), 1u) << texte;
        const Resultat& r = *resultats.liste.front();
        EXPECT_TRUE(r.aucunResultatTrouvay);
        EXPECT_EQ(r.monContexte, "Aucun résultat trouvé");
        EXPECT_EQ(r.maPertinence, 0);
        EXPECT_EQ(r.monTitreArticle, "");
        ASSERT_EQ(r.mesMorceauxContexte.size(), 1u);
        EXPECT_EQ(r.mesMorceauxContexte.front().monApres, "Aucun résultat trouvé");
    }
}

TEST_F(RechercheGuides, TitleAndTextScores)
{
    Cherche("ornithorynque");
    const Resultat* titre = De(Cle(136));
    const Resultat* texte = De(Cle(137));
    ASSERT_NE(titre, nullptr);
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(titre->maPertinence, 150);
    EXPECT_TRUE(titre->estDansTitre);
    EXPECT_EQ(titre->monTitreArticle, "Ornithorynque");
    EXPECT_EQ(titre->monTitreGuide, "Orthographe");
    EXPECT_EQ(texte->maPertinence, 100);
    EXPECT_FALSE(texte->estDansTitre);
    // Without a text occurrence the context is the summary.
    EXPECT_EQ(titre->monContexte, "Un animal.");
    EXPECT_NE(texte->monContexte.find("<span style=\"background-color: #F6F688\">ornithorynque</span>"),
              std::string::npos)
        << texte->monContexte;
    // Best first.
    ASSERT_GE(resultats.liste.size(), 3u);
    int precedent = 1 << 30;
    for (const Resultat* r : resultats.liste) {
        EXPECT_LE(r->maPertinence, precedent);
        precedent = r->maPertinence;
    }
    // Case and accents ignored by the lookup; the bonus ignoring accents only.
    Cherche("ORNITHORYNQUE");
    ASSERT_NE(De(Cle(137)), nullptr);
    EXPECT_EQ(De(Cle(137))->maPertinence, 100);
}

TEST_F(RechercheGuides, TheLastWordIsCompleted)
{
    Cherche("ornitho");
    ASSERT_NE(De(Cle(137)), nullptr);
    EXPECT_EQ(De(Cle(137))->monMot, "ornithorynque");
    ASSERT_NE(De(Cle(138)), nullptr);
    EXPECT_EQ(De(Cle(138))->monMot, "Ornithologie") << "the title's completion wins";
    EXPECT_EQ(De(Cle(137))->maPertinence, 50 + 15);
    Cherche("plus ornitho");  // a first word taken whole, the last completed
    ASSERT_NE(De(Cle(136)), nullptr);
    EXPECT_EQ(De(Cle(136))->monMot, "plus Ornithorynque");
    ASSERT_NE(De(Cle(138)), nullptr);
    EXPECT_EQ(De(Cle(138))->monMot, "plus Ornithologie");
}

TEST_F(RechercheGuides, TheCloserPairGivesTheContext)
{
    Cherche("alpha beta");
    const Resultat* r = De(Cle(139));
    ASSERT_NE(r, nullptr);
    // Each word 50 and 50 as typed, and 50 for the pair side by side.
    EXPECT_EQ(r->maPertinence, 250);
    EXPECT_EQ(r->monContexte.find("début"), std::string::npos) << r->monContexte;
    EXPECT_NE(r->monContexte.find("enfin"), std::string::npos) << r->monContexte;
    ASSERT_EQ(r->mesMorceauxContexte.size(), 2u);
    EXPECT_TRUE(r->mesMorceauxContexte.front().estColleAuSuivant);
    EXPECT_EQ(r->mesMorceauxContexte.front().monApres, " ");
    // Joined pieces: no "..." between them.
    EXPECT_EQ(r->monContexte.find("..."), std::string::npos) << r->monContexte;
    EXPECT_NE(r->monContexte.find("alpha</span> <span"), std::string::npos) << r->monContexte;
}

// A search of several words: the words found as typed, side by side in
// the search's order, and in the titles of the article's sections rank an
// article first; a one-word search keeps its hits' scores.
TEST_F(RechercheGuides, SeveralWordsRankThePhraseAndTheSectionFirst)
{
    struct Cas {
        const char* texte;
        int premier;  // outline entry of the first of the two
        int second;
        int scorePremier;
        int scoreSecond;
    };
    const Cas cas[] = {
        // 200 for the four hits as typed, 50 for the pair in order.
        {"kappa lambda", 143, 142, 250, 200},
        // The other order: the other article takes the pair.
        {"lambda kappa", 142, 143, 250, 200},
        // Case ignored; a word found only without its accents takes 25:
        // the pair still counts.
        {"KAPPA lambda", 143, 142, 250, 200},
        {"kâppa lambda", 143, 142, 225, 175},
        // «pluriel» names the section of 141, not that of 146: a title hit
        // as typed (75 and 75).
        {"pluriel omega", 141, 146, 350, 200},
        {"omega pluriel", 141, 146, 350, 200},
        // The last word as a beginning of the section's word: 75 and 25.
        {"omega plur", 141, 146, 50 + 50 + 50 + 15 + 75 + 25, 50 + 50 + 50 + 15},
        // One word: the hits alone, the section takes no part.
        {"pluriel", 141, 146, 100, 100},
        {"omega", 141, 146, 100, 100},
    };
    for (const Cas& c : cas) {
        Cherche(c.texte);
        const Resultat* a = De(Cle(c.premier));
        const Resultat* b = De(Cle(c.second));
        ASSERT_NE(a, nullptr) << c.texte;
        ASSERT_NE(b, nullptr) << c.texte;
        EXPECT_EQ(a->maPertinence, c.scorePremier) << c.texte;
        EXPECT_EQ(b->maPertinence, c.scoreSecond) << c.texte;
        const auto ia = std::find(resultats.liste.begin(), resultats.liste.end(), a);
        const auto ib = std::find(resultats.liste.begin(), resultats.liste.end(), b);
        EXPECT_LT(std::distance(resultats.liste.begin(), ia), std::distance(resultats.liste.begin(), ib)) << c.texte;
    }
}

TEST_F(RechercheGuides, AWordFollowedByATagAndTheNext)
{
    Cherche("gamma delta");
    const Resultat* r = De(Cle(140));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->mesMorceauxContexte.size(), 2u);
    EXPECT_TRUE(r->mesMorceauxContexte.front().estColleAuSuivant);
    EXPECT_EQ(r->monContexte.find("..."), std::string::npos) << r->monContexte;
}

TEST_F(RechercheGuides, SixteenArticlesGiveTheFifteenBest)
{
    DossierEssai seize("seize");
    for (int k = 0; k < 16; ++k) {
        const std::string titre = k % 3 == 0 ? "Zorglub" : "Titre";
        std::string corps = "<p>";
        for (int i = 0; i <= k % 2; ++i) corps += "zorglub ";
        seize.Ecris(Cle(136 + k) + ".html", Article(titre, "R.", corps + "</p>"));
    }
    CompileGuides(seize.Sources().string(), seize.Sortie().string());
    DonneesGuides d(seize.Fichier(), seize.Articles());
    std::list<Resultat*> liste;
    LanceRechercheGuides(d, "zorglub", liste, 15);
    EXPECT_EQ(liste.size(), 15u);
    int precedent = 1 << 30;
    uint32_t articlePrecedent = 0;
    int nbTitre = 0;
    for (const Resultat* r : liste) {
        EXPECT_LE(r->maPertinence, precedent);
        if (r->maPertinence == precedent) {
            EXPECT_GT(r->monNoArticle, articlePrecedent) << "equal: article order";
        }
        precedent = r->maPertinence;
        articlePrecedent = r->monNoArticle;
        nbTitre += r->maPertinence == 250;
    }
    EXPECT_EQ(nbTitre, 6);
    EXPECT_EQ(liste.back()->maPertinence, 100);
    // A smaller limit keeps the best.
    LanceRechercheGuides(d, "zorglub", liste, 6);
    ASSERT_EQ(liste.size(), 6u);
    for (const Resultat* r : liste) EXPECT_EQ(r->maPertinence, 250);
    for (Resultat* r : liste) delete r;
}

// More articles of one score than the limit: the kept ones are those of
// the lowest article indices, the same after other searches, whatever
// order the occurrence table gives them in.
TEST_F(RechercheGuides, EqualScoresPastTheLimitKeepTheFirstArticles)
{
    DossierEssai vingt("vingt");
    for (int k = 0; k < 20; ++k)
        vingt.Ecris(Cle(136 + k) + ".html",
                    Article("Titre", "R.", k % 4 == 0 ? "<p>zorglub et bidule</p>" : "<p>zorglub seul</p>"));
    CompileGuides(vingt.Sources().string(), vingt.Sortie().string());
    DonneesGuides d(vingt.Fichier(), vingt.Articles());
    auto articles = [&](const std::string& texte) {
        std::list<Resultat*> liste;
        LanceRechercheGuides(d, texte, liste, 15);
        std::vector<uint32_t> a;
        for (Resultat* r : liste) {
            a.push_back(r->monNoArticle);
            delete r;
        }
        std::sort(a.begin(), a.end());
        return a;
    };
    const std::vector<uint32_t> premiere = articles("zorglub");
    ASSERT_EQ(premiere.size(), 15u);
    // The fifteen lowest indices among the twenty articles.
    std::vector<uint32_t> attendus;
    for (uint32_t a = 0; a < d.DonneArticles().size(); ++a)
        for (int k = 0; k < 20; ++k)
            if (d.DonneArticles()[a].monNomFichier == Cle(136 + k) + ".html") attendus.push_back(a);
    std::sort(attendus.begin(), attendus.end());
    ASSERT_EQ(attendus.size(), 20u);
    attendus.resize(15);
    EXPECT_EQ(premiere, attendus);
    articles("bidule");
    articles("zorg");
    EXPECT_EQ(articles("zorglub"), attendus);
}

TEST_F(RechercheGuides, HighlightedArticle)
{
    Cherche("alpha beta");
    const Resultat* r = De(Cle(139));
    ASSERT_NE(r, nullptr);
    const std::string html = DonneArticleSurligne(*donnees, r->monNoArticle);
    std::size_t n = 0;
    for (std::size_t p = html.find("PremierSurlignement"); p != std::string::npos;
         p = html.find("PremierSurlignement", p + 1))
        ++n;
    EXPECT_EQ(n, 1u);
    EXPECT_LT(html.find("PremierSurlignement"), html.find("<span style"));
    EXPECT_NE(html.find("<span style=\"background-color: #F6F688\">alpha</span> au d&eacute;but"), std::string::npos);
    // Overlapping occurrences, and one outside the file: highlighted once,
    // left out.
    EnsembleOccurrences& ens = donnees->mesOccurrencesParArticle[r->monNoArticle];
    ens.clear();
    const std::string source = DonneArticleSurligne(*donnees, r->monNoArticle);  // none left: the file as it is
    const std::size_t a = source.find("alpha");
    ens.insert(Occurrence{"", "", static_cast<uint32_t>(a), static_cast<uint32_t>(a + 5), 1, r->monNoArticle, false});
    ens.insert(
        Occurrence{"", "", static_cast<uint32_t>(a + 2), static_cast<uint32_t>(a + 8), 2, r->monNoArticle, false});
    ens.insert(Occurrence{"", "", 5, 1u << 30, 3, r->monNoArticle, false});
    const std::string deux = DonneArticleSurligne(*donnees, r->monNoArticle);
    EXPECT_EQ(deux.size(), source.size() + std::string("<a name=\"PremierSurlignement\"></a>").size() +
                               std::string("<span style=\"background-color: #F6F688\"></span>").size());
    // For a text: the article's occurrences of that text, else nothing.
    EXPECT_NE(DonneArticleSurlignePourTexte(*donnees, "beta", r->monNoArticle).find(">beta</span>"), std::string::npos);
    EXPECT_EQ(DonneArticleSurlignePourTexte(*donnees, "ornithorynque", r->monNoArticle), "");
    EXPECT_EQ(DonneArticleSurligne(*donnees, 100000), "");
}

TEST(RechercheGuidesBornes, TextRunsAndTags)
{
    const std::string h = "<p>un <b>deux</b> trois</p>";
    std::size_t p = 0;
    bool balise = false;
    // Forwards from "un".
    EXPECT_TRUE(ChercheBorneTexte(h.data(), h.size(), 0, 3, +1, -1, p, balise));
    EXPECT_FALSE(balise);
    EXPECT_EQ(h.substr(3, p - 3), "un ");
    EXPECT_TRUE(ChercheBorneTexte(h.data(), h.size(), 0, 6, +1, -1, p, balise));
    EXPECT_TRUE(balise);
    EXPECT_EQ(p, 9u);
    // Forwards up to a limit.
    ChercheBorneTexte(h.data(), h.size(), 0, 17, +1, 20, p, balise);
    EXPECT_EQ(p, 20u);
    // Backwards from "deux": the tag, then the text run before it.
    EXPECT_TRUE(ChercheBorneTexte(h.data(), h.size(), 0, 9, -1, -1, p, balise));
    EXPECT_TRUE(balise);
    EXPECT_EQ(p, 6u);
    EXPECT_TRUE(ChercheBorneTexte(h.data(), h.size(), 0, 6, -1, -1, p, balise));
    EXPECT_FALSE(balise);
    EXPECT_EQ(p, 3u);
    // Not below the lower bound.
    EXPECT_FALSE(ChercheBorneTexte(h.data(), h.size(), 5, 5, -1, -1, p, balise));
    EXPECT_FALSE(ChercheBorneTexte(h.data(), h.size(), 0, h.size(), +1, -1, p, balise));
    EXPECT_EQ(ExtraisTexteHTML("d&eacute;j&agrave; &lt;", 23), "déjà <");
    EXPECT_EQ(CouleurSurlignementGuides(), "F6F688");
    EXPECT_EQ(DonneRougeSurlignement(), 246);
    EXPECT_EQ(DonneVertSurlignement(), 246);
    EXPECT_EQ(DonneBleuSurlignement(), 136);
}

}  // namespace
