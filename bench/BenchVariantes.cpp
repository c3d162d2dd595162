// Spelling suggestions through the spelling-variant generator: for 10,000
// misspelled words (words of the French word list, Debian package wfrench,
// each with one or two random letter edits), the guided walk of a letter
// trie of the whole list, stepped by GenerateurVariantes, collects every
// word within the cost allowance, in the lexicon's two passes (the second,
// with substitutions and swaps, only when the first found nothing close). Each word is timed alone; the median time
// per word is reported with its ratio to the goal of 100 microseconds
// (below 1 meets it). Without the word list the benchmark is skipped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/UniChaine.h"
#include "engine/lexicon/EtatCandidat.h"
#include "engine/lexicon/GenerateurVariantes.h"

namespace {

constexpr const char* kListeMots = "/usr/share/dict/french";
constexpr int kNbMotsFautifs = 10000;
constexpr double kObjectifMicrosecondes = 100.0;
// The cost allowance of the search (a branch stops at allowance + 6) and
// its first threshold (lowered to the best cost found).
constexpr unsigned char kAllocation = 0;
constexpr int kSeuilInitial = 100;

// Letter trie: each node's children are a run of consecutive nodes sorted
// by letter.
struct Trie {
    struct Noeud {
        unsigned char lettre = 0;
        unsigned char plie = 0;  // lower case without accent
        bool terminal = false;
        uint8_t nbEnfants = 0;
        uint32_t premierEnfant = 0;  // 0: none
    };
    std::vector<Noeud> noeuds;

    explicit Trie(std::vector<std::string> mots)
    {
        std::sort(mots.begin(), mots.end());
        mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
        noeuds.emplace_back();
        Construis(0, mots, 0, mots.size(), 0);
    }

private:
    void Construis(uint32_t noeud, const std::vector<std::string>& mots, size_t debut, size_t fin, size_t profondeur)
    {
        if (debut < fin && mots[debut].size() == profondeur) {
            noeuds[noeud].terminal = true;
            ++debut;
        }
        std::vector<std::pair<size_t, size_t>> groupes;
        for (size_t i = debut; i < fin;) {
            size_t j = i;
            while (j < fin && mots[j][profondeur] == mots[i][profondeur]) ++j;
            groupes.emplace_back(i, j);
            i = j;
        }
        if (groupes.empty()) return;
        const auto premier = static_cast<uint32_t>(noeuds.size());
        noeuds[noeud].premierEnfant = premier;
        noeuds[noeud].nbEnfants = static_cast<uint8_t>(groupes.size());
        // Children in the order of their folded letters, so that the letters
        // that fold alike are together.
        std::stable_sort(groupes.begin(), groupes.end(), [&](const auto& a, const auto& b) {
            return InfoCar(mots[a.first][profondeur]).plie < InfoCar(mots[b.first][profondeur]).plie;
        });
        for (const auto& [i, j] : groupes) {
            Noeud n;
            n.lettre = static_cast<unsigned char>(mots[i][profondeur]);
            n.plie = InfoCar(static_cast<char>(n.lettre)).plie;
            noeuds.push_back(n);
        }
        for (size_t k = 0; k < groupes.size(); ++k)
            Construis(premier + static_cast<uint32_t>(k), mots, groupes[k].first, groupes[k].second, profondeur + 1);
    }
};

// The guided walk of one typed word.
struct Recherche {
    const Trie& trie;
    const char* debut;
    const char* fin;
    unsigned char tampon[256];
    EtatCandidat c;
    ContexteVariantes contexte;
    int nbTrouves = 0;
    int passe = GenerateurVariantes::kEtatArret;

    Recherche(const Trie& t, const std::string& mot) : trie(t), debut(mot.data()), fin(mot.data() + mot.size())
    {
        contexte.seuil = kSeuilInitial;
        contexte.finTampon = tampon + sizeof tampon;
    }

    // The lexicon's two passes: sound-alike spellings, insertions and
    // deletions first; substitutions and swaps only when nothing close
    // enough was found.
    void Cherche()
    {
        for (int p : {GenerateurVariantes::kEtatArret, GenerateurVariantes::kEtatSubstitution}) {
            passe = p;
            c.Place(tampon);
            c.Reinitialise(false);
            c.maSorte = EtatCandidat::kSorteSuppression;
            Marche(0, tampon, debut);
            if (nbTrouves > 0 && contexte.seuil <= 3) break;
        }
    }

    // The cost at which the generator gives no further step.
    int Arret() const { return std::min(contexte.seuil + 5, kAllocation + 6); }

    void Trouve()
    {
        ++nbTrouves;
        if (c.monCout < contexte.seuil) contexte.seuil = c.monCout;
    }

