// Spelling proposals on real words against Hunspell's suggest(), in the same
// run, on the same misspellings: 1,000 one-edit misspellings made with a
// fixed seed from correct words of the French Debian Reference (words of 4
// letters or more, starting with a small letter, that our exact lookup,
// Hunspell and the dictionary's own forms all accept), the five kinds of
// edit in turn: an accent dropped or changed, a letter doubled or undoubled,
// a letter dropped, two letters swapped, a confusable ending. A misspelling
// is never a form of the dictionary (fr.aff and fr.dic expanded).
// Printed for each side: top-1 and top-5 (the word among the first
// proposals), misspellings accepted as correct, the median and mean time
// per word. Goals: top-1 and top-5 at least Hunspell's, at most 1% accepted,
// median at most 2 ms. Without the text, the compiled lexicon or Hunspell
// the run is skipped. With ELVORIN_MANQUES set, every misspelling whose word
// is not our first proposal is written to the error output: the kind of
// edit, the misspelling, the word and our first five proposals.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/bytes/UnicodeMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/BancHunspell.h"
#include "bench/CellulesReference.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/ExpanseurHunspell.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

constexpr std::size_t kNbFautes = 1000;
constexpr unsigned kGraine = 54;

std::u32string DeMacRoman(const std::string& macRoman)
{
    std::u32string s;
    for (char o : macRoman) s.push_back(DonneCodeUnicodeMacRoman(static_cast<unsigned char>(o)));
    return s;
}

// The accented letters and the letter each stands on.
struct Accent {
    char32_t accentuee;
    char32_t base;
};
constexpr Accent kAccents[] = {{U'é', U'e'}, {U'è', U'e'}, {U'ê', U'e'}, {U'ë', U'e'}, {U'à', U'a'},
                               {U'â', U'a'}, {U'î', U'i'}, {U'ï', U'i'}, {U'ô', U'o'}, {U'ù', U'u'},
                               {U'û', U'u'}, {U'ü', U'u'}, {U'ç', U'c'}};

char32_t BaseDe(char32_t c)
{
    for (const Accent& a : kAccents)
        if (a.accentuee == c) return a.base;
    return 0;
}

bool EstVoyelle(char32_t c)
{
    return std::u32string_view(U"aeiouyàâéèêëîïôùûü").find(c) != std::u32string_view::npos;
}

// Endings that writers confuse, each way.
struct Finale {
    const char32_t* finale;
    const char32_t* remplacement;
};
constexpr Finale kFinales[] = {{U"é", U"er"},       {U"er", U"é"},      {U"ez", U"er"},     {U"ée", U"é"},
                               {U"és", U"é"},       {U"ant", U"ent"},   {U"ent", U"ant"},   {U"ance", U"ence"},
                               {U"ence", U"ance"},  {U"ais", U"ait"},   {U"ait", U"ais"},   {U"eau", U"au"},
                               {U"tion", U"sion"},  {U"sion", U"tion"}, {U"ique", U"ic"},   {U"elle", U"èle"},
                               {U"ette", U"ète"},   {U"eur", U"eure"},  {U"ment", U"mant"}, {U"ale", U"alle"},
                               {U"ienne", U"iene"}, {U"aux", U"als"},   {U"é", U"ée"},      {U"is", U"it"}};

// One edit of kind `sorte` (0 accent, 1 doubling, 2 dropped letter, 3
// swapped letters, 4 ending) of `mot`; empty when that kind does not apply.
std::u32string Altere(const std::u32string& mot, int sorte, std::mt19937& alea)
{
    std::u32string f = mot;
    const std::size_t n = f.size();
    std::vector<std::size_t> positions;
    switch (sorte) {
        case 0: {
            for (std::size_t i = 0; i < n; ++i)
                if (BaseDe(f[i]) != 0) positions.push_back(i);
            if (positions.empty()) return {};
            const std::size_t i = positions[alea() % positions.size()];
            std::vector<char32_t> autres{BaseDe(f[i])};
            for (const Accent& a : kAccents)
                if (a.base == BaseDe(f[i]) && a.accentuee != f[i]) autres.push_back(a.accentuee);
            f[i] = autres[alea() % autres.size()];
            return f;
        }
        case 1: {
            for (std::size_t i = 1; i + 1 < n; ++i)
                if (f[i] == f[i + 1] && !EstVoyelle(f[i])) positions.push_back(i);
            if (!positions.empty()) {
                f.erase(positions[alea() % positions.size()], 1);
                return f;
            }
            for (std::size_t i = 1; i < n; ++i)
                if (!EstVoyelle(f[i]) && f[i] != f[i - 1]) positions.push_back(i);
            if (positions.empty()) return {};
            const std::size_t i = positions[alea() % positions.size()];
            f.insert(i, 1, f[i]);
            return f;
        }
        case 2: {
            const std::size_t i = alea() % n;
            f.erase(i, 1);
            return f;
        }
        case 3: {
            for (std::size_t i = 0; i + 1 < n; ++i)
                if (f[i] != f[i + 1]) positions.push_back(i);
            if (positions.empty()) return {};
            const std::size_t i = positions[alea() % positions.size()];
            std::swap(f[i], f[i + 1]);
            return f;
        }
        default: {
            std::vector<const Finale*> possibles;
            for (const Finale& e : kFinales) {
                const std::u32string_view fin(e.finale);
                if (n > fin.size() + 1 && std::u32string_view(f).substr(n - fin.size()) == fin) possibles.push_back(&e);
            }
            if (possibles.empty()) return {};
            const Finale* e = possibles[alea() % possibles.size()];
            f.resize(n - std::u32string_view(e->finale).size());
            f += e->remplacement;
            return f;
        }
    }
}

