// Verb readings of a real verb of the compiled lexicon (the build's data
// folder, or $ELVORIN_DATA). Absolute goals (no peer does the same work):
// the 51 forms of the verb <= 10 us; the same with the inverted-subject
// rules; the form of the reading's own morphology regenerated after its
// number changed; the first preparation of 1,000 verbs' cooccurrences.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/lexicon/AnalexLectures.h"
#include "tests/engine/words/reel/AnalexVerbes.h"

namespace {

using essai_lexique::AnalexVerbes;
using essai_lexique::LectureEnregistree;

struct Lexique {
    std::unique_ptr<AnalexVerbes> analex;
    std::unique_ptr<Dico> dico;
    std::string erreur;

    Lexique()
    {
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_BANC;
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) {
            erreur = "no compiled lexicon in " + donnees;
            return;
        }
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        analex = std::make_unique<AnalexVerbes>();
        dico = std::make_unique<Dico>(analex.get());
        analex->monDico = dico.get();
        dico->Ouvre(Dico::kRacineDesTables);
        std::string raison;
        if (!dico->EstOuvert() || !ChargeTableLexiesConnuesInstallee(&raison)) erreur = "lexicon not opened " + raison;
    }

    // The reading of "aime" by "aimer".
    Mot_Verbe* Aimer()
    {
        if (!erreur.empty()) return nullptr;
        const std::string forme = "aime";
        analex->Vide();
        dico->ChercheForme(forme.data(), forme.data() + forme.size(), false, true, false, -1);
        for (const LectureEnregistree& l : analex->mesLectures) {
            auto* lexie = dynamic_cast<LexieVerbe*>(l.lexie);
            if (!l.verbe || lexie == nullptr || l.longueur != 4) continue;
            char lemme[64];
            int n = 0;
            lexie->DonneFormeCanonique(0, lemme, sizeof lemme, &n);
            if (std::string(lemme, static_cast<size_t>(n > 0 ? n : 0)) != "aimer") continue;
            auto* mot = new (&analex->monTasMots) Mot_Verbe();
            mot->Initialise(0, 1, forme.c_str(), forme.c_str(), 4, 0, lexie);
            return mot;
        }
        erreur = "no reading of aime by aimer";
        return nullptr;
    }
};

Lexique& LeLexique()
{
    static Lexique lexique;
    return lexique;
}

