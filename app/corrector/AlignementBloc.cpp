/*
 * Finds where a zone of old sentences now lies among the sentences of a block read again. Aligne
 * first maps equal texts with a sequence difference and judges from the longest mapped run whether
 * the map can be trusted. If so, CherchePar7a projects the zone's edges outward from that run; if
 * not, and the old list is short, ChercheSemblable looks around the places given by text offsets.
 * Results stay in the public fields, which a new call to Aligne resets. The object holds
 * references to the caller's vectors, so they must outlive it, and each offset list must run
 * parallel to its texts.
 */
#include "app/corrector/AlignementBloc.h"

#include <algorithm>
#include <utility>

#include "engine/words/CalculDifference.h"

namespace {

// The difference engine knows the sequences only as untyped pointers. The casts hold because
// Aligne passes the addresses of two string vectors, old ones first, so i indexes the old texts
// and j the new ones.
bool TextesEgaux(const void* a, std::int32_t i, const void* b, std::int32_t j)
{
    const auto& va = *static_cast<const std::vector<std::string>*>(a);
    const auto& vb = *static_cast<const std::vector<std::string>*>(b);
    return va[static_cast<std::size_t>(i)] == vb[static_cast<std::size_t>(j)];
}

}  // namespace

AlignementBloc::AlignementBloc(const std::vector<std::string>& anciens, const std::vector<std::int32_t>& debutsAnciens,
                               const std::vector<std::string>& nouveaux,
                               const std::vector<std::int32_t>& debutsNouveaux)
    : mesAnciens(anciens), mesDebutsAnciens(debutsAnciens), mesNouveaux(nouveaux), mesDebutsNouveaux(debutsNouveaux)
{}

// The empty cases are settled before the byte difference runs: two empty texts are alike, an empty
// one and a filled one are not.
bool AlignementBloc::Semblables(const std::string& nouveau, const std::string& ancien, bool tolerant)
{
    if (nouveau == ancien) return true;
    if (nouveau.empty() || ancien.empty()) return false;
    CalculDifference d;
    d.InitialiseOctets(nouveau.data(), static_cast<std::int32_t>(nouveau.size()), ancien.data(),
                       static_cast<std::int32_t>(ancien.size()));
    return d.SontSemblables(tolerant);
}

std::int32_t AlignementBloc::ChercheSemblable(std::int32_t ancien, std::int32_t e, std::int32_t min, std::int32_t max,
                                              bool tolerant) const
{
    if (ancien < 0 || ancien >= static_cast<std::int32_t>(mesAnciens.size())) return -1;
    const auto n = static_cast<std::int32_t>(mesNouveaux.size());
    min = std::max(min, 0);
    max = std::min(max, n - 1);
    const std::string& texte = mesAnciens[static_cast<std::size_t>(ancien)];
    for (std::int32_t k = 0; k < kPasSimilarite; ++k) {
        const bool souple = tolerant && k <= 2;
        for (const std::int32_t j : {e + k, e - k}) {
            if (k == 0 && j != e) continue;
            if (j < min || j > max) continue;
            if (Semblables(mesNouveaux[static_cast<std::size_t>(j)], texte, souple)) return j;
        }
    }
    return -1;
}

std::int32_t AlignementBloc::NouveauDe(std::int32_t ancien) const
{
    for (std::size_t j = 0; j < maCorrespondance.size(); ++j)
        if (maCorrespondance[j] == ancien) return static_cast<std::int32_t>(j);
    return -1;
}

// Takes the last new sentence that starts at or before the old one's middle, which supposes
// ascending starts. An old start of 100 with 21 bytes gives 110; among new starts 0, 60, 105 and
// 140 the answer is 2. When they all start later, the answer is 0.
std::int32_t AlignementBloc::PlaceParMilieu(std::int32_t ancien) const
{
    const std::int32_t milieu = mesDebutsAnciens[static_cast<std::size_t>(ancien)] +
                                static_cast<std::int32_t>(mesAnciens[static_cast<std::size_t>(ancien)].size()) / 2;
    std::int32_t j = 0;
    for (std::size_t k = 0; k < mesDebutsNouveaux.size(); ++k)
        if (mesDebutsNouveaux[k] <= milieu) j = static_cast<std::int32_t>(k);
    return j;
}

