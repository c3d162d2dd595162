// The other desktop's publishing and office programs as descriptions, on
// fake hosts of a temporary folder: the word processor of 2004 and its two
// startup folders, the programs of 2008 and 2011 and the agent's setting,
// the mail programs' script-menu folders, the copies of the drawing
// program, and their archives.
#include <sys/stat.h>
#include <utime.h>

#include "base/io/DossierPreferences.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IAListeIntegrations.h"
#include "integration/trousse/IAScriptIntegration.h"
#include "integration/trousse/IntegrationHoteDeTable.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/sys/Dossiers.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using essai_integration::AvecMaison;
using namespace integ;
namespace fs = std::filesystem;

class HotesDeTable : public AvecMaison {
protected:
    HotesDeTable() : donnees(Dossier("donnees"))
    {
        plat::MetsDossierDonneesInstallees(donnees);
        IAListeIntegrations::EnregistreClasses();
        // A host whose program lies in «suite/bin»: its folder is «suite».
        const std::string programme = Chemin("suite/bin/hote");
        fs::create_directories(fs::path(programme).parent_path());
        fs::copy_file("/bin/true", programme);
        entree = Fichier("applications/hote.desktop", "[Desktop Entry]\nName=Hote\nExec=" + programme + "\n");
        IAScriptIntegration::OnEffectueScriptLocalement(true);
    }
    ~HotesDeTable() override
    {
        IAScriptIntegration::OnEffectueScriptLocalement(false);
        plat::MetsDossierDonneesInstallees("");
    }
    bool Installe(const IAIntegration& d)
    {
        IAApplication hote(entree);
        std::optional<IAErreur> e;
        return d.Script().EffectueScriptPourApplication(hote, hote.VariablesPourChemins(), &e);
    }
    std::pair<bool, bool> Etat(const IAIntegration& d, bool presentAvant = false, bool aJourAvant = false)
    {
        IAApplication hote(entree);
        bool present = presentAvant, aJour = aJourAvant;
        std::optional<std::string> version;
        d.ScriptEtat()->Application(hote, present, aJour, version);
        return {present, aJour};
    }
    std::string donnees;
    std::string entree;
};

TEST_F(HotesDeTable, LeTraitementDeTexteDe2004EtSesDeuxDossiersDeDemarrage)
{
    for (const char* f : {"Macros Elvorin - Word 2004", "Menu Elvorin - Word"})
        Fichier(std::string("donnees/Integration/Donnees/Installer dans Word/") + f, "macros");
    const IAIntegration word = IntegrationWord2004::Integration();
    EXPECT_EQ(Etat(word), std::make_pair(false, false));
    // Only the French startup folder: the English list fails, the other
    // succeeds.
    Dossier("suite/Office/Démarre/Word");
    EXPECT_TRUE(Installe(word));
    EXPECT_TRUE(fs::exists(Chemin("suite/Office/Démarre/Word/Menu Elvorin - Word")));
    EXPECT_FALSE(fs::exists(Chemin("suite/Office/Startup")));
    EXPECT_EQ(Etat(word), std::make_pair(true, true));
    // Installed files older than the data folder's: present, not current.
    const std::string installe = Chemin("suite/Office/Démarre/Word/Macros Elvorin - Word 2004");
    const utimbuf vieux{1000000000, 1000000000};
    ASSERT_EQ(::utime(installe.c_str(), &vieux), 0);
    EXPECT_EQ(Etat(word), std::make_pair(true, false));
    // Neither startup folder: the installation fails.
    fs::remove_all(Chemin("suite/Office"));
    EXPECT_FALSE(Installe(word));
}

TEST_F(HotesDeTable, LesProgrammesDe2008SuiventLeReglageDeLAgent)
{
    const IAIntegration word = IntegrationWord2011::Integration();
    const IAIntegration excel = IntegrationExcel2008::Integration();
    // No setting: the answers are left as they were.
    EXPECT_EQ(Etat(word, true, false), std::make_pair(true, false));
    // Installing writes the setting, whatever the host's files.
    Installe(word);
    EXPECT_EQ(Etat(word), std::make_pair(true, true));
    // The 2008 and 2011 programs of one kind share it; the others have their
    // own.
    EXPECT_EQ(Etat(IntegrationWord2008::Integration()), std::make_pair(true, true));
    EXPECT_EQ(Etat(excel), std::make_pair(false, false));
    plat::PreferencesUtilisateur agent(IntegrationHoteDeTable::DomaineAgent(), DonneCheminDossierPreferences());
    EXPECT_EQ(agent.DonneBooleen("VisibleDans com.microsoft.Word"), std::optional<bool>(true));
    // Removing sets it to NO.
    IAApplication hote(entree);
    std::optional<IAErreur> e;
    word.ScriptDesinstallation().EffectueScriptPourApplication(hote, hote.VariablesPourChemins(), &e);
    EXPECT_EQ(Etat(word, true, true), std::make_pair(false, false));
}

