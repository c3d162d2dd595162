// Reads of the definitions file, absolute figures: a headword (index cell,
// part header, payload, decoding), a reference list of 20 entries with
// their headwords, and the constructions of an entry (2 KB of stream)
// decoded and translated. The file is read, never loaded, at each request.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/EcrivainCarnet.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"

namespace {

// A balanced code tree over n symbols.
std::vector<uint16_t> Equilibree(int n)
{
    // Leaves are numbered 0 to n - 1 and inner nodes from n up, in the order they are made. For n
    // = 4, the pairs 0,1 and 2,3 become nodes 4 and 5, these join under 6, and the result is {6,
    // 3, 0, 1, 2, 3, 4, 5}. n must be at least 1, since the root is read from niveau[0].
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
        // An odd node moves up unpaired: with n = 3, symbol 2 waits one level and is then joined
        // to node 3.
        if (niveau.size() % 2) haut.push_back(niveau.back());
        niveau = haut;
    }
    // Two values precede the pairs, the root and the highest symbol, so the children of inner node
    // k start at index 2 + 2 * (k - n).
    std::vector<uint16_t> d{static_cast<uint16_t>(niveau[0]), static_cast<uint16_t>(n - 1)};
    d.insert(d.end(), noeuds.begin(), noeuds.end());
    return d;
}

// The table holds the addresses of the object's own decoders, so a copy would still point into the
// first object; pass it by reference.
struct Carnet {
    std::vector<uint16_t> categories = Equilibree(512);
    std::vector<uint16_t> lettres = Equilibree(256);
    CodeHuff c2, c6, c7;
    const CodeHuff* table[8] = {};
    HacheDef lecteur;

    Carnet()
    {
        c2.Initialise(categories.data());
        c6.Initialise(lettres.data());
        c7.Initialise(lettres.data());
        table[2] = &c2;
        table[6] = &c6;
        table[7] = &c7;
        EcrivainCarnet e(categories.data(), lettres.data(), lettres.data());
        std::vector<uint16_t> renvois;
        for (int n = 100; n < 2100; ++n) e.AjouteVedette(n, "vedette" + std::to_string(n), 45, 1 + n % 3);
        // The targets run from 2000 down to 1297 in steps of 37, all within the entries 100 to
        // 2099 that were given a headword above.
        for (int n = 0; n < 20; ++n) renvois.push_back(static_cast<uint16_t>(2000 - 37 * n));
        e.AjouteRenvois(100, 0x30, renvois);
        // The phrase is 39 bytes long, so the loop stops after 52 copies, at 2028 bytes.
        std::string constructions;
        while (constructions.size() < 2000) constructions += "qc \xF9 <exemple de #3>: [\x8A des \xF1 choses. ";
        e.AjouteTexte(100, 0x10, constructions);
        // mkdtemp writes the final name over the X's, hence a writable array; the result is copied
        // into dossier before the array goes.
        char modele[] = "/tmp/elvorin-banc-carnet-XXXXXX";
        const char* d = ::mkdtemp(modele);
        dossier = d != nullptr ? d : "/tmp";
        std::string erreur;
        e.EcrisFichier(dossier, &erreur);
        MetsDossierLexique(dossier);
        lecteur.MetsDecodeurs(table);
        lecteur.Ouvre();
    }
    ~Carnet()
    {
        // The reader is closed first, then the file goes before its folder, because a directory
        // can be removed only once it is empty.
        lecteur.Ferme();
        std::remove((dossier + "/Le Carnet Vobel.psi").c_str());
        std::remove(dossier.c_str());
    }
    std::string dossier;
};

// Built at the first call, which each benchmark makes ahead of its timed loop, so writing the file
// is not measured.
Carnet& LeCarnet()
{
    static Carnet c;
    return c;
}

// Fixed answers that ignore their arguments: whatever the word, the entry is 100, the one that
// carries the references and the constructions.
class ServicesBanc : public ServicesMotsDefinitions {
public:
    HacheDef* DonneHacheDef(ServicesAnalex*) override { return nullptr; }
    Mot* DonneMotSubstitut(ServicesAnalex*, Tas*) override { return nullptr; }
    int32_t DonneNoLexie(const Mot*) override { return 100; }
    uint16_t DonneMarqueLexie(const Mot*) override { return 0; }
    bool ADefinitionsCachees(const Mot*) override { return false; }
    int DonneCategorie(const Mot*) override { return 45; }
    bool EstVerbe(const Mot*) override { return false; }
    bool EstVerbeAParticipes(const Mot*) override { return false; }
    bool EstInvariableParTrait(const Mot*) override { return false; }
    bool EstNomOuAdjectifVariable(const Mot*) override { return false; }
    bool EstElidable(const Mot*) override { return false; }
    int DonneGenreLexie(const Mot*) override { return 21; }
    int DonneClasseMorpho(const Mot*) override { return 8; }
    int DonneFormeCanonique(const Mot*, char*, int) override { return 0; }
    int DonneTexteEcrit(const Mot*, char*, int) override { return 0; }
    int DonneFormeFlechie(Mot*, int, int, char*, int) override { return 0; }
    int DonneFormeVerbale(Mot*, int, int, int, char*, int) override { return 0; }
    bool EstGentile(const Lexie*) override { return false; }
};

void LectureVedette(benchmark::State& etat)
{
    HacheDef& h = LeCarnet().lecteur;
    int n = 100;
    for (auto _ : etat) {
        int longueur = 0;
        benchmark::DoNotOptimize(h.LisDefinition(n, longueur));
        // Goes round the 2,000 headwords, so two requests in a row never ask for the same entry.
        n = n == 2099 ? 100 : n + 1;
    }
}
BENCHMARK(LectureVedette);

void ListeRenvoisAvecVedettes(benchmark::State& etat)
{
    HacheDef& h = LeCarnet().lecteur;
    ServicesBanc services;
    InstalleServicesMotsDefinitions(&services);
    Tas tas(65536, 65536);
    // The services answer without looking at the word, so the address of an int can stand for one.
    int mot = 0;
    for (auto _ : etat) {
        // Emptied at each turn, so that the lists do not pile up in the heap over the run.
        tas.Vide();
        int nombre = 0;
        benchmark::DoNotOptimize(
            h.DonneListeRenvois(reinterpret_cast<Mot*>(&mot), 0x30, true, &tas, nombre, false, 0, false));
    }
    // The installed object is a local, so it is withdrawn before it is destroyed.
    InstalleServicesMotsDefinitions(nullptr);
}
BENCHMARK(ListeRenvoisAvecVedettes);

void ConstructionsDecodees(benchmark::State& etat)
{
    HacheDef& h = LeCarnet().lecteur;
    for (auto _ : etat) benchmark::DoNotOptimize(h.DonneConstructions(100, nullptr, 151, true));
}
BENCHMARK(ConstructionsDecodees);

}  // namespace

BENCHMARK_MAIN();
