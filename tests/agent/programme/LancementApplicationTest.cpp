// The agent's requests to the application, run in this process: the
// application found in temporary application folders as a bundle of
// version 7.3 (its program the built one, with its test journal), launched
// in the background when it does not run, and its journal holding each
// request with its parameters; a 6.2 bundle running and installed is never
// sent anything; a bundle only in the Trash gives one notice per attempt
// and nothing is launched.

#include <gtest/gtest.h>

#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/RoutinesConnexionElvorin.h"
#include "tests/agent/programme/EssaiApplication.h"

namespace {

namespace rc = RoutinesConnexionElvorin;
using essai_agent::Attends;
using essai_agent::DossierEssai;

// The alerts asked, kept.
class AlertesNotees : public ServiceAlertes {
public:
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        std::lock_guard l(monVerrou);
        mesAlertes.push_back(d);
        return TypesDialogue::kBoutonOK;
    }
    std::vector<DemandeAlerte> Alertes()
    {
        std::lock_guard l(monVerrou);
        return mesAlertes;
    }

private:
    std::mutex monVerrou;
    std::vector<DemandeAlerte> mesAlertes;
};

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

class Lancement : public ::testing::Test {
protected:
    void SetUp() override { InstalleServiceAlertes(&alertes); }
    void TearDown() override { InstalleServiceAlertes(nullptr); }
    bool JournalContient(const std::string& ligne)
    {
        return Attends([&] { return dossier.LisJournal().find(ligne) != std::string::npos; });
    }

    DossierEssai dossier;
    AlertesNotees alertes;
};

TEST_F(Lancement, TheApplicationIsLaunchedInTheBackgroundAndGetsTheRequests)
{
    dossier.PaquetApplication("Applications", "7.3");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Applications").c_str(), 1);
    EXPECT_FALSE(rc::ElvorinEstLance());
    plat::OSStatus statut = -1;
    EXPECT_EQ(rc::CalculeEtatInstallationElvorin(statut), 0) << "installed";

    EXPECT_EQ(rc::LanceOutil("Titre", 3, "Definitions", nullptr), 0);
    const std::string moi = "psn:" + std::to_string(getpid());
    ASSERT_TRUE(JournalContient("reponse Modu ----=ODic Ouvr=TDef titr=Titre mot = Vers=3 txtr=" + moi + "\n"))
        << dossier.LisJournal();
    const std::vector<pid_t> lances = dossier.ProcessusDesPaquets();
    ASSERT_EQ(lances.size(), 1u);
    EXPECT_NE(DossierEssai::Arguments(lances[0]).find(" --arriere-plan "), std::string::npos)
        << DossierEssai::Arguments(lances[0]);
    EXPECT_TRUE(rc::ElvorinEstLance());

    // The running one serves the next requests: by index with a word on
    // behalf of a host, the mail corrector on a text server, the mail's
    // module closed.
    plat::ProcessSerialNumber hote;
    hote.lowLongOfPSN = 4321;
    rc::LanceOutilParIndex("Titre 2", 4, 13, hote, "maison");
    EXPECT_TRUE(JournalContient("reponse Modu ----=OGui Ouvr=TOrt titr=Titre 2 mot =maison Vers=4 txtr=psn:4321\n"))
        << dossier.LisJournal();
    rc::LanceOutilParIndex("Titre 3", 5, 99, hote, nullptr);
    EXPECT_TRUE(JournalContient("reponse Modu ----=OCor Ouvr=null titr=Titre 3 mot = Vers=5 txtr=psn:4321\n"))
        << "an index outside the table is the corrector\n"
        << dossier.LisJournal();
    rc::ParametresConnexion agent;
    agent.connaitCorrecteurCourriel = true;
    rc::LanceOutil("Courriel", 6, rc::kOutilCorrecteurCourriel, "!!local!!-serveur", agent);
    EXPECT_TRUE(JournalContient("reponse Modu ----=OCor Ouvr=TAut titr=Courriel mot = Vers=6 txtr=!!local!!-serveur\n"))
        << dossier.LisJournal();
    rc::EnvoieFermeModuleDuCourriel("m-12");
    EXPECT_TRUE(JournalContient("reponse FeMC idCo=m-12\n")) << dossier.LisJournal();
    EXPECT_EQ(dossier.ProcessusDesPaquets().size(), 1u) << "launched once";
    EXPECT_TRUE(alertes.Alertes().empty());
}

