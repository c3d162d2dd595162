// The program elvorin as the connectors meet it: started on the build's
// lexicon, it answers a request sent to its event port at once, with an
// empty reply, and ends with status 0 when asked (SIGTERM).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"

namespace {

using plat::CodeQuatreCar;

TEST(ProgrammeElvorin, ARequestIsAnsweredAtOnceAndTheProgramEndsWhenAsked)
{
    char modele[] = "/tmp/elvorin-programme-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    const std::string dossier = modele;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
        setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
        setenv("XDG_DATA_HOME", dossier.c_str(), 1);
        execl(ELVORIN_PROGRAMME, "elvorin", static_cast<char*>(nullptr));
        _exit(127);
    }
    AEDesc cible;
    UtilAE::CreeAdresseClient(plat::ProcessSerialNumber{0, static_cast<std::uint32_t>(pid)}, cible);
    AppleEvent requete = AEDesc::Evenement(ServeurRequetesExternes::kClasse, CodeQuatreCar("Dico"), cible);
    requete.MetsParametre(CodeQuatreCar("mot "), AEDesc::Texte(plat::typeChar, "maison"));
    // The port opens once the program has started.
    OSErr err = plat::procNotFound;
    AppleEvent reponse;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < fin) {
        reponse = AppleEvent();
        err = plat::EnvoiAE::Envoie(requete, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600);
        if (err != plat::procNotFound) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(err, plat::noErr);
    EXPECT_EQ(reponse.Parametre(plat::keyErrorNumber), nullptr) << "the request has its handler";
    EXPECT_EQ(reponse.Parametre(plat::keyDirectObject), nullptr) << "an empty reply";
    // An event the program does not handle is answered as such.
    AppleEvent inconnu = AEDesc::Evenement(CodeQuatreCar("Xxxx"), CodeQuatreCar("Yyyy"), cible);
    reponse = AppleEvent();
    EXPECT_EQ(plat::EnvoiAE::Envoie(inconnu, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    EXPECT_NE(reponse.Parametre(plat::keyErrorNumber), nullptr);
    kill(pid, SIGTERM);
    int statut = 0;
    ASSERT_EQ(waitpid(pid, &statut, 0), pid);
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    std::filesystem::remove_all(dossier);
}

}  // namespace
