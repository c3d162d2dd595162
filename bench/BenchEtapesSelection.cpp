// The small steps of the reading selection before parsing over the sentences
// of the French Debian Reference of at most 40 tokens, on the lexicon the
// build compiled: at every position, lexeme 916 after a determiner and the
// double readings; the verb after the position's first personal pronoun,
// the marks of its first conjugated verb by its subject, and the readings
// after its first pronoun. Each sentence goes through the lexical stage
// untimed (20,000 sentences in turn); the steps of all its positions are
// timed together. Goal: at most 3 µs a position (median over the
// sentences). Without the text or the lexicon the run is skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "engine/predicates/EtapesSelection.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"

namespace {

// The shared cells (at most 40 tokens) and an analyser of our own.
struct Banc {
    std::unique_ptr<Analex> analex;
    const std::vector<std::unique_ptr<CellulePhrase>>* cellules = nullptr;
    std::string erreur;

    Banc()
    {
        const cellules_reference::Banc& reference = cellules_reference::DonneBanc();
        erreur = reference.erreur;
        if (!erreur.empty()) return;
        cellules = &reference.cellules;
        InstallePredicatsLexicauxGrammaire();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) erreur = "analyseur non prêt";
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void Etapes(Analex& analex, int32_t position)
{
    VerifieLexie916ApresDeterminant(analex, position);
    EcarteLecturesEnDouble(analex, position);
    Liste* liste = analex.DonneMotsParDebut(position);
    SelectionneVerbeSuivant(
        analex, Analex::ChercheMotDansListe(&Rappel<&MotEstPronomPersonnelOuCategorie108>, nullptr, liste, true),
        false);
    MarqueVerbeSelonSujet(analex, Analex::ChercheMotDansListe(&Rappel<&MotEstVerbeConjugue>, nullptr, liste, false),
                          &Rappel<&MotEstVerbeConjugue>);
    SelectionneLecturesApresPronom(
        Analex::ChercheMotDansListe(&Rappel<&MotEstPronomVerbeOuPrefixeSuiviVerbe>, nullptr, liste, true), analex,
        position);
}

void BM_EtapesSelection(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    std::vector<double> parPosition;
    parPosition.reserve(banc.cellules->size());
    std::size_t i = 0;
    for (auto _ : etat) {
        banc.analex->AnalysePhrase((*banc.cellules)[i].get());
        const int32_t n = banc.analex->DonneNbJetons();
        const auto debut = std::chrono::steady_clock::now();
        for (int32_t j = 0; j < n; ++j)
            if (banc.analex->DonneMotsParDebut(j) != nullptr) Etapes(*banc.analex, j);
        const auto fin = std::chrono::steady_clock::now();
        const double duree = std::chrono::duration<double>(fin - debut).count();
        etat.SetIterationTime(duree);
        if (n > 0) parPosition.push_back(duree * 1e6 / n);
        banc.analex->TerminePhrase();
        if (++i == banc.cellules->size()) i = 0;
    }
    std::sort(parPosition.begin(), parPosition.end());
    if (!parPosition.empty()) {
        etat.counters["median_us_position"] = parPosition[parPosition.size() / 2];
        etat.counters["p99_us_position"] = parPosition[std::min(parPosition.size() - 1, parPosition.size() * 99 / 100)];
    }
    etat.counters["phrases"] = static_cast<double>(banc.cellules->size());
}
// Manual time: only the steps count; a fixed number of sentences, each
// analysed first.
BENCHMARK(BM_EtapesSelection)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
