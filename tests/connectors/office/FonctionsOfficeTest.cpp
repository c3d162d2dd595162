// The questions asked of an office program's process, against the fake mail
// program in bundles of the versions given: the generation by the bundle
// version anchored at its start, an object's enabled state, and the answers
// of a program that has no menu bar nor slide show. The menus' clean-up
// itself is tried on the agent's fake host (the agent's tests).

#include "connectors/office/FonctionsOffice.h"

#include <gtest/gtest.h>

#include "connectors/core/UtilAE.h"
#include "tests/connectors/office/CourrielleurEssai.h"

namespace {

using courrielleur_essai::Courrielleur;

TEST(FonctionsOffice, TheGenerationIsTheStartOfTheBundleVersion)
{
    struct Cas {
        const char* version;
        bool office2008, office2011;
    };
    for (const Cas& c : {Cas{"12.3.2", true, false}, Cas{"14.2", false, true}, Cas{"112.0", false, false},
                         Cas{"114.0", false, false}, Cas{"12", false, false}, Cas{"15.1", false, false}}) {
        Courrielleur programme(c.version);
        EXPECT_EQ(EstOffice2008(programme.Psn()), c.office2008) << c.version;
        EXPECT_EQ(EstOffice2011(programme.Psn()), c.office2011) << c.version;
        // No menu bar, no slide show: both false, nothing asked of it.
        EXPECT_FALSE(NettoieMenusOffice(programme.Psn())) << c.version;
        EXPECT_FALSE(DiaporamaEnCours(programme.Psn())) << c.version;
    }
    // A process without a bundle, and none at all.
    EXPECT_FALSE(EstOffice2008({0, static_cast<uint32_t>(getpid())}));
    EXPECT_FALSE(EstOffice2011({0, 0x7FFFFFF0u}));
    EXPECT_FALSE(EstOffice2011({0, 0}));
}

TEST(FonctionsOffice, AnObjectThatDoesNotSayIsEnabled)
{
    Courrielleur programme;
    programme.Fenetres({{"Active", 1}, {"Grisée", 0}});
    AEDesc cible;
    UtilAE::CreeAdresseClient(programme.Psn(), cible);
    auto fenetre = [&](long i) {
        AEDesc application, spec;
        UtilAE::CreeDescNul(application);
        UtilAE::CreeSpecIndex(i, plat::CodeQuatreCar("cwin"), application, spec);
        return spec;
    };
    EXPECT_TRUE(EstActivee(cible, fenetre(1)));
    EXPECT_FALSE(EstActivee(cible, fenetre(2)));
    EXPECT_TRUE(EstActivee(cible, fenetre(3)));  // no such window
    programme.Fenetres({{"Sans état"}});
    EXPECT_TRUE(EstActivee(cible, fenetre(1)));
    // A program gone.
    AEDesc partie;
    UtilAE::CreeAdresseClient({0, 0x7FFFFFF0u}, partie);
    EXPECT_TRUE(EstActivee(partie, fenetre(1)));
}

}  // namespace
