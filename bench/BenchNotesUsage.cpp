// The usage notes of a word for a dictionary article: its error notes, its
// general notes, its gender and number notes and its sense notes, for a
// word with ten usage traits. Goal: all the notes <= 20 us.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A word of its own lexeme in a pool that is emptied, and the word made
// again, every kLot calls (the remark texts are copied into the pool).
class Banc {
public:
    static constexpr int kLot = 256;

    Banc()
    {
        InstalleDiagnosticsMot();
        lexie = new (&tasLexie)
            LexieTextesEssai(&tas, 45, {T(58), T(111), T(105), T(107), T(136), T(81), T(85), T(74), T(347), T(430)});
        lexie->MetsAnalex(&analex);
        lexie->MetsLemme("checker");
        lexie->textes = {{58, "vérifier"_mr}, {111, "contrôler"_mr}, {105, "vérifier"_mr},
                         {107, "examiner"},   {136, "surveiller"},   {81, "chèque"_mr},
                         {85, "échec"_mr},    {74, "chiquer"},       {347, "SB_Remarque Se dit surtout au jeu."}};
        Refais();
    }
    void Refais()
    {
        tas.Vide();
        mot = new (&tas) MasquesEssai<Mot>();
        mot->Initialise(0, 1, "checker", "checker", 7, 0, lexie);
        mot->MetsCategorie(45);
    }
    uint32_t Notes(bdx::TamponMemoire& sortie)
    {
        sortie.Vide();
        uint32_t n = mot->DonneNotesDErreur(&sortie, 0);
        n += mot->DonneNotesDUsage(&sortie, false, 0, 0, 0);
        n += mot->DonneNotesGenreNombre(&sortie);
        n += mot->DonneNotesDeSens(&sortie, 0, 0, 0, 0);
        return n;
    }

    Tas tas{1 << 20, 1 << 20};
    AnalexEssaiMot analex;
    Tas tasLexie{1 << 16, 1 << 16};
    LexieTextesEssai* lexie = nullptr;
    Mot* mot = nullptr;
};

void BM_NotesDUnMotADixTraits(benchmark::State& state)
{
    Banc b;
    bdx::TamponMemoire sortie(256);
    // Error 58, 111, an anglicism, a calque; the Emploi line, one homophone
    // line, a confusion, a remark; the rare number and its remark count; the
    // sense notes.
    if (b.Notes(sortie) < 8) {
        state.SkipWithError("unexpected number of notes");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.Notes(sortie));
        if (++n == Banc::kLot) {
            state.PauseTiming();
            b.Refais();
            n = 0;
            state.ResumeTiming();
        }
    }
    state.counters["ns_objectif"] = 20000;
}
BENCHMARK(BM_NotesDUnMotADixTraits);

}  // namespace

BENCHMARK_MAIN();
