// The spreadsheet's answers and the plain-text dictionary requests: parsing
// an add-in reply of 260 rows by 26 cells and reading every cell (goal
// 200 µs), decoding an "A1" cell address (goal 100 ns) and a plain-text
// request up to the window (goal 5 µs), each beside a peer doing the same
// split with the standard library (std::string::find and substr, sscanf,
// std::getline); and the agent's item of a flat-text position over 10,000
// cells read from the fake spreadsheet program (goal 20 µs for a look-up),
// beside a walk of the items from the first. The ratios are printed at the
// end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/PreferencesGenerales.h"
#include "base/text/UniChaine.h"
#include "bench/RapportRatio.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "connectors/office/ValeursExcel.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace {

// Benchmarks come in pairs, the second named after the first with "Pair", and both members of a
// pair work on the same input. Reponse builds the add-in reply for the cell pair, while constants
// feed the address and request pairs. The two look-up benchmarks share one sheet, filled and read
// by Feuille10000 on first use, outside the timed loops. main runs them all, then divides the time
// of each by that of its peer, so the two members of a pair must keep the same time unit.
std::string Reponse()
{
    std::string r = "260 26";
    for (int i = 1; i <= 260; ++i) {
        r += '\7';
        for (int j = 1; j <= 26; ++j) {
            // The separator comes before each cell, even an empty one, so a row always holds 26 of
            // them and the columns stay aligned. In row 1, cell 1 is "cellule 1-1" and cell 2 is
            // empty, since 1 + 2 is divisible by 3.
            r += '\b';
            if ((i + j) % 3 != 0) r += "cellule " + std::to_string(i) + "-" + std::to_string(j);
        }
    }
    return r;
}

void BM_DonneValeurs(benchmark::State& state)
{
    const std::string reponse = Reponse();
    std::string v;
    for (auto _ : state) {
        // A new object in each pass puts the parsing inside the measured time, together with the
        // reading of the cells.
        ValeursExcel valeurs;
        valeurs.LisReponse(reponse);
        std::size_t total = 0;
        // Rows and columns count from 1, so both bounds are included.
        for (int i = 1; i <= valeurs.Rangees(); ++i)
            for (int j = 1; j <= valeurs.Colonnes(); ++j)
                if (valeurs.DonneValeur(i, j, v)) total += v.size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DonneValeurs)->Unit(benchmark::kMicrosecond);

// The peer: the rows and cells split into strings.
void BM_DonneValeursPair(benchmark::State& state)
{
    const std::string reponse = Reponse();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> cellules;
        // Starting at the first row mark skips the "260 26" header, whose sizes the peer does not
        // use.
        std::size_t p = reponse.find('\7');
        while (p != std::string::npos) {
            const std::size_t fin = reponse.find('\7', p + 1);
            // The last row has no mark after it, so npos is passed as the length and substr runs
            // to the end of the reply.
            const std::string rangee = reponse.substr(p + 1, fin == std::string::npos ? fin : fin - p - 1);
            std::vector<std::string> ligne;
            std::size_t q = rangee.find('\b');
            while (q != std::string::npos) {
                const std::size_t r = rangee.find('\b', q + 1);
                // In row 1 the marks stand at 0, 12 and 13: the first cell is substr(1, 11),
                // "cellule 1-1", and the second is substr(13, 0), an empty string that still takes
                // its place.
                ligne.push_back(rangee.substr(q + 1, r == std::string::npos ? r : r - q - 1));
                q = r;
            }
            cellules.push_back(std::move(ligne));
            p = fin;
        }
        benchmark::DoNotOptimize(cellules.data());
    }
}
BENCHMARK(BM_DonneValeursPair)->Unit(benchmark::kMicrosecond);

// Both address benchmarks cycle through these with % 5, which must follow the number of entries.
// The last one is a range rather than a single cell.
const char* const kAdresses[] = {"$A$1", "$IV$65536", "$C$260", "$AA$1000", "$Z$3:$AB$9"};

void BM_DecodeCellule(benchmark::State& state)
{
    int r = 0, c = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TexteurExcelCtrl::DecodeCellule(kAdresses[i++ % 5], r, c));
        benchmark::DoNotOptimize(r + c);
    }
}
BENCHMARK(BM_DecodeCellule)->Unit(benchmark::kNanosecond);

void BM_DecodeCellulePair(benchmark::State& state)
{
    // Room for the three letters that %3[A-Z] may store and the terminator.
    char lettres[4];
    int r = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        // For "$Z$3:$AB$9" the scan stops at the colon, having stored "Z" and 3. The letters are
        // not turned into a column number, so the peer does a little less than a full decoding.
        benchmark::DoNotOptimize(std::sscanf(kAdresses[i++ % 5], "$%3[A-Z]$%d", lettres, &r));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecodeCellulePair)->Unit(benchmark::kNanosecond);

// The "%%" holds an empty field: split at each percent sign, the request gives eleven fields, from
// "412" to "deux".
constexpr const char* kRequete = "412%esp%x%uno%dos%z%fr%a%%b%deux";

void BM_TraiteRequete(benchmark::State& state)
{
    std::size_t n = 0;
    // The callback adds up word lengths in n, captured by reference, so n has to be declared
    // before prefs and outlive it.
    PreferencesGenerales prefs([&n](int, const UniChaine& mot) { n += static_cast<std::size_t>(mot.Longueur()); });
    for (auto _ : state) prefs.TraiteRequete(kRequete);
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_TraiteRequete)->Unit(benchmark::kNanosecond);

