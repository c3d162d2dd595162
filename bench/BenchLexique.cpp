// The lexicon's readers on a lexicon written from the French word list of
// the system (/usr/share/dict/french, package wfrench): one word in two is
// in the lexicon, the other half are absent forms.
// - exact walk of a form (goal: median at most 1 us), with a hash set of the
//   same words beside it;
// - reading a trait list of 10 codes (goal: at most 300 ns);
// - loading about 4 MB of lexicon data with its tables (goal: at most 50 ms).

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/bytes/UnicodeMacRoman.h"
#include "bench/RapportRatio.h"
#include "engine/lexicon/CibleListeTraits.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/EncodeurCodeHuff.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/RecueilTraits.h"

namespace {

// Builds a code tree as a flat array. Leaves are numbered 0 to n-1, and each pass joins neighbours
// two by two under new nodes numbered from n. The array holds the root, n-1, then the two children
// of node n, of node n+1 and so on. For n = 3, nodes 3 = (0,1) and 4 = (3,2) give {4, 2, 0, 1, 3,
// 2}. n must be at least 1, since the root is read from niveau[0].
std::vector<uint16_t> DescriptionEquilibree(int n)
{
    std::vector<int> niveau;
    for (int i = 0; i < n; ++i) niveau.push_back(i);
    std::vector<uint16_t> noeuds;
    int suivant = n;
    while (niveau.size() > 1) {
        std::vector<int> haut;
        for (std::size_t i = 0; i + 1 < niveau.size(); i += 2) {
            noeuds.push_back(static_cast<uint16_t>(niveau[i]));
            noeuds.push_back(static_cast<uint16_t>(niveau[i + 1]));
            haut.push_back(suivant++);
        }
        // An odd node out moves up unpaired, so its code is shorter: with n = 3, symbol 2 takes
        // one bit and symbols 0 and 1 take two.
        if (niveau.size() % 2) haut.push_back(niveau.back());
        niveau = haut;
    }
    std::vector<uint16_t> d{static_cast<uint16_t>(niveau[0]), static_cast<uint16_t>(n - 1)};
    d.insert(d.end(), noeuds.begin(), noeuds.end());
    return d;
}

// The position in this array selects the alphabet. BM_ListeDeDixTraits encodes with index 3, whose
// size must stay above the largest trait code written there (2678).
std::array<std::vector<uint16_t>, 8> Descriptions()
{
    return {DescriptionEquilibree(256),  DescriptionEquilibree(256), DescriptionEquilibree(512),
            DescriptionEquilibree(3000), DescriptionEquilibree(192), DescriptionEquilibree(64),
            DescriptionEquilibree(2),    DescriptionEquilibree(2)};
}

// UTF-8 to Mac Roman; false when a character has no Mac Roman code.
bool VersMacRoman(const std::string& utf8, std::string& sortie)
{
    // Built once by inverting the byte-to-Unicode table; -1 marks a character that no Mac Roman
    // byte gives.
    static const std::vector<int> inverse = [] {
        std::vector<int> t(0x10000, -1);
        for (int o = 0; o < 256; ++o) t[DonneCodeUnicodeMacRoman(static_cast<unsigned char>(o))] = o;
        return t;
    }();
    sortie.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t u = 0;
        int n = 0;
        // The lead byte sets the sequence length: 110xxxxx starts two bytes, 1110xxxx three.
        // Anything else is refused, four-byte sequences included. For «é», C3 A9 gives (3 << 6) |
        // 0x29 = 0xE9, stored as the single byte 0x8E.
        if (c < 0x80)
            u = c, n = 1;
        else if ((c >> 5) == 6)
            u = c & 0x1F, n = 2;
        else if ((c >> 4) == 14)
            u = c & 0x0F, n = 3;
        else
            return false;
        // A sequence cut off at the end of the line is refused before its missing bytes are read.
        if (i + static_cast<std::size_t>(n) > utf8.size()) return false;
        for (int k = 1; k < n; ++k)
            u = (u << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(n);
        // The test <= 0 refuses both characters without a code (-1) and the null byte; byte 0xFF
        // is refused as well.
        if (u >= 0x10000 || inverse[u] <= 0 || inverse[u] == 0xFF) return false;
        sortie.push_back(static_cast<char>(inverse[u]));
    }
    // On a false return, sortie may hold the part already converted, so callers must not use it.
    return !sortie.empty() && sortie.size() <= 99;
}

// Data shared by the benchmarks and by main. pointeurs holds addresses inside the object itself,
// so a copied or moved Banc would still point into the old one.
struct Banc {
    std::array<std::vector<uint16_t>, 8> descriptions = Descriptions();
    CodeHuff codes[8];
    CodeHuff* pointeurs[8];
    std::vector<std::string> presents, requetes;
    std::unordered_set<std::string> ensemble;
    std::vector<unsigned char> trie;
    TablesZaduzodu tables;
    NiveauDeTRIE niveau;
    int racine = 0;
    std::string dossier;
    std::string erreur;

