// Tests of DMessagerSurFilCourant and its bridge over the run loop.

#include "base/threads/DFil.h"
#include "base/threads/DMessagerSurFilCourant.h"
#include "base/threads/DMutex.h"
#include "base/threads/PasserelleCocoaFilCourant.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/runloop/Boucle.h"
#include "platform/runloop/FilPrincipal.h"
#include "platform/runloop/Port.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using bdx::DFil;
using bdx::DMessagerSurFilCourant;
using plat::Boucle;

constexpr auto kMax = 10s;

// Runs the calling thread's loop until nothing is left queued for it.
void Vide(Boucle& b)
{
    b.TourneJusqua([&] { return b.NbTravauxEnAttente() == 0; }, kMax);
}

// The usual shape of a messenger: senders deposit under a mutex, then call
// Envoie; Execute takes everything pending.
class Collecteur : public DMessagerSurFilCourant {
public:
    void Depose(int valeur)
    {
        mutex.Verrouille();
        enAttente.push_back(valeur);
        mutex.Deverrouille();
        Envoie();
    }
    void Execute() override
    {
        ++executions;
        fil = plat::IdFilCourant();
        mutex.Verrouille();
        recus.insert(recus.end(), enAttente.begin(), enAttente.end());
        enAttente.clear();
        mutex.Deverrouille();
    }
    bdx::DMutex mutex;
    std::vector<int> enAttente;  // guarded by mutex
    std::vector<int> recus;      // creating thread only
    int executions = 0;
    pid_t fil = 0;
};

class Deposeur : public DFil {
public:
    explicit Deposeur(Collecteur& c) : DFil(1), collecteur(c) {}
    void Execute() override
    {
        for (int i = 0; i < 10; ++i) collecteur.Depose(i);
    }
    Collecteur& collecteur;
};

TEST(DMessagerSurFilCourant, DixEnvoisPendantQueLeFilEstOccupe)
{
    Boucle& b = Boucle::Courante();
    Collecteur collecteur;
    Deposeur deposeur(collecteur);
    ASSERT_EQ(deposeur.Demarre(0), 0);
    deposeur.AttendsFin();  // busy: the loop does not run meanwhile
    EXPECT_EQ(collecteur.executions, 0);

    EXPECT_TRUE(b.TourneJusqua([&] { return collecteur.recus.size() == 10; }, kMax));
    EXPECT_GE(collecteur.executions, 1);
    EXPECT_EQ(collecteur.fil, plat::IdFilCourant());
    std::vector<int> attendu{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(collecteur.recus, attendu);
    Vide(b);
    EXPECT_EQ(collecteur.recus, attendu);  // later runs find nothing new
}

TEST(DMessagerSurFilCourant, ExecuteTourneSurLeFilCreateur)
{
    // A messenger created on a worker thread that runs its own loop.
    std::promise<Collecteur*> cree;
    std::promise<void> envoisFinis;
    pid_t filCreateur = 0;
    std::vector<int> recus;
    std::thread createur([&] {
        filCreateur = plat::IdFilCourant();
        Collecteur c;
        cree.set_value(&c);
        Boucle::Courante().TourneJusqua([&] { return c.recus.size() == 3; }, kMax);
        recus = c.recus;
        EXPECT_EQ(c.fil, filCreateur);
        // The last Envoie may still be under way when its deposit was already
        // taken by an earlier run: destroy only once the sender is done.
        envoisFinis.get_future().wait();
    });
    Collecteur* c = cree.get_future().get();
    for (int i = 0; i < 3; ++i) c->Depose(i);
    envoisFinis.set_value();
    createur.join();
    EXPECT_EQ(recus, (std::vector<int>{0, 1, 2}));
}

class Compteur : public DMessagerSurFilCourant {
public:
    explicit Compteur(std::shared_ptr<std::atomic<int>> n) : executions(std::move(n)) {}
    void Execute() override { ++*executions; }
    std::shared_ptr<std::atomic<int>> executions;
};

TEST(DMessagerSurFilCourant, DetruitAvecUneDemandeEnAttente)
{
    Boucle& b = Boucle::Courante();
    Vide(b);
    auto executions = std::make_shared<std::atomic<int>>(0);
    {
        Compteur messager(executions);
        messager.Envoie();
        // The relay thread has sent message 200: it waits in this loop's queue.
        ASSERT_TRUE(b.AttendsTravailEnAttente(kMax));
    }
    Vide(b);
    b.TournePendant(10ms);
    EXPECT_EQ(executions->load(), 0);
}

TEST(DMessagerSurFilCourant, DetruitDUnAutreFilAvecUneDemandeEnAttente)
{
    Boucle& b = Boucle::Courante();
    Vide(b);
    auto executions = std::make_shared<std::atomic<int>>(0);
    auto messager = std::make_unique<Compteur>(executions);
    messager->Envoie();
    ASSERT_TRUE(b.AttendsTravailEnAttente(kMax));
    std::thread([&] { messager.reset(); }).join();
    Vide(b);
    EXPECT_EQ(executions->load(), 0);
}

TEST(DMessagerSurFilCourant, DetruitAussitotCree)
{
    auto executions = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < 20; ++i) {
        Compteur messager(executions);  // the relay thread may not have started yet
    }
    for (int i = 0; i < 20; ++i) {
        Compteur messager(executions);
        messager.Envoie();
    }
    Vide(Boucle::Courante());
    EXPECT_EQ(executions->load(), 0);
}

