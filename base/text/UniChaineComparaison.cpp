// UniChaine: comparisons with options (accents, case, blanks and
// punctuation, ligatures), searches and the queries on single positions.

#include "base/text/UniChaine.h"

#include <algorithm>

#include "base/text/PliageCaractere.h"
#include "base/text/UniCaractere.h"
#include "platform/strings/Normalisation.h"

namespace {

// The answer of a search: false when nothing was found (npos), else true,
// with the position stored when asked for.
bool Trouve(std::size_t p, int* position)
{
    if (p == std::u16string_view::npos) return false;
    if (position) *position = static_cast<int>(p);
    return true;
}

// The unit at position p of s; a position below 0 (or no text) reads as 0.
inline UniChar UniteA(const UniChar* s, long p)
{
    return (p < 0 || s == nullptr) ? UniChar{0} : s[p];
}

// The two letters a ligature stands for, or false for another unit.
bool LettresDeLigature(UniChar c, UniChar& premiere, UniChar& seconde)
{
    switch (c) {
        case 0x0153:
            premiere = u'o';
            seconde = u'e';
            return true;  // œ
        case 0x0152:
            premiere = u'O';
            seconde = u'E';
            return true;  // Œ
        case 0x00E6:
            premiere = u'a';
            seconde = u'e';
            return true;  // æ
        case 0x00C6:
            premiere = u'A';
            seconde = u'E';
            return true;  // Æ
        default: return false;
    }
}

// Walks the two ranges side by side, a ligature on either side matching its
// two letters on the other, until a mismatch (false) or the end of either
// range (true). `i1` and `i2` receive the numbers of units consumed.
bool MarcheMalgrayLigature(const UniChar* s1, long debut1, long longueur1, const UniChar* s2, long debut2,
                           long longueur2, int options, long& i1, long& i2)
{
    i1 = 0;
    i2 = 0;
    while (i1 < longueur1 && i2 < longueur2) {
        const UniChar c1 = UniteA(s1, debut1 + i1);
        const UniChar c2 = UniteA(s2, debut2 + i2);
        UniChar premiere;
        UniChar seconde;
        if (i2 + 1 < longueur2 && LettresDeLigature(c1, premiere, seconde) &&
            UniChaine::UniCarEgalOption(premiere, c2, options) &&
            UniChaine::UniCarEgalOption(seconde, UniteA(s2, debut2 + i2 + 1), options)) {
            i1 += 1;
            i2 += 2;
        } else if (i1 + 1 < longueur1 && LettresDeLigature(c2, premiere, seconde) &&
                   UniChaine::UniCarEgalOption(c1, premiere, options) &&
                   UniChaine::UniCarEgalOption(UniteA(s1, debut1 + i1 + 1), seconde, options)) {
            i1 += 2;
            i2 += 1;
        } else if (UniChaine::UniCarEgalOption(c1, c2, options)) {
            i1 += 1;
            i2 += 1;
        } else {
            return false;
        }
    }
    return true;
}

// A start position inside [0, longueur], or -1 outside.
inline long DebutValide(int debut, std::size_t longueur)
{
    return (debut < 0 || static_cast<std::size_t>(debut) > longueur) ? -1 : debut;
}

inline bool EstSeparateurNonReturn(UniChar c)
{
    return UniCaractere::EstSeparateurDeMots(c) && !UniCaractere::EstReturn(c);
}

// The NFC length of the first n units of the text.
std::size_t LongueurComposee(std::u16string_view v, std::size_t n)
{
    return plat::CompositionCanonique(v.substr(0, std::min(n, v.size()))).size();
}

// Moves `sortie` until the composed prefix of the text ending at it reaches
// the composed position `cible`: while it lies inside the text, it moves by
// cible + 1 - L, L being the composed length of its first (sortie + 1)
// units, and stops once that difference is 0 or negative.
void Affine(std::u16string_view v, unsigned int cible, unsigned int& sortie)
{
    while (sortie < v.size()) {
        const long long ecart =
            static_cast<long long>(cible) + 1 - static_cast<long long>(LongueurComposee(v, std::size_t{sortie} + 1));
        const long long nouvelle = std::max<long long>(0, static_cast<long long>(sortie) + ecart);
        sortie = static_cast<unsigned int>(std::min<long long>(nouvelle, static_cast<long long>(v.size())));
        if (ecart <= 0) break;
    }
}

}  // namespace

