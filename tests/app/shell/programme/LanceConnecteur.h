// Runs the test connector as a process of its own: its output and exit
// status (-1 when it could not be run or did not end normally).

#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace essai_programme {

inline std::pair<std::string, int> Connecteur(const std::vector<std::string>& arguments)
{
    int tube[2];
    if (pipe(tube) != 0) return {"", -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    std::vector<std::string> tous{ELVORIN_CONNECTEUR};
    tous.insert(tous.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : tous) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, ELVORIN_CONNECTEUR, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    std::string sortie;
    char c;
    while (r == 0 && read(tube[0], &c, 1) == 1) sortie += c;
    close(tube[0]);
    int statut = 0;
    if (r != 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut)) return {sortie, -1};
    return {sortie, WEXITSTATUS(statut)};
}

}  // namespace essai_programme
