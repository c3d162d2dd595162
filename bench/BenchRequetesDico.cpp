// The query interface's searches, forms and conjugation tables on the lists
// and the lexicon the build compiled, and the accent agreement of a
// replacement. Prints at the end, each beside a peer of the same run:
//   - ChercheMotif of «*tion», 5,000 results capped to 500 records (goal:
//     at most 50 ms), against a plain scan of the main list's forms held in
//     memory doing the same de-duplication and cap;
//   - ChercheAnagrammes of «orange» (goal: at most 2 ms), against a plain
//     scan of the anagram keys held in memory, de-duplicated;
//   - every block the conjugation tab shows for «aller» (goal: at most
//     300 us and at most 3 times the floor), against the engine's own 51
//     inflections of the verb;
//   - DonneToutesLesFormes of «aller» (goal: at most 200 us), against the
//     same floor;
//   - AccordeAccentsRemplacement on one word (goal: at most 50 ns), against
//     a comparison of the same bytes.
// Without the compiled files the benchmarks report an error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/framework/XMLGenerateurConjugaisons.h"
#include "base/io/AutomateAcycliqueMin.h"
#include "base/text/CleAnagramme.h"
#include "bench/RapportRatio.h"
#include "dictionaries/AccordeAccentsRemplacement.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

std::string Fichier(const char* nom)
{
    return std::string(ELVORIN_DONNEES_BANC) + "/" + nom;
}

// Everything the benchmarks share: the query interface, the two lists copied into memory for the
// plain scans, and one reading of «aller». The constructor may stop early, which leaves pret
// false; each benchmark that uses the lexicon tests it before touching the rest.
struct Contexte {
    InterfaceAnalex interface;
    std::vector<std::u16string> formes;  // every form of the main list
    std::vector<std::u16string> cles;    // every anagram key
    // Owned here and lent by reference to the conjugation and form benchmarks.
    std::unique_ptr<MotResultat> aller;
    bool pret = false;
    Contexte()
    {
        // The folder, the tables, the known lexies and the word constructor are installed before
        // the interface is first asked for its analyser. The interface object itself already
        // exists by then, as a member built ahead of this body.
        MetsDossierLexique(ELVORIN_DONNEES_BANC);
        InitialiseTablesHuff();
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
        // No analyser means no usable lexicon: the lists stay empty and pret stays false.
        if (interface.DonneAnalex() == nullptr) return;
        for (const char* nom : {"Zaduzodu.03.psi", "Zaduzodu.09.psi"}) {
            bdx::AutomateAcycliqueMin a(UniChemin(Fichier(nom).c_str()), 0);
            bdx::ListeMotsTrouves tous;
            // The pattern «*» asks for every entry, which turns the search into a full listing.
            a.ChercheMotif(UniChaine("*", UniChaine::kCodageUTF8), tous, 0);
            // Character 10 of the name is the second digit of its number: '3' in Zaduzodu.03.psi
            // sends the entries to formes, '9' in Zaduzodu.09.psi to cles.
            auto& v = nom[10] == '3' ? formes : cles;
            // Copied into strings of their own, since the automaton and the result list both end
            // with this turn of the loop.
            for (const bdx::MotTrouve& m : tous) v.emplace_back(m.monMot.Vue());
        }
        int sautes = 0, conjugable = 0;
        // The caller owns the readings returned. The first for which EstConjugable gives 0 moves
        // into aller; every other one, later matches included, is deleted on the spot.
        for (MotResultat* r : interface.DonneListeFormes(UniChaine("aller", UniChaine::kCodageUTF8), &sautes,
                                                         &conjugable, true, false)) {
            if (!aller && interface.EstConjugable(*r) == 0)
                aller.reset(r);
            else
                delete r;
        }
        // Needs both a conjugable reading and at least one form in the main list.
        pret = aller != nullptr && !formes.empty();
    }
};

Contexte& LeContexte()
{
    // Built at the first call, which each benchmark makes before its timed loop, so the loading is
    // not measured and happens once for the whole run.
    static Contexte c;
    return c;
}

// A result list holds bare pointers that its receiver must delete; clearing it afterwards leaves
// no dangling entry behind.
void Libere(InterfaceAnalex::ListeMotsResultat& l)
{
    for (MotResultat* r : l) delete r;
    l.clear();
}