// ---- Comparisons with options

bool UniChaine::UniCarEgalOption(UniChar a, UniChar b, int options)
{
    if (a == b) return true;
    if (options & kOptionAccents) {
        a = pliage::SansAccent(a);
        b = pliage::SansAccent(b);
    }
    if (options & kOptionCasse) {
        a = pliage::Minuscule(a);
        b = pliage::Minuscule(b);
    }
    if (options & kOptionBlancsEtPonct)
        return UniCaractere::NormaliseBlancsEtPonct(a) == UniCaractere::NormaliseBlancsEtPonct(b);
    return a == b;
}

bool UniChaine::UniCarPtrEgalOption(const UniChar* s1, int debut1, int longueur1, const UniChar* s2, int debut2,
                                    int longueur2, int options)
{
    if (options & kOptionLigatures)
        return ContientMalgrayLigature(s1, debut1, longueur1, s2, debut2, longueur2, options);
    if (longueur1 != longueur2) return false;
    for (long i = 0; i < longueur1; ++i)
        if (!UniCarEgalOption(UniteA(s1, debut1 + i), UniteA(s2, debut2 + i), options)) return false;
    return true;
}

bool UniChaine::ContientMalgrayLigature(const UniChar* s1, int debut1, int longueur1, const UniChar* s2, int debut2,
                                        int longueur2, int options)
{
    long i1;
    long i2;
    return MarcheMalgrayLigature(s1, debut1, longueur1, s2, debut2, longueur2, options, i1, i2) &&
           i1 == std::max(longueur1, 0) && i2 == std::max(longueur2, 0);
}

bool UniChaine::Egal(const UniChaine& autre, int options) const
{
    if (options == 0) return Egal(autre);
    const std::u16string_view a = Vue();
    const std::u16string_view b = autre.Vue();
    return UniCarPtrEgalOption(a.data(), 0, static_cast<int>(a.size()), b.data(), 0, static_cast<int>(b.size()),
                               options);
}

bool UniChaine::CommencePar(const UniChaine& prefixe, int options, int debut) const
{
    if (options == 0 && debut == 0) return CommencePar(prefixe);
    const std::u16string_view v = Vue();
    const std::u16string_view p = prefixe.Vue();
    const long d = DebutValide(debut, v.size());
    if (d < 0 || v.size() - static_cast<std::size_t>(d) < p.size()) return false;
    return UniCarPtrEgalOption(v.data(), debut, static_cast<int>(p.size()), p.data(), 0, static_cast<int>(p.size()),
                               options);
}

bool UniChaine::TerminePar(const UniChaine& suffixe, int options) const
{
    if (options == 0) return TerminePar(suffixe);
    const std::u16string_view v = Vue();
    const std::u16string_view s = suffixe.Vue();
    if (v.size() < s.size()) return false;
    return UniCarPtrEgalOption(v.data(), static_cast<int>(v.size() - s.size()), static_cast<int>(s.size()), s.data(), 0,
                               static_cast<int>(s.size()), options);
}

// ---- Searches

bool UniChaine::Contient(const UniChaine& texte, int* position, int debut) const
{
    const std::u16string_view v = Vue();
    const std::u16string_view t = texte.Vue();
    if (t.empty() || DebutValide(debut, v.size()) < 0) return false;
    return Trouve(v.find(t, static_cast<std::size_t>(debut)), position);
}

bool UniChaine::Contient(UniChar unite, int* position, int debut) const
{
    const std::u16string_view v = Vue();
    if (DebutValide(debut, v.size()) < 0) return false;
    return Trouve(v.find(unite, static_cast<std::size_t>(debut)), position);
}

