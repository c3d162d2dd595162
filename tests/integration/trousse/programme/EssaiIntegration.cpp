// A program for the tests of the command action and of the log, run as the
// integration runs programs:
//   essai-integration dors SECONDES        sleeps
//   essai-integration ecris OCTETS          writes that many bytes to each output
//   essai-integration sors STATUT           exits with that status
//   essai-integration arguments A…          prints each argument on a line
//   essai-integration environnement         prints its environment, a line each
//   essai-integration dossier               prints its working folder
//   essai-integration journal MESSAGE       writes one line to the shared log
//   essai-integration ignore-fin SECONDES   sleeps, deaf to the end signal
// and, by the name it is called under (a link of the test's):
//   pkexec PROGRAMME     the tests' pkexec: appends a line to the file
//                        $ELVORIN_ESSAI_PKEXEC_JOURNAL, then exits with
//                        $ELVORIN_ESSAI_PKEXEC_STATUT when set (126: the
//                        dialog dismissed), else becomes PROGRAMME, with the
//                        user's rights, asking nothing
//   executeur-tardif     becomes $ELVORIN_ESSAI_EXECUTEUR half a second late
//   executeur-muet       says nothing for five seconds
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "integration/trousse/IALog_.h"

extern char** environ;

int main(int argc, char** argv)
{
    const std::string nom = std::filesystem::path(argv[0]).filename();
    if (nom == "pkexec") {
        if (argc != 2) return 127;
        if (const char* journal = std::getenv("ELVORIN_ESSAI_PKEXEC_JOURNAL")) {
            if (FILE* f = std::fopen(journal, "a")) {
                std::fprintf(f, "%s\n", argv[1]);
                std::fclose(f);
            }
        }
        if (const char* statut = std::getenv("ELVORIN_ESSAI_PKEXEC_STATUT")) return std::atoi(statut);
        ::execv(argv[1], argv + 1);
        return 127;
    }
    if (nom == "executeur-tardif") {
        ::usleep(500000);
        const char* executeur = std::getenv("ELVORIN_ESSAI_EXECUTEUR");
        if (executeur == nullptr) return 64;
        char* arguments[] = {const_cast<char*>(executeur), nullptr};
        ::execv(executeur, arguments);
        return 127;
    }
    if (nom == "executeur-muet") {
        ::sleep(5);
        return 0;
    }
    if (argc < 2) return 64;
    const std::string mode = argv[1];
    if (mode == "dors" && argc > 2) {
        ::sleep(static_cast<unsigned>(std::atoi(argv[2])));
        return 0;
    }
    if (mode == "ignore-fin" && argc > 2) {
        ::signal(SIGTERM, SIG_IGN);
        ::sleep(static_cast<unsigned>(std::atoi(argv[2])));
        return 0;
    }
    if (mode == "ecris" && argc > 2) {
        const long n = std::atol(argv[2]);
        std::string bloc(4096, 'x');
        for (long ecrit = 0; ecrit < n;) {
            const long k = std::min<long>(n - ecrit, static_cast<long>(bloc.size()));
            std::fwrite(bloc.data(), 1, static_cast<size_t>(k), stdout);
            std::fwrite(bloc.data(), 1, static_cast<size_t>(k), stderr);
            ecrit += k;
        }
        return 0;
    }
    if (mode == "sors" && argc > 2) return std::atoi(argv[2]);
    if (mode == "arguments") {
        for (int i = 2; i < argc; ++i) std::printf("%s\n", argv[i]);
        return 0;
    }
    if (mode == "environnement") {
        for (char** e = environ; *e != nullptr; ++e) std::printf("%s\n", *e);
        return 0;
    }
    if (mode == "dossier") {
        char d[4096];
        if (::getcwd(d, sizeof d) == nullptr) return 1;
        std::printf("%s\n", d);
        return 0;
    }
    if (mode == "journal" && argc > 2) {
        integ::IALog_::Partagee().Log(argv[2]);
        return 0;
    }
    return 64;
}
