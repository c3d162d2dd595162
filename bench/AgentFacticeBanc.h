#pragma once
// The fake agent of the tests as a benchmark's agent: started in the
// services folder the bench prepared (its output thrown away), and the
// messages the bench sends to it under the agent's service name.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "connectors/core/EnvoisAgentElvorin.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"

extern char** environ;

namespace banc {

// The mail benches' message: a few French paragraphs without a mention of
// an attachment.
inline const std::u16string kTexte =
    u"Bonjour Paul,\n\nLa réunion du comité est reportée à jeudi matin, à neuf heures, dans la salle du "
    u"deuxième étage.\n\nLes membres recevront l'ordre du jour demain ; chacun pourra proposer un point "
    u"avant la séance.\n\nBien à vous,\nClaire";

// A message to the agent's service, the loop running while it waits.
inline plat::ValeurIPC DisAgent(const std::string& selecteur, std::vector<plat::ValeurIPC> arguments = {})
{
    auto c = plat::ConnexionIPC::Connecte(kServiceAgentElvorin);
    plat::ValeurIPC r;
    if (c) c->Appelle(selecteur, arguments, &r, nullptr, &plat::Boucle::Courante());
    return r;
}

// The fake agent `programme`, started by the constructor: ready once it
// answers with its journal (20 seconds at most), and then told that the
// texts' language is handled. Stopped by the destructor.
class AgentFacticeBanc {
public:
    explicit AgentFacticeBanc(std::string programme)
    {
        char* argv[] = {programme.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&monPid, programme.c_str(), &actions, nullptr, argv, environ) != 0) monPid = 0;
        posix_spawn_file_actions_destroy(&actions);
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (monPid > 0 && std::chrono::steady_clock::now() < fin && !Repond())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        monPret = monPid > 0 && Repond();
        if (monPret)
            DisAgent("essaiReponse:valeur:",
                     {plat::ValeurIPC::Utf8("contientLangueTraitee:"), plat::ValeurIPC::Entier32(1)});
    }
    ~AgentFacticeBanc()
    {
        if (monPid > 0) {
            kill(monPid, SIGTERM);
            waitpid(monPid, nullptr, 0);
        }
    }
    AgentFacticeBanc(const AgentFacticeBanc&) = delete;
    AgentFacticeBanc& operator=(const AgentFacticeBanc&) = delete;

    bool EstPret() const { return monPret; }

private:
    static bool Repond() { return DisAgent("essaiJournal").DonneGenre() == plat::ValeurIPC::Genre::Utf8; }

    pid_t monPid = 0;
    bool monPret = false;
};

}  // namespace banc
