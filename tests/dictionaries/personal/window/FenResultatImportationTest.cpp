// The sheet of an import's result, headless: its properties in order, the
// tabs' labels singular and plural with their counts, which button is the
// default, and saving the report (a cancelled dialog leaves the sheet up).

#include "dictionaries/personal/window/FenResultatImportation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "base/text/UniChaine.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "platform/ui/Controle.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/VueOnglets.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using plat::ui::PanneauFichier;

// A result of `n` counted additions and no report line. It is what separates "only added words"
// from the other results: the count feeds the sentence about added words, while the three tabs
// have nothing to list.
ResultatImportationDicoU AjoutsSeuls(int n)
{
    ResultatImportationDicoU r;
    for (int i = 0; i < n; ++i) r.CompteAjout();
    return r;
}

// The file dialog answers `chemin` (none: cancelled) for the test's life.
struct Dialogue {
    // The responder in place before this one, given back by the destructor. Each `Dialogue`
    // therefore lives in its own block, and its answer ends with that block.
    PanneauFichier::Presentateur ancien;
    int demandes = 0;
    explicit Dialogue(std::optional<std::string> chemin)
    {
        // The responder keeps `this`, so the object must stay where it was built until the
        // destructor has put the old responder back.
        ancien = PanneauFichier::MetsRepondeur(
            [this, chemin](const PanneauFichier::Demande&, PanneauFichier::Completion fin) {
                // Counted, then answered at once, inside the request itself. No event loop is
                // needed: the answer has been given by the time the request returns.
                ++demandes;
                fin(chemin);
            });
    }
    ~Dialogue() { PanneauFichier::MetsRepondeur(ancien); }
};

struct Essai {
    // Runs after `feuille` and `parent` are built, but before a test can fill the sheet, whose
    // explanations come from this table of messages.
    Essai() { DDialogue::InstalleTableAlertes(); }
    FenResultatImportation feuille;
    // Declared after the sheet, so destroyed before it.
    plat::ui::Fenetre parent;
};

}  // namespace

TEST(FenResultatImportation, OnlyAddedWordsMakeCloseTheDefaultAndTheTabsEmpty)
{
    Essai e;
    e.feuille.rempliAvecResultat(AjoutsSeuls(3));
    EXPECT_TRUE(e.feuille.boutonFermer().EstActif());
    EXPECT_TRUE(e.feuille.boutonFermer().EstSurligne());
    // The default button has both the highlight and the Return key. Both are checked on both
    // buttons, so that Return can never be claimed by two of them.
    EXPECT_EQ(e.feuille.boutonFermer().EquivalentClavier(), "\r");
    // With no line in any tab there is nothing to save, so the button is disabled as well as
    // losing its default role.
    EXPECT_FALSE(e.feuille.boutonFermerEtSauvegarder().EstActif());
    EXPECT_FALSE(e.feuille.boutonFermerEtSauvegarder().EstSurligne());
    EXPECT_EQ(e.feuille.boutonFermerEtSauvegarder().EquivalentClavier(), "");
    ASSERT_EQ(e.feuille.onglets().NombreOnglets(), 3);
    // Zero takes the singular, as in French; the plural begins at two.
    EXPECT_EQ(e.feuille.onglets().LibelleOnglet(0), "Mot modifié (0)");
    EXPECT_EQ(e.feuille.onglets().LibelleOnglet(1), "Mot interdit (0)");
    EXPECT_EQ(e.feuille.onglets().LibelleOnglet(2), "Ligne non reconnue (0)");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.feuille.lignesOnglet(i), "") << i;
    EXPECT_EQ(e.feuille.propriete("etiquetteMotsAjoutes"), "3 mots ont été ajoutés");
}

TEST(FenResultatImportation, ThePropertiesInTheirOrder)
{
    Essai e;
    ResultatImportationDicoU r = AjoutsSeuls(1);
    // The line goes in with é as the single Mac Roman byte 0x8E and is read back from the tab
    // below as UTF-8.
    r.AjouteLigne(ResultatImportationDicoU::kInterdit,
                  "avec\tPr\x8E"
                  "p");
    r.AjouteLigne(ResultatImportationDicoU::kSorteInconnue, "zib\tTruc");
    e.feuille.rempliAvecResultat(r);
    std::vector<std::string> cles;
    for (const auto& [cle, valeur] : e.feuille.proprietes()) cles.push_back(cle);
    // The whole list is compared, so an added, missing, moved or respelled key fails here.
    EXPECT_EQ(cles, (std::vector<std::string>{"faux", "etiquetteMotsAjoutes", "etiquetteMotsModifies",
                                              "etiquetteMotsRefuses", "etiquetteExplMorphoIllegale",
                                              "etiquetteExplMotInterdit", "etiquetteExplLigneInconnue", "police",
                                              "lignesMorphoIllegale", "tabMorphoIllegale", "lignesMotInterdit",
                                              "tabMotInterdit", "lignesInconues", "tabLigneInconnue"}));
    EXPECT_EQ(e.feuille.propriete("tabMotInterdit"), "Mot interdit (1)");
    EXPECT_EQ(e.feuille.propriete("tabLigneInconnue"), "Ligne non reconnue (1)");
    // A carriage return ends each line, the last one included, and the tab between word and
    // category is kept.
    EXPECT_EQ(e.feuille.lignesOnglet(1), "avec\tPrép\r");
    EXPECT_EQ(e.feuille.lignesOnglet(2), "zib\tTruc\r");
    EXPECT_EQ(e.feuille.propriete("etiquetteExplMotInterdit"),
              std::string(DDialogue::MessageStocke(157).PreteCString(UniChaine::kCodageUTF8)));
    // One added word does not keep Close the default: a single refused line is enough to move it
    // to the save button.
    EXPECT_TRUE(e.feuille.boutonFermerEtSauvegarder().EstSurligne());
}