void BM_ChercheMotif(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    const UniChaine motif("*tion", UniChaine::kCodageUTF8);
    int rendus = 0, total = 0;
    for (auto _ : state) {
        InterfaceAnalex::ListeMotsResultat l;
        c.interface.ChercheMotif(motif, 0, true, &l, &rendus, &total);
        // Inside the timing: the measured cost covers creating and freeing the records as well as
        // the search.
        Libere(l);
    }
    state.counters["records"] = rendus;
    state.counters["total"] = total;
}
BENCHMARK(BM_ChercheMotif)->Unit(benchmark::kMillisecond);

void BM_ParcoursMotif(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    const std::u16string fin = u"tion";
    std::size_t n = 0;
    for (auto _ : state) {
        std::unordered_set<std::u16string> vus;
        std::vector<std::u16string> gardes;
        for (const std::u16string& f : c.formes) {
            // The limit of 5,000 counts distinct forms, not the records kept, so the scan goes on
            // after the 500th record and stops early only when the set is full.
            if (vus.size() >= 5000) break;
            // The length is tested first because the subtraction is unsigned: for a form of 3
            // letters, 3 - 4 would wrap to a huge position and compare would throw.
            if (f.size() < fin.size() || f.compare(f.size() - fin.size(), fin.size(), fin) != 0) continue;
            // The insertion comes first in the condition so that a form is counted even when the
            // record list is full: the 501st distinct form enters vus but not gardes.
            if (vus.insert(f).second && gardes.size() < 500) gardes.push_back(f);
        }
        n = vus.size();
        benchmark::DoNotOptimize(gardes.data());
    }
    state.counters["total"] = static_cast<double>(n);
}
BENCHMARK(BM_ParcoursMotif)->Unit(benchmark::kMillisecond);

void BM_ChercheAnagrammes(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    const UniChaine orange("orange", UniChaine::kCodageUTF8);
    int rendus = 0, total = 0;
    UniChaine resume;
    for (auto _ : state) {
        InterfaceAnalex::ListeMotsResultat l;
        c.interface.ChercheAnagrammes(orange, 0, &l, &rendus, &total, &resume);
        Libere(l);
    }
    state.counters["records"] = rendus;
}
BENCHMARK(BM_ChercheAnagrammes)->Unit(benchmark::kMicrosecond);

