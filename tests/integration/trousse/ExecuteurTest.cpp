// The privileged executor and its dispatcher, with the built executor
// started by the tests' pkexec: one authentication for every action, the
// statuses of a dismissed or refused dialog, the kinds of executor, the
// connection's retries, the one instance, the starter as the only client,
// and the executor's end.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "integration/trousse/CanalExecuteur.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IACondition.h"
#include "integration/trousse/IAExecuteurAction.h"
#include "integration/trousse/IAExecuteurActionComm.h"
#include "integration/trousse/ProcessusFils.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/integration/trousse/EssaiExecuteur.h"

namespace {

using essai_integration::AvecExecuteur;
using namespace integ;
using plat::ValeurPref;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Executeur : public AvecExecuteur {
protected:
    ValeurPref Variables() const
    {
        ValeurPref v = ValeurPref::DeDictionnaire();
        v.Ajoute("BASE", ValeurPref::Chaine(racine.Chemin()));
        return v;
    }
    std::unique_ptr<IAAction> Privilegiee(const std::string& dossier) const
    {
        auto action = IAActionCreeDossier::ActionAvecChemin("${BASE}/" + dossier, std::nullopt, true);
        action->MetsPrivilegeRootNecessaire(true);
        return action;
    }
    static bool ProcessusVivant(int pid) { return pid > 0 && ::kill(pid, 0) == 0; }
};

// The executor is found among the framework's resources: the built one.
TEST(ExecuteurRessource, ServiteurActionsPresDeLaBibliotheque)
{
    const std::string chemin = IARepartiteurExecuteurAction::CheminExecuteurParDefaut();
    EXPECT_EQ(fs::path(chemin).filename(), " ServiteurActions");
    EXPECT_EQ(fs::path(chemin).parent_path().filename(), "Ressources");
    EXPECT_TRUE(fs::equivalent(chemin, ELVORIN_SERVITEUR_ACTIONS));
}

TEST_F(Executeur, DeuxActionsPrivilegieesUneSeuleAuthentification)
{
    IARepartiteurExecuteurAction::Installe(repartiteur);
    EXPECT_TRUE(Privilegiee("systeme/un")->ExecuteEtVerifiePrivilegesAvecVariables(Variables()));
    EXPECT_TRUE(Privilegiee("systeme/deux")->ExecuteEtVerifiePrivilegesAvecVariables(Variables()));
    EXPECT_EQ(Demarrages(), 1);
    EXPECT_TRUE(fs::is_directory(Chemin("systeme/un")));
    EXPECT_TRUE(fs::is_directory(Chemin("systeme/deux")));
    EXPECT_NE(repartiteur->PidExecuteur(), ::getpid());
    const std::string journal = Journal();
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction Demarrage du processus root"), std::string::npos);
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction La connexion a été établie."), std::string::npos);
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction executeAction:IAActionCreeDossier avecVariables:{BASE = \"" +
                           racine.Chemin() + "\"; }"),
              std::string::npos);
    // The executor logs its start and each action before running it.
    const std::string executeur = JournalExecuteur();
    EXPECT_NE(executeur.find("Demarrage de l'executeur"), std::string::npos) << executeur;
    EXPECT_NE(executeur.find("IAExecuteurAction executeAction:IAActionCreeDossier"), std::string::npos);
}

