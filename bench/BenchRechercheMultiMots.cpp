// The multi-word search on the compiled lexicon and its analogy index.
// Prints at the end:
//   - the search of a 7-word query (goal: at most 20 ms) and of a 3-word
//     query (goal: at most 5 ms), each beside the analysis of the same text
//     by the analyser in the same run, and the search's share of the whole;
//   - the article of 50 results (goal: at most 2 ms).
// The search is timed as its caller runs it: a converter made for the
// query (with its own analyser and caches), the query's readings, the
// search. Without the compiled lexicon the benchmarks are skipped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/SourcesMultiMotsMoteur.h"
#include "dictionaries/articles/XMLConvertisseurMultiMots.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

const char* const kRequetes[] = {"pomme de terre", "pomme de terre au four bien chaude"};

struct Banc {
    InterfaceAnalex appelant;
    std::unique_ptr<IndexAnalogies> index;
    Tas tas{20000, 20000};
    bool pret = false;
};

Banc& LeBanc()
{
    static Banc* banc = [] {
        auto* b = new Banc();
        if (!lexique_banc::InstalleLexique(b->index)) return b;
        b->pret = b->appelant.DonneAnalex() != nullptr;
        return b;
    }();
    return *banc;
}

std::vector<Mot*> Lectures(Banc& b, const std::string& texte)
{
    std::vector<Mot*> lectures;
    Liste* liste =
        b.appelant.DonneAnalex()->AnalyseMots(texte.c_str(), static_cast<int>(texte.size()), false, false, 6, &b.tas);
    return XMLConvertisseurMultiMots::DonneLectures(liste);
}

// The peer: the analysis of the query's text.
void BM_AnalyseRequete(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) return etat.SkipWithError("no compiled lexicon");
    const std::string texte = U(kRequetes[etat.range(0)]).PreteCString(UniChaine::kCodageMacRoman);
    for (auto _ : etat) {
        b.tas.Vide();
        benchmark::DoNotOptimize(Lectures(b, texte).size());
    }
}
BENCHMARK(BM_AnalyseRequete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The analysis and the search.
void BM_Convertis(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) return etat.SkipWithError("no compiled lexicon");
    const UniChaine requete = U(kRequetes[etat.range(0)]);
    const std::string texte = requete.PreteCString(UniChaine::kCodageMacRoman);
    std::size_t resultats = 0;
    for (auto _ : etat) {
        b.tas.Vide();
        const std::vector<Mot*> lectures = Lectures(b, texte);
        XMLConvertisseurMultiMots c(&b.tas, std::make_unique<SourcesMultiMotsMoteur>(&b.tas, nullptr, b.index.get()));
        auto g = c.Convertis(requete, lectures, false, false);
        resultats = g->mesResultats.size();
    }
    etat.counters["resultats"] = static_cast<double>(resultats);
}
BENCHMARK(BM_Convertis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GenereArticle50(benchmark::State& etat)
{
    XMLGenerateurMultiMots g(U("pomme de terre"));
    for (int i = 0; i < 50; ++i) {
        multimots::ResultatMultiMots r;
        r.maCardinalite = 2;
        multimots::Element cle;
        cle.monType = 2;
        cle.monSousType = 1;
        cle.maChaine = U(("pomme de terre " + std::to_string(i)).c_str());
        r.mesElements.insert(cle);
        multimots::ListeMultiMots l{2, 0, {}};
        for (int k = 0; k < 3; ++k) {
            multimots::Element e;
            e.monType = 5;
            e.maChaine = U("Tubercule d’une plante de la terre, que l’on mange cuit, la <i>pomme</i> de terre.");
            e.monId = U(("definition_" + std::to_string(i) + "_" + std::to_string(k) + "_12").c_str());
            e.monNoLexie = static_cast<std::uint32_t>(i);
            e.mesSurlignements[{30, 5}] = 0;
            e.mesSurlignements[{75, 5}] = 0;
            l.mesElements.insert(e);
        }
        r.mesListes.push_back(l);
        g.mesResultats.push_back(r);
    }
    for (auto _ : etat) benchmark::DoNotOptimize(g.GenereArticle().Longueur());
}
BENCHMARK(BM_GenereArticle50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const char* noms[] = {"3 words", "7 words"};
    for (int i = 0; i < 2; ++i) {
        const auto analyse = rapporteur.Temps("BM_AnalyseRequete/" + std::to_string(i));
        const auto tout = rapporteur.Temps("BM_Convertis/" + std::to_string(i));
        if (analyse && tout && *tout > 0)
            std::printf("%s: search %.2f ms (goal: at most %d ms), analysis %.2f ms, the search's share %.0f%%\n",
                        noms[i], *tout - *analyse, i == 0 ? 5 : 20, *analyse, 100.0 * (*tout - *analyse) / *tout);
    }
    if (const auto a = rapporteur.TempsFonction("BM_GenereArticle50"))
        std::printf("article of 50 results: %.3f ms (goal: at most 2 ms)\n", *a);
    return 0;
}
