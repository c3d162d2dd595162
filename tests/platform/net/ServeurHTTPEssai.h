#pragma once
// The tests' HTTP server: 127.0.0.1 only, on an ephemeral port, in a thread
// of its own, answering one connection at a time from a table of our own
// fixture pages (path -> page), each answer closing its connection. It
// stops by itself after its count of requests or its time (30 s by
// default), or when destroyed; it counts the requests of every path.
//
// PrendsPortReserve() opens the listening socket before the program's
// constants are built (see ReservePortEssai): a test whose program reads its
// server's address from the environment at start-up gives it that way.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace essai {

struct PageEssai {
    int statut = 200;
    std::string type = "text/html; charset=UTF-8";
    std::string corps;
    // Extra header lines ("Location: /wiki/Maison").
    std::vector<std::string> entetes;
    // Wait before answering.
    std::chrono::milliseconds delai{0};
    // Announce more bytes than sent, then close (a body cut short).
    bool tronque = false;
    // Announce no length: the body ends with the connection.
    bool sansLongueur = false;
};

// A listening socket on 127.0.0.1, on *port when it is not 0, else on a
// port the system chooses (written to *port); -1 on failure.
inline int OuvreEcouteLocale(int* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int oui = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(*port));
    socklen_t l = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return fd;
}

class ServeurHTTPEssai {
public:
    using Pages = std::map<std::string, PageEssai>;

    // `ecoute`: a listening socket of the caller's to serve (left open), or
    // -1 for a new one of the server's own.
    explicit ServeurHTTPEssai(Pages pages, int maxRequetes = 64,
                              std::chrono::milliseconds duree = std::chrono::seconds(30), int ecoute = -1, int port = 0)
        : mesPages(std::move(pages)), monMax(maxRequetes), maFin(std::chrono::steady_clock::now() + duree)
    {
        monEcoute = ecoute;
        monPort = port;
        monEcoutePropre = monEcoute < 0;
        if (monEcoute < 0) monEcoute = OuvreEcouteLocale(&monPort);
        if (monEcoute >= 0) monFil = std::thread([this] { Sers(); });
    }
    ~ServeurHTTPEssai()
    {
        Arrete();
        if (monEcoutePropre && monEcoute >= 0) ::close(monEcoute);
    }
    ServeurHTTPEssai(const ServeurHTTPEssai&) = delete;
    ServeurHTTPEssai& operator=(const ServeurHTTPEssai&) = delete;

    bool EstPret() const { return monEcoute >= 0; }
    int Port() const { return monPort; }
    std::string Hote() const { return "127.0.0.1:" + std::to_string(monPort); }
    int NbRequetes(const std::string& chemin) const
    {
        std::lock_guard<std::mutex> g(monVerrou);
        auto it = mesComptes.find(chemin);
        return it == mesComptes.end() ? 0 : it->second;
    }
    // The head of the last request of the path (empty when none came).
    std::string DerniereRequete(const std::string& chemin) const
    {
        std::lock_guard<std::mutex> g(monVerrou);
        auto it = mesRequetes.find(chemin);
        return it == mesRequetes.end() ? std::string() : it->second;
    }
    int NbTotal() const { return monTotal.load(); }
    void Arrete()
    {
        monArret = true;
        if (monFil.joinable()) monFil.join();
    }

private:
    bool DoitArreter() const
    {
        return monArret || monTotal.load() >= monMax || std::chrono::steady_clock::now() >= maFin;
    }

    void Sers()
    {
        while (!DoitArreter()) {
            pollfd p{monEcoute, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int client = ::accept4(monEcoute, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Reponds(client);
            ::close(client);
        }
    }

    static void Envoie(int fd, const std::string& s)
    {
        size_t fait = 0;
        while (fait < s.size()) {
            const ssize_t n = ::send(fd, s.data() + fait, s.size() - fait, MSG_NOSIGNAL);
            if (n <= 0) return;
            fait += static_cast<size_t>(n);
        }
    }

    void Reponds(int client)
    {
        std::string requete;
        char tampon[4096];
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (requete.find("\r\n\r\n") == std::string::npos && requete.size() < 65536) {
            pollfd p{client, POLLIN, 0};
            if (std::chrono::steady_clock::now() >= limite || monArret) return;
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
            if (n <= 0) return;
            requete.append(tampon, static_cast<size_t>(n));
        }
        const size_t espace = requete.find(' ');
        const size_t espace2 = espace == std::string::npos ? std::string::npos : requete.find(' ', espace + 1);
        const std::string chemin =
            espace2 == std::string::npos ? std::string() : requete.substr(espace + 1, espace2 - espace - 1);
        {
            std::lock_guard<std::mutex> g(monVerrou);
            ++mesComptes[chemin];
            mesRequetes[chemin] = requete.substr(0, requete.find("\r\n\r\n"));
        }
        ++monTotal;
        auto it = mesPages.find(chemin);
        PageEssai introuvable;
        introuvable.statut = 404;
        introuvable.corps = "<html><head><title>404</title></head><body>absent</body></html>";
        const PageEssai& page = it != mesPages.end() ? it->second : introuvable;
        // A client that goes while the page waits is not waited for.
        const auto reveil = std::chrono::steady_clock::now() + page.delai;
        while (std::chrono::steady_clock::now() < reveil && !monArret) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char octet;
                if (::recv(client, &octet, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return;
            }
        }
        if (monArret) return;
        std::string tete = "HTTP/1.1 " + std::to_string(page.statut) + " Fixture\r\n";
        tete += "Content-Type: " + page.type + "\r\n";
        if (!page.sansLongueur)
            tete += "Content-Length: " + std::to_string(page.corps.size() + (page.tronque ? 1000 : 0)) + "\r\n";
        for (const auto& e : page.entetes) tete += e + "\r\n";
        tete += "Connection: close\r\n\r\n";
        Envoie(client, tete);
        Envoie(client, page.corps);
    }

    Pages mesPages;
    const int monMax;
    const std::chrono::steady_clock::time_point maFin;
    int monEcoute = -1;
    bool monEcoutePropre = true;
    int monPort = 0;
    std::thread monFil;
    std::atomic<bool> monArret{false};
    std::atomic<int> monTotal{0};
    mutable std::mutex monVerrou;
    std::map<std::string, int> mesComptes;
    std::map<std::string, std::string> mesRequetes;
};

}  // namespace essai
