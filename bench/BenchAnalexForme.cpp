// The single-form analysis by exact lookup (Analex::AnalyseForme, the form's
// readings with their filter, acceptance and duplicates) against Hunspell's
// spell() on the same 100,000 correct tokens, in the same run: the words of
// the French Debian Reference, in text order, that both find (the dictionary
// in $ELVORIN_HUNSPELL_DIR, else the installed French one). Goal: at least
// twice as fast. Without the text (installed by scripts/test), the compiled
// lexicon or Hunspell the run is skipped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/bytes/UnicodeMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/BancHunspell.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "bench/RapportRatio.h"
#include "engine/words/Analex.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

constexpr std::size_t kNbJetons = 100000;

std::string VersUtf8(const std::string& macRoman)
{
    std::string s;
    for (char o : macRoman) {
        const uint32_t u = DonneCodeUnicodeMacRoman(static_cast<unsigned char>(o));
        if (u < 0x80) {
            s.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (u >> 6)));
            s.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xE0 | (u >> 12)));
            s.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return s;
}

struct Banc {
    std::string erreur;
    std::unique_ptr<Analex> analex;
    std::vector<std::string> motsMacRoman;
    std::vector<std::string> motsUtf8;
#ifdef ELVORIN_BANC_HUNSPELL
    Hunhandle* hunspell = nullptr;
#endif

    Banc()
    {
#ifndef ELVORIN_BANC_HUNSPELL
        erreur = "Hunspell absent";
        return;
#else
        std::vector<std::string> phrases;
        if (!banc_hunspell::Ouvre(erreur, analex, hunspell, phrases)) return;
        // The words: runs of letters of 2 bytes or more that both find.
        std::unordered_map<std::string, bool> verdicts;
        std::vector<std::string> candidats;
        for (const std::string& texte : phrases) {
            for (std::size_t i = 0; i < texte.size();) {
                if (ClasseCar(texte[i]) > kClasseMajVoyelle) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < texte.size() && ClasseCar(texte[j]) <= kClasseMajVoyelle) ++j;
                if (j - i >= 2) candidats.push_back(texte.substr(i, j - i));
                i = j;
            }
        }
        for (const std::string& mot : candidats) {
            if (motsMacRoman.size() >= kNbJetons) break;
            auto v = verdicts.find(mot);
            if (v == verdicts.end()) {
                const std::string u = VersUtf8(mot);
                Liste* l = analex->AnalyseForme(mot.data(), static_cast<int>(mot.size()), true, false, true, true,
                                                false, false, 6, nullptr, nullptr, 0);
                const bool nous = l != nullptr && l->Debut != nullptr;
                v = verdicts.emplace(mot, nous && Hunspell_spell(hunspell, u.c_str()) != 0).first;
            }
            if (v->second) {
                motsMacRoman.push_back(mot);
                motsUtf8.push_back(VersUtf8(mot));
            }
        }
        // A text shorter than the count is read again from its start.
        for (std::size_t i = 0; motsMacRoman.size() < kNbJetons && i < motsMacRoman.size(); ++i) {
            motsMacRoman.push_back(motsMacRoman[i]);
            motsUtf8.push_back(motsUtf8[i]);
        }
        if (motsMacRoman.size() < kNbJetons) erreur = "too few correct tokens";
#endif
    }
    ~Banc()
    {
#ifdef ELVORIN_BANC_HUNSPELL
        if (hunspell != nullptr) Hunspell_destroy(hunspell);
#endif
    }
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

void BM_AnalyseFormeExacte(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    long lectures = 0;
    // The caller's pool, emptied by each analysis: its first block holds the
    // readings of a form.
    Tas tas(1 << 16, 1 << 16);
    for (auto _ : etat) {
        for (const std::string& m : b.motsMacRoman) {
            Liste* l = b.analex->AnalyseForme(m.data(), static_cast<int>(m.size()), true, false, true, true, false,
                                              false, 6, &tas, nullptr, 0);
            lectures += l != nullptr ? l->Grandeur : 0;
        }
    }
    benchmark::DoNotOptimize(lectures);
    etat.counters["jetons"] = static_cast<double>(b.motsMacRoman.size());
}
BENCHMARK(BM_AnalyseFormeExacte)->Unit(benchmark::kMillisecond);

#ifdef ELVORIN_BANC_HUNSPELL
void BM_HunspellSpell(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    long trouves = 0;
    for (auto _ : etat)
        for (const std::string& f : b.motsUtf8) trouves += Hunspell_spell(b.hunspell, f.c_str());
    benchmark::DoNotOptimize(trouves);
}
BENCHMARK(BM_HunspellSpell)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto nous = rapporteur.TempsFonction("BM_AnalyseFormeExacte");
    const auto spell = rapporteur.TempsFonction("BM_HunspellSpell");
    if (const auto r = rapport_ratio::Ratio(spell, nous))
        std::printf("AnalyseForme (exact) %.2f times as fast as Hunspell spell() on %zu tokens (goal: at least 2)\n",
                    *r, LeBanc().motsMacRoman.size());
    return 0;
}