struct Faute {
    std::string motMacRoman;  // the correct word
    std::string macRoman;     // the misspelling
    std::string utf8;
    int sorte = 0;
};

struct Resultat {
    int top1 = 0;
    int top5 = 0;
    int acceptees = 0;
    std::vector<double> temps;  // microseconds per word
};

double Mediane(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Moyenne(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

struct Banc {
    std::string erreur;
    std::unique_ptr<Analex> analex;
    std::vector<Faute> fautes;
    std::size_t nbMotsCorrects = 0;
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
        const std::string dossierHunspell = banc_hunspell::DossierHunspell();
        // The dictionary's own forms.
        std::unordered_set<std::u32string> formes;
        try {
            LecteurHunspell lecteur;
            lecteur.LisAffixes(dossierHunspell + "/fr.aff");
            lecteur.LisDictionnaire(dossierHunspell + "/fr.dic");
            ExpanseurHunspell expanseur(lecteur);
            expanseur.ExpanseTout([&](const FormeExpansee& f) { formes.insert(f.forme); });
        } catch (const std::exception& e) {
            erreur = e.what();
            return;
        }
        // The correct words, each once, in text order.
        std::unordered_set<std::string> vus;
        std::vector<std::u32string> corrects;
        for (const std::string& texte : phrases) {
            for (std::size_t i = 0; i < texte.size();) {
                if (ClasseCar(texte[i]) > kClasseMajVoyelle) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < texte.size() && ClasseCar(texte[j]) <= kClasseMajVoyelle) ++j;
                const std::string mot = texte.substr(i, j - i);
                i = j;
                if (mot.size() < 4 || !vus.insert(mot).second) continue;
                const std::u32string u = DeMacRoman(mot);
                if (u[0] < U'a' || u[0] > U'z' || formes.count(u) == 0) continue;
                if (Hunspell_spell(hunspell, EncodeUtf8(u).c_str()) == 0 || !Exacte(mot)) continue;
                corrects.push_back(u);
            }
        }
        nbMotsCorrects = corrects.size();
        if (corrects.empty()) {
            erreur = "no correct word";
            return;
        }
        // The misspellings, the kinds of edit in turn.
        std::mt19937 alea(kGraine);
        ConvertisseurMacRoman convertisseur;
        std::unordered_set<std::u32string> faites;
        for (std::size_t essais = 0; fautes.size() < kNbFautes && essais < 100 * kNbFautes; ++essais) {
            const int sorte = static_cast<int>(fautes.size() % 5);
            const std::u32string& mot = corrects[alea() % corrects.size()];
            const std::u32string f = Altere(mot, sorte, alea);
            if (f.empty() || formes.count(f) != 0 || !faites.insert(f).second) continue;
            Faute faute;
            if (convertisseur.Convertis(f, faute.macRoman) != RefusMacRoman::aucun) continue;
            convertisseur.Convertis(mot, faute.motMacRoman);
            faute.utf8 = EncodeUtf8(f);
            faute.sorte = sorte;
            fautes.push_back(std::move(faute));
        }
        if (fautes.size() < kNbFautes) erreur = "too few misspellings";
#endif
    }
    ~Banc()
    {
#ifdef ELVORIN_BANC_HUNSPELL
        if (hunspell != nullptr) Hunspell_destroy(hunspell);
#endif
    }

    // Whether the exact lookup reads the form.
    bool Exacte(const std::string& forme)
    {
        Liste* l = analex->AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, false, true, true, false,
                                        false, 6, nullptr, nullptr, 0);
        if (l == nullptr) return false;
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            const auto* m = static_cast<Mot*>(c->donnee);
            if (m != nullptr && m->EstRetenu()) return true;
        }
        return false;
    }

    // Our proposals for a form: the written forms of the retained readings
    // of the spelling lookup, in its order, each once.
    std::vector<std::string> Propositions(const Faute& f, Tas& tas)
    {
        std::vector<std::string> p;
        Liste* l = analex->AnalyseForme(f.macRoman.data(), static_cast<int>(f.macRoman.size()), true, true, true, true,
                                        false, true, 6, &tas, nullptr, 0);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            const auto* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu() || m->DonneForme() == nullptr) continue;
            std::string forme = m->DonneForme();
            if (std::find(p.begin(), p.end(), forme) == p.end()) p.push_back(std::move(forme));
        }
        return p;
    }

    static std::string Utf8(const std::string& macRoman)
    {
        return EncodeUtf8(DeMacRoman(macRoman));
    }

    Resultat MesureNous()
    {
        Resultat r;
        const bool manques = std::getenv("ELVORIN_MANQUES") != nullptr;
        Tas tas(1 << 16, 1 << 16);
        for (const Faute& f : fautes) {
            const auto debut = std::chrono::steady_clock::now();
            const std::vector<std::string> p = Propositions(f, tas);
            r.temps.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
            const auto rang = std::find(p.begin(), p.end(), f.motMacRoman) - p.begin();
            r.top1 += rang == 0;
            r.top5 += rang < 5 && rang < static_cast<long>(p.size());
            const bool acceptee = Exacte(f.macRoman);
            r.acceptees += acceptee;
            if (rang != 0 && manques) {
                std::string ligne = std::to_string(f.sorte) + "\t" + f.utf8 + "\t" + Utf8(f.motMacRoman) + "\t" +
                                    (acceptee                              ? "accepted"
                                     : rang == static_cast<long>(p.size()) ? "absent"
                                                                           : std::to_string(rang)) +
                                    "\t";
                for (std::size_t i = 0; i < p.size() && i < 5; ++i) ligne += (i > 0 ? " " : "") + Utf8(p[i]);
                std::fprintf(stderr, "%s\n", ligne.c_str());
            }
        }
        return r;
    }

