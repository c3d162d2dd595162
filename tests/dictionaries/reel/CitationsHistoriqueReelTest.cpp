// The quotations, word-history and combinations works on the compiled
// lexicon: no quotation, history nor combination data is installed, so a
// known word counts none of them; a history link of a lexeme number opens
// that word's history.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/containers/Tas.h"
#include "dictionaries/window/CtrlCitations.h"
#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/CtrlHistorique.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/reel/LexiqueReel.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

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
    citations.ChangeMot(maison.get(), UniChaine());
    EXPECT_EQ(citations.DonneNbResultats(), 0);
    ASSERT_TRUE(citations.CalculeResultats());
    EXPECT_TRUE(citations.DonneTexteArticle().EstVide());
    EXPECT_EQ(Utf8(citations.DonneTexteResultat(UniChaine(), false)).rfind("Aucune citation avec maison", 0), 0u);

    CtrlHistorique historique(nullptr);
    historique.ChangeMot(maison.get(), UniChaine());
    EXPECT_EQ(historique.DonneNbResultats(), 0);
    EXPECT_EQ(Utf8(historique.DonneTexteResultat(UniChaine(), false)).rfind("Aucun historique pour maison", 0), 0u);
    ASSERT_TRUE(historique.CalculeResultats());
}

// The engine word of «maison» is copied into the work's pool for the data,
// which has no combination of it.
TEST_F(CitationsHistoriqueReel, MaisonHasNoCombination)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_NE(maison->leMot, nullptr);
    CtrlCombinatoire combinatoire(nullptr, nullptr, nullptr);
    combinatoire.ChangeMot(maison.get(), UniChaine());
    EXPECT_EQ(combinatoire.DonneNbResultats(), 0);
    EXPECT_EQ(Utf8(combinatoire.DonneTexteResultat(UniChaine(), false)).rfind("Aucune cooccurrence pour maison", 0),
              0u);
    ASSERT_TRUE(combinatoire.CalculeResultats());
    ASSERT_NE(combinatoire.DonneMotCombi(), nullptr);
    EXPECT_NE(combinatoire.DonneMotCombi(), combinatoire.DonneMotResultat().leMot);
    EXPECT_STREQ(combinatoire.DonneMotCombi()->DonneForme(), "maison");
    EXPECT_TRUE(combinatoire.DonnePrototypes().sens.empty());
    EXPECT_EQ(combinatoire.DonneForceMax(), 0);
    // A new word releases the copy with the pool.
    combinatoire.ChangeMot(nullptr, UniChaine());
    EXPECT_EQ(combinatoire.DonneMotCombi(), nullptr);
}

// The work's default source on a reading of the lexicon: the copy in a pool
// of its own, the trait and form asked of the reading, and a record of the
// reading that keeps its text and numbers but not the pointer.
TEST_F(CitationsHistoriqueReel, TheCombinationsSourceOverTheEngine)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_NE(maison->leMot, nullptr);
    SourceCombinaisons source(nullptr);
    EXPECT_EQ(source.DonneDonnees(), nullptr);
    EXPECT_EQ(source.DonneMot(*maison), maison->leMot);
    Tas tas(CtrlCombinatoire::kTailleBlocTas, CtrlCombinatoire::kTailleBlocTas);
    Mot* copie = source.CopieMot(maison->leMot, &tas);
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie, maison->leMot);
    EXPECT_EQ(copie->DonneNoLexie(), maison->leMot->DonneNoLexie());
    EXPECT_EQ(Utf8(source.DonneForme(copie)), "maison");
    EXPECT_FALSE(source.ATrait(copie, CtrlCombinatoire::kTraitLocution));
    std::unique_ptr<MotResultat> fiche(source.CreeFiche(copie));
    ASSERT_NE(fiche, nullptr);
    EXPECT_STREQ(fiche->mot, "maison");
    EXPECT_EQ(fiche->noMot, maison->noMot);
    EXPECT_EQ(fiche->leMot, nullptr);
    // Nothing for no word.
    EXPECT_EQ(source.CopieMot(nullptr, &tas), nullptr);
    EXPECT_EQ(source.CreeFiche(nullptr), nullptr);
    EXPECT_TRUE(source.DonneForme(nullptr).EstVide());
    EXPECT_FALSE(source.ATrait(nullptr, 1));
}

TEST_F(CitationsHistoriqueReel, AHistoryLinkOfANumberOpensThatWordsHistory)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_GT(maison->noMot, 0);
    CtrlHistorique historique(nullptr);
    const std::string lien = "voirmot_hist_" + std::to_string(maison->noMot) + "_";
    ASSERT_TRUE(historique.TraiteLien(U(lien.c_str())));
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels[0], "OuvreDictionnaires 9 maison -1 0");
    ASSERT_NE(appli.fiche, nullptr);
    EXPECT_EQ(appli.fiche->noMot, maison->noMot);
    EXPECT_STREQ(appli.fiche->mot, "maison");
}

}  // namespace
