#pragma once
// Starting the fake hosts of this folder from a test or a bench, each in a
// services folder of its own.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace essai {

// Points XDG_RUNTIME_DIR at a folder (mode 0700) made for this process and
// removed when it ends; the hosts started afterwards share it.
inline const std::string& PrepareDossierServices()
{
    static const std::string dossier = [] {
        char modele[] = "/tmp/elvorin-essai-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        setenv("XDG_RUNTIME_DIR", modele, 1);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(getenv("XDG_RUNTIME_DIR"), ec);
        });
        return std::string(modele);
    }();
    return dossier;
}

// A fake host running in another process, with `arguments` after its
// name: started by the constructor, which returns once it said it is ready
// (its event port open), killed by the destructor.
class HoteLance {
public:
    explicit HoteLance(const std::string& programme, const std::vector<std::string>& arguments = {})
    {
        PrepareDossierServices();
        int tube[2];
        if (pipe(tube) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        std::vector<char*> argv{const_cast<char*>(programme.c_str())};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int r = posix_spawn(&monPid, programme.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(tube[1]);
        if (r != 0) {
            close(tube[0]);
            throw std::runtime_error("posix_spawn " + programme);
        }
        // Its first line says it is ready; an end of file, that it failed.
        std::string ligne;
        char c;
        while (read(tube[0], &c, 1) == 1 && c != '\n') ligne += c;
        close(tube[0]);
        if (ligne != "pret") {
            Tue();
            throw std::runtime_error("l'hôte " + programme + " n'a pas démarré");
        }
    }
    ~HoteLance() { Tue(); }
    HoteLance(const HoteLance&) = delete;
    HoteLance& operator=(const HoteLance&) = delete;

    pid_t Pid() const { return monPid; }
    // Kills it and waits for its end (nothing when already done).
    void Tue()
    {
        if (monPid <= 0) return;
        kill(monPid, SIGKILL);
        waitpid(monPid, nullptr, 0);
        monPid = 0;
    }

private:
    pid_t monPid = 0;
};

}  // namespace essai
