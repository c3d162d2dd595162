// Word-level findings of the lexical stage on the lexicon the build compiled:
//  - the guessed readings of an unknown word (lemma guessing, then a verb
//    reading per guess and a noun and an adjective reading), goal 5 us a word;
//  - the spelling detection of a misspelled word, goal 1 us;
//  - the share of the word checks (variants, unknown words and proper nouns,
//    confusions) in the lexical stage of the sentences of the French Debian
//    Reference, measured in the same run on the same readings, goal 15 %.
// Without the lexicon or the text the runs are skipped.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "settings/_Reglages.h"

namespace {

struct Banc {
    std::unique_ptr<Analex> analex;
    _Reglages reglages;
    std::string erreur;

    Banc()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyseur non prêt";
            return;
        }
        MetsReglagesParDefaut(reglages);
        analex->MetsReglages(&reglages);
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

std::unique_ptr<CellulePhrase> Cellule(const std::string& texte)
{
    auto c = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
    Liste marques;
    c->DecoupeEnJetons(&marques);
    return c;
}

// Words that no dictionary gives, of the shapes of verbs, nouns and
// adjectives.
const char* const kInconnus[] = {"zorglubaient", "frimousquons", "bidulerait",   "chouffetions",
                                 "glabouillage", "trucmuchard",  "brindezingue", "flapouiller"};

void BM_DevineLecturesInconnu(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    Analex& a = *banc.analex;
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    for (const char* m : kInconnus) cellules.push_back(Cellule(m));
    LemmeDevine candidats[kNbReglesTerminaisons];
    std::size_t i = 0;
    int64_t lectures = 0;
    for (auto _ : etat) {
        CellulePhrase* c = cellules[i].get();
        const char* forme = kInconnus[i];
        const auto n = static_cast<int32_t>(std::strlen(forme));
        a.PreparePhrase(c, c->monNbJetons);
        int nb = 0;
        if (DevineLemme(forme, n, candidats, nb, false, false) && nb > 0) {
            for (int k = 0; k < nb; ++k)
                if (candidats[k].maRegle.poids[0] != 0)
                    lectures += a.CreeMotInconnu(forme, forme, n, 0, 1, 151, candidats[k].maRegle.poids[0], false,
                                                 &candidats[k], true) != nullptr;
            if (candidats[0].maRegle.poids[1] != 0)
                lectures += a.CreeMotInconnu(forme, forme, n, 0, 1, 45, candidats[0].maRegle.poids[1], false, nullptr,
                                             true) != nullptr;
        } else {
            lectures += a.CreeMotInconnu(forme, forme, n, 0, 1, 45, 102, false, nullptr, true) != nullptr;
            lectures += a.CreeMotInconnu(forme, forme, n, 0, 1, 51, 102, false, nullptr, true) != nullptr;
        }
        a.TerminePhrase();
        if (++i == cellules.size()) i = 0;
    }
    etat.counters["lectures_par_mot"] = static_cast<double>(lectures) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_DevineLecturesInconnu)->Unit(benchmark::kMicrosecond);

void BM_SignaleFauteOrthographe(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    Analex& a = *banc.analex;
    auto cellule = Cellule("une ecole");
    constexpr int kLot = 1000;
    std::vector<Mot*> lot;
    std::size_t i = kLot;
    for (auto _ : etat) {
        if (i == kLot) {
            // A new batch of readings of "école" for the text "ecole".
            etat.PauseTiming();
            a.TerminePhrase();
            a.PreparePhrase(cellule.get(), cellule->monNbJetons);
            lot.clear();
            for (int k = 0; k < kLot; ++k)
                lot.push_back(
                    a.CreeMotInconnu("\x8E"
                                     "cole",
                                     "\x8E"
                                     "cole",
                                     5, 1, 2, 45, 128, false, nullptr, false));
            i = 0;
            etat.ResumeTiming();
        }
        a.SignaleFauteOrthographe(lot[i++], "ecole", 5);
    }
    a.TerminePhrase();
}
BENCHMARK(BM_SignaleFauteOrthographe)->Unit(benchmark::kNanosecond);

// The lexical stage of each sentence, then the word checks run again on its
// readings: the share of the second time in the first.
void BM_PartDesConstatsDansEtapeLexicale(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    static const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) {
        etat.SkipWithError("texte de référence absent");
        return;
    }
    static std::vector<std::unique_ptr<CellulePhrase>> cellules = [] {
        std::vector<std::unique_ptr<CellulePhrase>> v;
        for (const std::string& p : phrases) v.push_back(Cellule(p));
        return v;
    }();
    Analex& a = *banc.analex;
    double etape = 0;
    double constats = 0;
    std::size_t i = 0;
    for (auto _ : etat) {
        const auto t0 = std::chrono::steady_clock::now();
        a.AnalysePhrase(cellules[i].get());
        const auto t1 = std::chrono::steady_clock::now();
        const uint8_t etatPhrase = a.DonneEtat();
        a.MetsEtat(7);
        a.VerifieVariantes();
        a.TraiteMotsInconnus();
        a.AjouteNomsPropresCommuns();
        a.AjouteConfusions();
        a.MetsEtat(etatPhrase);
        const auto t2 = std::chrono::steady_clock::now();
        a.TerminePhrase();
        etape += std::chrono::duration<double, std::micro>(t1 - t0).count();
        constats += std::chrono::duration<double, std::micro>(t2 - t1).count();
        if (++i == cellules.size()) i = 0;
    }
    etat.counters["part_constats_pct"] = etape > 0 ? 100.0 * constats / etape : 0;
    etat.counters["etape_us"] = etape / static_cast<double>(etat.iterations());
    etat.counters["constats_us"] = constats / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_PartDesConstatsDansEtapeLexicale)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
