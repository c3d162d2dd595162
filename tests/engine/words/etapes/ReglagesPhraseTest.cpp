// The settings a sentence follows: a copy of the store's block taken when
// the sentence starts, under the store's lock, so that the block can change
// on the main thread while workers analyse (the next sentence follows the
// change). Run under ThreadSanitizer by scripts/test --tsan.

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "settings/PrefsEnMemoire.h"
#include "tests/engine/words/etapes/EtapesEssai.h"

namespace {

using essai_etapes::EtapesTest;

// A block whose two bytes hold the same value: a copy torn by a concurrent
// change would hold two.
_Reglages Bloc(const _Reglages& base, uint8_t valeur)
{
    _Reglages r = base;
    r.abreviations = valeur;
    r.doublerRetoursDeChariot = valeur;
    return r;
}

TEST_F(EtapesTest, TheSettingsOfASentenceAreACopyTakenAtItsStart)
{
    PrefsEnMemoire prefs;
    prefs.MetsReglages(Bloc(prefs.mesReglages, 0));
    analex.MetsSourceReglages(&prefs);
    ASSERT_NE(analex.DonneReglages(), nullptr);
    EXPECT_NE(analex.DonneReglages(), &prefs.mesReglages);
    EXPECT_EQ(analex.DonneReglages()->abreviations, 0);
    prefs.MetsReglages(Bloc(prefs.mesReglages, 1));
    // Until the next sentence starts, the copy stays.
    EXPECT_EQ(analex.DonneReglages()->abreviations, 0);
    cellule = essai_etapes::Cellule("le chat dort");
    analex.AnalysePhrase(cellule.get());
    EXPECT_EQ(analex.DonneReglages()->abreviations, 1);
    EXPECT_TRUE(prefs.ChangeReglages(Bloc(prefs.mesReglages, 0), false));
    EXPECT_EQ(analex.DonneReglages()->abreviations, 1);
    analex.TerminePhrase();
    analex.AnalysePhrase(cellule.get());
    EXPECT_EQ(analex.DonneReglages()->abreviations, 0);
}

// Eight workers analyse sentences while the main thread changes the block
// again and again: each sentence reads a whole block, never one being
// written.
TEST(ReglagesPhrase, SettingsChangedWhileEightWorkersAnalyse)
{
    essai_etapes::InstalleLexiqueEtMotsFixes();
    PrefsEnMemoire prefs;
    prefs.MetsReglages(Bloc(prefs.mesReglages, 0));
    constexpr int kTravailleurs = 8;
    std::vector<std::unique_ptr<Analex>> analex;
    for (int i = 0; i < kTravailleurs; ++i) {
        analex.push_back(std::make_unique<Analex>());
        ASSERT_TRUE(analex.back()->Initialise());
        analex.back()->MetsSourceReglages(&prefs);
    }
    std::atomic<bool> fini{false};
    std::atomic<int> dechires{0};
    std::atomic<int> phrases{0};
    std::vector<std::thread> fils;
    for (int i = 0; i < kTravailleurs; ++i) {
        fils.emplace_back([&, a = analex[static_cast<std::size_t>(i)].get()] {
            auto cellule = essai_etapes::Cellule("le chat dort");
            while (!fini.load()) {
                a->AnalysePhrase(cellule.get());
                const _Reglages* r = a->DonneReglages();
                if (r->abreviations != r->doublerRetoursDeChariot) ++dechires;
                a->TerminePhrase();
                ++phrases;
            }
        });
    }
    const _Reglages base = prefs.mesReglages;
    for (int n = 0; n < 400 || phrases.load() < 200; ++n) {
        if (n % 2 == 0)
            prefs.MetsReglages(Bloc(base, 0));
        else
            prefs.ChangeReglages(Bloc(base, 1), false);
    }
    fini = true;
    for (std::thread& f : fils) f.join();
    EXPECT_EQ(dechires.load(), 0);
    EXPECT_GE(phrases.load(), 200);
}

}  // namespace