void Formes(benchmark::State& state, uint16_t options)
{
    Mot_Verbe* v = LeLexique().Aimer();
    if (v == nullptr) {
        state.SkipWithError(LeLexique().erreur.c_str());
        return;
    }
    char tampon[Mot::kTailleTamponTexte];
    for (auto _ : state) {
        int32_t total = 0;
        for (int code = 0; code < 51; ++code) {
            int32_t n = 0;
            v->FormeConjuguee(tampon, sizeof tampon, &n, 0, 0, 0, 0, 0, code, options);
            total += n;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["us_objectif"] = 10;
}

void BM_CinquanteEtUneFormesAimer(benchmark::State& state)
{
    Formes(state, 0);
}
BENCHMARK(BM_CinquanteEtUneFormesAimer)->Unit(benchmark::kMicrosecond);

void BM_CinquanteEtUneFormesInverseesAimer(benchmark::State& state)
{
    Formes(state, Mot_Verbe::kFormeInversion);
}
BENCHMARK(BM_CinquanteEtUneFormesInverseesAimer)->Unit(benchmark::kMicrosecond);

// The lexeme's own conjugation of the 51 codes, without the reading's rules.
void BM_CinquanteEtUneFormesLexieAimer(benchmark::State& state)
{
    Mot_Verbe* v = LeLexique().Aimer();
    LexieVerbe* verbe = v != nullptr ? v->DonneLexieVerbe() : nullptr;
    if (verbe == nullptr) {
        state.SkipWithError(LeLexique().erreur.c_str());
        return;
    }
    char tampon[Mot::kTailleTamponTexte];
    for (auto _ : state) {
        int total = 0;
        for (int code = 0; code < 51; ++code) {
            int n = 0;
            verbe->DonneFormeConjuguee(tampon, sizeof tampon, n, code, 0);
            total += n;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CinquanteEtUneFormesLexieAimer)->Unit(benchmark::kMicrosecond);

void BM_RegenereFormeAimer(benchmark::State& state)
{
    Mot_Verbe* v = LeLexique().Aimer();
    if (v == nullptr) {
        state.SkipWithError(LeLexique().erreur.c_str());
        return;
    }
    v->MetsMorphoVerbe(1, 1, 1);
    v->MetsNombreCourant(1);
    v->Fige();
    uint16_t nombre = 1;
    for (auto _ : state) {
        nombre = static_cast<uint16_t>(3 - nombre);
        v->MetsNombreCourant(nombre);
        benchmark::DoNotOptimize(v->RegenereForme(nullptr, 0));
    }
}
// Each new form is a pool copy: a bounded number of iterations.
BENCHMARK(BM_RegenereFormeAimer)->Unit(benchmark::kNanosecond)->Iterations(200000);

// The verb entry at a lexeme's position, from the exact lookup of its spelling.
class EntreeVerbeBanc : public RecepteurEntrees {
public:
    EntreeVerbeBanc(int32_t position, const char* fin) : maPosition(position), maFin(fin) {}
    void Recoit(const EntreeTrouvee& e) override
    {
        if (e.sorte == 0 && e.position == maPosition && e.categorie == 151 && e.finCorrespondance == maFin)
            suite = e.positionSuite;
    }
    int32_t suite = -1;

private:
    int32_t maPosition;
    const char* maFin;
};

// The first preparation of the cooccurrence dictionaries of 1,000 verbs (the
// first verbs of the lexicon in lexeme order), each from a fresh copy of its
// record: what a text's first verbs cost the analyser. No peer.
void BM_PremierePreparationMilleVerbes(benchmark::State& state)
{
    Lexique& l = LeLexique();
    const DonneesZaduzodu* donnees = l.erreur.empty() ? l.dico->DonneDonnees() : nullptr;
    if (donnees == nullptr) {
        state.SkipWithError(l.erreur.empty() ? "no lexicon data" : l.erreur.c_str());
        return;
    }
    static std::vector<const LexieVerbe*> verbes;
    static Tas tasVerbes(1 << 20, 1 << 20);
    if (verbes.empty()) {
        // The verb entries of the first lexeme numbers, read as the
        // personal verbs read their model.
        char graphie[NiveauDeTRIE::kMaxChaine];
        for (int32_t no = 1; verbes.size() < 1000 && no < 200000; ++no) {
            const uint32_t position = donnees->DonneTables().DonnePositionLexie(no);
            if (position == 0 || position > 0x7FFFFFFF) continue;
            const int n = l.dico->DonneNiveau1().RebatisGraphie(static_cast<int>(position), graphie, sizeof graphie);
            if (n <= 0) continue;
            EntreeVerbeBanc entree(static_cast<int32_t>(position), graphie + n);
            l.dico->ChercheExacte(graphie, graphie + n, entree);
            if (entree.suite < 0) continue;
            auto* v = new (&tasVerbes) LexieVerbe();
            if (v->InitialiseVerbe(l.analex.get(), static_cast<int32_t>(position), entree.suite, 0, nullptr, 0, 0,
                                   donnees->DonneTables().DonneCodeLettre(151)))
                verbes.push_back(v);
        }
    }
    if (verbes.size() < 1000) {
        state.SkipWithError("fewer than 1,000 verbs found");
        return;
    }
    Tas copies(1 << 20, 1 << 20);
    std::vector<LexieVerbe*> fraiches(verbes.size());
    for (auto _ : state) {
        state.PauseTiming();
        copies.Vide();
        l.analex->monTas.Vide();
        for (std::size_t i = 0; i < verbes.size(); ++i)
            fraiches[i] = verbes[i]->Clone(&copies, l.analex.get(), false)->CommeVerbe();
        state.ResumeTiming();
        int entrees = 0;
        for (LexieVerbe* v : fraiches) {
            v->PrepareCooccurrences();
            entrees += v->DonneCoocDico() != nullptr ? v->DonneCoocDico()->DonneNbEntrees() : 0;
        }
        benchmark::DoNotOptimize(entrees);
    }
    state.counters["verbes"] = static_cast<double>(verbes.size());
}
BENCHMARK(BM_PremierePreparationMilleVerbes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
