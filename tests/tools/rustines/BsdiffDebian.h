#pragma once
// Debian's bsdiff and bspatch, the reference the patch applier is compared
// with: each started with its arguments (no shell) and waited for. The
// build finds both programs (the package bsdiff, installed by scripts/test)
// and names them in ELVORIN_BSDIFF and ELVORIN_BSPATCH.

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace essai {

// The exit status of `programme` run with `arguments`, or -1 when it could
// not be started or did not exit normally.
inline int LanceOutilDebian(const std::string& programme, const std::vector<std::string>& arguments)
{
    std::vector<std::string> tous = {programme};
    tous.insert(tous.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : tous) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int etat = 0;
    if (::waitpid(pid, &etat, 0) != pid || !WIFEXITED(etat)) return -1;
    return WEXITSTATUS(etat);
}

}  // namespace essai
