// The personal dictionary's editor as the application makes it, on the
// lexicon the build compiled, with a data home of its own: a file imported
// through the window shows its report sheet and lists the words; the
// export the menus ask for writes the file the panel chose, both encodings;
// a file the export cannot create, or an import it cannot read, shows the
// alert of the failed step and changes nothing.

#include "dictionaries/personal/window/EditeurDicoPerso.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/shell/FabriquesAppli.h"
#include "base/io/DossiersApplication.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/FenResultatImportation.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/PanneauFichier.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

// The data home of the process (its support folder is computed once).
const outils_fichiers::DossierTemporaire& Maison()
{
    static outils_fichiers::DossierTemporaire maison;
    static outils_fichiers::VariableTemporaire xdg("XDG_DATA_HOME", maison.Chemin().c_str());
    return maison;
}

// The editor and its bridge as the two makers hand them over, over an
// empty dictionary of the temporary data home.
struct Editeur {
    const outils_fichiers::DossierTemporaire& maison = Maison();
    outils_fichiers::VariableTemporaire donnees{"ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST};
    std::unique_ptr<IAjoutDico> editeur;
    std::unique_ptr<ObjetAppli> pont;
    std::vector<std::string> alertes;
    plat::ui::Alerte::Repondeur ancien;

    Editeur()
    {
        // The lexicon alone: no rule is asked here.
        EXPECT_TRUE(DemarreMoteur(ELVORIN_DONNEES_COMPILEES_TEST, false));
        DDialogue::InstalleTableAlertes();
        InstalleModeleVerbeUsager();
        DicoUsagerDisque::DetruisInstance();
        std::filesystem::remove(DonneDossierSupportUtilisateur().CheminPOSIX() + "/" + kNomDicoPerso);
        DicoUsagerDisque::Installe();
        EditeurDicoPerso::Installe();
        editeur.reset(FabriquesInstallees().ajoutDico());
        pont.reset(FabriquesInstallees().fenAjoutDico());
        ancien = plat::ui::Alerte::MetsRepondeur([this](plat::ui::Alerte& a) {
            alertes.push_back(a.Message());
            if (plat::ui::Controle* b = a.ControleDeTitre("OK")) b->Clique();
        });
    }
    ~Editeur()
    {
        plat::ui::Alerte::MetsRepondeur(ancien);
        plat::ui::PanneauFichier::MetsRepondeur(nullptr);
        editeur.reset();
        pont.reset();
        DicoUsagerDisque::DetruisInstance();
    }
    EditeurDicoPerso& Logique() { return *dynamic_cast<EditeurDicoPerso*>(editeur.get()); }
    FenDicoPerso& Fenetre() { return dynamic_cast<FenAjoutDicoEcran&>(*pont).DonneFenetre(); }
    void Attends(std::size_t n)
    {
        plat::Boucle::Courante().TourneJusqua([&] { return alertes.size() >= n; }, std::chrono::seconds(5));
    }
};

using outils_fichiers::EcrisFichier;

}  // namespace