void BM_TraiteRequetePair(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        std::istringstream flux(kRequete);
        std::vector<std::string> champs;
        std::string champ;
        while (std::getline(flux, champ, '%')) champs.push_back(champ);
        // The request is not empty, so champs has at least one field and back() is valid. The last
        // field, "deux", adds 4 in each pass.
        n += UniChaine(champs.back().c_str(), UniChaine::kCodageMacRoman).Longueur();
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_TraiteRequetePair)->Unit(benchmark::kNanosecond);

// 10,000 cells of the fake program, read by the agent (macro generation).
struct Feuille10000 {
    // Declared before the agent, so the program is launched first and, members being destroyed in
    // reverse order, the agent goes before it. The constructor body needs its Pid for both
    // addresses.
    essai::HoteLance hote{ELVORIN_TABLEUR};
    TexteurExcelCtrl agent;
    Feuille10000()
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient({0, static_cast<std::uint32_t>(hote.Pid())}, cible);
        AppleEvent e = AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar("etat"), cible);
        AEDesc cellules = AEDesc::Liste();
        for (int r = 1; r <= 1000; ++r) {
            for (int c = 1; c <= 10; ++c) {
                AEDesc cellule = AEDesc::Enregistrement();
                cellule.MetsParametre(plat::CodeQuatreCar("rang"), AEDesc::Entier32(r));
                cellule.MetsParametre(plat::CodeQuatreCar("colo"), AEDesc::Entier32(c));
                // With c from 1 to 10, r * 10 + c differs for each cell: "mot 11" for the first,
                // "mot 20" for the end of row 1, "mot 21" for the start of row 2, and "mot 10010"
                // for the last.
                cellule.MetsParametre(plat::CodeQuatreCar("vale"),
                                      AEDesc::Texte(plat::typeUTF8Text, "mot " + std::to_string(r * 10 + c)));
                // Index 0 is the Apple Event convention for adding an item at the end of a list.
                cellules.MetsItem(0, cellule);
            }
        }
        e.MetsParametre(plat::CodeQuatreCar("cell"), cellules);
        AppleEvent r;
        // Waiting for the reply keeps the order: the cells must be in the sheet before the agent
        // reads it. The result is not tested here; a failed filling shows up as a wrong item count
        // in the benchmarks.
        plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 6000);
        agent.Initialise({0, static_cast<std::uint32_t>(hote.Pid())}, "Classeur1", LienExcel::kGenerationMacros);
        agent.LisFeuilleEntiere();
    }
};

Feuille10000& Feuille()
{
    // The library may call a benchmark function several times to settle its iteration count; the
    // static keeps the program from being launched and filled again each time, and a run that
    // filters out both look-ups never launches it.
    static Feuille10000 f;
    return f;
}

void BM_TrouveObjet(benchmark::State& state)
{
    TexteurExcelCtrl& agent = Feuille().agent;
    // 1000 rows of 10 cells must give 10,000 items, otherwise the times would describe a smaller
    // sheet.
    if (agent.Objets().size() != 10000) {
        state.SkipWithError("the sheet was not read");
        return;
    }
    std::int32_t p = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(agent.TrouveObjet(p));
        // The long stride scatters the look-ups over the sheet instead of moving to the next cell,
        // and the modulo keeps p within the text. The peer uses the same start and stride, so both
        // look up the same positions.
        p = (p + 7919) % agent.maFinDocument;
    }
}
BENCHMARK(BM_TrouveObjet)->Unit(benchmark::kNanosecond);

// The peer: the items walked from the first.
void BM_TrouveObjetPair(benchmark::State& state)
{
    TexteurExcelCtrl& agent = Feuille().agent;
    if (agent.Objets().size() != 10000) {
        state.SkipWithError("the sheet was not read");
        return;
    }
    std::int32_t p = 0;
    for (auto _ : state) {
        const ObjetExcel* trouve = nullptr;
        // Items cover half-open ranges: one starting at 10 with length 6 holds positions 10 to 15,
        // not 16. A position that no item covers costs the full walk and leaves the pointer null.
        for (const ObjetExcel& o : agent.Objets())
            if (o.monDebut <= p && p < o.monDebut + o.maLongueur) {
                trouve = &o;
                break;
            }
        benchmark::DoNotOptimize(trouve);
        p = (p + 7919) % agent.maFinDocument;
    }
}
BENCHMARK(BM_TrouveObjetPair)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto ratio = [&](const char* a, const char* b, const char* quoi) {
        // Nothing is printed when no ratio can be formed.
        if (const auto r = rapport_ratio::Ratio(rapporteur.TempsFonction(a), rapporteur.TempsFonction(b)))
            std::printf("%s: %.2f times the standard library's split\n", quoi, *r);
    };
    ratio("BM_DonneValeurs", "BM_DonneValeursPair", "reply of 260 x 26 cells");
    ratio("BM_DecodeCellule", "BM_DecodeCellulePair", "A1 cell");
    ratio("BM_TraiteRequete", "BM_TraiteRequetePair", "plain-text request");
    // Kept apart from the lambda because the peer is another kind of work and the quotient can be
    // tiny: 0.0004 would print as 0.00 with two decimals.
    if (const auto r = rapport_ratio::Ratio(rapporteur.TempsFonction("BM_TrouveObjet"),
                                            rapporteur.TempsFonction("BM_TrouveObjetPair")))
        std::printf("item of a position over 10,000 cells: %.4f times a walk from the first\n", *r);
    return 0;
}
