// Work handed to the main thread: run there while the main loop keeps
// serving its other work, the caller waiting; at once on the main thread;
// an exception thrown again on the caller.

#include "platform/runloop/ExecuteSurLeFilPrincipal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/runloop/Boucle.h"
#include "platform/runloop/FilPrincipal.h"

using plat::Boucle;

namespace {

constexpr auto kMax = std::chrono::seconds(10);

TEST(ExecuteSurLeFilPrincipal, FromAnotherThreadTheWorkRunsOnTheMainThreadWhileOnlyTheCallerWaits)
{
    ASSERT_TRUE(plat::EstFilPrincipal());
    auto& principale = Boucle::Principale();
    std::atomic<int> tops{0};
    const auto minuterie =
        principale.AjouteMinuterie(std::chrono::milliseconds(5), std::chrono::milliseconds(5), [&] { ++tops; });
    std::atomic<bool> fini{false};
    bool surLePrincipal = false, servieEntreTemps = false;
    std::thread fil([&] {
        plat::ExecuteSurLeFilPrincipal([&] {
            surLePrincipal = plat::EstFilPrincipal();
            // A nested run inside the work: the loop still serves its timer.
            const int avant = tops;
            Boucle::Courante().TourneJusqua([&] { return tops > avant + 2; }, kMax);
            servieEntreTemps = tops > avant + 2;
        });
        // Returns only once the work is done.
        fini = surLePrincipal;
        principale.Poste([] {});
    });
    EXPECT_TRUE(principale.TourneJusqua([&] { return fini.load(); }, kMax));
    fil.join();
    principale.AnnuleMinuterie(minuterie);
    EXPECT_TRUE(surLePrincipal);
    EXPECT_TRUE(servieEntreTemps);
}

TEST(ExecuteSurLeFilPrincipal, OnTheMainThreadTheWorkRunsAtOnce)
{
    bool fait = false;
    plat::ExecuteSurLeFilPrincipal([&] { fait = true; });
    EXPECT_TRUE(fait);
}

TEST(ExecuteSurLeFilPrincipal, AnExceptionOfTheWorkIsThrownOnTheCallerNotOnTheMainLoop)
{
    auto& principale = Boucle::Principale();
    std::atomic<bool> fini{false};
    std::string recu;
    std::thread fil([&] {
        try {
            plat::ExecuteSurLeFilPrincipal([] { throw std::runtime_error("refus"); });
        } catch (const std::runtime_error& e) {
            recu = e.what();
        }
        fini = true;
        principale.Poste([] {});
    });
    EXPECT_NO_THROW(principale.TourneJusqua([&] { return fini.load(); }, kMax));
    fil.join();
    EXPECT_EQ(recu, "refus");
}

}  // namespace