TEST(EditeurDicoPerso, AFileImportedThroughTheWindowShowsItsReportAndItsWords)
{
    Editeur e;
    e.editeur->OuvreEditeur("", 3, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(e.Fenetre().estOuvert());
    const std::string fichier = e.maison.Chemin() + "/import.txt";
    EcrisFichier(fichier,
                 "// deux mots\rflombrette\tNom\rgrouchement\tAdv\t\t\t\t\tManiere\tDéfinition.\rtrois\tchamps\tici\r");
    std::string choisi;
    plat::ui::PanneauFichier::MetsRepondeur(
        [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
            EXPECT_EQ(d.sorte, plat::ui::PanneauFichier::Sorte::Ouvrir);
            fin(fichier);
        });
    ASSERT_TRUE(e.Logique().ChoisisFichierImport(choisi));
    EXPECT_EQ(choisi, fichier);
    e.Logique().Importe(choisi);
    EXPECT_EQ(DicoUsagerDisque::DonneInstance()->DonneNbMots(), 2);
    ASSERT_EQ(e.Fenetre().lignes().size(), 2u);
    // The noun of one field is listed by the lemma its guessed forms give.
    EXPECT_EQ(e.Fenetre().lignes()[0].mot().rfind("flombret", 0), 0u);
    EXPECT_EQ(e.Fenetre().lignes()[1].mot(), "grouchement");
    // One unrecognised line: the whole sheet, not the short alert.
    EXPECT_TRUE(e.Fenetre().fenResultat().EstMontree());
    EXPECT_TRUE(e.alertes.empty());
}

TEST(EditeurDicoPerso, TheExportWritesTheChosenFileAndAFailureShowsItsAlert)
{
    Editeur e;
    // As the menus do: the window opened, then the file's words read.
    e.editeur->OuvreEditeur("", 3, 0, 0, 0, 0, 0, 0);
    const std::string source = e.maison.Chemin() + "/source.txt";
    EcrisFichier(source, "grouchement\tAdv\t\t\t\t\tManiere\tDéfinition.\r");
    e.Logique().Importe(source);
    ASSERT_EQ(DicoUsagerDisque::DonneInstance()->DonneNbMots(), 1);
    e.Attends(1);
    ASSERT_EQ(e.alertes, std::vector<std::string>{"1 mot a été ajouté."}) << "the short alert";
    e.alertes.clear();

    const std::string mots = e.maison.Chemin() + "/mots.txt";
    plat::ui::PanneauFichier::MetsRepondeur(
        [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
            EXPECT_EQ(d.sorte, plat::ui::PanneauFichier::Sorte::Enregistrer);
            fin(mots);
        });
    std::string chemin;
    int format = IEchangeDicoPerso::kFormatMac;
    ASSERT_TRUE(e.Logique().ChoisisFichierExport(chemin, format));
    EXPECT_EQ(format, IEchangeDicoPerso::kFormatToutesPlateformes) << "the export always reports UTF-8";
    e.Logique().Exporte(chemin, IEchangeDicoPerso::kFormatMac);
    const std::string mac = outils_fichiers::LisFichier(mots);
    EXPECT_EQ(mac.rfind("////Ce fichier ne peut \x90tre import\x8E", 0), 0u);
    EXPECT_NE(mac.find("\rgrouchement\tAdv\t\t\t\t\tManiere\t"), std::string::npos) << mac;
    const std::string utf8 = e.maison.Chemin() + "/mots_LinMacWin.txt";
    e.Logique().Exporte(utf8, IEchangeDicoPerso::kFormatToutesPlateformes);
    EXPECT_EQ(outils_fichiers::LisFichier(utf8).rfind("\xEF\xBB\xBF////Ce fichier est encod\xC3\xA9", 0), 0u);
    EXPECT_TRUE(e.alertes.empty());

    // A folder that does not exist: the alert of the creating step, no file.
    const std::string perdu = e.maison.Chemin() + "/absent/mots.txt";
    e.Logique().Exporte(perdu, IEchangeDicoPerso::kFormatMac);
    e.Attends(1);
    ASSERT_EQ(e.alertes.size(), 1u);
    EXPECT_EQ(e.alertes[0], "Erreur à la création du fichier.");
    EXPECT_FALSE(std::filesystem::exists(perdu));
    // Nothing chosen: nothing asked, nothing written.
    plat::ui::PanneauFichier::MetsRepondeur(
        [&](const plat::ui::PanneauFichier::Demande&, plat::ui::PanneauFichier::Completion fin) { fin(std::nullopt); });
    EXPECT_FALSE(e.Logique().ChoisisFichierExport(chemin, format));
}

TEST(EditeurDicoPerso, AnImportItCannotReadShowsTheReadingAlert)
{
    Editeur e;
    e.editeur->OuvreEditeur("", 3, 0, 0, 0, 0, 0, 0);
    for (const std::string& chemin : {e.maison.Chemin() + "/absent.txt", e.maison.Chemin()}) {
        const std::size_t avant = e.alertes.size();
        e.Logique().Importe(chemin);
        e.Attends(avant + 1);
        ASSERT_EQ(e.alertes.size(), avant + 1) << chemin;
        EXPECT_EQ(e.alertes.back(), "Erreur à la lecture du fichier.");
    }
    EXPECT_EQ(DicoUsagerDisque::DonneInstance()->DonneNbMots(), 0);
}

TEST(EditeurDicoPerso, TheCorrectorsBatchOfTwoWordsIsImportedWithoutASheet)
{
    Editeur e;
    e.editeur->OuvreEditeur("", 4, 0, 0, 0, 0, 0, 0);
    e.editeur->ImporteTexte("zibroulettes\tNom\rgooglisent\tVerbe\r");
    EXPECT_EQ(DicoUsagerDisque::DonneInstance()->DonneNbMots(), 2);
    EXPECT_EQ(e.Fenetre().lignes().size(), 2u) << "the open window lists them";
    EXPECT_FALSE(e.Fenetre().fenResultat().EstMontree());
    // An empty batch, or lines of no word, add nothing.
    e.editeur->ImporteTexte("");
    e.editeur->ImporteTexte("\r\t\r");
    EXPECT_EQ(DicoUsagerDisque::DonneInstance()->DonneNbMots(), 2);
    EXPECT_TRUE(e.alertes.empty());
}

TEST(EditeurDicoPerso, TheFilePanelsAskForTextFiles)
{
    Editeur e;
    e.editeur->OuvreEditeur("", 3, 0, 0, 0, 0, 0, 0);
    // To import: a file of type txt or text; another refused with its
    // alert, the editor told nothing was chosen, nothing imported.
    struct Cas {
        std::string nom;
        bool choisi;
    };
    const Cas cas[] = {{"mots.txt", true}, {"mots.TEXT", true}, {"mots.doc", false}, {"mots", false}, {".txt", false}};
    for (const Cas& c : cas) {
        const std::string fichier = e.maison.Chemin() + "/" + c.nom;
        EcrisFichier(fichier, "grouchement\tAdv\r");
        std::vector<std::string> types;
        plat::ui::PanneauFichier::MetsRepondeur(
            [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
                types = d.types;
                fin(fichier);
            });
        e.alertes.clear();
        std::string choisi;
        EXPECT_EQ(e.Logique().ChoisisFichierImport(choisi), c.choisi) << c.nom;
        EXPECT_EQ(types, (std::vector<std::string>{"txt", "text"}));
        if (c.choisi) {
            EXPECT_EQ(choisi, fichier);
            EXPECT_TRUE(e.alertes.empty()) << c.nom;
        } else {
            EXPECT_EQ(choisi, "") << c.nom;
            EXPECT_EQ(e.alertes,
                      std::vector<std::string>{"Le fichier «\u00A0" + c.nom + "\u00A0» ne peut pas être ouvert ici."})
                << c.nom;
        }
    }
    EXPECT_EQ(DicoUsagerDisque::DonneInstance()->DonneNbMots(), 0) << "nothing imported";

    // To export: a text file, «.txt» added to a name without it.
    const std::pair<std::string, std::string> noms[] = {
        {"mots.txt", "mots.txt"}, {"mots.TXT", "mots.TXT"}, {"mots", "mots.txt"}, {"mots.doc", "mots.doc.txt"}};
    for (const auto& [reponse, attendu] : noms) {
        plat::ui::PanneauFichier::MetsRepondeur(
            [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
                EXPECT_EQ(d.types, std::vector<std::string>{"txt"});
                fin(e.maison.Chemin() + "/" + reponse);
            });
        std::string chemin;
        int format = IEchangeDicoPerso::kFormatMac;
        ASSERT_TRUE(e.Logique().ChoisisFichierExport(chemin, format)) << reponse;
        EXPECT_EQ(chemin, e.maison.Chemin() + "/" + attendu);
    }
}
