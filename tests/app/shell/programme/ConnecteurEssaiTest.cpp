// The test connector against the program elvorin, each a process of its
// own: a 'Dico' request on a word without a host gets its empty reply at
// once, as the deferred command runs only on the next turn of the
// program's loop; a 'Corr' without a host, a 'Modu' of an unknown module
// and bad usage of the connector.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/shell/programme/LanceConnecteur.h"

extern char** environ;

namespace {

using essai_programme::Connecteur;

TEST(ConnecteurEssai, ARequestWithoutAHostGetsItsEmptyReplyAtOnce)
{
    char modele[] = "/tmp/elvorin-connecteur-XXXXXX";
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
    const std::string cible = std::to_string(pid);
    // The port opens once the program has started.
    std::pair<std::string, int> r;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < fin) {
        r = Connecteur({cible, "Dico", "mot =carnet"});
        if (r.second == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(r.second, 0) << r.first;
    EXPECT_EQ(r.first, "erreur 0\nparametres 0\n") << "the reply carries nothing";
    // Once running: answered well within the time of opening anything.
    const auto debut = std::chrono::steady_clock::now();
    r = Connecteur({cible, "Dico", "mot =carnet", "Vers=#300"});
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
    EXPECT_EQ(r.first, "erreur 0\nparametres 0\n");
    for (const std::vector<std::string>& autre :
         {std::vector<std::string>{cible, "Corr"}, std::vector<std::string>{cible, "Modu", "----=@OXyz"},
          std::vector<std::string>{cible, "Corr", "txtr=AgentElvorin", "Vers=#-1"}}) {
        r = Connecteur(autre);
        EXPECT_EQ(r.second, 0) << autre[1];
        EXPECT_EQ(r.first, "erreur 0\nparametres 0\n") << autre[1];
    }
    kill(pid, SIGTERM);
    int statut = 0;
    ASSERT_EQ(waitpid(pid, &statut, 0), pid);
    EXPECT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "the requests left the program running and sound";
    std::filesystem::remove_all(dossier);
}

TEST(ConnecteurEssai, BadUsageIsRefused)
{
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{}, std::vector<std::string>{"12"}, std::vector<std::string>{"x", "Dico"},
          std::vector<std::string>{"12", "Di"}, std::vector<std::string>{"12", "Dico", "motcle"}})
        EXPECT_EQ(Connecteur(a).second, 2) << a.size();
    // No such process: no reply.
    EXPECT_EQ(Connecteur({"999999", "Dico"}).second, 1);
}

}  // namespace