    Banc()
    {
        for (int i = 0; i < 8; ++i) {
            codes[i].Initialise(descriptions[static_cast<std::size_t>(i)].data());
            pointeurs[i] = &codes[i];
        }
        std::ifstream liste("/usr/share/dict/french");
        std::string ligne, mot;
        std::vector<std::string> absents;
        std::unordered_set<std::string> vus;
        int n = 0;
        while (std::getline(liste, ligne)) {
            // Rejected lines and repeats do not advance n, so the accepted words alternate
            // strictly between presents and absents.
            if (!VersMacRoman(ligne, mot) || !vus.insert(mot).second) continue;
            (n++ % 2 == 0 ? presents : absents).push_back(mot);
        }
        // Also reached when the list cannot be opened, because the reading loop then never runs.
        if (presents.empty()) {
            erreur = "liste /usr/share/dict/french absente (paquet wfrench)";
            return;
        }
        // The writer gets the descriptions the decoders were initialised from; with others, the
        // codes written would not be the codes read.
        EcrivainLexique e(descriptions);
        // A fixed seed, so that the record data is the same from one run to the next.
        std::mt19937 alea(7);
        for (const auto& p : presents) {
            // A category and 40 bits of record data.
            e.AjouteLexeme(p,
                           SuiteBits().Categorie(static_cast<int>(alea() % 300), 0, false).Bits(alea(), 32).Bits(0, 8));
        }
        // Level-2 texts, so that the data weighs about 4 MB.
        SuiteBits texte;
        // 400 draws of 32 bits make a text of 1600 bytes; added 1200 times, it comes to about 1.92
        // MB.
        for (int i = 0; i < 400; ++i) texte.Bits(alea(), 32);
        for (int i = 0; i < 1200; ++i) e.AjouteEnregistrementNiveau2(texte);
        if (!e.Termine(&erreur)) return;
        tables = e.DonneTables();
        const auto& f = e.DonneFichierLexique();
        // In the written file the trie comes after the first 1632 bytes and the level-2 part.
        trie.assign(f.begin() + 1632 + tables.maTailleNiveau2, f.end());
        // The padding must be added before trie.data() is handed over, since growing the vector
        // can move its storage. The size given to MetsDonnees excludes it.
        trie.resize(trie.size() + kMargeLisBits, 0);
        niveau.MetsDecodeurs(pointeurs, &tables);
        niveau.MetsDonnees(trie.data(), tables.maTailleTrie);
        racine = static_cast<int>(tables.maRacine);
        ensemble.insert(presents.begin(), presents.end());
        requetes = presents;
        requetes.insert(requetes.end(), absents.begin(), absents.end());
        // Unshuffled, the present words would all come before the absent ones, and a short run
        // would time hits alone.
        std::shuffle(requetes.begin(), requetes.end(), alea);
        // mkdtemp writes the final name into this array, so it cannot be a literal. If it fails,
        // dossier stays empty and only the loading benchmark is skipped.
        char modele[] = "/tmp/elvorin-bench-lexique-XXXXXX";
        if (::mkdtemp(modele) != nullptr) {
            dossier = modele;
            e.EcrisFichiers(dossier, &erreur);
        }
        std::printf("Lexique : %zu formes, trie %u octets, niveau 2 %u octets, fichier %zu octets\n", presents.size(),
                    tables.maTailleTrie, tables.maTailleNiveau2, f.size());
    }
};

// Built at the first call, which the benchmarks make before their timed loop, so the setup is not
// measured.
Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

class Compte : public RecepteurEntrees {
public:
    // Adding 1 makes an entry of sorte 0 count too, so the total depends on each entry received.
    void Recoit(const EntreeTrouvee& e) override { n += e.sorte + 1; }
    long n = 0;
};

void BM_MarcheExacte(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty() || b.requetes.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    std::size_t i = 0;
    Compte c;
    for (auto _ : etat) {
        const std::string& f = b.requetes[i];
        b.niveau.ChercheExacte(b.racine, f.data(), f.data() + f.size(), c);
        if (++i == b.requetes.size()) i = 0;
    }
    benchmark::DoNotOptimize(c.n);
}
BENCHMARK(BM_MarcheExacte);

// Takes the same queries in the same order as BM_MarcheExacte, so the two means can be divided by
// one another in main.
void BM_EnsembleHache(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty() || b.requetes.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    std::size_t i = 0;
    long n = 0;
    for (auto _ : etat) {
        n += static_cast<long>(b.ensemble.count(b.requetes[i]));
        if (++i == b.requetes.size()) i = 0;
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_EnsembleHache);

class Cible : public CibleListeTraits {
public:
    uint16_t DonneCodeEntree() const override { return '-'; }
    int32_t DonneNoLexie() const override { return 1; }
};

// Needs no check of erreur: it uses only the descriptions and decoders, which the constructor
// fills before it can return early.
void BM_ListeDeDixTraits(benchmark::State& etat)
{
    Banc& b = LeBanc();
    std::vector<unsigned char> octets(256, 0);
    // A position in bits, moved on by both the symbol writer and EcrisBits.
    int p = 0;
    EncodeurCodeHuff traits(b.descriptions[3].data());
    for (int code : {1103, 1213, 2678, 1500, 720, 1069, 337, 284, 1132, 2500}) {
        traits.EcrisSymbole(code, octets.data(), &p);
        // These bits follow their code directly. If the reader took a different number of them,
        // every later code would be read from the wrong place.
        if (code == 1500) EcrisBits(octets.data(), &p, 3, 0b011), EcrisBits(octets.data(), &p, 18, 1234);
        if (code == 720) EcrisBits(octets.data(), &p, 2, 0);
        if (code == 284) EcrisBits(octets.data(), &p, 8, 9);
    }
    // Symbol 0 ends the list.
    traits.EcrisSymbole(0, octets.data(), &p);
    // A separate reader, because giving this data to b.niveau would detach it from the trie that
    // main still walks afterwards.
    NiveauDeTRIE n;
    n.MetsDecodeurs(b.pointeurs, nullptr);
    n.MetsDonnees(octets.data(), 200);
    Cible cible;
    RecueilTraits r;
    for (auto _ : etat) {
        // The same collection serves every pass, so its counts go back to zero before each
        // reading.
        r.monNbTraits = 0;
        r.monNbSememes = 0;
        benchmark::DoNotOptimize(n.LisListeTraits(0, r, cible));
    }
}
BENCHMARK(BM_ListeDeDixTraits);

void BM_ChargementDonnees(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty() || b.dossier.empty()) {
        etat.SkipWithError("pas de lexique écrit");
        return;
    }
    for (auto _ : etat) {
        // d is released at the end of each pass, within the measured time. The files were written
        // by this same process, so they normally come from the system's cache rather than the
        // disk.
        auto d = DonneesZaduzodu::Charge(b.dossier, nullptr);
        if (d == nullptr) {
            etat.SkipWithError("chargement refusé");
            break;
        }
        benchmark::DoNotOptimize(d.get());
    }
}
BENCHMARK(BM_ChargementDonnees)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    const auto marche = rapporteur.TempsFonction("BM_MarcheExacte");
    const auto hache = rapporteur.TempsFonction("BM_EnsembleHache");
    // Either time is missing when a command-line filter left its benchmark out.
    if (marche && hache) {
        std::printf("Marche exacte : moyenne %.0f ns, ensemble haché %.0f ns, rapport %.2f\n", *marche, *hache,
                    *marche / *hache);
    }
    // The median over the forms: each form timed over 32 walks.
    Banc& b = LeBanc();
    if (b.erreur.empty() && !b.requetes.empty()) {
        std::vector<double> temps;
        Compte c;
        // One query in seven is enough for a median, and the shuffle keeps present and absent
        // words mixed in the sample.
        for (std::size_t i = 0; i < b.requetes.size(); i += 7) {
            const std::string& f = b.requetes[i];
            const auto debut = std::chrono::steady_clock::now();
            // One walk is too short for the clock, so 32 are timed together: 3200 ns in all counts
            // as 100 ns. The repeats find the data already in the processor's caches.
            for (int k = 0; k < 32; ++k) b.niveau.ChercheExacte(b.racine, f.data(), f.data() + f.size(), c);
            const auto fin = std::chrono::steady_clock::now();
            temps.push_back(std::chrono::duration<double, std::nano>(fin - debut).count() / 32);
        }
        // Only the middle element needs its sorted place. With an even count it is the upper of
        // the two middle values: index 2 of 4.
        std::nth_element(temps.begin(), temps.begin() + static_cast<long>(temps.size() / 2), temps.end());
        std::printf("Marche exacte : médiane %.0f ns par forme (objectif <= 1000 ns), %zu formes\n",
                    temps[temps.size() / 2], temps.size());
    }
    // Done after the loading benchmark, which reads these files. rmdir removes only an empty
    // directory, so any further file written there must be deleted here too.
    if (!LeBanc().dossier.empty()) {
        std::remove((LeBanc().dossier + "/Zaduzodu.psi").c_str());
        std::remove((LeBanc().dossier + "/Zaduzodu.tables").c_str());
        ::rmdir(LeBanc().dossier.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
