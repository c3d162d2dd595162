// The analogies and word-family works: their counts with and without proper
// names, their lists, headings and states, and the senses an analogy comes
// from marked in both side panes.
#include "dictionaries/window/CtrlAnalogies.h"
#include "dictionaries/window/CtrlFamille.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/io/EcrivainIndexAnalogies.h"
#include "dictionaries/FamillesMots.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/window/EtatAnalogies.h"
#include "dictionaries/window/EtatFamille.h"
#include "tests/base/io/EntreesAnalogieEssai.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/OuvragesArticlesEssai.h"

namespace {

using namespace ouvrages_essai;
namespace fs = std::filesystem;

using analogies_essai::E;

// Writes a small analogy index to a temporary file, opens it and lends it to the analogies work.
// The fixture remains the owner of the index and of the file.
class AnalogiesFamille : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.entrees["maison"] = {2, 0, 0, {}};
        // Lexeme 42: five related words, two of them proper names; the
        // lexemes 7 (mentioned by its items 2 and 3) and 8 are shown, type 6
        // is not.
        bdx::EcrivainIndexAnalogies e;
        // The announced counts, 5 and 2, are independent of the four items that follow. Before a
        // computation the controller relies on the counts; afterwards on the lines built from the
        // items.
        e.AjouteLexie(42, 5, 2, {E(7, 1, 2), E(7, 2, 3), E(8, 5, 1), E(9, 6, 1)});
        // The process number keeps test programs running at the same time from writing to, or
        // removing, each other's file.
        monChemin = fs::temp_directory_path() / ("analogies-ctrl-" + std::to_string(::getpid()) + ".psi");
        e.EcrisFichier(monChemin.string());
        // The file must be completely written before the index opens it.
        monIndex = std::make_unique<IndexAnalogies>(monChemin.string());
        ouvrages.analogies->MetsDonneesAnalogies(monIndex.get());
    }
    void TearDown() override
    {
        // The index is released before its file is removed; no test may use the analogies after
        // this.
        monIndex.reset();
        fs::remove(monChemin);
    }
    ServicesEssai services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    OuvragesArticles ouvrages{&fen};
    fs::path monChemin;
    std::unique_ptr<IndexAnalogies> monIndex;
};

TEST_F(AnalogiesFamille, TitlesTypesAndTheListOfWorks)
{
    EXPECT_EQ(Utf8(ouvrages.analogies->DonneTitreResultats(0)), "Aucune analogie");
    EXPECT_EQ(Utf8(ouvrages.analogies->DonneTitreResultats(1)), "Analogie");
    EXPECT_EQ(Utf8(ouvrages.analogies->DonneTitreResultats(4)), "Analogies");
    EXPECT_EQ(Utf8(ouvrages.famille->DonneTitreResultats(0)), "Aucune famille");
    EXPECT_EQ(Utf8(ouvrages.famille->DonneTitreResultats(1)), "Famille");
    EXPECT_EQ(Utf8(ouvrages.famille->DonneTitreResultats(3)), "Familles");
    EXPECT_EQ(Utf8(ouvrages.DonneTitreOuvrage(TexoDefs::kFamille)), "Famille");
    EXPECT_EQ(Utf8(ouvrages.DonneTitreOuvrage(TexoDefs::kAnalogies)), "Analogies");
    EXPECT_EQ(ouvrages.analogies->DonneTypeDictionnaire(), TexoDefs::kAnalogies);
    EXPECT_EQ(ouvrages.famille->DonneTypeDictionnaire(), TexoDefs::kFamille);
}

