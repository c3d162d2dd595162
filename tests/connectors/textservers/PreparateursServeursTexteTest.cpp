// The request server's preparers of the office suite and of the browser
// and mail composer served through text servers.

#include <gtest/gtest.h>

#include "connectors/core/TablePreparateurs.h"
#include "connectors/peers/TexteurGoogleChrome.h"
#include "connectors/textservers/PreparateursServeursTexte.h"

namespace {

// Looks up the preparers by signature after both families are registered, then calls the functions
// of the entry found on a hand-filled ContexteRequete, with no host running. The host name in the
// context drives the choice: it gives the office kind, and for a browser or mail signature it
// decides between a text server and the deferred path. The version rule is checked on the same
// entry.
TEST(PreparateursServeursTexte, TheOfficeSuitesKinds)
{
    const struct {
        const char* nom;
        int sorte;
    } cas[] = {{"OpenOfficeWriter", 35},
               {"OpenOfficeCalc", 32},
               {"OpenOfficeImpress", 34},
               {"OpenOfficeDraw", 33},
               {"OpenOfficeBase", 0},
               {"OpenOfficePaquetIncompatible", 0},
               {"", 0},
               {"openofficewriter", 0}};
    // The match is exact, case included; any name outside the four kinds gives 0.
    for (const auto& c : cas) EXPECT_EQ(SorteDocumentOo(c.nom), c.sorte) << c.nom;
    EnregistrePreparateursPairs();
    EnregistrePreparateursServeursTexte();
    for (const char* sig : {"OOo2", "NO%F"}) {
        EntreePreparateur e;
        ASSERT_TRUE(TrouvePreparateur(plat::CodeQuatreCar(sig), e)) << sig;
        ContexteRequete ctx;
        ctx.nomHote = "OpenOfficeCalc";
        // The suite's connector sends 400.
        ctx.version = 400;
        EXPECT_EQ(e.codeSelon(ctx), 32);
        EXPECT_TRUE(e.regleVersion(ctx));
        EXPECT_FALSE(EstDiffere(e, ctx));
        ctx.version = 499;
        EXPECT_TRUE(e.regleVersion(ctx));
        // The accepted range is 400 to 499; 399 and 500 test its two edges.
        for (long refusee : {150L, 300L, 399L, 500L}) {
            ctx.version = refusee;
            EXPECT_FALSE(e.regleVersion(ctx)) << refusee;
        }
        // Not through the agent application either.
        ctx.version = 300;
        ctx.accepteeParAgent = true;
        EXPECT_FALSE(e.regleVersion(ctx));
        ctx.accepteeParAgent = false;
        ctx.nomHote = "OpenOfficePaquetIncompatible";
        // This host name has kind 0, so the factory builds no agent and returns null.
        EXPECT_EQ(e.fabrique(ctx, "doc"), nullptr);
    }
}

TEST(PreparateursServeursTexte, TheBrowserAndMailComposerByTheirServersName)
{
    // The digits vary with the process, so recognition cannot rest on one full name.
    EXPECT_TRUE(NommeServeurMozilla("ElvorinFirefox-4242-1"));
    EXPECT_TRUE(NommeServeurMozilla("ElvorinThunderbird-4242-1"));
    EXPECT_FALSE(NommeServeurMozilla("ElvorinGoogleChrome-1"));
    EXPECT_FALSE(NommeServeurMozilla(""));
    EnregistrePreparateursPairs();
    EnregistrePreparateursServeursTexte();
    const struct {
        const char* sig;
        int sorte;
        const char* serveur;
    } cas[] = {{"MOZB", 30, "ElvorinFirefox-1-1"}, {"MOZM", 29, "ElvorinThunderbird-1-1"}};
    // For each signature the kind is the same on both paths; only the deferral changes, false with
    // a text server's name and true once the host name is empty.
    for (const auto& c : cas) {
        EntreePreparateur e;
        ASSERT_TRUE(TrouvePreparateur(plat::CodeQuatreCar(c.sig), e));
        ContexteRequete ctx;
        ctx.version = 300;
        ctx.nomHote = c.serveur;
        EXPECT_EQ(e.codeSelon(ctx), c.sorte);
        EXPECT_FALSE(EstDiffere(e, ctx));
        EXPECT_TRUE(e.regleVersion(ctx));
        // Another host name keeps the peers' family: deferred.
        ctx.nomHote.clear();
        EXPECT_TRUE(EstDiffere(e, ctx)) << c.sig;
        EXPECT_EQ(e.codeSelon(ctx), c.sorte);
    }
}

}  // namespace
