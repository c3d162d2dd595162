// The framework's English lexicon and its utility module's hash table.
//
// BM_RechercheExacteAnglaise: exact walks of the compiled "ZaduzoduA"
// ($ELVORIN_DATA, else the build's data folder) over words of the lexicon
// and a few that are not in it; the goal is at least 1,000,000 look-ups a
// second.
// BM_HacheChainee (with the module's HacheChaine) and BM_HacheChaineeFnv (a
// caller's hash) against BM_UnorderedMapChaines: string look-ups on the same
// keys (words of the lexicon) and the same queries (nine present keys for
// one absent); the goal is a ratio of at most 2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/RapportRatio.h"
#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/framework/HacheChainee.h"
#include "engine/framework/LecteurTRIE.h"

namespace {

constexpr std::size_t kNbRequetes = 1 << 16;

std::string DossierDonnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_BANC;
}

// Every word of the tree, by a walk from the root (each node's edges in
// order).
void Enumere(const DonneesZaduzoduA& d, uint32_t noeud, std::string& mot, std::vector<std::string>& mots,
             int profondeur)
{
    if (profondeur > 64) return;
    for (uint32_t i = noeud; i < d.DonneNbEntrees(); ++i) {
        const EntreeArbreAnglais& e = d.DonneEntrees()[i];
        if (e.octet == DonneesZaduzoduA::kFinNoeud) break;
        if (e.octet <= DonneesZaduzoduA::kDerniereTerminale) {
            if (e.octet == 0 && !mot.empty() && (mots.empty() || mots.back() != mot)) mots.push_back(mot);
            continue;
        }
        if (e.valeur < DonneesZaduzoduA::kDecalageNoeud) continue;
        mot.push_back(static_cast<char>(e.octet));
        Enumere(d, e.valeur - DonneesZaduzoduA::kDecalageNoeud, mot, mots, profondeur + 1);
        mot.pop_back();
    }
}

struct Donnees {
    DonneesZaduzoduA lexique;
    bool charge = false;
    std::vector<std::string> mots;
    std::vector<std::string> requetes;
    Donnees()
    {
        charge = lexique.ChargeFichier(DossierDonnees() + "/" + DonneesZaduzoduA::kNomFichier);
        std::string mot;
        if (charge) Enumere(lexique, lexique.DonneRacine(), mot, mots, 0);
        if (mots.empty()) return;
        std::mt19937 alea(1234);
        requetes.reserve(kNbRequetes);
        for (std::size_t i = 0; i < kNbRequetes; ++i)
            requetes.push_back(i % 10 == 9 ? "zq" + std::to_string(alea() % 100000) : mots[alea() % mots.size()]);
    }
};

const Donnees& DonneDonnees()
{
    static const Donnees d;
    return d;
}

void Compte(void* contexte, const MotTrouveTRIE&)
{
    ++*static_cast<long*>(contexte);
}

void BM_RechercheExacteAnglaise(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    if (d.requetes.empty()) {
        etat.SkipWithError("no compiled English lexicon (install hunspell-en-us and build)");
        return;
    }
    long trouves = 0;
    LecteurTRIE lecteur(&trouves);
    lecteur.DefinisArbre(d.lexique.DonneRacine(), d.lexique.DonneEntrees(), d.lexique.DonneNbEntrees());
    lecteur.DefinisReceveur(Compte);
    std::size_t i = 0;
    for (auto _ : etat) {
        const std::string& r = d.requetes[i];
        lecteur.Cherche(r.data(), static_cast<int>(r.size()));
        i = (i + 1) & (kNbRequetes - 1);
    }
    benchmark::DoNotOptimize(trouves);
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_RechercheExacteAnglaise);

uint32_t PremierApres(uint32_t n)
{
    for (uint32_t p = n | 1u;; p += 2) {
        bool premier = true;
        for (uint32_t k = 3; k * k <= p && premier; k += 2) premier = p % k != 0;
        if (premier) return p;
    }
}

// A caller's hash function (FNV-1a): the module's HacheChaine gives the
// lexicon's 79,000 words only about 38,000 distinct values.
uint32_t HacheFnv(const void* cle, uint32_t nbSeaux)
{
    uint32_t h = 2166136261u;
    for (const auto* p = static_cast<const unsigned char*>(cle); *p != 0; ++p) h = (h ^ *p) * 16777619u;
    return nbSeaux != 0 ? h % nbSeaux : 0;
}

void ChercheDansHacheChainee(benchmark::State& etat, FonctionHache hache)
{
    const Donnees& d = DonneDonnees();
    if (d.requetes.empty()) {
        etat.SkipWithError("no compiled English lexicon (install hunspell-en-us and build)");
        return;
    }
    HacheChainee* table = CreeHacheChainee(CompareChaines, hache);
    // A prime number of buckets above the number of keys (the standard map
    // keeps at most one key per bucket on average).
    DefinisTaille(table, PremierApres(static_cast<uint32_t>(d.mots.size())));
    for (const std::string& m : d.mots) AjouteEntree(table, const_cast<char*>(m.c_str()), const_cast<char*>(m.c_str()));
    std::size_t i = 0;
    for (auto _ : etat) {
        void* v = ChercheValeur(table, d.requetes[i].c_str());
        benchmark::DoNotOptimize(v);
        i = (i + 1) & (kNbRequetes - 1);
    }
    LibereHacheChainee(table);
}

void BM_HacheChainee(benchmark::State& etat)
{
    ChercheDansHacheChainee(etat, HacheChaine);
}
BENCHMARK(BM_HacheChainee);

void BM_HacheChaineeFnv(benchmark::State& etat)
{
    ChercheDansHacheChainee(etat, HacheFnv);
}
BENCHMARK(BM_HacheChaineeFnv);

void BM_UnorderedMapChaines(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    if (d.requetes.empty()) {
        etat.SkipWithError("no compiled English lexicon (install hunspell-en-us and build)");
        return;
    }
    std::unordered_map<std::string, const char*> table;
    for (const std::string& m : d.mots) table.emplace(m, m.c_str());
    std::size_t i = 0;
    for (auto _ : etat) {
        auto it = table.find(d.requetes[i]);
        const char* v = it != table.end() ? it->second : nullptr;
        benchmark::DoNotOptimize(v);
        i = (i + 1) & (kNbRequetes - 1);
    }
}
BENCHMARK(BM_UnorderedMapChaines);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (const auto t = rapporteur.Temps("BM_RechercheExacteAnglaise"))
        std::printf("English exact look-ups: %.0f a second (goal: at least 1,000,000)\n", 1e9 / *t);
    const auto ratio =
        rapport_ratio::Ratio(rapporteur.Temps("BM_HacheChainee"), rapporteur.Temps("BM_UnorderedMapChaines"));
    if (ratio)
        std::printf("Ratio HacheChainee (HacheChaine) / std::unordered_map (string look-ups): %.2f (goal: at most 2)\n",
                    *ratio);
    const auto ratioFnv =
        rapport_ratio::Ratio(rapporteur.Temps("BM_HacheChaineeFnv"), rapporteur.Temps("BM_UnorderedMapChaines"));
    if (ratioFnv)
        std::printf("Ratio HacheChainee (a caller's FNV-1a hash) / std::unordered_map: %.2f (goal: at most 2)\n",
                    *ratioFnv);
    return 0;
}
