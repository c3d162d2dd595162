// The person's words on the real lexicon: «zibroulette» typed as a noun,
// «googliser» as a verb and «Trifouillis» as a proper noun, written by the
// store, the nouns listed by the lexicon's personal level as engine words
// with their lemma and category label, one removed, and the file opened
// again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

class DicoPersoReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lexique_reel::InstalleLexique(); }
    void SetUp() override
    {
        ASSERT_NE(monInterface.DonneAnalex(), nullptr);
        monNiveau = monInterface.DonneAnalex()->DonneDicoUsager(-1);
        ASSERT_NE(monNiveau, nullptr);
        monDico.AjouteNiveau(monNiveau);
    }
    void TearDown() override
    {
        monDico.FermeDicoUsager();
        if (monNiveau != nullptr) monDico.RetireNiveau(monNiveau);
    }

    // Lemma and short category label of each listed word, by lemma.
    std::map<std::string, std::string> Liste()
    {
        std::vector<Mot*> mots;
        monInterface.DonneAnalex()->DonneDico()->ListeDicoUsager("", -1, mots);
        std::map<std::string, std::string> l;
        for (Mot* m : mots) {
            char lemme[256] = {};
            char etiquette[64] = {};
            m->DonneLemmeAffichage(lemme, sizeof lemme);
            m->DonneAbregeCategorie(" ", etiquette, sizeof etiquette);
            l[lemme] = etiquette;
        }
        return l;
    }

    InterfaceAnalex monInterface;
    Niveau12DeTRIE* monNiveau = nullptr;
    DicoUsagerDisque monDico;
};

TEST_F(DicoPersoReel, TypedWordsAreListedWithTheirLemmaAndCategory)
{
    outils_fichiers::DossierTemporaire dossier;
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    MotDicoUsager zibroulette;
    std::strcpy(zibroulette.maGraphie, "zibroulette");
    zibroulette.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    MotDicoUsager googliser;
    std::strcpy(googliser.maGraphie, "googliser");
    googliser.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 3, 3, 1, MotDicoUsager::kModeleACalculer);
    MotDicoUsager trifouillis;
    std::strcpy(trifouillis.maGraphie, "Trifouillis");
    trifouillis.RemplisMotTape(MotDicoUsager::kCategorieNomPropre, 3, 3, 0, MotDicoUsager::kModeleACalculer);
    MotDicoUsager rien;
    for (MotDicoUsager* m : {&zibroulette, &googliser, &trifouillis})
        ASSERT_TRUE(monDico.ModifieMotDicoUsager(false, rien, *m, nullptr, false)) << m->maGraphie;
    // The noun and the proper noun with their labels. (A personal verb's
    // readings go to the analyser's results, not to the list: it is not
    // listed yet.)
    std::map<std::string, std::string> l = Liste();
    ASSERT_EQ(l.count("zibroulette"), 1u);
    ASSERT_EQ(l.count("Trifouillis"), 1u);
    EXPECT_EQ(l["zibroulette"], "n.");
    EXPECT_EQ(l["Trifouillis"], "n. p.");
    // Removed, then the file opened again: the others.
    ASSERT_TRUE(monDico.SupprimeMotDicoUsager(zibroulette, false, nullptr, false));
    monDico.FermeDicoUsager();
    monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    ASSERT_TRUE(monDico.EstOuvert());
    EXPECT_EQ(monDico.DonneNbMots(), 2);
    l = Liste();
    EXPECT_EQ(l.count("zibroulette"), 0u);
    EXPECT_EQ(l.count("Trifouillis"), 1u);
}

}  // namespace