TEST_F(HotesDeTable, LeCourrierDe2004DemandeUnDossierDeMenus)
{
    Fichier("donnees/Integration/Donnees/Installer dans Entourage/Elvorin (Scripts Entourage)", "script");
    IAApplication hote(entree);
    const IAIntegration e2004 = IntegrationEntourage2004::Integration();
    const IAIntegration e2008 = IntegrationEntourage2008::Integration();
    std::optional<IAErreur> erreur;
    EXPECT_FALSE(e2004.Script().PasseLesConditionsPourApplication(hote, hote.VariablesPourChemins(), &erreur));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->No(), 1);
    EXPECT_TRUE(e2008.Script().PasseLesConditionsPourApplication(hote, hote.VariablesPourChemins(), &erreur));
    Dossier("maison/Documents/Microsoft User Data/Entourage Script Menu Items");
    EXPECT_TRUE(e2004.Script().PasseLesConditionsPourApplication(hote, hote.VariablesPourChemins(), &erreur));
    EXPECT_TRUE(Installe(e2004));
    EXPECT_TRUE(fs::exists(Chemin("maison/Documents/Microsoft User Data/Entourage Script Menu Items/Elvorin")));
    EXPECT_EQ(Etat(e2004), std::make_pair(true, true));
}

TEST_F(HotesDeTable, LeProgrammeDeDessinCopieEtPerime)
{
    Fichier(
        "donnees/Integration/Donnees/Installer dans Illustrator/Installer dans Illustrator CS3/"
        "Elvorin (Illustrator)/greffon",
        "x");
    const IAIntegration cs3 = IntegrationIllustratorCS3::Integration();
    for (const auto& a : cs3.Script().DonneActions()) EXPECT_TRUE(a->EstPrivilegeRootNecessaire());
    Dossier("suite/Plug-ins.localized");
    Fichier("suite/Plug-Ins.localized/Elvorin/ancien");
    // An outdated item: present, not current.
    EXPECT_EQ(Etat(cs3), std::make_pair(true, false));
    EXPECT_TRUE(Installe(cs3));
    EXPECT_TRUE(fs::exists(Chemin("suite/Plug-ins.localized/Quorel/greffon")));
    EXPECT_EQ(Etat(cs3), std::make_pair(true, false));
    // The removal takes the outdated item and the copy.
    IAApplication hote(entree);
    std::optional<IAErreur> e;
    EXPECT_TRUE(cs3.ScriptDesinstallation().EffectueScriptPourApplication(hote, hote.VariablesPourChemins(), &e));
    EXPECT_FALSE(fs::exists(Chemin("suite/Plug-Ins.localized/Elvorin")));
    EXPECT_FALSE(fs::exists(Chemin("suite/Plug-ins.localized/Quorel")));
    EXPECT_TRUE(Installe(cs3));
    EXPECT_EQ(Etat(cs3), std::make_pair(true, true));
}

TEST_F(HotesDeTable, ArchiveesSousLeurClasse)
{
    const IAIntegration word = IntegrationWord2004::Integration();
    const auto relue = IAIntegration::DepuisArchive(word.Archive());
    ASSERT_TRUE(relue);
    ASSERT_NE(relue->ScriptEtat(), nullptr);
    EXPECT_EQ(relue->ScriptEtat()->NomClasse(), "IntegrationWord2004");
    EXPECT_EQ(relue->Critere()->CreateurHFS(), std::string("MSWD"));
    EXPECT_EQ(IntegrationHoteDeTable::RangDeClasse("IntegrationOutlook2011"), 25u);
    EXPECT_EQ(IntegrationHoteDeTable::RangDeClasse("Inconnue"), IntegrationHoteDeTable::kNbLignes);
}

}  // namespace
