#include "engine/lexicon/CoutTerminaison.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"

namespace {

// Endings that sound alike, each group ended by null: the verb and
// participle endings heard as «é», «è», «i», «u», a silent ending, «an»,
// and the plurals in -x that writers spell with an s.
const char* const kGroupesHomophones[] = {
    "é"_mr,  "ée"_mr, "és"_mr, "ées"_mr, "er",    "ez",    "ai",    nullptr, "ais",   "ait", "aient",
    "ès"_mr, nullptr, "i",     "ie",     "ies",   "is",    "it",    "ît"_mr, nullptr, "u",   "ue",
    "ues",   "us",    "ut",    "ût"_mr,  nullptr, "e",     "es",    "ent",   nullptr, "ant", "ants",
    "ent",   "ents",  nullptr, "als",    "aux",   nullptr, "aus",   "aux",   nullptr, "ls",  "ux",
    nullptr, "eus",   "eux",   nullptr,  "ous",   "oux",   nullptr, nullptr,
};

// The longest ending of the groups.
constexpr int kLongueurGroupeMax = 5;

// A short ending as one number: its length above its bytes.
uint64_t Cle(const char* s, int n)
{
    uint64_t c = static_cast<uint64_t>(n);
    for (int i = 0; i < n; ++i) c = (c << 8) | static_cast<unsigned char>(s[i]);
    return c;
}

// The groups an ending belongs to, one bit per group; none for an ending
// longer than the groups' longest.
uint32_t Groupes(const char* s, int n)
{
    struct Membre {
        uint64_t cle;
        uint32_t groupes;
    };
    static const std::vector<Membre> membres = [] {
        std::vector<Membre> v;
        int groupe = 0;
        for (const char* const* g = kGroupesHomophones; *g != nullptr; ++g, ++groupe) {
            for (; *g != nullptr; ++g) {
                const uint64_t cle = Cle(*g, static_cast<int>(std::strlen(*g)));
                auto it = std::find_if(v.begin(), v.end(), [&](const Membre& m) { return m.cle == cle; });
                if (it == v.end()) it = v.insert(v.end(), Membre{cle, 0});
                it->groupes |= 1U << groupe;
            }
        }
        std::sort(v.begin(), v.end(), [](const Membre& a, const Membre& b) { return a.cle < b.cle; });
        return v;
    }();
    if (n <= 0 || n > kLongueurGroupeMax) return 0;
    const uint64_t cle = Cle(s, n);
    const auto it =
        std::lower_bound(membres.begin(), membres.end(), cle, [](const Membre& m, uint64_t c) { return m.cle < c; });
    return it != membres.end() && it->cle == cle ? it->groupes : 0;
}

// A final letter that French leaves silent.
bool EstMuetteFinale(char c)
{
    return c == 'e' || c == 's' || c == 't' || c == 'd' || c == 'x';
}

// The groups of the tails of a text: groupes[k] for its bytes from k on.
void GroupesDesQueues(const char* s, int n, uint32_t* groupes)
{
    for (int k = 0; k <= n; ++k) groupes[k] = Groupes(s + k, n - k);
}

// Whether the first l bytes of two texts are the same (none: true); the
// texts compared here are a few bytes long.
inline bool MemesOctets(const char* x, const char* y, int l)
{
    for (int i = 0; i < l; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Whether one edit at most (a byte replaced, added or dropped, two
// neighbours swapped) makes the one text of the other, their lengths
// differing by one at most: past their common beginning, the rest of the
// one is the rest of the other after that edit.
bool AUneEdition(const char* a, int n, const char* b, int m)
{
    int i = 0;
    while (i < n && i < m && a[i] == b[i]) ++i;
    const auto memes = [](const char* x, const char* y, int l) { return MemesOctets(x, y, l); };
    if (n == m) {
        if (i >= n) return true;
        if (memes(a + i + 1, b + i + 1, n - i - 1)) return true;
        return i + 1 < n && a[i] == b[i + 1] && a[i + 1] == b[i] && memes(a + i + 2, b + i + 2, n - i - 2);
    }
    if (n == m + 1) return memes(a + i + 1, b + i, m - i);
    return memes(a + i, b + i + 1, n - i);
}

// Whether two lengths are too far apart for any cost: one edit changes the
// length by one byte at most, and endings that sound alike are short.
inline bool LongueursHorsDePortee(int n, int m)
{
    return std::abs(n - m) > 1 && (n > kLongueurGroupeMax || m > kLongueurGroupeMax);
}

// The weighted distance of one edit at most (the lengths differing by one
// at most), or `meilleur` when it is not below: the cost's last step, apart
// so that the refusals before it stay cheap.
[[gnu::noinline]] int DistanceUneEdition(const char* tape, int n, const char* terminaison, int m, char avant,
                                         int meilleur)
{
    constexpr int kMax = kMaxTerminaison;
    // The weighted distance of one edit at most: d[i][j] reads the first i
    // typed bytes as the first j bytes of the ending, as its number of edits
    // times kEdit plus its cost (the fewest edits, then the cheapest).
    constexpr int kEdit = 128;
    constexpr int kTrop = 2 * kEdit;
    const auto plus = [](int v, int cout) { return v + kEdit + cout; };
    // Only the band |i - j| <= 1 is computed: every cell off it takes two
    // edits already (kTrop); the two cells beside the band that the next
    // cells read are written as such.
    int d[kMax + 1][kMax + 1];
    for (int i = 0; i <= n; ++i) {
        int minimum = kTrop;
        if (i >= 2) d[i][i - 2] = kTrop;
        if (i + 2 <= m) d[i][i + 2] = kTrop;
        for (int j = std::max(0, i - 1); j <= std::min(m, i + 1); ++j) {
            if (i == 0 && j == 0) {
                d[i][j] = 0;
                minimum = 0;
                continue;
            }
            int c = kTrop;
            if (i > 0) {
                // A typed byte dropped: a doubled letter or a silent final one
                // cost little.
                const char precedent = i > 1 ? tape[i - 2] : avant;
                const bool leger = tape[i - 1] == precedent || (i == n && j == m && EstMuetteFinale(tape[i - 1]));
                c = std::min(c, plus(d[i - 1][j], leger ? 1 : 4));
            }
            if (j > 0) {
                // A byte of the ending added: a doubled letter or a silent
                // final one cost little.
                const char precedent = j > 1 ? terminaison[j - 2] : avant;
                const bool leger =
                    terminaison[j - 1] == precedent || (i == n && j == m && EstMuetteFinale(terminaison[j - 1]));
                c = std::min(c, plus(d[i][j - 1], leger ? 1 : 4));
            }
            if (i > 0 && j > 0) {
                const char a = tape[i - 1];
                const char b = terminaison[j - 1];
                c = std::min(c, a == b                               ? d[i - 1][j - 1]
                                : InfoCar(a).plie == InfoCar(b).plie ? plus(d[i - 1][j - 1], 1)
                                                                     : plus(d[i - 1][j - 1], 4));
                if (i > 1 && j > 1 && a == terminaison[j - 2] && tape[i - 2] == b && a != b)
                    c = std::min(c, plus(d[i - 2][j - 2], 3));
            }
            d[i][j] = std::min(c, kTrop);
            minimum = std::min(minimum, d[i][j]);
        }
        // Every way through this row already takes two edits.
        if (minimum >= kTrop) return meilleur;
    }
    const int fin = d[n][m];
    if (fin < kTrop && fin % kEdit <= kCoutTerminaisonMax) meilleur = std::min(meilleur, fin % kEdit);
    return meilleur;
}

// The cost, the groups of the tails of both texts given (n + 1 and m + 1 of
// them, both lengths within kMaxTerminaison).
inline int CoutAvecGroupes(const char* tape, int n, const uint32_t* groupesTape, const char* terminaison, int m,
                           const uint32_t* groupesTerminaison, char avant)
{
    constexpr int kHors = kCoutTerminaisonMax + 1;
    if (n == m && MemesOctets(tape, terminaison, n)) return 0;
    if (LongueursHorsDePortee(n, m)) return kHors;
    // Two endings that sound alike after a common beginning.
    int meilleur = kHors;
    for (int k = 0; k <= std::min(n, m); ++k) {
        if ((groupesTape[k] & groupesTerminaison[k]) != 0) {
            meilleur = 2;
            break;
        }
        if (k < std::min(n, m) && tape[k] != terminaison[k]) break;
    }
    // One edit changes the length by one byte at most.
    if (std::abs(n - m) > 1) return meilleur;
    // Two texts more than one edit apart have no weighted distance below.
    if (!AUneEdition(tape, n, terminaison, m)) return meilleur;
    return DistanceUneEdition(tape, n, terminaison, m, avant, meilleur);
}

}  // namespace

int CoutTerminaison(const char* tape, int n, const char* terminaison, int m, char avant)
{
    if (n < 0 || m < 0 || n > kMaxTerminaison || m > kMaxTerminaison) return kCoutTerminaisonMax + 1;
    uint32_t groupesTape[kMaxTerminaison + 1];
    uint32_t groupesTerminaison[kMaxTerminaison + 1];
    GroupesDesQueues(tape, n, groupesTape);
    GroupesDesQueues(terminaison, m, groupesTerminaison);
    return CoutAvecGroupes(tape, n, groupesTape, terminaison, m, groupesTerminaison, avant);
}

ListeTerminaisons::ListeTerminaisons(const std::vector<std::string>& terminaisons)
{
    mesTerminaisons.reserve(terminaisons.size());
    for (const std::string& t : terminaisons) {
        Terminaison e;
        e.longueur = static_cast<int>(t.size());
        if (e.longueur <= kMaxTerminaison) {
            std::memcpy(e.texte, t.data(), t.size());
            GroupesDesQueues(e.texte, e.longueur, e.groupes);
        }
        if (e.longueur >= 1 && e.longueur <= kMaxTerminaison)
            mesParPremier[static_cast<unsigned char>(e.texte[0])].push_back(
                static_cast<int16_t>(mesTerminaisons.size()));
        mesTerminaisons.push_back(e);
    }
}

char ListeTerminaisons::Neutre(const char* tape, int n) const
{
    for (int c = 1; c < 256; ++c)
        if (mesParPremier[c].empty() && !AvantDuTape(tape, n, static_cast<char>(c))) return static_cast<char>(c);
    return 0;
}

void ListeTerminaisons::CorrigeAvant(const char* tape, int n, char avant, int8_t* couts) const
{
    constexpr int kHors = kCoutTerminaisonMax + 1;
    const std::vector<int16_t>& indices = mesParPremier[static_cast<unsigned char>(avant)];
    if (indices.empty() || n < 0 || n > kMaxTerminaison) return;
    uint32_t groupesTape[kMaxTerminaison + 1];
    GroupesDesQueues(tape, n, groupesTape);
    for (const int16_t i : indices) {
        const Terminaison& e = mesTerminaisons[static_cast<std::size_t>(i)];
        couts[i] =
            static_cast<int8_t>(LongueursHorsDePortee(n, e.longueur)
                                    ? kHors
                                    : CoutAvecGroupes(tape, n, groupesTape, e.texte, e.longueur, e.groupes, avant));
    }
}

void ListeTerminaisons::Couts(const char* tape, int n, char avant, int8_t* couts) const
{
    constexpr int kHors = kCoutTerminaisonMax + 1;
    if (n < 0 || n > kMaxTerminaison) {
        std::fill(couts, couts + mesTerminaisons.size(), static_cast<int8_t>(kHors));
        return;
    }
    uint32_t groupesTape[kMaxTerminaison + 1];
    GroupesDesQueues(tape, n, groupesTape);
    // Most endings are refused on their length alone, before the cost is
    // called.
    for (const Terminaison& e : mesTerminaisons)
        *couts++ =
            static_cast<int8_t>(e.longueur > kMaxTerminaison || LongueursHorsDePortee(n, e.longueur)
                                    ? kHors
                                    : CoutAvecGroupes(tape, n, groupesTape, e.texte, e.longueur, e.groupes, avant));
}