    void Marche(uint32_t noeud, const unsigned char* piece, const char* position)
    {
        const Trie::Noeud& n = trie.noeuds[noeud];
        if (*piece == 0 && position >= fin && n.terminal && c.maSorte != EtatCandidat::kSorteInsertion) Trouve();
        switch (c.maSorte) {
            case EtatCandidat::kSorteArret: return;
            case EtatCandidat::kSorteInsertion:
                for (uint32_t k = 0; k < n.nbEnfants; ++k) {
                    const uint32_t enfant = n.premierEnfant + k;
                    const char lettre = static_cast<char>(trie.noeuds[enfant].lettre);
                    if (contexte.finTampon - c.maFin < 2) continue;
                    const EtatCandidat avant = c;
                    if (!c.PeutInserer(lettre)) continue;
                    // A branch past the generator's limits can only end here, at
                    // the end of the typed word: elsewhere it is dead.
                    if (c.monCout >= Arret() && position < fin) {
                        c = avant;
                        continue;
                    }
                    c.AjouteLettre(nullptr, lettre);
                    Marche(enfant, c.maFin, position);
                    c.RetireLettre();
                }
                return;
            default: break;
        }
        if (*piece == 0) {
            if (c.monCout >= Arret()) return;  // the generator would give no step
            GenerateurVariantes g(c, debut, position, fin, kAllocation, passe);
            unsigned char* emis = nullptr;
            const char* suivante = nullptr;
            while (g.DonneSuivante(c, &emis, &suivante, contexte)) Marche(noeud, emis, suivante);
            return;
        }
        const unsigned char x = InfoCar(static_cast<char>(*piece)).plie;
        // The children that fold to x: a run found by binary search.
        const Trie::Noeud* debutEnfants = trie.noeuds.data() + n.premierEnfant;
        const Trie::Noeud* finEnfants = debutEnfants + n.nbEnfants;
        const Trie::Noeud* e = std::lower_bound(debutEnfants, finEnfants, x,
                                                [](const Trie::Noeud& a, unsigned char v) { return a.plie < v; });
        for (; e < finEnfants && e->plie == x; ++e)
            Marche(static_cast<uint32_t>(e - trie.noeuds.data()), piece + 1, position);
    }
};

struct Donnees {
    bool presentes = false;
    std::unique_ptr<Trie> trie;
    std::vector<std::string> fautifs;

    Donnees()
    {
        std::ifstream f(kListeMots);
        if (!f) return;
        presentes = true;
        std::vector<std::string> mots;
        std::string ligne;
        while (std::getline(f, ligne)) {
            if (ligne.empty()) continue;
            const UniChaine mot(ligne, UniChaine::kCodageUTF8);
            const std::string macRoman = mot.PreteCString(UniChaine::kCodageMacRoman);
            if (macRoman.find('\x07') != std::string::npos || macRoman.size() > 60) continue;
            mots.push_back(macRoman);
        }
        trie = std::make_unique<Trie>(mots);
        // Misspellings: one or two edits (substitution, deletion, insertion
        // or swap of letters) of words of four letters or more.
        uint64_t graine = 12345;
        auto hasard = [&](uint64_t n) {
            graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
            return (graine >> 33) % n;
        };
        const char lettres[] = "abcdefghijklmnopqrstuvwxyz";
        while (static_cast<int>(fautifs.size()) < kNbMotsFautifs) {
            std::string m = mots[hasard(mots.size())];
            if (m.size() < 4) continue;
            const int edits = 1 + static_cast<int>(hasard(2));
            for (int e = 0; e < edits; ++e) {
                const size_t i = hasard(m.size());
                switch (hasard(4)) {
                    case 0: m[i] = lettres[hasard(26)]; break;
                    case 1: m.erase(i, 1); break;
                    case 2: m.insert(m.begin() + static_cast<std::ptrdiff_t>(i), lettres[hasard(26)]); break;
                    default:
                        if (i + 1 < m.size()) std::swap(m[i], m[i + 1]);
                        break;
                }
            }
            fautifs.push_back(m);
        }
    }
};

const Donnees& DonneDonnees()
{
    static const Donnees d;
    return d;
}

double gMediane = 0;

void BM_VariantesMotsFautifs(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    if (!d.presentes) {
        etat.SkipWithError("word list /usr/share/dict/french absent (package wfrench)");
        return;
    }
    std::vector<double> durees;
    long trouves = 0;
    for (auto _ : etat) {
        durees.clear();
        durees.reserve(d.fautifs.size());
        for (const std::string& mot : d.fautifs) {
            const auto t0 = std::chrono::steady_clock::now();
            Recherche r(*d.trie, mot);
            r.Cherche();
            const auto t1 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(r.nbTrouves);
            trouves += r.nbTrouves;
            durees.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    std::sort(durees.begin(), durees.end());
    gMediane = durees[durees.size() / 2];
    etat.counters["mediane_us"] = gMediane;
    etat.counters["p90_us"] = durees[durees.size() * 9 / 10];
    etat.counters["trouves_par_mot"] =
        static_cast<double>(trouves) / static_cast<double>(d.fautifs.size() * etat.iterations());
}
BENCHMARK(BM_VariantesMotsFautifs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gMediane > 0)
        std::printf("median per word: %.1f us; ratio to the 100 us goal: %.2f (below 1 meets it)\n", gMediane,
                    gMediane / kObjectifMicrosecondes);
    return 0;
}
