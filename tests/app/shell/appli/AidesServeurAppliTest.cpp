// The helpers of the request server the application object makes when it
// is built and deletes when it quits: the UI-scripting client, then the
// launcher of the mail client's menu item that uses it (deleted first);
// the installed makers give the connectors' process-wide instances.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/shell/FabriquesAppli.h"
#include "connectors/office/LanceurMenuServices.h"
#include "connectors/office/UtilSystemEvents.h"
#include "tests/app/shell/appli/AppliEssai.h"

namespace appli_essai {
namespace {

TEST_F(AppliTest, TheLauncherGoesBeforeTheHelperItUses)
{
    int faits = 0;
    fabriques.lanceurMenuServices = [this, &faits] {
        ++faits;
        return new ObjetEssai(journal, "lanceurMenuServices");
    };
    Cree();
    EXPECT_EQ(faits, 1);
    ASSERT_TRUE(appli->InitialiseApresLancement());
    journal.clear();
    appli->Termine();
    const auto lanceur = std::find(journal.begin(), journal.end(), "lanceurMenuServices");
    const auto util = std::find(journal.begin(), journal.end(), "utilSystemEvents");
    ASSERT_NE(lanceur, journal.end());
    ASSERT_NE(util, journal.end());
    EXPECT_LT(lanceur, util);
    appli.reset();
}

TEST(AidesServeur, TheInstalledMakersGiveTheProcessInstances)
{
    // No service of the UI-scripting creator installed here.
    char modele[] = "/tmp/sans-applications-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    setenv("ELVORIN_APPLICATIONS", modele, 1);
    const FabriquesAppli& f = FabriquesInstallees();
    ASSERT_TRUE(f.utilSystemEvents);
    ASSERT_TRUE(f.lanceurMenuServices);
    std::unique_ptr<ObjetAppli> util(f.utilSystemEvents());
    std::unique_ptr<ObjetAppli> lanceur(f.lanceurMenuServices());
    ASSERT_NE(UtilSystemEvents::DonneInstance(), nullptr);
    ASSERT_NE(LanceurMenuServices::DonneInstance(), nullptr);
    EXPECT_FALSE(UtilSystemEvents::DonneInstance()->jaiSystemEvents);
    EXPECT_FALSE(LanceurMenuServices::DonneInstance()->EstArme());
    lanceur.reset();
    EXPECT_EQ(LanceurMenuServices::DonneInstance(), nullptr);
    util.reset();
    EXPECT_EQ(UtilSystemEvents::DonneInstance(), nullptr);
    unsetenv("ELVORIN_APPLICATIONS");
    rmdir(modele);
}

}  // namespace
}  // namespace appli_essai
