// The verb reading built from a lexicon hit, on the lexicon the build
// compiled ($ELVORIN_DATA, else the data folder beside the bench folder):
// the hit of «aimait» (indicative imperfect, third person singular: the plain
// case) and of «dit» (a past participle that is also a conjugated form: the
// participle, its adjective copy and the conjugated copy), each caught as
// the lexical stage hands it over in a sentence and built again and again
// at that token (the token's list of the word's readings emptied before each
// build, so that none is refused as already read). Goal: <= 2 us a build.
// Without the lexicon the runs are skipped.

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/DemandeLecture.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

// Each build files one more reading at the token (and takes room in the
// sentence pool): a bounded count keeps the token's lists short.
constexpr benchmark::IterationCount kBuilds = 2000;

class AnalexBanc : public Analex {
public:
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        return crochet ? crochet(v) : Analex::ConstruisLectureVerbe(v);
    }
    bool Construis(const LectureVerbe& v) { return Analex::ConstruisLectureVerbe(v); }
    std::function<bool(const LectureVerbe&)> crochet;
};

struct Banc {
    std::unique_ptr<AnalexBanc> analex;
    std::string erreur;

    Banc()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        InstallePredicats();
        ChargeTableLexiesConnuesInstallee();
        analex = std::make_unique<AnalexBanc>();
        if (!analex->Initialise()) erreur = "analyseur non prêt";
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

// Runs the sentence; at the hit of the form the benchmark's loop builds its
// reading.
void Construis(benchmark::State& state, const char* phrase, const char* forme)
{
    Banc& b = DonneBanc();
    if (!b.erreur.empty()) {
        state.SkipWithError(b.erreur.c_str());
        return;
    }
    bool mesure = false;
    b.analex->crochet = [&](const LectureVerbe& v) {
        const auto n = static_cast<std::size_t>(v.fin - v.debut);
        if (mesure || n != std::strlen(forme) || std::memcmp(v.debut, forme, n) != 0) return b.analex->Construis(v);
        mesure = true;
        LectureVerbe copie = v;
        const std::string ecrite = v.forme != nullptr ? v.forme : "";
        copie.forme = ecrite.c_str();
        copie.demande.forme = ecrite.c_str();
        for (auto _ : state) {
            if (Liste* l = b.analex->DonneMotsTexte()) l->Vide();
            benchmark::DoNotOptimize(b.analex->Construis(copie));
        }
        return b.analex->Construis(v);
    };
    b.analex->TerminePhrase();
    CellulePhrase cellule(phrase, 0, nullptr, 0, 0, false, nullptr);
    Liste marques;
    cellule.DecoupeEnJetons(&marques);
    b.analex->AnalysePhrase(&cellule);
    b.analex->TerminePhrase();
    b.analex->crochet = nullptr;
    if (!mesure) state.SkipWithError("forme absente du lexique");
}

void BM_ConstruisLectureVerbeIndicatif(benchmark::State& state)
{
    Construis(state, "Il aimait le chocolat."_mr, "aimait");
}
BENCHMARK(BM_ConstruisLectureVerbeIndicatif)->Iterations(kBuilds);

void BM_ConstruisLectureVerbeParticipe(benchmark::State& state)
{
    Construis(state, "Il a dit la vérité."_mr, "dit");
}
BENCHMARK(BM_ConstruisLectureVerbeParticipe)->Iterations(kBuilds);

}  // namespace

BENCHMARK_MAIN();
