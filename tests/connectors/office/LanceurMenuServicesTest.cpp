// The launcher of the mail client that reaches the application through a
// menu item, against the fake UI-scripting service: the item clicked when
// UI scripting works, the alerts when the item is absent or UI scripting
// is off, and no effect for another host.

#include "connectors/office/LanceurMenuServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/office/UtilSystemEvents.h"
#include "tests/connectors/office/EvenementsSystemeEssai.h"

namespace {

using evenements_essai::Service;

class AlertesVues : public ServiceAlertes {
public:
    AlertesVues() : monAncien(InstalleServiceAlertes(this)) {}
    ~AlertesVues() override { InstalleServiceAlertes(monAncien); }
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        vues.push_back(std::to_string(d.noMessage) + "/" + std::to_string(d.noExplication));
        return BoutonRetourDemande(d);
    }
    std::vector<std::string> vues;

private:
    ServiceAlertes* monAncien;
};

const plat::ProcessSerialNumber kClient{0, static_cast<std::uint32_t>(getpid())};

TEST(LanceurMenuServices, EachStateOfTheClientsMenus)
{
    const std::string services = std::string(evenements_essai::kServices) + "=true\n";
    const std::string item = std::string(evenements_essai::kItemElvorin) + "=true\n";
    struct Cas {
        std::string elements;
        const char* journal;
        std::vector<std::string> alertes;
    };
    const Cas cas[] = {
        {services + item, "clic prcs:Eudora/mbar:1/mbri:4/menE:1/menI:Elvorin Belmo\n", {}},
        // The Services item readable, the application's item absent.
        {services, "", {"149/153"}},
        // UI scripting off.
        {"acces=non\n" + services + item, "", {"149/150"}},
    };
    for (const Cas& c : cas) {
        Service service(c.elements);
        service.Demarre();
        UtilSystemEvents util;
        AlertesVues alertes;
        LanceurMenuServices lanceur(&util);
        lanceur.Arme(kClient, LanceurMenuServices::kCreateurClient, 2, 7);
        EXPECT_TRUE(lanceur.EstArme());
        EXPECT_EQ(lanceur.maCommande, 2);
        EXPECT_EQ(lanceur.monParametre, 7);
        lanceur.Lance();
        EXPECT_EQ(service.Journal(), c.journal) << c.elements;
        EXPECT_EQ(alertes.vues, c.alertes) << c.elements;
        EXPECT_FALSE(lanceur.EstArme()) << c.elements;
        EXPECT_TRUE(lanceur.ALance()) << c.elements;
        lanceur.MetsALance(false);
        EXPECT_FALSE(lanceur.ALance());
    }
}

TEST(LanceurMenuServices, AnotherHostIsNotRun)
{
    Service service(std::string(evenements_essai::kServices) + "=true\n" + evenements_essai::kItemElvorin + "=true\n");
    service.Demarre();
    UtilSystemEvents util;
    AlertesVues alertes;
    LanceurMenuServices lanceur(&util);
    lanceur.Arme(kClient, plat::CodeQuatreCar("MSWD"), 1, 0);
    lanceur.Lance();
    EXPECT_EQ(service.Journal(), "");
    EXPECT_TRUE(alertes.vues.empty());
    EXPECT_TRUE(lanceur.EstArme());
    EXPECT_FALSE(lanceur.ALance());
}

TEST(LanceurMenuServices, TheProcessInstancesAreReachedWhenNoneIsGiven)
{
    Service service(std::string(evenements_essai::kServices) + "=true\n" + evenements_essai::kItemElvorin + "=true\n");
    service.Demarre();
    UtilSystemEvents util;
    UtilSystemEvents::MetsInstance(&util);
    LanceurMenuServices lanceur;
    LanceurMenuServices::MetsInstance(&lanceur);
    EXPECT_EQ(LanceurMenuServices::DonneInstance(), &lanceur);
    lanceur.Arme(kClient, LanceurMenuServices::kCreateurClient, 1, 0);
    lanceur.Lance();
    EXPECT_EQ(service.Journal(), std::string("clic ") + evenements_essai::kItemElvorin + "\n");
    LanceurMenuServices::MetsInstance(nullptr);
    UtilSystemEvents::MetsInstance(nullptr);
    EXPECT_EQ(UtilSystemEvents::DonneInstance(), nullptr);
}

}  // namespace