#ifdef ELVORIN_BANC_HUNSPELL
    Resultat MesureHunspell()
    {
        Resultat r;
        for (const Faute& f : fautes) {
            const auto debut = std::chrono::steady_clock::now();
            char** liste = nullptr;
            const int n = Hunspell_suggest(hunspell, &liste, f.utf8.c_str());
            r.temps.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
            const std::string mot = EncodeUtf8(DeMacRoman(f.motMacRoman));
            for (int i = 0; i < n && i < 5; ++i) {
                if (mot == liste[i]) {
                    r.top1 += i == 0;
                    ++r.top5;
                    break;
                }
            }
            Hunspell_free_list(hunspell, &liste, n);
            r.acceptees += Hunspell_spell(hunspell, f.utf8.c_str()) != 0;
        }
        return r;
    }
#endif
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

// The figures of the last pass of each side.
std::optional<Resultat> gNous;
std::optional<Resultat> gHunspell;

void Rapporte(const char* nom, const Resultat& r, std::size_t n)
{
    const double total = static_cast<double>(n);
    std::printf("%-10s top-1 %5.1f %%  top-5 %5.1f %%  accepted %4.1f %%  median %7.3f ms  mean %7.3f ms\n", nom,
                100.0 * r.top1 / total, 100.0 * r.top5 / total, 100.0 * r.acceptees / total, Mediane(r.temps) / 1000.0,
                Moyenne(r.temps) / 1000.0);
}

// One pass over the misspellings: the proposals and their figures.
void BM_PropositionsElvorin(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    Resultat r;
    for (auto _ : etat) r = b.MesureNous();
    gNous = r;
    etat.counters["top1"] = r.top1;
    etat.counters["top5"] = r.top5;
    etat.counters["acceptees"] = r.acceptees;
}
BENCHMARK(BM_PropositionsElvorin)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef ELVORIN_BANC_HUNSPELL
void BM_HunspellSuggest(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    Resultat r;
    for (auto _ : etat) r = b.MesureHunspell();
    gHunspell = r;
    etat.counters["top1"] = r.top1;
    etat.counters["top5"] = r.top5;
    etat.counters["acceptees"] = r.acceptees;
}
BENCHMARK(BM_HunspellSuggest)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Banc& b = LeBanc();
    if (!b.erreur.empty()) return 0;
    std::printf("%zu misspellings of %zu correct words (seed %u)\n", b.fautes.size(), b.nbMotsCorrects, kGraine);
    if (gNous) Rapporte("Elvorin", *gNous, b.fautes.size());
    if (gHunspell) Rapporte("Hunspell", *gHunspell, b.fautes.size());
    return 0;
}
