#pragma once
// The browser-free half of the end-to-end tests: starts elvorin-pair as a
// browser does (pipes on its standard input and output, the arguments of
// the browser's form) and plays the extension. A thread of its own reads
// the program's requests, keeps them in a journal, applies them to the page
// it holds (ScriptFactice's text, selection and field: a correction or a
// selection changes it) and answers the numbered ones (the component road)
// and the relay's that expect an answer, after the delay it is given, or
// never. The test
// sends the extension's calls with Envoie. The program ends when the
// object goes (its input closed).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hostplugins/navigateur/MessagesNatifs.h"
#include "tests/hostplugins/navigateur/ScriptFactice.h"

namespace essai {

class ExtensionScriptee {
public:
    ExtensionScriptee(const char* programme, std::vector<std::string> arguments)
    {
        ::signal(SIGPIPE, SIG_IGN);
        int versProgramme[2], versExtension[2];
        if (::pipe2(versProgramme, O_CLOEXEC) != 0 || ::pipe2(versExtension, O_CLOEXEC) != 0) return;
        monPid = ::fork();
        if (monPid == 0) {
            ::dup2(versProgramme[0], STDIN_FILENO);
            ::dup2(versExtension[1], STDOUT_FILENO);
            std::vector<char*> argv{const_cast<char*>(programme)};
            for (auto& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(programme, argv.data());
            ::_exit(127);
        }
        ::close(versProgramme[0]);
        ::close(versExtension[1]);
        monEntree = versProgramme[1];
        maSortie = versExtension[0];
        monFil = std::thread([this] { Lis(); });
    }
    ~ExtensionScriptee()
    {
        {
            std::lock_guard<std::mutex> verrou(monVerrou);
            if (monEntree >= 0) ::close(monEntree);
            monEntree = -1;
        }
        int statut = 0;
        bool fini = false;
        for (int i = 0; i < 250 && !fini; ++i) {
            fini = ::waitpid(monPid, &statut, WNOHANG) == monPid;
            if (!fini) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!fini) {
            ::kill(monPid, SIGKILL);
            ::waitpid(monPid, &statut, 0);
        }
        monFin = true;
        if (monFil.joinable()) monFil.join();
        if (maSortie >= 0) ::close(maSortie);
    }
    ExtensionScriptee(const ExtensionScriptee&) = delete;
    ExtensionScriptee& operator=(const ExtensionScriptee&) = delete;

    bool Demarree() const { return monPid > 0 && maSortie >= 0; }
    // The program's process.
    pid_t Processus() const { return monPid; }
    // One call of the extension (a JSON object).
    bool Envoie(const std::string& json)
    {
        std::lock_guard<std::mutex> verrou(monVerrou);
        return Ecris(navigateur::MessagesNatifs::Trame(json));
    }
    // The requests received, in order.
    std::vector<std::string> Journal()
    {
        std::lock_guard<std::mutex> verrou(monVerrou);
        return monJournal;
    }
    // Waits (at most `max`) until the journal holds `n` requests.
    bool AttendsRequetes(std::size_t n, std::chrono::milliseconds max = std::chrono::milliseconds(5000))
    {
        std::unique_lock<std::mutex> verrou(monVerrou);
        return maCondition.wait_for(verrou, max, [&] { return monJournal.size() >= n; });
    }
    // The page, under the object's lock.
    template <typename F>
    auto SurPage(F f)
    {
        std::lock_guard<std::mutex> verrou(monVerrou);
        return f(maPage);
    }

private:
    bool Ecris(const std::string& octets)
    {
        std::size_t ecrits = 0;
        while (monEntree >= 0 && ecrits < octets.size()) {
            const ssize_t n = ::write(monEntree, octets.data() + ecrits, octets.size() - ecrits);
            if (n <= 0) return false;
            ecrits += static_cast<std::size_t>(n);
        }
        return ecrits == octets.size();
    }
    bool LisExactement(char* tampon, std::size_t n)
    {
        std::size_t lus = 0;
        while (lus < n) {
            pollfd p{maSortie, POLLIN, 0};
            const int r = ::poll(&p, 1, 50);
            if (r == 0) {
                if (monFin) return false;
                continue;
            }
            if (r < 0) return false;
            const ssize_t l = ::read(maSortie, tampon + lus, n - lus);
            if (l <= 0) return false;
            lus += static_cast<std::size_t>(l);
        }
        return true;
    }
    void Lis()
    {
        for (;;) {
            std::uint32_t n = 0;
            if (!LisExactement(reinterpret_cast<char*>(&n), 4)) return;
            std::string texte(n, '\0');
            if (!LisExactement(texte.data(), n)) return;
            const auto requete = plat::JSON::Lis(texte);
            std::unique_lock<std::mutex> verrou(monVerrou);
            monJournal.push_back(texte);
            maCondition.notify_all();
            if (!requete || maPage.mode == ScriptFactice::Mode::kJamais) continue;
            // Every request acts on the page (a relay correction too, which
            // is not answered).
            const plat::ValeurPref reponse = maPage.Reponse(*requete);
            if (requete->Cherche("numero") == nullptr && !AttendReponse(*requete)) continue;
            const auto delai =
                maPage.mode == ScriptFactice::Mode::kApresDelai ? maPage.delai : std::chrono::milliseconds(0);
            verrou.unlock();
            if (delai.count() > 0) std::this_thread::sleep_for(delai);
            verrou.lock();
            Ecris(navigateur::MessagesNatifs::Trame(plat::JSON::Ecris(reponse).value_or("{}")));
        }
    }

    // The relay's requests that expect an answer (the others have none).
    static bool AttendReponse(const plat::ValeurPref& requete)
    {
        const std::string code = ScriptFactice::Texte(requete, "message");
        for (const char* c : {"_d54", "_d5F", "_d5B", "_d5D", "DonneTexteDuCourriel"})
            if (code == c) return true;
        return false;
    }

    pid_t monPid = -1;
    int monEntree = -1;
    int maSortie = -1;
    std::thread monFil;
    std::atomic<bool> monFin{false};
    std::mutex monVerrou;
    std::condition_variable maCondition;
    std::vector<std::string> monJournal;
    ScriptFactice maPage;
};

}  // namespace essai