TEST_F(AnalogiesFamille, TheCountLeavesOutTheProperNamesUnlessAsked)
{
    CtrlAnalogies& a = *ouvrages.analogies;
    EXPECT_FALSE(a.DonneAvecOnomastique());
    const auto mot = Fiche("maison", 42);
    // This only reads the announced counts: 5 related words less 2 proper names give 3. The flag
    // stays set until the lines are built.
    a.ChangeMot(&mot, UniChaine());
    EXPECT_EQ(a.DonneNbResultats(), 3);  // 5 - 2
    EXPECT_TRUE(a.DonneAOnomastique());
    EXPECT_TRUE(a.EstCalculRequis());
    ASSERT_TRUE(a.CalculeResultats());
    EXPECT_FALSE(a.EstCalculRequis());
    // The shown types only, a line a lexeme.
    ASSERT_EQ(a.DonneListeResultats()->size(), 2u);
    EXPECT_EQ(a.DonneNbResultats(), 2);
    EXPECT_EQ(Utf8(a.DonneTexteResultat(U("maison"), true)), "Analogies de <b>maison</b>");

    a.MetsAvecOnomastique(true);
    // Changing the option makes the lines out of date, so a new computation is required even
    // though the word is the same.
    EXPECT_TRUE(a.EstCalculRequis());
    a.ChangeMot(&mot, UniChaine());
    // With proper names asked for, nothing is subtracted from the 5 announced.
    EXPECT_EQ(a.DonneNbResultats(), 5);
    std::unique_ptr<EtatAbstrait> etat(a.CreeEtat());
    auto* e = dynamic_cast<EtatAnalogies*>(etat.get());
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->mesOptions[EtatAnalogies::kOnomastique]);
    // The option is turned off and the lines computed, so that both the option and the flag seen
    // after the restoration come from the state.
    a.MetsAvecOnomastique(false);
    a.CalculeResultats();
    a.RestaureEtat(e);
    EXPECT_TRUE(a.DonneAvecOnomastique());
    EXPECT_TRUE(a.EstCalculRequis());
    EXPECT_EQ(fen.dernierEtat, e);

    // A word without record in the data, and no word.
    const auto autre = Fiche("autre", 43);
    // Lexeme 43 is not in the index: the count falls to 0 and the mark of proper names left by
    // «maison» is cleared too.
    a.ChangeMot(&autre, UniChaine());
    EXPECT_EQ(a.DonneNbResultats(), 0);
    EXPECT_FALSE(a.DonneAOnomastique());
    a.ChangeMot(nullptr, UniChaine());
    EXPECT_EQ(a.DonneNbResultats(), 0);
    EXPECT_EQ(Utf8(a.DonneTexteResultat(UniChaine(), false)), "Aucune analogie");
}

TEST_F(AnalogiesFamille, FamiliesOfTheTableOneListAFamily)
{
    CtrlFamille& f = *ouvrages.famille;
    const auto maison = Fiche("maison", 12);
    f.ChangeMot(&maison, UniChaine());
    // No family data installed: none.
    EXPECT_EQ(f.DonneNbResultats(), 0);
    // The computation succeeds even when there is no family to find.
    ASSERT_TRUE(f.CalculeResultats());
    ASSERT_NE(f.DonneListesResultats(), nullptr);
    EXPECT_TRUE(f.DonneListesResultats()->empty());
    // With no family the list of lists exists but is empty, and the single list is null: a caller
    // must test the pointer before reading lines.
    EXPECT_EQ(f.DonneListeResultats(), nullptr);
    // With no word passed, the heading takes the record's word with its category and the title for
    // the count 0. With a word passed, it keeps that word alone and the singular title, whatever
    // the count.
    EXPECT_EQ(Utf8(f.DonneTexteResultat(UniChaine(), false)), "Aucune famille pour maison (n.f.)");
    EXPECT_EQ(Utf8(f.DonneTexteResultat(U("maison"), true)), "Famille de <b>maison</b>");
    std::unique_ptr<EtatAbstrait> etat(f.CreeEtat());
    EXPECT_NE(dynamic_cast<EtatFamille*>(etat.get()), nullptr);
    f.ChangeMot(nullptr, UniChaine());
    EXPECT_EQ(f.DonneNbResultats(), 0);
    const auto cabane = Fiche("cabane", 13);
    // The selection is handed to the side pane even though the consulted word has just been
    // removed.
    f.ChangeSelection(&cabane, U("cabane"));
    ASSERT_NE(f.DonneMotResultatSelectionne(), nullptr);
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "cabane");
}

}  // namespace