// Tries up to three old sentences inward from one edge, since the outermost may have been changed
// or removed. It reads the map at the run's edge, so a run must exist.
void AlignementBloc::CherchePar7a(bool debut)
{
    const auto nAnciens = static_cast<std::int32_t>(mesAnciens.size());
    const auto n = static_cast<std::int32_t>(mesNouveaux.size());
    auto dansBloc = [n](std::int32_t j) { return j >= 0 && j < n; };
    const std::int32_t essais = std::min<std::int32_t>(3, nAnciens);
    std::int32_t trouve = -1;
    for (std::int32_t k = 0; k < essais && trouve < 0; ++k) {
        const std::int32_t i = debut ? k : nAnciens - 1 - k;
        const std::int32_t ref = debut ? monDebutSuite : maFinSuite;
        // The expected index supposes that nothing was added or removed between the run and the
        // edge. With new sentence 4 mapped to old 2, old 0 is expected at 4 + 0 - 2 = 2.
        const std::int32_t attendu = ref + i - maCorrespondance[static_cast<std::size_t>(ref)];
        const std::int32_t place = NouveauDe(i);
        std::int32_t j = -1;
        if (place >= 0) {
            // An equal text found elsewhere may be a repeated sentence, so a similar text at the
            // expected index is preferred to it.
            if (place == attendu || !dansBloc(attendu))
                j = place;
            else
                j = Semblables(mesNouveaux[static_cast<std::size_t>(attendu)], mesAnciens[static_cast<std::size_t>(i)],
                               false)
                        ? attendu
                        : place;
        } else if (dansBloc(attendu)) {
            j = ChercheSemblable(i, attendu, 0, n - 1, true);
        } else {
            break;
        }
        if (j < 0) continue;
        if (debut) {
            // The match of the k-th sentence is carried back k places to the edge: old 1 found at
            // 3 puts the start at 2. If that leaves the block, the match itself becomes the edge.
            trouve = j - k >= 0 ? j - k : j;
        } else {
            trouve = j + k < n ? j + k : j;
        }
    }
    if (trouve < 0) {
        const std::int32_t ref = debut ? monDebutSuite : maFinSuite;
        // Without a match, the edge is the expected index of the outermost old sentence, kept only
        // if it lies in the block. Otherwise the edge stays not found.
        const std::int32_t repli = debut ? ref - maCorrespondance[static_cast<std::size_t>(ref)]
                                         : nAnciens + ref - maCorrespondance[static_cast<std::size_t>(ref)] - 1;
        if (dansBloc(repli)) trouve = repli;
    }
    if (trouve < 0) return;
    if (debut) {
        monDebutZone = trouve;
        debutTrouve = true;
    } else {
        maFinZone = trouve;
        finTrouvee = true;
    }
}

void AlignementBloc::Aligne(bool debutDejaTrouve, bool finDejaTrouvee)
{
    const auto nAnciens = static_cast<std::int32_t>(mesAnciens.size());
    const auto n = static_cast<std::int32_t>(mesNouveaux.size());
    debutTrouve = debutDejaTrouve;
    finTrouvee = finDejaTrouvee;
    monDebutZone = -1;
    maFinZone = -1;
    monDebutSuite = -1;
    maFinSuite = -1;
    maCorrespondance.assign(static_cast<std::size_t>(n), -1);
    if (n > 0 && nAnciens > 0) {
        CalculDifference d;
        d.InitialiseAvecComparaison(&mesAnciens, nAnciens, &mesNouveaux, n, TextesEgaux);
        d.DonneCorrespondance(maCorrespondance.data());
    }
    // The longest run of consecutive mapped new sentences.
    monNbCorrespondances = 0;
    std::int32_t meilleure = 0;
    for (std::int32_t j = 0, suite = 0; j < n; ++j) {
        if (maCorrespondance[static_cast<std::size_t>(j)] < 0) {
            suite = 0;
            continue;
        }
        ++monNbCorrespondances;
        // The strict comparison keeps the first of several runs of equal length.
        if (++suite > meilleure) {
            meilleure = suite;
            maFinSuite = j;
            monDebutSuite = j - suite + 1;
        }
    }
    const double part = static_cast<double>(monNbCorrespondances) / std::max(1, std::min(n, nAnciens));
    // Two mapped neighbours are enough. A lone match needs its share of the shorter list: 1 of 3
    // gives 0.33 and passes, 1 of 4 gives 0.25 and fails.
    estFiable = meilleure > 1 || (monNbCorrespondances > 0 && part >= kPartFiable);
    if (estFiable) {
        if (!debutTrouve) CherchePar7a(true);
        if (!finTrouvee) {
            if (nAnciens == 1 && debutTrouve) {
                maFinZone = monDebutZone;
                finTrouvee = true;
            } else {
                CherchePar7a(false);
            }
        }
    } else if (nAnciens <= 3 && n > 0) {
        // Each edge takes the first old sentence found from its side and is shifted by the number
        // skipped. With three old ones, old 1 found at 3 gives start 2 and end 4, clamped to the
        // block.
        for (std::int32_t i = 0; i < nAnciens && !debutTrouve; ++i) {
            const std::int32_t j = ChercheSemblable(i, PlaceParMilieu(i), 0, n - 1, true);
            if (j >= 0) {
                monDebutZone = std::max(0, j - i);
                debutTrouve = true;
            }
        }
        for (std::int32_t i = nAnciens - 1; i >= 0 && !finTrouvee; --i) {
            const std::int32_t j = ChercheSemblable(i, PlaceParMilieu(i), 0, n - 1, true);
            if (j >= 0) {
                maFinZone = std::min(n - 1, j + (nAnciens - 1 - i));
                finTrouvee = true;
            }
        }
    }
    // An end taken as found without being looked for has no index.
    if (monDebutZone >= 0 && maFinZone >= 0 && maFinZone < monDebutZone) std::swap(monDebutZone, maFinZone);
}