TEST_F(Executeur, LesStatutsDePkexec)
{
    // The temporary folder's variable is never touched, whatever the end.
    outils_fichiers::VariableTemporaire tmpdir("TMPDIR", Chemin("tmp").c_str());
    const struct {
        const char* statut;
        const char* ligne;
    } cas[] = {
        {"126", "IARepartiteurExecuteurAction L'utilisateur n'a pas les droits ou a annule no=-60006 \n"},
        {"127", "IARepartiteurExecuteurAction L'utilisateur n'a pas les droits ou a annule no=-60005 \n"},
        {"1", "IARepartiteurExecuteurAction Erreur survenu lors du demarrage root no=1 \n"},
    };
    IARepartiteurExecuteurAction::Installe(repartiteur);
    for (const auto& c : cas) {
        outils_fichiers::VariableTemporaire statut("ELVORIN_ESSAI_PKEXEC_STATUT", c.statut);
        EXPECT_FALSE(Privilegiee("systeme")->ExecuteEtVerifiePrivilegesAvecVariables(Variables())) << c.statut;
        EXPECT_NE(Journal().find(c.ligne), std::string::npos) << c.statut;
        EXPECT_FALSE(fs::exists(Chemin("systeme"))) << c.statut;
        EXPECT_EQ(std::string(std::getenv("TMPDIR")), Chemin("tmp"));
    }
    // A failed start leaves no executor: the next action asks again.
    EXPECT_EQ(Demarrages(), 3);
    EXPECT_TRUE(Privilegiee("systeme")->ExecuteEtVerifiePrivilegesAvecVariables(Variables()));
    EXPECT_EQ(Demarrages(), 4);
    EXPECT_EQ(std::string(std::getenv("TMPDIR")), Chemin("tmp"));
}

TEST_F(Executeur, UnProgrammeQueDAutresPeuventEcrireNEstJamaisDemarre)
{
    const std::string copie = Chemin("programmes/ServiteurActions");
    fs::copy_file(ELVORIN_SERVITEUR_ACTIONS, copie);
    ::chmod(copie.c_str(), 0775);
    repartiteur->MetsCheminExecuteur(copie);
    EXPECT_FALSE(repartiteur->DemarreEnRoot(true));
    EXPECT_EQ(Demarrages(), 0);
    EXPECT_NE(Journal().find("Erreur survenu lors du demarrage root no=-13 "), std::string::npos);
    // No pkexec at all (a machine without its package): the same line.
    repartiteur->MetsCheminExecuteur(ELVORIN_SERVITEUR_ACTIONS);
    repartiteur->MetsCheminPkexec(Chemin("absent/pkexec"));
    EXPECT_FALSE(repartiteur->DemarreEnRoot(true));
    EXPECT_NE(Journal().find("Erreur survenu lors du demarrage root no=-2 "), std::string::npos);
}

TEST_F(Executeur, LesDeuxSortesDExecuteur)
{
    // One of the user's rights.
    ASSERT_TRUE(repartiteur->DemarreEnRoot(false));
    const int pasRoot = repartiteur->PidExecuteur();
    EXPECT_TRUE(ProcessusVivant(pasRoot));
    EXPECT_EQ(Demarrages(), 0);
    // A privileged one asked for: the first stops, a privileged one starts.
    ASSERT_TRUE(repartiteur->DemarreEnRoot(true));
    const int root = repartiteur->PidExecuteur();
    EXPECT_NE(root, pasRoot);
    EXPECT_FALSE(ProcessusVivant(pasRoot));
    EXPECT_EQ(Demarrages(), 1);
    EXPECT_NE(Journal().find("IARepartiteurExecuteurAction arret du processus non root"), std::string::npos);
    // The user's rights asked for while a privileged one runs: nothing
    // starts.
    EXPECT_TRUE(repartiteur->DemarreEnRoot(false));
    EXPECT_EQ(repartiteur->PidExecuteur(), root);
    EXPECT_EQ(Demarrages(), 1);
}

TEST_F(Executeur, UnExecuteurEnRetardEstAtteint)
{
    outils_fichiers::VariableTemporaire executeur("ELVORIN_ESSAI_EXECUTEUR", ELVORIN_SERVITEUR_ACTIONS);
    repartiteur->MetsCheminExecuteur(Lien("executeur-tardif"));
    EXPECT_TRUE(repartiteur->DemarreEnRoot(false));
    const std::string journal = Journal();
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction Tentative echouee (1)"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("Tentative echouee (10)"), std::string::npos);
    EXPECT_EQ(journal.find("Impossible de se connecter"), std::string::npos);
}

