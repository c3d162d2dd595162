// The personal dictionary's admission rule on the real lexicon: a word of
// the lexicon, an unknown word, a preposition; then words imported through
// that rule and read by the analyser.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/EtatMotDicoPerso.h"
#include "dictionaries/personal/ImporteDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

class EtatMotDicoPersoReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lexique_reel::InstalleLexique(); }
    void SetUp() override
    {
        ASSERT_NE(monInterface.DonneAnalex(), nullptr);
        monNiveau = monInterface.DonneAnalex()->DonneDicoUsager(-1);
        ASSERT_NE(monNiveau, nullptr);
        monDico.AjouteNiveau(monNiveau);
        monDico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(monDossier.Chemin()), "Dico perso v2");
    }
    void TearDown() override
    {
        monDico.FermeDicoUsager();
        if (monNiveau != nullptr) monDico.RetireNiveau(monNiveau);
    }
    Analex& A() { return *monInterface.DonneAnalex(); }
    // Whether the analyser reads the form as a personal word.
    bool LuCommePerso(const char* forme)
    {
        const Mot* m = A().DonneMot(forme, static_cast<int>(std::strlen(forme)), 7, nullptr, 6, nullptr);
        return m != nullptr && m->DonneNoLexie() < 0;
    }

    outils_fichiers::DossierTemporaire monDossier;
    InterfaceAnalex monInterface;
    Niveau12DeTRIE* monNiveau = nullptr;
    DicoUsagerDisque monDico;
};

TEST_F(EtatMotDicoPersoReel, AWordOfTheLexiconAnUnknownWordAndAPreposition)
{
    EXPECT_EQ(ChercheEtat(A(), "maison", -1), MotDicoUsager::kEtatDejaPrincipal);
    EXPECT_EQ(ChercheEtat(A(), "zibroulette", -1), MotDicoUsager::kEtatRien);
    EXPECT_EQ(ChercheEtat(A(), "avec", -1), MotDicoUsager::kEtatInterdit);
    // Listed in the editor: already the person's.
    EXPECT_EQ(ChercheEtat(A(), "zibroulette", 4), MotDicoUsager::kEtatDejaPerso);
}

TEST_F(EtatMotDicoPersoReel, ImportedWordsAreReadAndARefusedOneIsNotWritten)
{
    const DecideEtatMot decide = [this](const MotDicoUsager& mot, bool cherche) {
        return cherche ? ChercheEtat(A(), mot.maGraphie, -1) : MotDicoUsager::kEtatRien;
    };
    std::istringstream flux("zibroulettes\tNom\rgooglisent\tVerbe\ravec\tAdv\t\t\t\t\t\t\r");
    const ImportationDicoPerso i = ImporteDico(flux, UniChaine::kCodageMacRoman, true, monDico, decide, nullptr);
    EXPECT_EQ(i.resultat.DonneLignes(ResultatImportationDicoU::kInterdit).size(), 1u);
    EXPECT_EQ(i.resultat.DonneNbAjoutsTels() + i.resultat.DonneNbModifies(), 2);
    EXPECT_EQ(monDico.DonneNbMots(), 2);
    EXPECT_TRUE(LuCommePerso("zibroulettes"));
    EXPECT_TRUE(LuCommePerso("googlisent"));
    // Now personal: asked again, the word is already the person's.
    EXPECT_EQ(ChercheEtat(A(), "zibroulettes", -1), MotDicoUsager::kEtatDejaPerso);
}

}  // namespace
