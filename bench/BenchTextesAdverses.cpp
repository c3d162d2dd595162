// The check program on texts an adversary would give it, against prose: 8 MB
// of 0 bytes, 8 MB of blanks and line ends, 1 MB of opening parentheses, of
// opening guillemets and of opening curly quotes, each read from a file as
// the program reads it, and about 60 KB of the French Debian Reference's
// prose. The
// throughput of each run gives its time per MB; the ratios printed are the
// time per MB of prose over the time per MB of each (goal: every one above
// 1, an adversary's megabyte costing less than a megabyte of prose).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/verifie/ProgrammeVerifie.h"
#include "bench/PhrasesReference.h"
#include "bench/RapportRatio.h"

namespace {

// An output that keeps nothing.
class SortieNulle : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The file of a text, written once per process.
std::string Fichier(const std::string& nom, const std::string& texte)
{
    const std::string chemin = "/tmp/elvorin-banc-adverses-" + nom + ".txt";
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
}

std::string Repete(const std::string& motif, std::size_t taille)
{
    std::string s;
    s.reserve(taille + motif.size());
    while (s.size() < taille) s += motif;
    return s;
}

// About 60 KB of the reference's sentences taken at even steps, one a line,
// in UTF-8 as a file holds them.
const std::string& Prose()
{
    static const std::string prose = [] {
        std::string texte;
        for (const std::string& ligne : phrases_reference::LignesTexteVerifie(phrases_reference::Phrases()))
            texte += TexteMoteurEnUTF8(ligne.data(), ligne.size()) + "\n";
        return texte;
    }();
    return prose;
}

void Verifie(benchmark::State& etat, const std::string& nom, const std::string& texte)
{
    if (phrases_reference::Phrases().empty()) {
        etat.SkipWithError("the French Debian Reference is not installed");
        return;
    }
    const std::string chemin = Fichier(nom, texte);
    SortieNulle nulle;
    std::ostream sortie(&nulle);
    std::ostream erreurs(&nulle);
    const char* argv[] = {"elvorin-verifie", "--tsv", chemin.c_str()};
    for (auto _ : etat) {
        const int code = ExecuteVerifie(3, argv, phrases_reference::DossierDonnees(), sortie, erreurs);
        if (code == kSortieEchec) {
            etat.SkipWithError("the check failed (no compiled lexicon?)");
            break;
        }
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) * static_cast<std::int64_t>(texte.size()));
    std::remove(chemin.c_str());
}

void BM_Prose(benchmark::State& etat)
{
    Verifie(etat, "prose", Prose());
}
BENCHMARK(BM_Prose)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Nuls(benchmark::State& etat)
{
    Verifie(etat, "nuls", std::string(8 << 20, '\0'));
}
BENCHMARK(BM_Nuls)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Blancs(benchmark::State& etat)
{
    Verifie(etat, "blancs", Repete("  \n \t\r\n", 8 << 20));
}
BENCHMARK(BM_Blancs)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Parentheses(benchmark::State& etat)
{
    Verifie(etat, "parentheses", std::string(1 << 20, '('));
}
BENCHMARK(BM_Parentheses)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Guillemets(benchmark::State& etat)
{
    Verifie(etat, "guillemets", Repete("\xC2\xAB", 1 << 20));
}
BENCHMARK(BM_Guillemets)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GuillemetsAnglais(benchmark::State& etat)
{
    Verifie(etat, "guillemets-anglais", Repete("\xE2\x80\x9C", 1 << 20));
}
BENCHMARK(BM_GuillemetsAnglais)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const double megaProse = static_cast<double>(Prose().size()) / (1 << 20);
    const auto prose = rapporteur.TempsFonction("BM_Prose");
    struct Cas {
        const char* fonction;
        double megaoctets;
    };
    for (const Cas& c : {Cas{"BM_Nuls", 8}, Cas{"BM_Blancs", 8}, Cas{"BM_Parentheses", 1}, Cas{"BM_Guillemets", 1},
                         Cas{"BM_GuillemetsAnglais", 1}}) {
        const auto temps = rapporteur.TempsFonction(c.fonction);
        if (!prose || !temps || *temps <= 0 || megaProse <= 0) continue;
        const double parMoProse = *prose / megaProse;
        const double parMo = *temps / c.megaoctets;
        std::printf("%s: %.1f ms per MB, prose %.1f ms per MB: prose / %s = %.1fx (goal: above 1)\n", c.fonction, parMo,
                    parMoProse, c.fonction, parMoProse / parMo);
    }
    return 0;
}