void BM_ParcoursAnagrammes(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    // Computed before the loop, so the peer's time holds the scan alone and not the making of the
    // key.
    const std::u16string q = bdx::CleAnagramme(u"orange");
    std::size_t n = 0;
    for (auto _ : state) {
        std::unordered_set<std::u16string> vus;
        for (const std::u16string& k : c.cles)
            if (k == q) vus.insert(k);
        // Every key inserted equals q, so the set ends with 0 or 1 element, and the "keys" counter
        // tells whether the word's key is in the list.
        n = vus.size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["keys"] = static_cast<double>(n);
}
BENCHMARK(BM_ParcoursAnagrammes)->Unit(benchmark::kMicrosecond);

void BM_ConjugueAller(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    int lignes = 0;
    for (auto _ : state) {
        // Reset at each turn, so the "rows" counter gives the lines of one full pass over the
        // slots and not a sum over all turns.
        lignes = 0;
        for (int slot = 0; slot < XMLGenerateurConjugaisons::kNbTemps; ++slot) {
            const XMLGenerateurConjugaisons::Requete q = XMLGenerateurConjugaisons::DonneRequete(slot);
            // A fresh list for each slot: its size is that block's own number of lines, and
            // building and freeing it is part of the cost.
            ListeConjugaison l;
            c.interface.ConjugueVerbe(*c.aller, q.auxiliaire, q.mode, q.temps, 0, l, nullptr, false, false, 0);
            lignes += static_cast<int>(l.size());
        }
    }
    state.counters["rows"] = lignes;
}
BENCHMARK(BM_ConjugueAller)->Unit(benchmark::kMicrosecond);

void BM_FlexionsAller(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    // Comes before leMot is read, so that the reading's word is asked for after validation; the
    // cast then gives null if that word is not a Mot_Verbe, and the benchmark reports an error
    // instead of calling through it.
    c.interface.ValideMotResultat(*c.aller);
    auto* verbe = dynamic_cast<Mot_Verbe*>(c.aller->leMot);
    if (verbe == nullptr) return state.SkipWithError("no verb reading");
    char tampon[202];
    for (auto _ : state) {
        // Codes 0 to 50 inclusive make the 51 inflections that serve as floor for both the
        // conjugation blocks and the full set of forms.
        for (int code = 0; code <= 50; ++code) {
            std::int32_t n = 0;
            verbe->FormeConjuguee(tampon, sizeof tampon, &n, 0, 0, 0, 0, 0, code, 0x804);
            benchmark::DoNotOptimize(n);
        }
    }
}
BENCHMARK(BM_FlexionsAller)->Unit(benchmark::kMicrosecond);

void BM_ToutesLesFormesAller(benchmark::State& state)
{
    Contexte& c = LeContexte();
    if (!c.pret) return state.SkipWithError("no compiled lexicon");
    std::size_t n = 0;
    for (auto _ : state) {
        // Starts empty at each turn; a set kept between turns would already hold the forms, and
        // the later insertions would add nothing.
        std::set<UniChaine> formes;
        c.interface.DonneToutesLesFormes(*c.aller, formes);
        n = formes.size();
    }
    state.counters["forms"] = static_cast<double>(n);
}
BENCHMARK(BM_ToutesLesFormesAller)->Unit(benchmark::kMicrosecond);

// Text and replacement shared in shape by the accent benchmark and its peer, each of which keeps
// its own static copy.
struct PhraseAccents {
    CellulePhrase cellule{"le ECOLE ici.", 0, nullptr, 0, 0, false, nullptr};
    std::string remplacement;
    PhraseAccents()
    {
        // The tokens must be cut before the cell is handed to the accent function or its
        // monTexteJetons is read.
        cellule.DecoupeEnJetons();
        // Mac Roman gives one byte per letter, so «ÉCOLE» takes 5 bytes, as many as ECOLE in the
        // sentence; in UTF-8 it would take 6 and no longer line up. It also fits the 16-byte
        // buffers below, which are filled without a length check.
        remplacement = UniChaine("ÉCOLE", UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
    }
};

void BM_AccordeAccents(benchmark::State& state)
{
    static PhraseAccents p;
    char tampon[16];
    for (auto _ : state) {
        // The function receives a writable buffer, so the accented word is put back before each
        // call and every turn starts from the same bytes. The peer makes the same copy, which
        // keeps the two times comparable.
        std::memcpy(tampon, p.remplacement.data(), p.remplacement.size());
        benchmark::DoNotOptimize(
            AccordeAccentsRemplacement(tampon, static_cast<std::int16_t>(p.remplacement.size()), 1, 2, p.cellule));
    }
}
BENCHMARK(BM_AccordeAccents)->Unit(benchmark::kNanosecond);

void BM_CompareMot(benchmark::State& state)
{
    static PhraseAccents p;
    char tampon[16];
    for (auto _ : state) {
        std::memcpy(tampon, p.remplacement.data(), p.remplacement.size());
        // The offset 3 steps over «le », the two letters and the space before ECOLE.
        benchmark::DoNotOptimize(std::memcmp(tampon, p.cellule.monTexteJetons + 3, p.remplacement.size()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CompareMot)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Collects the times while Lance runs the benchmarks, so every line of the report has to be
    // asked for after that call.
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    // Prints a line only when both the function's time and the ratio to its peer are available, so
    // leaving a benchmark out by a filter drops the lines that need it. The unit is a mere label,
    // with no conversion here: it must match the Unit the benchmark was registered with, as "ms"
    // does for BM_ChercheMotif. The goal is printed as text and is not compared with the time.
    const auto ligne = [&](const char* quoi, const char* fonction, const char* pair, const char* unite,
                           const char* but) {
        const auto t = rapporteur.TempsFonction(fonction);
        const auto r = rapport_ratio::Ratio(t, rapporteur.TempsFonction(pair));
        if (t && r) std::printf("%s: %.3f %s, %.1f times its peer (goal: %s)\n", quoi, *t, unite, *r, but);
    };
    ligne("ChercheMotif «*tion»", "BM_ChercheMotif", "BM_ParcoursMotif", "ms", "at most 50 ms");
    ligne("ChercheAnagrammes «orange»", "BM_ChercheAnagrammes", "BM_ParcoursAnagrammes", "us", "at most 2 ms");
    ligne("Every block of the conjugation tab, «aller»", "BM_ConjugueAller", "BM_FlexionsAller", "us",
          "at most 300 us and 3 times the 51 inflections");
    ligne("DonneToutesLesFormes «aller»", "BM_ToutesLesFormesAller", "BM_FlexionsAller", "us", "at most 200 us");
    ligne("AccordeAccentsRemplacement, one word", "BM_AccordeAccents", "BM_CompareMot", "ns", "at most 50 ns");
    return 0;
}
