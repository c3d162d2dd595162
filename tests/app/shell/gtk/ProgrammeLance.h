#pragma once
// The built program started by a screen test on this display, as a person
// starts it: its arguments, settings and data of the test's own (the
// test's environment otherwise), its error output in a file; a program
// still running when the test ends is killed and waited for. And a file
// read whole.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace essai_ecran {

inline std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Asks a condition every 20 ms until it holds or `max` has passed.
inline bool AttendsProgramme(const std::function<bool()>& condition, std::chrono::milliseconds max)
{
    const auto fin = std::chrono::steady_clock::now() + max;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= fin) return false;
        usleep(20000);
    }
    return true;
}

class ProgrammeLance {
public:
    // Starts `programme` with `arguments`; its settings in `reglages`, the
    // data at `donnees`, its error output written to `erreurs`.
    ProgrammeLance(const std::string& programme, const std::vector<std::string>& arguments, const std::string& reglages,
                   const std::string& donnees, const std::string& erreurs)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string v = *e;
            if (v.rfind("XDG_CONFIG_HOME=", 0) != 0 && v.rfind("XDG_DATA_HOME=", 0) != 0 &&
                v.rfind("ELVORIN_DATA=", 0) != 0)
                env.push_back(v);
        }
        env.push_back("XDG_CONFIG_HOME=" + reglages);
        env.push_back("XDG_DATA_HOME=" + reglages);
        env.push_back("ELVORIN_DATA=" + donnees);
#ifdef __SANITIZE_ADDRESS__
        // The display's close at exit unloads the software renderer's
        // driver, whose 128 bytes the leak checker then finds with no module
        // to name (nor to suppress); the program's memory errors still end
        // it. Its own leaks are the window tests' to find, run in their
        // process.
        for (std::string& v : env)
            if (v.rfind("ASAN_OPTIONS=", 0) == 0) v += ":detect_leaks=0";
        if (std::none_of(env.begin(), env.end(), [](const std::string& v) { return v.rfind("ASAN_OPTIONS=", 0) == 0; }))
            env.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args{programme};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, programme.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgrammeLance()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int s = 0;
        waitpid(pid_, &s, 0);
    }
    ProgrammeLance(const ProgrammeLance&) = delete;
    ProgrammeLance& operator=(const ProgrammeLance&) = delete;

    bool Lance() const
    {
        return pid_ > 0;
    }
    // The program's process; 0 when it could not be started or has ended.
    pid_t Pid() const
    {
        return pid_;
    }
    // Waits at most `max` for the program's end and gives its status;
    // false when it still runs.
    bool AttendsFin(int& statut, std::chrono::milliseconds max)
    {
        if (pid_ <= 0) return false;
        if (!AttendsProgramme([&] { return waitpid(pid_, &statut, WNOHANG) == pid_; }, max)) return false;
        pid_ = 0;
        return true;
    }

private:
    pid_t pid_ = 0;
};

}  // namespace essai_ecran
