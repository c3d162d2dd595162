// Tests of DFil: the thread object, the current thread, processor counts
// and sleep.

#include "base/threads/DFil.h"
#include "platform/sys/Processeurs.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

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

TEST(DFil, DortUneDemiSeconde)
{
    const auto debut = std::chrono::steady_clock::now();
    DFil::Dors(0.5f);
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_GE(duree, 450ms);
    EXPECT_LE(duree, 550ms);
}

TEST(DFil, TableDesPriorites)
{
    const int attendu[] = {0, 1, 17, 34, 50, 67, 83, 99, 0};
    for (int p = 0; p <= 8; ++p) EXPECT_EQ(DFil::PrioriteOrdonnancement(p), attendu[p]) << p;
    for (int p : {-1, 9, 100}) EXPECT_EQ(DFil::PrioriteOrdonnancement(p), 0) << p;
}

// The scheduling parameters of attributes made with the given policy.
struct Attributs {
    explicit Attributs(int politique)
    {
        pthread_attr_init(&attributs);
        pthread_attr_setschedpolicy(&attributs, politique);
    }
    ~Attributs() { pthread_attr_destroy(&attributs); }
    int Priorite()
    {
        sched_param p{};
        pthread_attr_getschedparam(&attributs, &p);
        return p.sched_priority;
    }
    pthread_attr_t attributs;
};

TEST(DFil, LaPrioriteVaAuxAttributsQuandLaPolitiqueLAdmet)
{
    // A policy with priorities (only the attributes are set: no thread is
    // made with them).
    for (int p = 1; p <= 7; ++p) {
        Attributs a(SCHED_RR);
        EXPECT_TRUE(DFil::AppliquePriorite(a.attributs, p)) << p;
        EXPECT_EQ(a.Priorite(), DFil::PrioriteOrdonnancement(p)) << p;
    }
    for (int p : {0, 8, -2}) {
        Attributs a(SCHED_RR);
        const int avant = a.Priorite();
        EXPECT_FALSE(DFil::AppliquePriorite(a.attributs, p)) << p;
        EXPECT_EQ(a.Priorite(), avant) << p;
    }
    // The time-sharing policy admits no priority: the attributes stay as they
    // were.
    for (int p = 0; p <= 8; ++p) {
        Attributs a(SCHED_OTHER);
        const int avant = a.Priorite();
        EXPECT_FALSE(DFil::AppliquePriorite(a.attributs, p)) << p;
        EXPECT_EQ(a.Priorite(), avant) << p;
    }
}

class FilQuiLitSaPriorite : public DFil {
public:
    FilQuiLitSaPriorite() : DFil(5) {}
    void Execute() override
    {
        sched_param p{};
        pthread_getschedparam(pthread_self(), &politique, &p);
        priorite = p.sched_priority;
    }
    int politique = -1;
    int priorite = -1;
};

// Whatever the priority asked, the thread starts; where the policy admits no
// priority it runs with the parameters of a thread started with 0.
TEST(DFil, ToutePrioriteDemarreLeFil)
{
    FilQuiLitSaPriorite reference;
    ASSERT_EQ(reference.Demarre(0), 0);
    reference.AttendsFin();
    sched_param parametres{};
    int politique = 0;
    pthread_getschedparam(pthread_self(), &politique, &parametres);
    EXPECT_EQ(reference.politique, politique);
    EXPECT_EQ(reference.priorite, parametres.sched_priority);
    for (int p = 1; p <= 8; ++p) {
        FilQuiLitSaPriorite fil;
        ASSERT_EQ(fil.Demarre(p), 0) << p;
        fil.AttendsFin();
        EXPECT_EQ(fil.politique, reference.politique) << p;
        if (sched_get_priority_max(reference.politique) == sched_get_priority_min(reference.politique) || p == 8) {
            EXPECT_EQ(fil.priorite, reference.priorite) << p;
        }
    }
}

}  // namespace
