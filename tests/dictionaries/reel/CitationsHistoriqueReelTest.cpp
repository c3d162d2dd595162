// The quotations and word-history works on the compiled lexicon: no
// quotation data nor history is installed, so a known word counts none of
// either; a history link of a lexeme number opens that word's history.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/window/CtrlCitations.h"
#include "dictionaries/window/CtrlHistorique.h"
#include "tests/dictionaries/reel/LexiqueReel.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

// The base class gives the lookup of a word; the recorder added here keeps the calls the works
// make to the application, in order.
class CitationsHistoriqueReel : public lexique_reel::EssaiArticles {
protected:
    ouvrages_essai::AppliEnregistreuse appli;
};

TEST_F(CitationsHistoriqueReel, MaisonHasNoQuotationNorHistory)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_NE(maison->leMot, nullptr);
    CtrlCitations citations(nullptr, nullptr);
    // The work receives a plain pointer while «maison» keeps the record, which therefore has to
    // live as long as both works use it.
    citations.ChangeMot(maison.get(), UniChaine());
    EXPECT_EQ(citations.DonneNbResultats(), 0);
    // Success does not mean something was found: the computation returns true and the article
    // stays empty.
    ASSERT_TRUE(citations.CalculeResultats());
    EXPECT_TRUE(citations.DonneTexteArticle().EstVide());
    EXPECT_EQ(Utf8(citations.DonneTexteResultat(UniChaine(), false)).rfind("Aucune citation avec maison", 0), 0u);

    CtrlHistorique historique(nullptr);
    historique.ChangeMot(maison.get(), UniChaine());
    EXPECT_EQ(historique.DonneNbResultats(), 0);
    // Read before the computation, unlike the quotations above: the text for an empty history does
    // not need it.
    EXPECT_EQ(Utf8(historique.DonneTexteResultat(UniChaine(), false)).rfind("Aucun historique pour maison", 0), 0u);
    ASSERT_TRUE(historique.CalculeResultats());
}

TEST_F(CitationsHistoriqueReel, AHistoryLinkOfANumberOpensThatWordsHistory)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_GT(maison->noMot, 0);
    CtrlHistorique historique(nullptr);
    // The number stands between two underscores: lexeme 1234 would give «voirmot_hist_1234_».
    const std::string lien = "voirmot_hist_" + std::to_string(maison->noMot) + "_";
    // No ChangeMot was called, so the word opened can come only from the number in the link.
    ASSERT_TRUE(historique.TraiteLien(U(lien.c_str())));
    ASSERT_EQ(appli.appels.size(), 1u);
    // The link held no text, so «maison» in the recorded call shows that the number was looked up
    // in the lexicon.
    EXPECT_EQ(appli.appels[0], "OuvreDictionnaires 9 maison -1 0");
    ASSERT_NE(appli.fiche, nullptr);
    EXPECT_EQ(appli.fiche->noMot, maison->noMot);
    EXPECT_STREQ(appli.fiche->mot, "maison");
}

}  // namespace