namespace {

// The search with options behind Contient and ContientMotEntier: the first
// match from `debut`, its position and the number of units of the text it
// covers.
bool ChercheAvecOptions(std::u16string_view v, std::u16string_view t, int debut, int options, int& position,
                        int& longueurTrouvee)
{
    const long d = DebutValide(debut, v.size());
    if (d < 0) return false;
    const long n = static_cast<long>(v.size());
    const long w = static_cast<long>(t.size());
    if (options & UniChaine::kOptionLigatures) {
        // A ligature may stand on either side, so the text matched may be
        // shorter or longer than the argument: from each start the argument
        // is walked against the rest of the text, never beyond its end.
        for (long p = d; p <= n; ++p) {
            long i1;
            long i2;
            if (MarcheMalgrayLigature(v.data(), p, n - p, t.data(), 0, w, options, i1, i2) && i2 == w) {
                position = static_cast<int>(p);
                longueurTrouvee = static_cast<int>(i1);
                return true;
            }
        }
        return false;
    }
    if (n < w) return false;
    for (long p = d; p <= n - w; ++p) {
        if (UniChaine::UniCarPtrEgalOption(v.data(), static_cast<int>(p), static_cast<int>(w), t.data(), 0,
                                           static_cast<int>(w), options)) {
            position = static_cast<int>(p);
            longueurTrouvee = static_cast<int>(w);
            return true;
        }
    }
    return false;
}

// Whole-word search over a search function giving a match's position and
// length from a start.
template <typename Recherche>
bool ChercheMotEntier(std::u16string_view v, std::u16string_view mot, int debut, int* position, Recherche recherche)
{
    const std::size_t n = v.size();
    const UniChar premiere = mot.empty() ? UniChar{0} : mot.front();
    const UniChar derniere = mot.empty() ? UniChar{0} : mot.back();
    int depart = debut;
    int p;
    int w;
    while (depart >= 0 && static_cast<std::size_t>(depart) <= n && recherche(depart, p, w)) {
        const bool colleAvant = p > 0 && !UniCaractere::EstSeparateurDeMots(v[static_cast<std::size_t>(p) - 1]) &&
                                !UniCaractere::EstSeparateurDeMots(premiere);
        if (!colleAvant) {
            const std::size_t fin = static_cast<std::size_t>(p) + static_cast<std::size_t>(w);
            if (fin >= n || UniCaractere::EstSeparateurDeMots(v[fin]) || UniCaractere::EstSeparateurDeMots(derniere)) {
                if (position) *position = p;
                return true;
            }
        }
        depart = p + 1;
    }
    return false;
}

}  // namespace

bool UniChaine::Contient(const UniChaine& texte, int* position, int debut, int options) const
{
    int p;
    int w;
    if (!ChercheAvecOptions(Vue(), texte.Vue(), debut, options, p, w)) return false;
    if (position) *position = p;
    return true;
}

bool UniChaine::ContientUnCarDe(const UniChaine& ensemble, int* position, int debut) const
{
    const std::u16string_view v = Vue();
    const std::u16string_view e = ensemble.Vue();
    if (e.empty() || DebutValide(debut, v.size()) < 0) return false;
    return Trouve(v.find_first_of(e, static_cast<std::size_t>(debut)), position);
}

bool UniChaine::TrouveDernier(const UniChaine& texte, int* position, int fin) const
{
    const std::u16string_view v = Vue();
    const std::u16string_view t = texte.Vue();
    const long n = static_cast<long>(v.size());
    long limite = fin < 0 ? n + fin + 1 : std::min<long>(fin, n);
    if (t.empty() || limite < 0) return false;
    return Trouve(v.substr(0, static_cast<std::size_t>(limite)).rfind(t), position);
}

bool UniChaine::TrouveDernier(UniChar unite, int* position, int fin) const
{
    const std::u16string_view v = Vue();
    const long n = static_cast<long>(v.size());
    const long limite = fin < 0 ? n + fin + 1 : std::min<long>(fin, n);
    if (limite <= 0) return false;
    return Trouve(v.substr(0, static_cast<std::size_t>(limite)).rfind(unite), position);
}

