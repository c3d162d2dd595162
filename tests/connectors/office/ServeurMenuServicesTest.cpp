// The mail client reached through its menu item, through the request
// server with its entry registered: its request arms the process's
// launcher instead of building an agent, and serving it runs the launcher
// (the item clicked on the fake UI-scripting service) without a command
// nor bringing the application forward; without a launcher the request is
// not taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LanceurMenuServices.h"
#include "connectors/office/UtilSystemEvents.h"
#include "tests/connectors/office/EvenementsSystemeEssai.h"

namespace {

using plat::CodeQuatreCar;

// Commands and activations go into one journal, so a test checks their order as well as their
// presence.
class Services : public ServicesRequetes {
public:
    void ExecuteCommande(AgentTexteur*, int sorte, int numero, const UniChaine&) override
    {
        journal.push_back("Commande " + std::to_string(sorte) + " " + std::to_string(numero));
    }
    AgentTexteur* TrouveTexteur(int, const char*, long, const char*) override { return nullptr; }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override { journal.push_back("Active"); }
    void RequeteDicoVisuel(const std::string&) override {}

    std::vector<std::string> journal;
};

// Takes the place of the alert service for its own lifetime: the constructor keeps the service it
// replaces and the destructor puts it back, even when an ASSERT leaves the test early.
class Silence : public ServiceAlertes {
public:
    Silence() : monAncien(InstalleServiceAlertes(this)) {}
    ~Silence() override { InstalleServiceAlertes(monAncien); }
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte&) override
    {
        // Counts the alert and answers OK at once, so nothing waits for a user.
        ++nb;
        return TypesDialogue::kBoutonOK;
    }
    int nb = 0;

private:
    ServiceAlertes* monAncien;
};

// Only hands the request over; serving it is left to the test, which can then look at the armed
// launcher between the two steps.
void Envoie(ServeurRequetesExternes& serveur, const char* id)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, plat::kCurrentProcess}, cible);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar(id), cible);
    e.MetsParametre(CodeQuatreCar("Vers"), AEDesc::Entier32(1));
    serveur.AnalyseRequeteExterne(CodeQuatreCar(id), e);
}

TEST(ServeurMenuServices, TheRequestArmsTheLauncherAndServingRunsIt)
{
    evenements_essai::Service service(std::string(evenements_essai::kServices) + "=true\n" +
                                      evenements_essai::kItemElvorin + "=true\n");
    service.Demarre();
    EnregistreFamilleMenuServices();
    UtilSystemEvents util;
    LanceurMenuServices lanceur(&util);
    // The shared instance now points to a local of this test, so it has to be cleared before the
    // test returns.
    LanceurMenuServices::MetsInstance(&lanceur);
    Silence alertes;
    Services services;
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    // The event carries the address of the test process itself; this answer makes the server take
    // that process for the mail client.
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return LanceurMenuServices::kCreateurClient; });

    Envoie(serveur, "Syno");
    EXPECT_TRUE(lanceur.EstArme());
    // Kind 2 with parameter 2 stands for "Syno"; the next test shows "Dico" as kind 2 with number
    // 1.
    EXPECT_EQ(lanceur.maCommande, 2);
    EXPECT_EQ(lanceur.monParametre, 2);
    EXPECT_EQ(lanceur.monCreateur, LanceurMenuServices::kCreateurClient);
    serveur.SersRequeteExterne();
    EXPECT_TRUE(services.journal.empty()) << "no command, the application left behind";
    // Serving turns the armed state into the launched one, and the single click in the journal
    // shows that the item was really reached.
    EXPECT_FALSE(lanceur.EstArme());
    EXPECT_TRUE(lanceur.ALance());
    EXPECT_EQ(service.Journal(), std::string("clic ") + evenements_essai::kItemElvorin + "\n");
    EXPECT_EQ(alertes.nb, 0);
    // Once.
    lanceur.MetsALance(false);
    serveur.SersRequeteExterne();
    // The flag was lowered by hand just above. With the launcher no longer armed, a second serving
    // must not raise it again.
    EXPECT_FALSE(lanceur.ALance());
    // Without this the static would keep the address of a destroyed launcher, and the precondition
    // of the next test would fail.
    LanceurMenuServices::MetsInstance(nullptr);
}

TEST(ServeurMenuServices, WithoutALauncherTheRequestIsNotTaken)
{
    EnregistreFamilleMenuServices();
    // Precondition: an instance left by another test would take the request and hide the ordinary
    // path checked here.
    ASSERT_EQ(LanceurMenuServices::DonneInstance(), nullptr);
    Silence alertes;
    Services services;
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return LanceurMenuServices::kCreateurClient; });
    Envoie(serveur, "Dico");
    // With no launcher to arm, serving follows the ordinary path: the application comes forward
    // first, then the command runs.
    serveur.SersRequeteExterne();
    // No agent for this host: the dictionaries open without one.
    EXPECT_EQ(services.journal, (std::vector<std::string>{"Active", "Commande 2 1"}));
}

}  // namespace