class SeDetruitLuiMeme : public DMessagerSurFilCourant {
public:
    explicit SeDetruitLuiMeme(std::shared_ptr<std::atomic<int>> n) : executions(std::move(n)) {}
    void Execute() override
    {
        auto n = executions;
        ++*n;
        delete this;
    }
    std::shared_ptr<std::atomic<int>> executions;
};

TEST(DMessagerSurFilCourant, DetruitDansSonExecute)
{
    Boucle& b = Boucle::Courante();
    auto executions = std::make_shared<std::atomic<int>>(0);
    auto* messager = new SeDetruitLuiMeme(executions);
    messager->Envoie();
    EXPECT_TRUE(b.TourneJusqua([&] { return executions->load() == 1; }, kMax));
    Vide(b);
    EXPECT_EQ(executions->load(), 1);
}

TEST(PasserelleCocoaFilCourant, SeulLeMessage200LanceLeTravail)
{
    auto executions = std::make_shared<std::atomic<int>>(0);
    Compteur messager(executions);
    auto passerelle = PasserelleCocoaFilCourant::initAvecMessager(&messager);
    struct Cas {
        int32_t identifiant;
        int executionsApres;
    } cas[] = {{199, 0}, {0, 0}, {-200, 0}, {200, 1}, {201, 1}, {200, 2}};
    for (const auto& c : cas) {
        plat::MessagePort message;
        message.identifiant = c.identifiant;
        passerelle->handlePortMessage(message);
        EXPECT_EQ(executions->load(), c.executionsApres) << c.identifiant;
    }
    // Once stopped, even message 200 runs nothing.
    passerelle->arreter();
    plat::MessagePort message;
    message.identifiant = 200;
    passerelle->handlePortMessage(message);
    EXPECT_EQ(executions->load(), 2);
}

TEST(DMessagerSurFilCourant, RafaleDeNombreuxEnvoisDePlusieursFils)
{
    Boucle& b = Boucle::Courante();
    Collecteur collecteur;
    constexpr int kFils = 4, kParFil = 250;
    std::vector<std::thread> fils;
    for (int f = 0; f < kFils; ++f)
        fils.emplace_back([&] {
            for (int i = 0; i < kParFil; ++i) collecteur.Depose(i);
        });
    // The loop runs while the senders send.
    EXPECT_TRUE(b.TourneJusqua([&] { return collecteur.recus.size() == kFils * kParFil; }, kMax));
    for (auto& f : fils) f.join();
    // Requests merged: far fewer runs than requests.
    EXPECT_LE(collecteur.executions, kFils * kParFil);
    EXPECT_GE(collecteur.executions, 1);
}

