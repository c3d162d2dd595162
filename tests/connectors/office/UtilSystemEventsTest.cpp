// The client of the UI-scripting service against its fake: the service
// launched from its installed bundle when it does not run (with one wait at
// most after the launch, none without a bundle), the enabled attribute of
// menu items read, clicks, and the answers with assistive access off.

#include "connectors/office/UtilSystemEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "connectors/office/LanceurMenuServices.h"
#include "tests/connectors/office/EvenementsSystemeEssai.h"

namespace {

using evenements_essai::Service;

// A client whose waits are counted rather than slept.
class UtilCompte : public UtilSystemEvents {
public:
    UtilCompte() : UtilSystemEvents(false) {}
    std::vector<int> attentes;

protected:
    void Attends(int ticks) override { attentes.push_back(ticks); }
};

TEST(UtilSystemEvents, AServiceNotRunningIsLaunchedFromItsBundle)
{
    Service service(std::string(evenements_essai::kServices) + "=true\n" + evenements_essai::kItemElvorin + "=false\n");
    ASSERT_FALSE(service.Tourne());
    UtilCompte util;
    EXPECT_TRUE(util.ElementExiste(LanceurMenuServices::ItemServices()));
    EXPECT_TRUE(service.Tourne());
    EXPECT_TRUE(util.jaiSystemEvents);
    EXPECT_LE(util.attentes.size(), 1u);
    for (int t : util.attentes) EXPECT_EQ(t, UtilSystemEvents::kAttenteLancement);
    // Running now: found without a launch nor a wait.
    util.attentes.clear();
    EXPECT_TRUE(util.ElementEstActif(LanceurMenuServices::ItemServices()));
    EXPECT_TRUE(util.ElementExiste(LanceurMenuServices::ItemApplication()));
    EXPECT_FALSE(util.ElementEstActif(LanceurMenuServices::ItemApplication()));
    EXPECT_TRUE(util.attentes.empty());
}

TEST(UtilSystemEvents, ALaunchThatDoesNotStayWaitsOnceThenGivesUp)
{
    // A bundle of the creator whose program ends at once.
    Service service("", "/bin/true");
    UtilCompte util;
    EXPECT_FALSE(util.TrouveSystemEvents());
    EXPECT_EQ(util.attentes, std::vector<int>{UtilSystemEvents::kAttenteLancement});
    EXPECT_FALSE(util.jaiSystemEvents);
    EXPECT_FALSE(util.ElementExiste(LanceurMenuServices::ItemServices()));
}

TEST(UtilSystemEvents, WithoutABundleNothingIsLaunchedNorWaitedFor)
{
    essai::PrepareDossierServices();
    char modele[] = "/tmp/sans-applications-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    setenv("ELVORIN_APPLICATIONS", modele, 1);
    UtilCompte util;
    EXPECT_FALSE(util.TrouveSystemEvents());
    EXPECT_TRUE(util.attentes.empty());
    AEDesc vide;
    UtilAE::CreeDescNul(vide);
    EXPECT_FALSE(util.EnvoieASystemEvents(plat::CodeQuatreCar("prcs"), plat::CodeQuatreCar("clic"),
                                          plat::keyDirectObject, vide));
    EXPECT_FALSE(util.ElementEstActif(LanceurMenuServices::ItemServices()));
    util.Clique(LanceurMenuServices::ItemServices());
    unsetenv("ELVORIN_APPLICATIONS");
    std::filesystem::remove_all(modele);
}

TEST(UtilSystemEvents, ClicksAndAttributesOfTheElements)
{
    Service service(std::string(evenements_essai::kServices) + "=true\n" + evenements_essai::kItemElvorin + "=\n");
    service.Demarre();
    UtilCompte util;
    ASSERT_TRUE(util.TrouveSystemEvents());
    EXPECT_TRUE(util.attentes.empty());
    // An attribute read as an empty text: the element is not taken as there.
    EXPECT_FALSE(util.ElementExiste(LanceurMenuServices::ItemApplication()));
    // An element the service does not know.
    AEDesc racine, processus;
    UtilAE::CreeDescNul(racine);
    UtilAE::CreeSpecNom(plat::CodeQuatreCar("prcs"), "Autre", racine, processus);
    EXPECT_FALSE(util.ElementExiste(processus));
    util.Clique(processus);
    util.Clique(LanceurMenuServices::ItemServices());
    EXPECT_EQ(service.Journal(), std::string("clic ") + evenements_essai::kServices + "\n");
}

TEST(UtilSystemEvents, WithAssistiveAccessOffNothingReads)
{
    Service service(std::string("acces=non\n") + evenements_essai::kServices + "=true\n");
    service.Demarre();
    UtilCompte util;
    ASSERT_TRUE(util.TrouveSystemEvents());
    EXPECT_FALSE(util.ElementExiste(LanceurMenuServices::ItemServices()));
    EXPECT_FALSE(util.ElementEstActif(LanceurMenuServices::ItemServices()));
    util.Clique(LanceurMenuServices::ItemServices());
    EXPECT_EQ(service.Journal(), "");
}

}  // namespace
