// The word queries of the grammar rules on the compiled lexicon (the build's
// data folder, or $ELVORIN_DATA). Goals: Mot::PeutSeConjuguer <= 300 ns;
// Mot::RemplaceParMotEternel <= 200 ns; a generated word member through a
// search of the sentence's readings <= 5 ns a reading (the counter
// ns_par_lecture); a test under the rules' name within 10 % of its owner
// (same run: a settings test, and a generated alias row through the search).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

struct Phrase {
    std::unique_ptr<Analex> analex;
    std::unique_ptr<CellulePhrase> cellule;
    std::string erreur;

    explicit Phrase(const char* texte)
    {
        const char* env = std::getenv("ELVORIN_DATA");
        const std::string donnees = env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_BANC;
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) {
            erreur = "no compiled lexicon in " + donnees;
            return;
        }
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyser not ready";
            return;
        }
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        analex->AnalysePhrase(cellule.get());
    }
    // The retained reading of the token in that category.
    Mot* Lecture(int jeton, uint16_t categorie) const
    {
        Liste* l = analex->DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return m;
        }
        return nullptr;
    }
};

Phrase& LaPhrase()
{
    static Phrase phrase("Il faut venir ici.");
    return phrase;
}

void BM_PeutSeConjuguer(benchmark::State& state)
{
    Phrase& p = LaPhrase();
    Mot* faut = p.erreur.empty() ? p.Lecture(1, 151) : nullptr;
    if (faut == nullptr) {
        state.SkipWithError(p.erreur.empty() ? "no reading of «faut»" : p.erreur.c_str());
        return;
    }
    uint16_t personne = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(faut->PeutSeConjuguer(personne, 1));
        personne = personne == 4 ? 1 : static_cast<uint16_t>(personne << 1);
    }
}
BENCHMARK(BM_PeutSeConjuguer);

// Each call makes a reading in the sentence's pool, as a rule does a few
// times a sentence. With `retour`, the pool goes back to where it was every
// 1,000 calls, so that the run measures the calls and not the growth of the
// pool over 200,000 readings; without it the growth is measured too.
void RemplaceDansLaPhrase(benchmark::State& state, bool retour)
{
    Phrase& p = LaPhrase();
    Mot* ici = p.erreur.empty() ? p.Lecture(3, 35) : nullptr;
    Tas* tas = ici != nullptr ? ici->DonneTasMot() : nullptr;
    if (tas == nullptr) {
        state.SkipWithError(p.erreur.empty() ? "no reading of «ici»" : p.erreur.c_str());
        return;
    }
    tas->PoseMarque();
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ici->RemplaceParMotEternel(96, 180));
        if (retour && ++n == 1000) {
            state.PauseTiming();
            tas->RetourneALaMarque();
            tas->PoseMarque();
            n = 0;
            state.ResumeTiming();
        }
    }
    tas->RetourneALaMarque();
}

void BM_RemplaceParMotEternel(benchmark::State& state)
{
    RemplaceDansLaPhrase(state, true);
}
BENCHMARK(BM_RemplaceParMotEternel)->Iterations(200000);

void BM_RemplaceParMotEternelSansRetour(benchmark::State& state)
{
    RemplaceDansLaPhrase(state, false);
}
BENCHMARK(BM_RemplaceParMotEternelSansRetour)->Iterations(200000);

// A search over every reading of a longer sentence with a word member that
// none passes: the time of the search divided by the readings it walks
// (the retained ones are asked the member, the counter "retenues").
Phrase& LaPhraseLongue()
{
    static Phrase phrase("Les enfants de la voisine mangent tranquillement leur soupe chaude dans la grande cuisine.");
    return phrase;
}

// The readings of the sentence's lists by start, all or the retained ones.
int NombreDeLectures(Phrase& p, bool retenues)
{
    int n = 0;
    for (int j = 0; j < p.cellule->monNbJetons; ++j) {
        Liste* l = p.analex->DonneMotsParDebut(j);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            if (!retenues || static_cast<Mot*>(c->donnee)->EstRetenu()) ++n;
    }
    return n;
}

template <bool (*Membre)(const Mot*)>
bool SurLecture(Mot* m, void*)
{
    return Membre(m);
}

template <bool (*Membre)(const Mot*)>
void RechercheAvec(benchmark::State& state)
{
    Phrase& p = LaPhraseLongue();
    Mot* premier = p.erreur.empty() ? p.Lecture(0, 53) : nullptr;
    if (premier == nullptr) {
        state.SkipWithError(p.erreur.empty() ? "no reading of «Les»" : p.erreur.c_str());
        return;
    }
    const int lectures = NombreDeLectures(p, false);
    for (auto _ : state) benchmark::DoNotOptimize(premier->CherchePremierMot(&SurLecture<Membre>, nullptr));
    state.counters["lectures"] = lectures;
    state.counters["retenues"] = NombreDeLectures(p, true);
    state.counters["ns_par_lecture"] = benchmark::Counter(
        static_cast<double>(lectures), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A generated row (category 51 with one of five traits).
void BM_PredicatGenereParRecherche(benchmark::State& state)
{
    RechercheAvec<&MotEstAdjectifTraits981A986>(state);
}
BENCHMARK(BM_PredicatGenereParRecherche);

// A generated alias row and its owner through the same search.
void BM_AliasParRecherche(benchmark::State& state)
{
    RechercheAvec<&EstMotCoordonnant>(state);
}
BENCHMARK(BM_AliasParRecherche);

void BM_ProprietaireParRecherche(benchmark::State& state)
{
    RechercheAvec<&MotEstConjonction157_164_168>(state);
}
BENCHMARK(BM_ProprietaireParRecherche);

void BM_ReglageProprietaire(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(NonFrancophoneHabilete0());
}
BENCHMARK(BM_ReglageProprietaire);

void BM_ReglageAlias(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(EstNonFrancophoneHabileteZero());
}
BENCHMARK(BM_ReglageAlias);

}  // namespace

BENCHMARK_MAIN();
