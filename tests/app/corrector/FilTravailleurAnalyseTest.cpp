// The pool of analysis workers: creation, service of one controller,
// throttling, shutdown, and whole texts analysed by several workers.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/ControleurEssai.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pool of n workers for one test, shut down at its end.
struct Piscine {
    explicit Piscine(int n)
    {
        plat::MetsNbProcesseursEssai(n);
        CreeTravailleurs();
    }
    ~Piscine()
    {
        MetsCtrlCourant(nullptr);
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(0);
        gArretAnalyse.store(false);
    }
    Piscine(const Piscine&) = delete;
    Piscine& operator=(const Piscine&) = delete;
};

std::vector<std::string> Phrases(int n)
{
    std::vector<std::string> phrases;
    for (int i = 0; i < n; ++i) phrases.push_back("La phrase " + std::to_string(i) + " est courte.");
    return phrases;
}

// Waits until the condition holds (at most ten seconds).
template <class Condition>
bool Attends(Condition condition)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The pool serves no controller any more and every worker is idle: only
// then may the controllers served go away (a worker may take one more empty
// step on the controller it served after AttendsFinTravail).
void FinDeService()
{
    MetsCtrlCourant(nullptr);
    AttendsTravailleursInactifs();
}

bool TousInactifs()
{
    for (int i = 0; i < DonneNbTravailleurs(); ++i)
        if (DonneTravailleur(i)->DonneTravaille()) return false;
    return true;
}

}  // namespace

TEST(FilTravailleurAnalyse, UnParProcesseur)
{
    Piscine piscine(4);
    EXPECT_EQ(DonneNbTravailleurs(), 4);
    CreeTravailleurs();
    EXPECT_EQ(DonneNbTravailleurs(), 4);
    // With no controller served, every worker goes idle after its first step.
    EXPECT_TRUE(Attends(TousInactifs));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DonneTravailleur(i)->DonneIdentifiant(), 1035);
    EXPECT_EQ(DonneTravailleur(4), nullptr);
}

// A pool grown while it serves a controller: the workers added serve it
// too, the end of the work waits for them, and the pool never passes one
// worker per processor.
TEST(FilTravailleurAnalyse, AgranditEnServant)
{
    plat::MetsNbProcesseursEssai(3);
    AgrandisTravailleurs(1);
    EXPECT_EQ(DonneNbTravailleurs(), 1);
    ControleurEssai ctrl(Phrases(600));
    ctrl.monPause = std::chrono::microseconds(100);
    LanceTravail(&ctrl);
    AgrandisTravailleurs(8);
    EXPECT_EQ(DonneNbTravailleurs(), 3);
    AttendsFinTravail();
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 600);
    for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
        EXPECT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << i;
        EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << i;
    }
    AgrandisTravailleurs(2);
    EXPECT_EQ(DonneNbTravailleurs(), 3);
    FinDeService();
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

namespace {

// What the workers' preparation saw of the pool, once their analyser was
// made: the controller served then.
std::atomic<const CtrlCorr*> gCtrlAttendu{nullptr};
std::atomic<int> gPreparations{0};
std::atomic<int> gPreparationsServies{0};

void NotePreparation(Analyseur&)
{
    gPreparations.fetch_add(1);
    if (DonneCtrlCourant() == gCtrlAttendu.load()) gPreparationsServies.fetch_add(1);
}

// A start that takes its time: the pool's creation must wait for it.
std::atomic<int> gPreparationsLentes{0};

void PreparationLente(Analyseur&)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    gPreparationsLentes.fetch_add(1);
}

}  // namespace

