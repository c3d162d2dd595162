// The lexical stage of whole sentences (AnalysePhrase then TerminePhrase, the
// cells cut into tokens beforehand) over the sentences of the French Debian
// Reference, on the lexicon the build compiled ($ELVORIN_DATA, else the data
// folder beside the bench folder). Goal: at least 20,000 sentences a second
// on one core; the median and the 99th percentile of one sentence are
// reported. Without the text (installed by scripts/test) or the lexicon the
// run is skipped.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/bytes/UnicodeMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"

namespace {

constexpr const char* kChemin = "/usr/share/debian-reference/debian-reference.fr.txt.gz";

std::string DossierDonnees()
{
    if (const char* v = std::getenv("ELVORIN_DATA"); v != nullptr && *v != 0) return v;
    char chemin[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    std::string exe = n > 0 ? std::string(chemin, static_cast<std::size_t>(n)) : std::string();
    const std::size_t barre = exe.rfind('/');
    return (barre == std::string::npos ? std::string(".") : exe.substr(0, barre)) + "/../data";
}

// UTF-8 to Mac Roman; a character without a Mac Roman byte becomes "?".
std::string VersMacRoman(const std::string& utf8)
{
    std::unordered_map<uint32_t, char> inverse;
    for (int o = 0; o < 256; ++o)
        inverse[DonneCodeUnicodeMacRoman(static_cast<unsigned char>(o))] = static_cast<char>(o);
    std::string sortie;
    sortie.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        uint32_t u = c;
        std::size_t n = 1;
        if (c >= 0xF0) {
            n = 4;
            u = c & 0x07;
        } else if (c >= 0xE0) {
            n = 3;
            u = c & 0x0F;
        } else if (c >= 0xC0) {
            n = 2;
            u = c & 0x1F;
        }
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        const auto t = inverse.find(u);
        sortie.push_back(t != inverse.end() ? t->second : '?');
    }
    return sortie;
}

// The sentences of the text: each line cut after ". ", "? " and "! ",
// keeping those of 2 to 400 bytes that hold a letter.
std::vector<std::string> Phrases()
{
    std::vector<std::string> phrases;
    gzFile f = gzopen(kChemin, "rb");
    if (f == nullptr) return phrases;
    std::string utf8;
    char bloc[65536];
    int n;
    while ((n = gzread(f, bloc, sizeof bloc)) > 0) utf8.append(bloc, static_cast<std::size_t>(n));
    gzclose(f);
    const std::string texte = VersMacRoman(utf8);
    std::string courante;
    const auto garde = [&] {
        std::size_t a = courante.find_first_not_of(" \t");
        if (a != std::string::npos) {
            const std::string p = courante.substr(a);
            const bool lettre =
                std::any_of(p.begin(), p.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
            if (p.size() >= 2 && p.size() <= 400 && lettre) phrases.push_back(p);
        }
        courante.clear();
    };
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\n') {
            garde();
            continue;
        }
        courante.push_back(c);
        if ((c == '.' || c == '?' || c == '!') && i + 1 < texte.size() && texte[i + 1] == ' ') garde();
    }
    garde();
    return phrases;
}

struct Banc {
    std::unique_ptr<Analex> analex;
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::string erreur;

    Banc()
    {
        const std::string donnees = DossierDonnees();
        if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) {
            erreur = "lexique compilé absent";
            return;
        }
        const std::vector<std::string> phrases = Phrases();
        if (phrases.empty()) {
            erreur = "texte de référence absent";
            return;
        }
        MetsDossierLexique(donnees);
        InitialiseTablesHuff();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        analex = std::make_unique<Analex>();
        if (!analex->Initialise()) {
            erreur = "analyseur non prêt";
            return;
        }
        for (const std::string& p : phrases) {
            auto c = std::make_unique<CellulePhrase>(p.c_str(), 0, nullptr, 0, 0, false, nullptr);
            Liste marques;
            c->DecoupeEnJetons(&marques);
            cellules.push_back(std::move(c));
        }
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void BM_EtapeLexicale(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    std::vector<double> durees;
    durees.reserve(banc.cellules.size());
    std::size_t i = 0;
    for (auto _ : etat) {
        CellulePhrase* c = banc.cellules[i].get();
        const auto debut = std::chrono::steady_clock::now();
        banc.analex->AnalysePhrase(c);
        banc.analex->TerminePhrase();
        const auto fin = std::chrono::steady_clock::now();
        durees.push_back(std::chrono::duration<double, std::micro>(fin - debut).count());
        if (++i == banc.cellules.size()) i = 0;
    }
    std::sort(durees.begin(), durees.end());
    if (!durees.empty()) {
        etat.counters["median_us"] = durees[durees.size() / 2];
        etat.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
    }
    etat.counters["phrases"] = static_cast<double>(banc.cellules.size());
    etat.counters["phrases_par_s"] =
        benchmark::Counter(static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EtapeLexicale)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
