// The quotations and word-history works without a lexicon nor combinations
// data: their titles and headings, the quotations converter's article of a
// word the lexicon does not know, the history article of a hand-built
// history with its style-sheet variant, the history's links and the states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlCitations.h"
#include "dictionaries/window/CtrlHistorique.h"
#include "dictionaries/window/EtatCitations.h"
#include "dictionaries/window/EtatHistorique.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"

namespace {

using namespace ouvrages_essai;

class OuvragesArticlesSeuls : public CtrlOuvrages {
public:
    explicit OuvragesArticlesSeuls(IFenOuvrages* fen) : CtrlOuvrages(fen, nullptr)
    {
        citations = new CtrlCitations(this, nullptr);
        historique = new CtrlHistorique(this);
        AjouteOuvrage(citations);
        AjouteOuvrage(historique);
    }
    CtrlCitations* citations;
    CtrlHistorique* historique;
};

class CitationsHistorique : public ::testing::Test {
protected:
    ServicesEssai services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    OuvragesArticlesSeuls ouvrages{&fen};
    CtrlCitations& citations = *ouvrages.citations;
    CtrlHistorique& historique = *ouvrages.historique;
};

TEST_F(CitationsHistorique, TitlesAndTypes)
{
    const std::pair<int, const char*> c[] = {
        {0, "Aucune citation"}, {1, "Citation"}, {2, "Citations"}, {-1, "Citations"}};
    for (const auto& [nb, titre] : c) EXPECT_EQ(Utf8(citations.DonneTitreResultats(nb)), titre) << nb;
    const std::pair<int, const char*> h[] = {
        {0, "Aucun historique"}, {1, "Historique"}, {3, "Historique"}, {-1, "Historique"}};
    for (const auto& [nb, titre] : h) EXPECT_EQ(Utf8(historique.DonneTitreResultats(nb)), titre) << nb;
    EXPECT_EQ(citations.DonneTypeDictionnaire(), TexoDefs::kCitations);
    EXPECT_EQ(historique.DonneTypeDictionnaire(), TexoDefs::kHistorique);
}

TEST_F(CitationsHistorique, QuotationsOfAWordWithoutData)
{
    const auto maison = Fiche("maison");
    citations.ChangeMot(&maison, UniChaine());
    // No combinations data: no quotation.
    EXPECT_EQ(citations.DonneNbResultats(), 0);
    EXPECT_EQ(Utf8(citations.DonneTexteResultat(UniChaine(), true)), "Aucune citation avec <b>maison</b> (n.f.)");
    EXPECT_EQ(Utf8(citations.DonneTexteResultat(U("chat"), true)), "Citations avec chat");
    fen.appels.clear();
    ASSERT_TRUE(citations.CalculeResultats());
    EXPECT_FALSE(citations.CalculeResultats());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageDemandeReaffichage 8"});
    // Without an engine word the converter writes the word's article.
    const std::string article = Utf8(citations.DonneTexteArticle());
    EXPECT_FALSE(article.empty());
    EXPECT_NE(article.find("maison"), std::string::npos) << article;
}

TEST_F(CitationsHistorique, ACategoryAloneGivesTheConverterAnEmptyText)
{
    InterfaceAnalexAbs::MotResultat categorie;
    std::snprintf(categorie.categorieMot, sizeof categorie.categorieMot, "%s", "n.f.");
    citations.ChangeMot(&categorie, UniChaine());
    ASSERT_TRUE(citations.CalculeResultats());
    const std::string article = Utf8(citations.DonneTexteArticle());
    EXPECT_FALSE(article.empty());
    EXPECT_EQ(article.find("maison"), std::string::npos);

    // A wholly empty record: an empty article, no converter.
    const InterfaceAnalexAbs::MotResultat vide;
    citations.ChangeMot(&vide, UniChaine());
    ASSERT_TRUE(citations.CalculeResultats());
    EXPECT_TRUE(citations.DonneTexteArticle().EstVide());
    // Without a record the word is cleared.
    citations.ChangeMot(nullptr, UniChaine());
    EXPECT_FALSE(citations.DonneMotResultat().EstRempli());
    std::unique_ptr<EtatAbstrait> etat(citations.CreeEtat());
    EXPECT_NE(dynamic_cast<EtatCitations*>(etat.get()), nullptr);
}

TEST_F(CitationsHistorique, TheHistoryArticleAndItsVariant)
{
    services.historiques["maison"] = "Du latin mansio.";
    const auto maison = Fiche("maison");
    fen.appels.clear();
    historique.ChangeMot(&maison, UniChaine());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageInitialiseOptions 9"});
    EXPECT_EQ(historique.DonneNbResultats(), 0);  // no history data installed
    EXPECT_EQ(Utf8(historique.DonneTexteResultat(U("chat"), false)), "Historique de chat");
    EXPECT_EQ(Utf8(historique.DonneTexteResultat(UniChaine(), false)), "Aucun historique pour maison (n.f.)");
    historique.ChangeVarianteXSL(U(CtrlHistorique::kVarianteDiaporama));
    ASSERT_TRUE(historique.CalculeResultats());
    EXPECT_EQ(services.nbHistoriques, 1);
    ASSERT_NE(historique.DonneGenerateur(), nullptr);
    EXPECT_EQ(Utf8(historique.DonneGenerateur()->DonneVarianteFeuille()), "diaporama");
    EXPECT_NE(Utf8(historique.DonneTexteArticle()).find("Du latin mansio."), std::string::npos);
    // The slide show's heading is the word alone.
    EXPECT_EQ(Utf8(historique.DonneTexteResultat(U("chat"), false)), "chat");
    EXPECT_EQ(Utf8(historique.DonneTexteResultat(UniChaine(), true)), "<b>maison</b> (n.f.)");

    // A word without history: no generator, an empty article.
    const auto cabane = Fiche("cabane");
    historique.ChangeMot(&cabane, UniChaine());
    EXPECT_EQ(historique.DonneGenerateur(), nullptr);
    ASSERT_TRUE(historique.CalculeResultats());
    EXPECT_TRUE(historique.DonneTexteArticle().EstVide());
    std::unique_ptr<EtatAbstrait> etat(historique.CreeEtat());
    EXPECT_NE(dynamic_cast<EtatHistorique*>(etat.get()), nullptr);
}

TEST_F(CitationsHistorique, TheHistoryLinks)
{
    EXPECT_TRUE(historique.TraiteLien(U("bidon_historique")));
    EXPECT_TRUE(appli.appels.empty());

    historique.MetsCalculRequis();
    EXPECT_TRUE(historique.TraiteLien(U("voirmot_def_12_chat")));
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels.back(), "OuvreDictionnaires 1 chat -1 0");
    ASSERT_NE(appli.fiche, nullptr);
    EXPECT_STREQ(appli.fiche->mot, "chat");
    EXPECT_FALSE(historique.EstCalculRequis());

    // Another kind with an empty word: the history of the word so numbered.
    EXPECT_TRUE(historique.TraiteLien(U("voirmot_hist_34_")));
    ASSERT_EQ(appli.appels.size(), 2u);
    EXPECT_EQ(appli.appels.back().rfind("OuvreDictionnaires 9 ", 0), 0u) << appli.appels.back();
    // (The record of a number is the lexicon's: proved on the compiled one.)
    EXPECT_NE(appli.fiche, nullptr);
    // A word holding "_" is read whole.
    EXPECT_TRUE(historique.TraiteLien(U("voirmot_def_5_pomme_de_terre")));
    EXPECT_EQ(appli.appels.back(), "OuvreDictionnaires 1 pomme_de_terre -1 0");

    // Links naming no word, or a bad number, are not followed.
    for (const char* mauvais : {"voirmot_def_x_chat", "voirmot_def__", "voirmot_", "voirmot_def_0_"})
        EXPECT_FALSE(historique.TraiteLien(U(mauvais))) << mauvais;
    EXPECT_EQ(appli.appels.size(), 3u);
}

}  // namespace
