// Tests of DFil: the thread object, the current thread, processor counts
// and sleep.

#include "base/threads/DFil.h"
#include "platform/sys/Processeurs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "tests/base/threads/BarriereTest.h"

namespace {

using namespace std::chrono_literals;
using bdx::DFil;
using outils_fils::Barriere;

class FilQuiNote : public DFil {
public:
    FilQuiNote() : DFil(1035) {}
    void Execute() override
    {
        vuDansLeCorps = DFil::DonneFilCourant();
        ++executions;
    }
    DFil* vuDansLeCorps = nullptr;
    int executions = 0;
};

TEST(DFil, DonneFilCourant)
{
    DFil::InitialiseFilCourant();
    EXPECT_EQ(DFil::DonneFilCourant(), nullptr);  // main thread

    DFil* surUnFilOrdinaire = reinterpret_cast<DFil*>(1);
    std::thread([&] { surUnFilOrdinaire = DFil::DonneFilCourant(); }).join();
    EXPECT_EQ(surUnFilOrdinaire, nullptr);  // a thread not started by Demarre

    FilQuiNote fil;
    ASSERT_EQ(fil.Demarre(0), 0);
    fil.AttendsFin();
    EXPECT_EQ(fil.vuDansLeCorps, &fil);
    EXPECT_EQ(fil.vuDansLeCorps->DonneIdentifiant(), 1035);
    EXPECT_EQ(DFil::DonneFilCourant(), nullptr);
}

class FilBloque : public DFil {
public:
    FilBloque() : DFil(7) {}
    void Execute() override
    {
        porte.Attends();
        corpsFini = true;
    }
    Barriere porte;
    std::atomic<bool> corpsFini{false};
};

TEST(DFil, AttendsFinAttendLeCorpsPuisRendLaMainAussitot)
{
    FilBloque fil;
    ASSERT_EQ(fil.Demarre(0), 0);

    // Two waiters on the running thread: both return only after the body.
    std::atomic<int> prets{0};
    std::atomic<bool> vuFini[2] = {false, false};
    std::thread attente[2];
    for (int i = 0; i < 2; ++i)
        attente[i] = std::thread([&, i] {
            ++prets;
            fil.AttendsFin();
            vuFini[i] = fil.corpsFini.load();
        });
    while (prets.load() < 2) std::this_thread::yield();
    // Gives the waiters time to block inside AttendsFin; the checks below
    // hold whatever the timing.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(fil.corpsFini.load());
    fil.porte.Ouvre();
    for (auto& t : attente) t.join();
    EXPECT_TRUE(vuFini[0].load());
    EXPECT_TRUE(vuFini[1].load());

    // Finished: returns at once, as often as asked.
    fil.AttendsFin();
    fil.AttendsFin();
}

TEST(DFil, RedemarrerApresLaFin)
{
    FilQuiNote fil;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(fil.Demarre(0), 0);
        fil.AttendsFin();
        EXPECT_EQ(fil.executions, i);
    }
}

// A body that records its own end early (as analysis workers do) and goes
// on touching the object afterwards.
class FilQuiMarqueTot : public DFil {
public:
    FilQuiMarqueTot() : DFil(11) {}
    void Execute() override
    {
        MarqueTermine();
        std::this_thread::sleep_for(std::chrono::milliseconds(dureeApres));
        corpsFini = true;
    }
    int dureeApres = 0;
    std::atomic<bool> corpsFini{false};
};

// AttendsFin returns only once the thread has let go of the object, even
// when the body marks its end before returning.
TEST(DFil, AttendsFinAttendLaFinDuCorpsMemeMarqueeTot)
{
    FilQuiMarqueTot fil;
    fil.dureeApres = 30;
    ASSERT_EQ(fil.Demarre(0), 0);
    fil.AttendsFin();
    EXPECT_TRUE(fil.corpsFini.load());
}

// Objects destroyed as soon as AttendsFin returns: the thread must no longer
// touch them (checked by the thread and address sanitizers).
TEST(DFil, DetruitJusteApresAttendsFin)
{
    for (int i = 0; i < 200; ++i) {
        auto fil = std::make_unique<FilQuiMarqueTot>();
        ASSERT_EQ(fil->Demarre(0), 0);
        fil->AttendsFin();
        EXPECT_TRUE(fil->corpsFini.load());
        fil.reset();
        auto ordinaire = std::make_unique<FilQuiNote>();
        ASSERT_EQ(ordinaire->Demarre(0), 0);
        ordinaire->AttendsFin();
        EXPECT_EQ(ordinaire->executions, 1);
    }
}

// Restarted at once after the end of a run: the late end of the previous
// thread does not end the next run's wait early.
TEST(DFil, RedemarrerApresUneFinMarqueeTot)
{
    FilQuiMarqueTot fil;
    fil.dureeApres = 5;
    for (int i = 0; i < 3; ++i) {
        fil.corpsFini = false;
        ASSERT_EQ(fil.Demarre(0), 0);
        fil.AttendsFin();
        EXPECT_TRUE(fil.corpsFini.load());
    }
}

class FilQuiLance : public DFil {
public:
    FilQuiLance() : DFil(3) {}
    void Execute() override { throw std::runtime_error("échec du corps"); }
};

TEST(DFil, UneExceptionDuCorpsMarqueQuandMemeLaFin)
{
    FilQuiLance fil;
    ASSERT_EQ(fil.Demarre(0), 0);
    fil.AttendsFin();  // does not hang, and the process lives on
}

TEST(DFil, NombreDeProcesseurs)
{
    EXPECT_EQ(DFil::DonneNbProcesseurs(), plat::NbProcesseurs());
    EXPECT_GE(DFil::DonneNbProcesseurs(), 1);
    EXPECT_GE(DFil::DonneNbProcesseursPhysiques(), 1);
    EXPECT_LE(DFil::DonneNbProcesseursPhysiques(), DFil::DonneNbProcesseurs());
}

TEST(DFil, Dors)
{
    auto debut = std::chrono::steady_clock::now();
    DFil::Dors(0.02f);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, 20ms);
    for (float rien : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) DFil::Dors(rien);
}

}  // namespace