TEST(FenResultatImportation, OneModifiedWordAndThePlurals)
{
    Essai e;
    ResultatImportationDicoU r;
    // A modified word has a third field after the category, here the model verb.
    r.AjouteLigne(ResultatImportationDicoU::kModifie, "finer\tVerbe\tfinir");
    e.feuille.rempliAvecResultat(r);
    EXPECT_EQ(e.feuille.onglets().LibelleOnglet(0), "Mot modifié (1)");
    EXPECT_TRUE(e.feuille.boutonFermerEtSauvegarder().EstActif());
    EXPECT_EQ(e.feuille.boutonFermerEtSauvegarder().EquivalentClavier(), "\r");
    EXPECT_FALSE(e.feuille.boutonFermer().EstSurligne());
    EXPECT_EQ(e.feuille.boutonFermer().EquivalentClavier(), "");

    // `r` still holds "finer", so this second modified word brings the first tab to 2 and its
    // label to the plural.
    r.AjouteLigne(ResultatImportationDicoU::kModifie, "zibrer\tVerbe\tfinir");
    // An unknown format and an empty word are two kinds of line but share the third tab: one of
    // each gives "(2)".
    r.AjouteLigne(ResultatImportationDicoU::kFormatInconnu, "x");
    r.AjouteLigne(ResultatImportationDicoU::kMotVide, " \tNom");
    // The same sheet filled again shows the new result in place of the old one; were the two added
    // up, the first tab would count 3.
    e.feuille.rempliAvecResultat(r);
    EXPECT_EQ(e.feuille.onglets().LibelleOnglet(0), "Mots modifiés (2)");
    EXPECT_EQ(e.feuille.onglets().LibelleOnglet(2), "Lignes non reconnues (2)");
}

TEST(FenResultatImportation, SavingThenCancellingLeavesTheSheetOpen)
{
    Essai e;
    ResultatImportationDicoU r;
    r.AjouteLigne(ResultatImportationDicoU::kInterdit, "avec\tNom");
    // The sheet acts on what this function returns: it closes once the report is written and stays
    // up after a cancelled or failed save. `e` is taken by reference, so it must outlive the
    // clicks.
    e.feuille.MetsSauvegarde([&e](const ResultatImportationDicoU& resultat) {
        return FenDicoPerso::EnregistreRapport(resultat, &e.parent);
    });
    e.feuille.rempliAvecResultat(r);
    e.feuille.Montre(e.parent);
    ASSERT_TRUE(e.feuille.EstMontree());
    {
        Dialogue annule(std::nullopt);
        e.feuille.cliqueSauvegarder();
        // One click asks exactly once.
        EXPECT_EQ(annule.demandes, 1);
    }
    EXPECT_TRUE(e.feuille.EstMontree());
    EXPECT_EQ(e.feuille.propriete("tabMotInterdit"), "Mot interdit (1)");

    // A folder that does not exist: nothing written, the sheet stays.
    outils_fichiers::DossierTemporaire dossier;
    {
        // The folder "absent" is never created, so the path is a valid answer from the dialog that
        // cannot be opened for writing.
        Dialogue absent((std::filesystem::path(dossier.Chemin()) / "absent" / "rapport.txt").string());
        e.feuille.cliqueSauvegarder();
    }
    EXPECT_TRUE(e.feuille.EstMontree());

    const std::filesystem::path chemin = std::filesystem::path(dossier.Chemin()) / "rapport.txt";
    {
        Dialogue choisi(chemin.string());
        e.feuille.cliqueSauvegarder();
    }
    // The third click succeeds, so neither the cancelled nor the failed attempt used up the save
    // function or the result.
    EXPECT_FALSE(e.feuille.EstMontree());
    // Opened as binary so that the carriage returns and the first bytes are read exactly as
    // written.
    std::ifstream lu(chemin, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string texte((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    EXPECT_NE(texte.find("avec\tNom\r"), std::string::npos) << texte;
    // UTF-8 without a byte-order mark.
    EXPECT_NE(texte.rfind("\xEF\xBB\xBF", 0), 0u);
}

TEST(FenResultatImportation, CloseEndsTheSheet)
{
    Essai e;
    e.feuille.rempliAvecResultat(AjoutsSeuls(1));
    e.feuille.Montre(e.parent);
    // The parent must hold the sheet's own window, hence the comparison of addresses; closing has
    // to clear this link as well as hide the sheet.
    EXPECT_EQ(e.parent.FeuilleAttachee(), &e.feuille.window());
    e.feuille.cliqueFermer();
    EXPECT_FALSE(e.feuille.EstMontree());
    EXPECT_EQ(e.parent.FeuilleAttachee(), nullptr);
}
