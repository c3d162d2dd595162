// Tests of one pass of the run loop run by a foreign poll loop, and of the
// installable modal driver.

#include "platform/runloop/Boucle.h"
#include "platform/runloop/PiloteModal.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using plat::Boucle;
using plat::Horloge;

// The foreign loop of a test: poll(2) on the loop's descriptors for the time
// Prepare allows (capped), then Distribue; until `fini` or `max`.
template <class F>
void BouclePoll(Boucle& b, F fini, Horloge::duration max)
{
    const auto limite = Horloge::now() + max;
    while (!fini() && Horloge::now() < limite) {
        auto attente = std::min<Horloge::duration>(b.Prepare(), 100ms);
        auto fds = b.Descripteurs();
        int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(attente).count());
        poll(fds.data(), fds.size(), ms);
        b.Distribue(fds);
    }
}

TEST(PasseBoucle, UneBoucleEtrangereTraiteTravauxMinuteriesEtSources)
{
    Boucle& b = Boucle::Courante();
    std::vector<std::string> vus;
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    auto src = b.AjouteSourceFd(tube[0], POLLIN, [&](int fd, short) {
        char c;
        if (read(fd, &c, 1) == 1) vus.push_back(std::string("fd:") + c);
    });
    b.Poste([&] { vus.push_back("travail"); });
    b.ExecuteApres(20ms, [&] { vus.push_back("minuterie"); });
    std::thread t([&] {
        std::this_thread::sleep_for(40ms);
        ASSERT_EQ(write(tube[1], "x", 1), 1);
        Boucle::Principale();  // any thread may reach the main loop
    });
    EXPECT_EQ(b.Prepare(), Horloge::duration::zero()) << "queued work: no wait";
    auto fds = b.Descripteurs();
    ASSERT_EQ(fds.size(), 2u);
    EXPECT_EQ(fds[1].fd, tube[0]);
    BouclePoll(
        b, [&] { return vus.size() >= 3; }, 5s);
    t.join();
    EXPECT_EQ(vus, (std::vector<std::string>{"travail", "minuterie", "fd:x"}));
    // Nothing queued, no timer: the foreign loop may wait long.
    EXPECT_GT(b.Prepare(), 1h);
    b.RetireSourceFd(src);
    close(tube[0]);
    close(tube[1]);
    // A work posted from another thread wakes the foreign poll.
    bool fait = false;
    std::thread autre([&] { b.Poste([&] { fait = true; }); });
    autre.join();
    BouclePoll(
        b, [&] { return fait; }, 5s);
    EXPECT_TRUE(fait);
}

class PiloteCompteur final : public plat::PiloteModal {
public:
    bool TourneJusqua(Boucle& b, const std::function<bool()>& condition, Horloge::duration max) override
    {
        ++appels;
        return b.TourneJusquaSansPilote(condition, max);
    }
    int appels = 0;
};

TEST(PasseBoucle, TourneJusquaPasseParLePiloteInstalle)
{
    auto pilote = std::make_shared<PiloteCompteur>();
    auto ancien = plat::PiloteModal::Installe(pilote);
    Boucle& b = Boucle::Courante();
    bool fait = false;
    b.ExecuteApres(5ms, [&] { fait = true; });
    EXPECT_TRUE(b.TourneJusqua([&] { return fait; }, 5s));
    EXPECT_EQ(pilote->appels, 1);
    plat::PiloteModal::Installe(ancien);
    fait = false;
    b.Poste([&] { fait = true; });
    EXPECT_TRUE(b.TourneJusqua([&] { return fait; }, 5s));
    EXPECT_EQ(pilote->appels, 1) << "uninstalled: the loop waits by itself";
}

}  // namespace