TEST_F(Lancement, AnIncompatibleApplicationIsNeverSentAnything)
{
    const std::string ancien = dossier.PaquetApplication("Anciennes", "6.2");
    setenv("ELVORIN_APPLICATIONS", (dossier.Chemin() + "/Anciennes").c_str(), 1);
    essai_agent::Processus application(ancien + "/Contents/MacOS/elvorin", {"--arriere-plan"},
                                       dossier.Chemin() + "/erreurs-ancien");
    ASSERT_GT(application.Pid(), 0);
    ASSERT_TRUE(JournalContient("etat ")) << "the 6.2 application runs";
    plat::OSStatus statut = 0;
    EXPECT_EQ(rc::CalculeEtatInstallationElvorin(statut), 1);
    EXPECT_FALSE(rc::ElvorinEstLance());
    plat::ProcessSerialNumber psn;
    EXPECT_FALSE(rc::LanceElvorin(psn, statut));
    EXPECT_EQ(statut, plat::kStatutAucunProcessus);
    rc::LanceOutil("Titre", 3, "Definitions", nullptr);
    rc::EnvoieFermeModuleDuCourriel("m-1");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(dossier.LisJournal().find("reponse Modu"), std::string::npos) << dossier.LisJournal();
    EXPECT_EQ(dossier.LisJournal().find("reponse FeMC"), std::string::npos);
    EXPECT_EQ(dossier.ProcessusDesPaquets().size(), 1u) << "nothing launched";
}

TEST_F(Lancement, AnApplicationInTheTrashGivesTheNoticeOncePerAttempt)
{
    dossier.PaquetApplication("maison/Trash/files", "7.3");
    plat::ProcessSerialNumber psn;
    plat::OSStatus statut = 0;
    EXPECT_FALSE(rc::LanceElvorin(psn, statut));
    EXPECT_EQ(statut, plat::kStatutApplicationDansCorbeille);
    ASSERT_EQ(alertes.Alertes().size(), 1u);
    const DemandeAlerte a = alertes.Alertes()[0];
    EXPECT_EQ(Utf8(a.message), "Impossible d’ouvrir l’application “Vantor” car elle se trouve dans la corbeille.");
    EXPECT_EQ(Utf8(a.explication), "Pour ouvrir cette application, retirez-la de la corbeille.");
    EXPECT_EQ(a.niveau, TypesDialogue::kNiveauInformation);
    rc::LanceOutil("Titre", 3, "Definitions", nullptr);
    EXPECT_EQ(alertes.Alertes().size(), 2u);
    EXPECT_EQ(rc::CalculeEtatInstallationElvorin(statut), 3);
    EXPECT_EQ(alertes.Alertes().size(), 2u) << "the state asks without notice";
    EXPECT_TRUE(dossier.ProcessusDesPaquets().empty()) << "nothing launched from the Trash";
}

TEST_F(Lancement, NoApplicationAnywhere)
{
    plat::ProcessSerialNumber psn;
    plat::OSStatus statut = 0;
    EXPECT_FALSE(rc::LanceElvorin(psn, statut));
    EXPECT_EQ(statut, plat::kStatutApplicationIntrouvable);
    EXPECT_EQ(rc::CalculeEtatInstallationElvorin(statut), 3);
    EXPECT_EQ(rc::LanceOutil("Titre", 3, "Definitions", "serveur"), 0);
    EXPECT_TRUE(alertes.Alertes().empty());
}

}  // namespace