// The pool's creation and growth return once every worker made is through
// its start, however long it takes; a growth to the size it has already
// starts nobody.
TEST(FilTravailleurAnalyse, CreationAttendLeDemarrage)
{
    DetruitTravailleurs();
    gPreparationsLentes.store(0);
    MetsPreparationAnalyseur(&PreparationLente);
    plat::MetsNbProcesseursEssai(4);
    CreeTravailleurs();
    EXPECT_EQ(gPreparationsLentes.load(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(DonneTravailleur(i)->DonneDemarre()) << i;
    DetruitTravailleurs();
    AgrandisTravailleurs(2);
    EXPECT_EQ(gPreparationsLentes.load(), 6);
    AgrandisTravailleurs(3);
    EXPECT_EQ(gPreparationsLentes.load(), 7);
    AgrandisTravailleurs(3);
    EXPECT_EQ(gPreparationsLentes.load(), 7);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(DonneTravailleur(i)->DonneDemarre()) << i;
    MetsPreparationAnalyseur(nullptr);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

// A text analysed on an empty pool: the controller is served before the
// workers are made, so that each one finds it as soon as its analyser is
// ready; every worker serves it and every sentence is analysed once.
TEST(FilTravailleurAnalyse, LancementServiAvantLesTravailleurs)
{
    for (const int n : {1, 4, 8}) {
        DetruitTravailleurs();
        plat::MetsNbProcesseursEssai(n);
        ControleurEssai ctrl(Phrases(200));
        gCtrlAttendu.store(&ctrl);
        gPreparations.store(0);
        gPreparationsServies.store(0);
        MetsPreparationAnalyseur(&NotePreparation);
        ctrl.LanceAnalyse();
        ctrl.AttendsFinAnalyse();
        MetsPreparationAnalyseur(nullptr);
        EXPECT_EQ(DonneNbTravailleurs(), n);
        EXPECT_EQ(gPreparations.load(), n);
        EXPECT_EQ(gPreparationsServies.load(), n) << n << " workers";
        EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 200);
        for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
            EXPECT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << i;
            EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << i;
        }
        EXPECT_NE(DonneCtrlCourant(), &ctrl);
        FinDeService();
    }
    gCtrlAttendu.store(nullptr);
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

// Two threads grow the pool at once while it serves a controller and a
// third waits for the end of the work: the workers are made one at a time,
// so the pool ends with the size asked, not more; the wait returns; every
// worker made serves the controller, each sentence analysed once.
TEST(FilTravailleurAnalyse, DeuxAgrandissementsEnMemeTemps)
{
    plat::MetsNbProcesseursEssai(6);
    for (int tour = 0; tour < 20; ++tour) {
        DetruitTravailleurs();
        ControleurEssai ctrl(Phrases(300));
        ctrl.monPause = std::chrono::microseconds(20);
        LanceTravail(&ctrl);
        AgrandisTravailleurs(1);
        auto fin = std::async(std::launch::async, [] { AttendsFinTravail(); });
        std::thread a([] { AgrandisTravailleurs(6); });
        std::thread b([] { AgrandisTravailleurs(4); });
        a.join();
        b.join();
        EXPECT_EQ(DonneNbTravailleurs(), 6) << tour;
        EXPECT_EQ(fin.wait_for(std::chrono::seconds(10)), std::future_status::ready) << tour;
        AttendsFinTravail();
        EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 300) << tour;
        for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
            EXPECT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << tour << " " << i;
            EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << tour << " " << i;
        }
        FinDeService();
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

TEST(FilTravailleurAnalyse, TexteVideAttenteImmediate)
{
    Piscine piscine(3);
    ControleurEssai ctrl({});
    LanceTravail(&ctrl);
    EXPECT_EQ(DonneCtrlCourant(), &ctrl);
    auto fin = std::async(std::launch::async, [] { AttendsFinTravail(); });
    EXPECT_EQ(fin.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(Attends(TousInactifs));
    LanceTravail(nullptr);
    EXPECT_EQ(DonneCtrlCourant(), nullptr);
    FinDeService();
}

TEST(FilTravailleurAnalyse, AjusteSuspension)
{
    Piscine piscine(2);
    EXPECT_TRUE(Attends(TousInactifs));
    AjusteSuspension(150);
    EXPECT_EQ(DonneNbSuspendus(), 0);
    EXPECT_FALSE(DonneTravailleur(0)->DonneSuspendu());
    AjusteSuspension(201);
    EXPECT_EQ(DonneNbSuspendus(), 1);
    EXPECT_TRUE(DonneTravailleur(0)->DonneSuspendu());
    EXPECT_FALSE(DonneTravailleur(1)->DonneSuspendu());
    AjusteSuspension(150);  // hysteresis: unchanged
    EXPECT_EQ(DonneNbSuspendus(), 1);
    AjusteSuspension(99);
    EXPECT_EQ(DonneNbSuspendus(), 0);
    EXPECT_FALSE(DonneTravailleur(0)->DonneSuspendu());
}

TEST(FilTravailleurAnalyse, NouveauControleurLeveLaSuspension)
{
    Piscine piscine(2);
    ControleurEssai a({});
    ControleurEssai b({});
    LanceTravail(&a);
    AjusteSuspension(300);
    EXPECT_EQ(DonneNbSuspendus(), 1);
    LanceTravail(&a);  // the same controller: kept
    EXPECT_EQ(DonneNbSuspendus(), 1);
    LanceTravail(&b);
    EXPECT_EQ(DonneNbSuspendus(), 0);
    AttendsFinTravail();
    FinDeService();
}

TEST(FilTravailleurAnalyse, AnalyseToutPuisReprend)
{
    Piscine piscine(3);
    ControleurEssai d({});
    LanceTravail(&d);
    ControleurEssai c(Phrases(40));
    gArretAnalyse.store(true);  // left over from a stop: cleared by the service
    AnalyseTout(&c);
    for (CellulePhrase* cellule : c.mesCellules) EXPECT_TRUE(cellule->EstAnalysee());
    EXPECT_EQ(DonneCtrlCourant(), &d);
    EXPECT_FALSE(gArretAnalyse.load());
    // Without a controller served before, none is served after.
    MetsCtrlCourant(nullptr);
    ControleurEssai e(Phrases(3));
    AnalyseTout(&e);
    EXPECT_EQ(DonneCtrlCourant(), nullptr);
    for (CellulePhrase* cellule : e.mesCellules) EXPECT_TRUE(cellule->EstAnalysee());
    FinDeService();
}

TEST(FilTravailleurAnalyse, DetruitSuspenduEtInactif)
{
    plat::MetsNbProcesseursEssai(2);
    CreeTravailleurs();
    ASSERT_EQ(DonneNbTravailleurs(), 2);
    ControleurEssai ctrl({});
    AjusteSuspension(201);
    // Work posted: the suspended worker wakes, finds nothing and stays in its
    // suspension; the other one goes idle.
    LanceTravail(&ctrl);
    AjusteSuspension(201);
    EXPECT_TRUE(
        Attends([] { return !DonneTravailleur(0)->DonneTravaille() && !DonneTravailleur(1)->DonneTravaille(); }));
    EXPECT_TRUE(DonneTravailleur(0)->DonneSuspendu());
    MetsCtrlCourant(nullptr);
    auto fin = std::async(std::launch::async, [] { DetruitTravailleurs(); });
    ASSERT_EQ(fin.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(DonneNbTravailleurs(), 0);
    EXPECT_EQ(DonneNbSuspendus(), 0);
    plat::MetsNbProcesseursEssai(0);
}

TEST(FilTravailleurAnalyse, DeuxMillePhrasesHuitTravailleurs)
{
    Piscine piscine(8);
    ControleurEssai ctrl(Phrases(2000));
    LanceTravail(&ctrl);
    AttendsFinTravail();
    EXPECT_EQ(ctrl.DonneNbPhrasesDistribuees(), 2000);
    for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
        CellulePhrase* c = ctrl.mesCellules[i];
        ASSERT_TRUE(c->EstAnalysee()) << i;
        EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << i;
        Affichage* a = CtrlCorr::DonneAffichage(c);
        ASSERT_NE(a, nullptr) << i;
        // Nothing is recorded yet: complete without analysis.
        EXPECT_EQ(a->mesEtats & (Affichage::kAnalyseComplete | Affichage::kSansAnalyse),
                  Affichage::kAnalyseComplete | Affichage::kSansAnalyse)
            << i;
    }
    EXPECT_FALSE(ctrl.RestePhrasesADistribuer());
    FinDeService();
}

TEST(FilTravailleurAnalyse, ArretEnCoursDeTexte)
{
    Piscine piscine(4);
    ControleurEssai ctrl(Phrases(400));
    ctrl.monIndexRetenu = 150;  // its worker stays in it until the stop
    ctrl.monPause = std::chrono::microseconds(200);
    LanceTravail(&ctrl);
    ASSERT_TRUE(Attends([&] { return ctrl.monRetenuAtteint.load(); }));
    CellulePhrase* retenue = ctrl.mesCellules[150];
    auto attente = std::async(std::launch::async, [&] { retenue->AttendsAnalyse(); });
    ctrl.ArreteTravailleurs();
    auto inactifs = std::async(std::launch::async, [] { AttendsTravailleursInactifs(); });
    ASSERT_EQ(inactifs.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(TousInactifs());
    EXPECT_EQ(attente.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The interrupted sentence is not analysed; later ones were not all
    // handed out.
    EXPECT_FALSE(retenue->EstAnalysee());
    EXPECT_FALSE(ctrl.mesCellules.back()->EstAnalysee());
    // Served again, every sentence ends analysed once; the interrupted one
    // was prepared twice.
    ctrl.monIndexRetenu = static_cast<std::size_t>(-1);
    ctrl.monPause = std::chrono::microseconds(0);
    ctrl.RecommenceDistribution();
    LanceTravail(&ctrl);
    AttendsFinTravail();
    for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
        EXPECT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << i;
        if (i != 150) {
            EXPECT_LE(ctrl.mesPreparations[i].load(), 2) << i;
        }
    }
    EXPECT_EQ(ctrl.mesPreparations[150].load(), 2);
    FinDeService();
}

TEST(FilTravailleurAnalyse, PhraseQuiLanceLesAutresAnalysees)
{
    Piscine piscine(4);
    ControleurEssai ctrl(Phrases(300));
    ctrl.monIndexQuiLance = 77;
    ctrl.monErreur = 3000;
    LanceTravail(&ctrl);
    AttendsFinTravail();
    for (std::size_t i = 0; i < ctrl.mesCellules.size(); ++i) {
        ASSERT_TRUE(ctrl.mesCellules[i]->EstAnalysee()) << i;
        EXPECT_EQ(ctrl.mesPreparations[i].load(), 1) << i;
    }
    Affichage* a = CtrlCorr::DonneAffichage(ctrl.mesCellules[77]);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->mesEtats & Affichage::kSansAnalyse, 0);
    EXPECT_EQ(ctrl.monNbMemoire.load(), 1);
    // The worker went on: the pool is whole and serves the next text.
    EXPECT_EQ(DonneNbTravailleurs(), 4);
    ControleurEssai suite(Phrases(20));
    LanceTravail(&suite);
    AttendsFinTravail();
    for (CellulePhrase* c : suite.mesCellules) EXPECT_TRUE(c->EstAnalysee());
    FinDeService();
}

// A controller analysed through AnalyseTout may be deleted as soon as it
// returns: no worker takes a step on it afterwards (the sanitizer build
// checks the accesses).
TEST(FilTravailleurAnalyse, AnalyseToutPuisDetruitAussitot)
{
    Piscine piscine(4);
    ControleurEssai d({});
    LanceTravail(&d);
    for (int i = 0; i < 100; ++i) {
        auto c = std::make_unique<ControleurEssai>(Phrases(3));
        AnalyseTout(c.get());
        for (CellulePhrase* cellule : c->mesCellules) ASSERT_TRUE(cellule->EstAnalysee()) << i;
        ASSERT_EQ(DonneCtrlCourant(), &d);
    }
    FinDeService();
}

// A program that ends without DetruitTravailleurs, its workers idle or busy
// with a text, still exits: the pool ends its workers before its condition
// variables, and before the tables their start built, go. The program is a
// child process, given ten seconds; it exits as soon as the pool is made,
// several times over, as a worker's start once overlapped the exit.
TEST(FilTravailleurAnalyse, SortieSansDestructionNeBloquePas)
{
#if defined(__SANITIZE_THREAD__)
    // The thread checker refuses to start threads in the child of a process
    // that has threads already (earlier tests leave some): the child dies
    // before the test can tell anything.
    GTEST_SKIP() << "threads cannot be started after a multi-threaded fork under the thread checker";
#endif
    for (int tour = 0; tour < 20; ++tour) {
        for (const bool occupe : {false, true}) {
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                plat::MetsNbProcesseursEssai(4);
                CreeTravailleurs();
                if (occupe) {
                    // Left to the workers: it outlives them.
                    LanceTravail(new ControleurEssai(Phrases(500)));
                }
                std::exit(0);
            }
            int statut = 0;
            const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            pid_t fini = 0;
            while ((fini = ::waitpid(enfant, &statut, WNOHANG)) == 0 && std::chrono::steady_clock::now() < fin)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (fini == 0) {
                ::kill(enfant, SIGKILL);
                ::waitpid(enfant, &statut, 0);
            }
            EXPECT_EQ(fini, enfant) << (occupe ? "occupé" : "inactif");
            EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0)
                << (occupe ? "occupé" : "inactif") << " " << tour;
        }
    }
}
