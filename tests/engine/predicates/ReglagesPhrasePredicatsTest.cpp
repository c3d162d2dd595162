// The settings tests of the rule conditions read the copy of the settings
// that the sentence took when it started (ReglageNonFrancophoneSansHabilete
// here), not the store: a change made during a sentence applies from the
// next one. Two workers, each with its analyser, check sentences while the
// main thread changes the store; run under ThreadSanitizer by
// scripts/test --tsan. A sentence's start is stood for by
// Analex::MetsSourceReglages, which takes the same copy, under the store's
// lock, as the start of a sentence does.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Analex.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/_Reglages.h"

namespace {

_Reglages Auteur(const _Reglages& base, uint8_t nonFrancophone, uint8_t habilete)
{
    _Reglages r = base;
    r.auteur.nonFrancophone = nonFrancophone;
    r.auteur.habilete = habilete;
    return r;
}

bool NonFrancophoneSansHabilete(const _Reglages& r)
{
    return r.auteur.nonFrancophone != 0 && r.auteur.habilete == 0;
}

TEST(ReglagesPhrasePredicats, AChangeDuringASentenceAppliesFromTheNext)
{
    InstallePredicats();
    PrefsEnMemoire prefs;
    const _Reglages base = prefs.mesReglages;
    prefs.MetsReglages(Auteur(base, 1, 0));
    Analyseur analyseur;
    analyseur.Initialise();
    Analex* analex = analyseur.DonneAnalex();
    ASSERT_NE(analex, nullptr);
    analex->MetsSourceReglages(&prefs);
    {
        Analyseur::Courant courant(&analyseur);
        analex->MetsSourceReglages(&prefs);
        EXPECT_TRUE(ReglageNonFrancophoneSansHabilete());
        prefs.MetsReglages(Auteur(base, 1, 1));
        EXPECT_TRUE(ReglageNonFrancophoneSansHabilete());
        analex->MetsSourceReglages(&prefs);
        EXPECT_FALSE(ReglageNonFrancophoneSansHabilete());
        EXPECT_TRUE(prefs.ChangeReglages(Auteur(base, 1, 0), false));
        EXPECT_FALSE(ReglageNonFrancophoneSansHabilete());
        analex->MetsSourceReglages(&prefs);
        EXPECT_TRUE(ReglageNonFrancophoneSansHabilete());
    }
    analex->MetsSourceReglages(nullptr);
    analex->MetsReglages(nullptr);
}

// Each sentence reads the test many times while the store changes: every
// answer is the one of the sentence's copy, and both answers are met over
// the sentences.
TEST(ReglagesPhrasePredicats, TwoWorkersFollowTheCopyOfTheirSentence)
{
    InstallePredicats();
    PrefsEnMemoire prefs;
    const _Reglages base = prefs.mesReglages;
    prefs.MetsReglages(Auteur(base, 1, 0));
    constexpr int kTravailleurs = 2;
    std::vector<std::unique_ptr<Analyseur>> analyseurs;
    for (int i = 0; i < kTravailleurs; ++i) {
        analyseurs.push_back(std::make_unique<Analyseur>());
        analyseurs.back()->Initialise();
        ASSERT_NE(analyseurs.back()->DonneAnalex(), nullptr);
        analyseurs.back()->DonneAnalex()->MetsSourceReglages(&prefs);
    }
    std::atomic<bool> fini{false};
    std::atomic<int> ecarts{0};
    std::atomic<int> phrases{0};
    std::atomic<int> vrais{0};
    std::atomic<int> faux{0};
    std::vector<std::thread> fils;
    for (int i = 0; i < kTravailleurs; ++i) {
        fils.emplace_back([&, a = analyseurs[static_cast<std::size_t>(i)].get()] {
            Analyseur::Courant courant(a);
            Analex* analex = a->DonneAnalex();
            while (!fini.load()) {
                analex->MetsSourceReglages(&prefs);
                const bool attendu = NonFrancophoneSansHabilete(*analex->DonneReglages());
                for (int n = 0; n < 50; ++n)
                    if (ReglageNonFrancophoneSansHabilete() != attendu) ++ecarts;
                ++(attendu ? vrais : faux);
                ++phrases;
            }
        });
    }
    for (int n = 0; n < 2000000 && (n < 400 || phrases.load() < 200 || vrais.load() == 0 || faux.load() == 0); ++n) {
        if (n % 2 == 0)
            prefs.MetsReglages(Auteur(base, 0, 0));
        else
            prefs.ChangeReglages(Auteur(base, 1, 0), false);
    }
    fini = true;
    for (std::thread& f : fils) f.join();
    for (auto& a : analyseurs) a->DonneAnalex()->MetsSourceReglages(nullptr);
    EXPECT_EQ(ecarts.load(), 0);
    EXPECT_GE(phrases.load(), 200);
    EXPECT_GT(vrais.load(), 0);
    EXPECT_GT(faux.load(), 0);
}

}  // namespace
