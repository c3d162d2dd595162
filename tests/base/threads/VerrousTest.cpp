// Tests of DMutex, DCondAttente and DMutexLMRU.

#include "base/threads/DCondAttente.h"
#include "base/threads/DMutex.h"
#include "base/threads/DMutexLMRU.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/base/threads/BarriereTest.h"

namespace bdx {

// Looks inside a DMutexLMRU: tells whether its entry gate is held, which in
// these tests (no reader passing at the time) means that a writer has asked
// for access and waits.
struct SondeDMutexLMRU {
    static bool PorteTenue(DMutexLMRU& v)
    {
        if (v.mxLecteurs.EssaieVerrouille()) return true;
        v.mxLecteurs.Deverrouille();
        return false;
    }
    static int32_t NbDeLecteurs(DMutexLMRU& v)
    {
        v.mxCompteLecteurs.Verrouille();
        int32_t n = v.nbDeLecteurs;
        v.mxCompteLecteurs.Deverrouille();
        return n;
    }
};

}  // namespace bdx

namespace {

using namespace std::chrono_literals;
using bdx::DCondAttente;
using bdx::DMutex;
using bdx::DMutexLMRU;
using bdx::SondeDMutexLMRU;
using outils_fils::Barriere;

// Waits (bounded) until `pred` holds, polling: used only where the state to
// await has no signal of its own.
template <class P>
bool AttendsQue(P pred, std::chrono::milliseconds max = 10s)
{
    auto fin = std::chrono::steady_clock::now() + max;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(DMutex, EssaieVerrouilleRendLInverseDUnSucces)
{
    DMutex m;
    // Free: false, and the caller now holds it.
    EXPECT_FALSE(m.EssaieVerrouille());
    bool autreAPris = true;
    std::thread([&] { autreAPris = !m.EssaieVerrouille(); }).join();
    EXPECT_FALSE(autreAPris);  // held by this thread: true ("not taken") over there
    m.Deverrouille();

    // Held by another thread: true at once, and nothing is held here.
    Barriere tenu, lache;
    std::thread t([&] {
        m.Verrouille();
        tenu.Ouvre();
        lache.Attends();
        m.Deverrouille();
    });
    tenu.Attends();
    EXPECT_TRUE(m.EssaieVerrouille());
    lache.Ouvre();
    t.join();
    EXPECT_FALSE(m.EssaieVerrouille());
    m.Deverrouille();
}

TEST(DMutex, ExclusionMutuelle)
{
    DMutex m;
    long compteur = 0;  // a plain int: the sanitizer would see any race
    std::vector<std::thread> fils;
    for (int i = 0; i < 4; ++i)
        fils.emplace_back([&] {
            for (int k = 0; k < 10000; ++k) {
                m.Verrouille();
                ++compteur;
                m.Deverrouille();
            }
        });
    for (auto& f : fils) f.join();
    EXPECT_EQ(compteur, 40000);
}

TEST(DCondAttente, ProducteurConsommateur)
{
    DMutex m;
    DCondAttente c;
    std::vector<int> file;
    bool fini = false;
    int somme = 0;
    std::thread consommateur([&] {
        m.Verrouille();
        for (;;) {
            while (file.empty() && !fini) c.Attends(m);
            for (int v : file) somme += v;
            file.clear();
            if (fini) break;
        }
        m.Deverrouille();
    });
    for (int i = 1; i <= 100; ++i) {
        m.Verrouille();
        file.push_back(i);
        c.ReveilUn();
        m.Deverrouille();
    }
    m.Verrouille();
    fini = true;
    c.ReveilTous();
    m.Deverrouille();
    consommateur.join();
    EXPECT_EQ(somme, 5050);
}

TEST(DCondAttente, ReveilTousReveilleChaqueAttente)
{
    DMutex m;
    DCondAttente c;
    bool go = false;
    int enAttente = 0, reveilles = 0;
    std::vector<std::thread> fils;
    for (int i = 0; i < 3; ++i)
        fils.emplace_back([&] {
            m.Verrouille();
            ++enAttente;
            while (!go) c.Attends(m);
            ++reveilles;
            m.Deverrouille();
        });
    ASSERT_TRUE(AttendsQue([&] {
        m.Verrouille();
        bool ok = enAttente == 3;
        m.Deverrouille();
        return ok;
    }));
    m.Verrouille();
    go = true;
    c.ReveilTous();
    m.Deverrouille();
    for (auto& f : fils) f.join();
    EXPECT_EQ(reveilles, 3);
}

TEST(DCondAttente, AttendsTempsRendLaMainAvecLeMutexTenu)
{
    DMutex m;
    DCondAttente c;
    for (float secondes : {0.0f, -1.0f, 0.02f}) {
        SCOPED_TRACE(secondes);
        m.Verrouille();
        auto debut = std::chrono::steady_clock::now();
        c.AttendsTemps(m, secondes);
        auto duree = std::chrono::steady_clock::now() - debut;
        if (secondes > 0) {
            EXPECT_GE(duree, 19ms);
        }
        bool libre = true;
        std::thread([&] { libre = !m.EssaieVerrouille(); }).join();
        EXPECT_FALSE(libre);  // the mutex is held again on return
        m.Deverrouille();
    }

    // A wake-up ends the wait before the time runs out.
    bool signale = false;
    m.Verrouille();
    std::thread t([&] {
        m.Verrouille();
        signale = true;
        c.ReveilUn();
        m.Deverrouille();
    });
    while (!signale) c.AttendsTemps(m, 30.0f);
    m.Deverrouille();
    t.join();
    EXPECT_TRUE(signale);
}

TEST(DMutexLMRU, LecteursSimultanes)
{
    DMutexLMRU v;
    constexpr int kN = 5;
    std::atomic<int> dedans{0};
    Barriere sortie;
    std::vector<std::thread> fils;
    for (int i = 0; i < kN; ++i)
        fils.emplace_back([&] {
            v.VerrouilleLecteur();
            ++dedans;
            sortie.Attends();
            v.DeverrouilleLecteur();
        });
    // All readers are inside at the same time.
    ASSERT_TRUE(AttendsQue([&] { return dedans.load() == kN; }));
    EXPECT_EQ(SondeDMutexLMRU::NbDeLecteurs(v), kN);
    sortie.Ouvre();
    for (auto& f : fils) f.join();
    EXPECT_EQ(SondeDMutexLMRU::NbDeLecteurs(v), 0);
    // With no writer, releasing changed nothing but the count: a writer gets in.
    v.VerrouilleRedacteur();
    v.DeverrouilleRedacteur();
}

TEST(DMutexLMRU, EcrivainAttendTroisLecteursEtRetientLeQuatrieme)
{
    DMutexLMRU v;
    std::atomic<int> lecteursDedans{0};
    std::atomic<bool> ecrivainDedans{false}, ecrivainFini{false};
    std::atomic<int> lecteursVusParEcrivain{-1};
    Barriere sortie[3];

    std::vector<std::thread> lecteurs;
    for (int i = 0; i < 3; ++i)
        lecteurs.emplace_back([&, i] {
            v.VerrouilleLecteur();
            ++lecteursDedans;
            sortie[i].Attends();
            --lecteursDedans;
            v.DeverrouilleLecteur();
        });
    ASSERT_TRUE(AttendsQue([&] { return lecteursDedans.load() == 3; }));

    std::thread ecrivain([&] {
        v.VerrouilleRedacteur();
        ecrivainDedans = true;
        lecteursVusParEcrivain = lecteursDedans.load();
        ecrivainFini = true;
        v.DeverrouilleRedacteur();
    });
    // The writer has asked: it holds the entry gate and waits for the readers.
    ASSERT_TRUE(AttendsQue([&] { return SondeDMutexLMRU::PorteTenue(v); }));
    EXPECT_FALSE(ecrivainDedans.load());

    // A reader arriving now waits behind the writer.
    std::atomic<bool> quatriemeDedans{false}, ecrivainFiniAvantQuatrieme{false};
    std::thread quatrieme([&] {
        v.VerrouilleLecteur();
        ecrivainFiniAvantQuatrieme = ecrivainFini.load();
        quatriemeDedans = true;
        v.DeverrouilleLecteur();
    });

    sortie[0].Ouvre();
    sortie[1].Ouvre();
    ASSERT_TRUE(AttendsQue([&] { return lecteursDedans.load() == 1; }));
    EXPECT_FALSE(ecrivainDedans.load());  // one reader is still inside
    EXPECT_FALSE(quatriemeDedans.load());

    sortie[2].Ouvre();
    ecrivain.join();
    quatrieme.join();
    for (auto& l : lecteurs) l.join();
    EXPECT_EQ(lecteursVusParEcrivain.load(), 0);
    EXPECT_TRUE(ecrivainFiniAvantQuatrieme.load());
}

TEST(DMutexLMRU, EcrivainsEtLecteursNeSeChevauchentJamais)
{
    DMutexLMRU v;
    // Plain data guarded by the lock only: the thread sanitizer checks it.
    long valeur = 0, copie = 0;
    int ecrivainsDedans = 0;
    std::atomic<int> lecteursDedans{0};
    std::atomic<bool> chevauchement{false};
    std::vector<std::thread> fils;
    for (int e = 0; e < 2; ++e)
        fils.emplace_back([&] {
            for (int k = 0; k < 500; ++k) {
                v.VerrouilleRedacteur();
                if (++ecrivainsDedans != 1 || lecteursDedans.load() != 0) chevauchement = true;
                ++valeur;
                copie = valeur;
                --ecrivainsDedans;
                v.DeverrouilleRedacteur();
            }
        });
    for (int l = 0; l < 4; ++l)
        fils.emplace_back([&] {
            for (int k = 0; k < 1000; ++k) {
                v.VerrouilleLecteur();
                ++lecteursDedans;
                if (ecrivainsDedans != 0 || copie != valeur) chevauchement = true;
                --lecteursDedans;
                v.DeverrouilleLecteur();
            }
        });
    for (auto& f : fils) f.join();
    EXPECT_FALSE(chevauchement.load());
    EXPECT_EQ(valeur, 1000);
}

}  // namespace

TEST(DMutexLMRU, EssaieVerrouilleLecteurNAttendPasUnEcrivain)
{
    DMutexLMRU v;
    // Free, and beside another reader: read access at once.
    ASSERT_TRUE(v.EssaieVerrouilleLecteur());
    v.VerrouilleLecteur();
    EXPECT_EQ(SondeDMutexLMRU::NbDeLecteurs(v), 2);
    v.DeverrouilleLecteur();

    // A writer that asked (waiting for the reader inside): refused at once.
    std::atomic<bool> ecrivainDedans{false};
    Barriere finEcriture;
    std::thread ecrivain([&] {
        v.VerrouilleRedacteur();
        ecrivainDedans = true;
        finEcriture.Attends();
        v.DeverrouilleRedacteur();
    });
    ASSERT_TRUE(AttendsQue([&] { return SondeDMutexLMRU::PorteTenue(v); }));
    EXPECT_FALSE(v.EssaieVerrouilleLecteur());
    EXPECT_EQ(SondeDMutexLMRU::NbDeLecteurs(v), 1);

    // The writer inside: refused too.
    v.DeverrouilleLecteur();
    ASSERT_TRUE(AttendsQue([&] { return ecrivainDedans.load(); }));
    EXPECT_FALSE(v.EssaieVerrouilleLecteur());
    EXPECT_EQ(SondeDMutexLMRU::NbDeLecteurs(v), 0);

    // Gone: granted again.
    finEcriture.Ouvre();
    ecrivain.join();
    ASSERT_TRUE(v.EssaieVerrouilleLecteur());
    EXPECT_EQ(SondeDMutexLMRU::NbDeLecteurs(v), 1);
    v.DeverrouilleLecteur();
}
