// The addition's events through the host's event port: `hote-cocoa`
// started without the module shows its text view's own menu only and
// answers a tool command with nothing done; the agent's request to load
// the additions and its 'Load' of a module bundle that passes the policy
// load the module, whose tools are in the next menu.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/DisProgramme.h"
#include "tests/hotes/LanceHote.h"

namespace {

namespace fs = std::filesystem;
using essai::Dis;
using plat::CodeQuatreCar;
using plat::DescripteurAE;
using plat::ValeurIPC;

// The reply's error number; 0 without one, the send's error when it fails.
int Envoie(DescripteurAE e)
{
    DescripteurAE r;
    const plat::OSErr err = plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | 16, 600);
    if (err != plat::noErr) return err;
    const DescripteurAE* n = r.Parametre(plat::keyErrorNumber);
    if (n == nullptr) return 0;
    const auto& o = n->Donnees();
    if (o.size() == 4) return static_cast<std::int32_t>((o[0] << 24) | (o[1] << 16) | (o[2] << 8) | o[3]);
    if (o.size() == 2) return static_cast<std::int16_t>((o[0] << 8) | o[1]);
    return -9999;
}

TEST(HoteCocoaAddition, TheAgentsLoadEventLoadsTheModuleIntoAHostStartedWithoutIt)
{
    const fs::path racine = fs::temp_directory_path() / ("elvorin-hote-addition-" + std::to_string(getpid()));
    fs::create_directories(racine / "Hote.app");
    fs::create_directories(racine / "Module.plugin" / "Contents");
    for (const fs::path& p :
         {racine, racine / "Hote.app", racine / "Module.plugin", racine / "Module.plugin" / "Contents"})
        ::chmod(p.c_str(), 0755);
    const std::string controle = "essai-hote-addition-" + std::to_string(getpid());
    essai::HoteLance hote(ELVORIN_HOTE_COCOA, {"--texte", ELVORIN_TEXTE_EXEMPLE, "--controle", controle,
                                               "--sans-module", "--paquet", (racine / "Hote.app").string()});
    const DescripteurAE cible = plat::EnvoiAE::AdresseProcessus(hote.Pid());

    EXPECT_EQ(Dis(controle, "essaiMenu").EnUtf8(), "Copier\nColler\n--\nCopier\nColler\n");
    EXPECT_EQ(Dis(controle, "essaiFabriques").EnUtf8(), "") << "no module, no factory of its type";
    DescripteurAE commande = DescripteurAE::Evenement(CodeQuatreCar("TePa"), CodeQuatreCar("Ctxt"), cible);
    const std::uint8_t o[4] = {0, 0, 0, 1};
    commande.MetsParametre(plat::keyDirectObject, DescripteurAE(CodeQuatreCar("magn"), o, 4));
    EXPECT_EQ(Envoie(commande), 0);
    EXPECT_EQ(Envoie(DescripteurAE::Evenement(CodeQuatreCar("TePa"), CodeQuatreCar("SSrv"), cible)), -1);

    EXPECT_EQ(Envoie(DescripteurAE::Evenement(CodeQuatreCar("ascr"), CodeQuatreCar("gdut"), cible)), 0);
    EXPECT_EQ(Envoie(DescripteurAE::Evenement(CodeQuatreCar("TePa"), CodeQuatreCar("Load"), cible)), -1);
    DescripteurAE charge = DescripteurAE::Evenement(CodeQuatreCar("TePa"), CodeQuatreCar("Load"), cible);
    const std::string url = "file://" + (racine / "Module.plugin").string();
    charge.MetsParametre(plat::keyDirectObject, DescripteurAE(CodeQuatreCar("furl"), url.data(), url.size()));
    EXPECT_EQ(Envoie(charge), 0);

    const std::string menu = Dis(controle, "essaiMenu").EnUtf8();
    EXPECT_EQ(menu.rfind("Copier\nColler\n-\nElvorin - Correcteur (document entier)\n", 0), 0u) << menu;
    // The module found through the plug-in mechanism: its factory, and the
    // one instance it holds.
    EXPECT_EQ(Dis(controle, "essaiFabriques").EnUtf8(), "E7083DE8-B37D-11D9-9B46-000D935563B0 1\n");
    Dis(controle, "essaiQuitte");
    std::error_code e;
    fs::remove_all(racine, e);
}

}  // namespace