TEST_F(Executeur, UnExecuteurMuetNEstPasAttenduPlusDeDixFois)
{
    repartiteur->MetsCheminExecuteur(Lien("executeur-muet"));
    EXPECT_FALSE(repartiteur->DemarreEnRoot(false));
    const std::string journal = Journal();
    EXPECT_NE(journal.find("Tentative echouee (10)\n"), std::string::npos);
    EXPECT_EQ(journal.find("Tentative echouee (11)"), std::string::npos);
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction Impossible de se connecter au processus"), std::string::npos);
    EXPECT_EQ(repartiteur->PidExecuteur(), 0);
}

TEST_F(Executeur, UnSecondExecuteurSArreteAussitot)
{
    ASSERT_TRUE(repartiteur->DemarreEnRoot(true));
    auto second = Repartiteur();
    EXPECT_FALSE(second->DemarreEnRoot(true));
    EXPECT_EQ(Demarrages(), 2);
    EXPECT_NE(JournalExecuteur().find("ServiteurActions le nom ne peut etre pris"), std::string::npos);
    const std::string journal = Journal();
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction Impossible de se connecter au processus"), std::string::npos);
    EXPECT_NE(journal.find("IARepartiteurExecuteurAction Impossible d'établir la connexion."), std::string::npos);
    // The first still serves.
    EXPECT_TRUE(repartiteur->ExecuteAction(*Privilegiee("systeme"), Variables()));
}

TEST_F(Executeur, SeulSonDemarreurLuiParle)
{
    ASSERT_TRUE(repartiteur->DemarreEnRoot(true));
    auto connexion = plat::ConnexionIPC::Connecte(std::string(IAExecuteurActionNomEnregistrement));
    ASSERT_NE(connexion, nullptr);
    connexion->MetsDelais(2s, 2s);
    plat::MessageIPC requete = IAExecuteurAction::Requete(1, *Privilegiee("intrus"), Variables());
    plat::ValeurIPC resultat;
    EXPECT_NE(connexion->Appelle(requete.selecteur, requete.arguments, &resultat), plat::StatutIPC::Reussi);
    EXPECT_FALSE(fs::exists(Chemin("intrus")));
    EXPECT_NE(JournalExecuteur().find("ServiteurActions requete refusee du processus " + std::to_string(::getpid())),
              std::string::npos);
    // The starter is still served.
    EXPECT_TRUE(repartiteur->ExecuteAction(*Privilegiee("systeme"), Variables()));
}

TEST_F(Executeur, LaFinDeLIntegrateurArreteLExecuteur)
{
    ASSERT_TRUE(repartiteur->DemarreEnRoot(true));
    const int pid = repartiteur->PidExecuteur();
    repartiteur.reset();
    // Reaped by the dispatcher, after it ended by itself.
    EXPECT_FALSE(ProcessusVivant(pid));
    EXPECT_NE(JournalExecuteur().find("connectionEstMorte:entree fermee"), std::string::npos) << JournalExecuteur();
}

TEST_F(Executeur, LesConditionsNeSontPasEvalueesAvecLesDroits)
{
    IACondition condition;
    IAApplication application(Chemin("absent.desktop"));
    EXPECT_FALSE(repartiteur->ConditionEstSatisfaitePourApplication(condition, application, Variables(), nullptr));
    ASSERT_TRUE(repartiteur->DemarreEnRoot(false));
    EXPECT_FALSE(repartiteur->ConditionEstSatisfaitePourApplication(condition, application, Variables(), nullptr));
    EXPECT_NE(Journal().find("IARepartiteurExecuteurAction condition:<IACondition> estSatisfaitePourApplication:"),
              std::string::npos);
    // The executor still serves after the message it does not answer.
    EXPECT_TRUE(repartiteur->ExecuteAction(*Privilegiee("systeme"), Variables()));
}