// The number at the end of a port name after the given prefix; -1 when the
// name does not have that prefix.
int NumeroDuPort(const std::string& nom, const std::string& prefixe)
{
    if (nom.compare(0, prefixe.size(), prefixe) != 0 || nom.size() == prefixe.size()) return -1;
    const std::string reste = nom.substr(prefixe.size());
    if (reste.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(reste);
}

TEST(DMessagerSurFilCourant, NomsDesPorts)
{
    const std::string prefixe =
        std::string(kIdentifiantApplication) + ".DMessagerSurFilCourant_" + std::to_string(::getpid()) + "_";
    auto executions = std::make_shared<std::atomic<int>>(0);
    Compteur premier(executions);
    Compteur second(executions);
    const int n = NumeroDuPort(premier.DonneNomPort(), prefixe);
    EXPECT_GE(n, 1) << premier.DonneNomPort();
    EXPECT_EQ(NumeroDuPort(second.DonneNomPort(), prefixe), n + 1) << second.DonneNomPort();
}

TEST(DMessagerSurFilCourant, DeuxEnvoisRapprochesUneOuDeuxExecutions)
{
    Boucle& b = Boucle::Courante();
    Vide(b);
    for (int essai = 0; essai < 20; ++essai) {
        auto executions = std::make_shared<std::atomic<int>>(0);
        Compteur messager(executions);
        messager.Envoie();
        messager.Envoie();
        EXPECT_TRUE(b.TourneJusqua([&] { return executions->load() >= 1; }, kMax));
        b.TournePendant(20ms);
        EXPECT_GE(executions->load(), 1);
        EXPECT_LE(executions->load(), 2);
    }
}

TEST(DMessagerSurFilCourant, DetruitSansEnvoiEnMoinsDe100ms)
{
    auto executions = std::make_shared<std::atomic<int>>(0);
    auto messager = std::make_unique<Compteur>(executions);
    std::this_thread::sleep_for(20ms);  // the relay thread waits for a request
    const auto debut = std::chrono::steady_clock::now();
    messager.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 100ms);
    EXPECT_EQ(executions->load(), 0);
}

// Waits, without running the loop, until `n` works are queued for it.
bool AttendsNbEnAttente(Boucle& b, size_t n)
{
    const auto limite = std::chrono::steady_clock::now() + kMax;
    while (b.NbTravauxEnAttente() < n) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The creating thread does not run its loop until the port is full: the
// request that finds no room is sent again once the loop has made some, and
// waiting for room keeps neither a request nor the destruction waiting long.
TEST(DMessagerSurFilCourant, UneDemandeSansPlaceEstRenvoyee)
{
    Boucle& b = Boucle::Courante();
    Vide(b);
    const size_t capacite = plat::Port::kCapaciteParDefaut;
    Collecteur collecteur;
    for (size_t i = 0; i < capacite; ++i) {
        collecteur.Depose(static_cast<int>(i));
        ASSERT_TRUE(AttendsNbEnAttente(b, i + 1));
    }
    const auto debut = std::chrono::steady_clock::now();
    collecteur.Depose(100);  // finds the port full
    collecteur.Depose(101);  // waits at most while that message waits for room
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 1s);
    std::this_thread::sleep_for(2 * PasserelleCocoaFilCourant::kDelaiEnvoi);
    EXPECT_EQ(b.NbTravauxEnAttente(), capacite);

    // The queued messages serve every deposit; the request sent again gives
    // one more run.
    EXPECT_TRUE(b.TourneJusqua([&] { return collecteur.executions >= static_cast<int>(capacite) + 1; }, kMax));
    EXPECT_EQ(collecteur.recus, (std::vector<int>{0, 1, 2, 3, 4, 100, 101}));
    Vide(b);
}

TEST(DMessagerSurFilCourant, DetruitPendantQuUneDemandeAttendDeLaPlace)
{
    Boucle& b = Boucle::Courante();
    Vide(b);
    auto executions = std::make_shared<std::atomic<int>>(0);
    auto messager = std::make_unique<Compteur>(executions);
    for (size_t i = 0; i < plat::Port::kCapaciteParDefaut; ++i) {
        messager->Envoie();
        ASSERT_TRUE(AttendsNbEnAttente(b, i + 1));
    }
    messager->Envoie();
    std::this_thread::sleep_for(50ms);
    const auto debut = std::chrono::steady_clock::now();
    messager.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 500ms);
    Vide(b);
    EXPECT_EQ(executions->load(), 0);
}

}  // namespace