bool UniChaine::ContientMotEntier(const UniChaine& mot, int* position, int debut) const
{
    const std::u16string_view v = Vue();
    const std::u16string_view m = mot.Vue();
    if (m.empty()) return false;  // the literal search never finds an empty text
    return ChercheMotEntier(v, m, debut, position, [&](int depart, int& p, int& w) {
        const std::size_t trouve = v.find(m, static_cast<std::size_t>(depart));
        if (trouve == std::u16string_view::npos) return false;
        p = static_cast<int>(trouve);
        w = static_cast<int>(m.size());
        return true;
    });
}

bool UniChaine::ContientMotEntier(const UniChaine& mot, int* position, int debut, int options) const
{
    const std::u16string_view v = Vue();
    const std::u16string_view m = mot.Vue();
    return ChercheMotEntier(v, m, debut, position, [&](int depart, int& p, int& w) {
        return ChercheAvecOptions(v, m, depart, options, p, w);
    });
}

// ---- Other queries

bool UniChaine::ContientUnSeparateurDeMot(int* positions, unsigned int max) const
{
    const std::u16string_view v = Vue();
    unsigned int nb = 0;
    for (std::size_t i = v.size(); i-- > 0;) {
        if (!EstSeparateurNonReturn(v[i])) continue;
        if (nb == max) return true;
        if (positions) positions[nb] = static_cast<int>(i);
        ++nb;
    }
    return nb > 0;
}

bool UniChaine::AUnSeparateurDeMot(int position) const
{
    const std::u16string_view v = Vue();
    return position >= 0 && static_cast<std::size_t>(position) < v.size() &&
           EstSeparateurNonReturn(v[static_cast<std::size_t>(position)]);
}

bool UniChaine::AUnRetourDeChariot(int position) const
{
    const std::u16string_view v = Vue();
    return position >= 0 && static_cast<std::size_t>(position) < v.size() &&
           UniCaractere::EstReturn(v[static_cast<std::size_t>(position)]);
}

bool UniChaine::AUnSeparateurDePhrase(int position) const
{
    const std::u16string_view v = Vue();
    if (position < 0 || static_cast<std::size_t>(position) >= v.size()) return false;
    const UniChar c = v[static_cast<std::size_t>(position)];
    return UniCaractere::EstReturn(c) || c == u'!' || c == u'.' || c == u'?' || c == 0x2029 || c == 0x2026;
}

int UniChaine::LongueurPrefixeCommun(const UniChaine& autre) const
{
    const std::u16string_view a = Vue();
    const std::u16string_view b = autre.Vue();
    const auto fin = std::mismatch(a.begin(), a.begin() + static_cast<long>(std::min(a.size(), b.size())), b.begin());
    return static_cast<int>(fin.first - a.begin());
}

int UniChaine::LongueurSuffixeCommun(const UniChaine& autre) const
{
    const std::u16string_view a = Vue();
    const std::u16string_view b = autre.Vue();
    const std::size_t max = std::min(a.size(), b.size());
    std::size_t k = 0;
    while (k < max && a[a.size() - 1 - k] == b[b.size() - 1 - k]) ++k;
    return static_cast<int>(k);
}

bool UniChaine::ContientUnCaractereAccentuayNonBaseUniCode() const
{
    return plat::ContientMarqueCombinante(Vue());
}

void UniChaine::IntervallePourIntervalleDansComposition(unsigned int debut, unsigned int fin, unsigned int& debutSortie,
                                                        unsigned int& finSortie) const
{
    debutSortie = debut;
    finSortie = fin;
    const std::u16string_view v = Vue();
    if (!plat::ContientMarqueCombinante(v)) return;
    const unsigned int avant = debutSortie;
    Affine(v, debut, debutSortie);
    if (&debutSortie != &finSortie) {
        // The units the start gained lie before the end too.
        const long long decale = static_cast<long long>(finSortie) + debutSortie - avant;
        finSortie = static_cast<unsigned int>(std::max<long long>(0, decale));
    }
    Affine(v, fin, finSortie);
}