// The executor's channel spoken to directly: what does not read ends it,
// with a line, and its status is always 255.
class CanalDirect : public AvecExecuteur {
protected:
    void Demarre()
    {
        fils = std::make_unique<ProcessusFils>();
        ProcessusFils::Lancement lancement;
        lancement.programme = ELVORIN_SERVITEUR_ACTIONS;
        lancement.entreeParTube = true;
        std::string raison;
        ASSERT_TRUE(fils->Lance(lancement, raison)) << raison;
        canal = std::make_unique<CanalExecuteur>(fils->FdSortie(), fils->FdEntree(), fils->FdErreur());
        plat::MessageIPC m;
        ASSERT_EQ(canal->Recois(m, 5s), CanalExecuteur::Reception::Message);
        EXPECT_EQ(m.selecteur, comm::kDemarre);
        ASSERT_EQ(canal->Recois(m, 5s), CanalExecuteur::Reception::Message);
        EXPECT_EQ(m.selecteur, comm::kEnregistre);
    }
    void Ecris(const std::string& octets)
    {
        ASSERT_EQ(::write(fils->FdEntree(), octets.data(), octets.size()), static_cast<ssize_t>(octets.size()));
    }
    int Fin()
    {
        for (int k = 0; k < 500 && !fils->Termine(false); ++k) std::this_thread::sleep_for(10ms);
        return fils->Termine(false) ? fils->Statut() : -1;
    }
    std::unique_ptr<ProcessusFils> fils;
    std::unique_ptr<CanalExecuteur> canal;
};

TEST_F(CanalDirect, TramesQuiNeSeLisentPas)
{
    const struct {
        const char* nom;
        std::string octets;
        bool fermeApres;
        const char* ligne;
    } cas[] = {
        {"trop longue", std::string("\x7f\xff\xff\xff", 4), false, "ServiteurActions trame refusee : on s'arrete"},
        {"coupee",
         std::string("\x00\x00\x01\x00"
                     "abc",
                     7),
         true, "connectionEstMorte:trame coupee"},
        {"illisible",
         std::string("\x00\x00\x00\x03"
                     "abc",
                     7),
         false, "ServiteurActions trame refusee : on s'arrete"},
    };
    for (const auto& c : cas) {
        Demarre();
        Ecris(c.octets);
        if (c.fermeApres) fils->FermeEntree();
        EXPECT_EQ(Fin(), 255) << c.nom;
        EXPECT_NE(JournalExecuteur().find(c.ligne), std::string::npos) << c.nom;
        fs::remove(Chemin("etat/elvorin/integrateurapp.log"));
    }
}

TEST_F(CanalDirect, UneActionDUneClasseInconnueArreteLExecuteur)
{
    Demarre();
    plat::ArchiveSequentielle archive;
    archive.EcrisObjet("IAActionInconnue");
    plat::MessageIPC requete = IAExecuteurAction::Requete(
        1, *IAActionCreeDossier::ActionAvecChemin("x", std::nullopt, true), ValeurPref::DeDictionnaire());
    requete.arguments[0] = plat::ValeurIPC::Archive({archive.Donnees().begin(), archive.Donnees().end()});
    ASSERT_TRUE(canal->Envoie(requete));
    EXPECT_EQ(Fin(), 255);
    EXPECT_NE(JournalExecuteur().find("IAExecuteurAction requete illisible"), std::string::npos);
    // And after a stop nothing more runs: the stop is one way, the
    // executor then ends.
    Demarre();
    plat::MessageIPC arret;
    arret.genre = plat::MessageIPC::Genre::AppelSansReponse;
    arret.selecteur = std::string(comm::kArreteProcessus);
    ASSERT_TRUE(canal->Envoie(arret));
    EXPECT_EQ(Fin(), 255);
}

}  // namespace
