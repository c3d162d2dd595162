/*
 * Overwrites, in a block of Mac Roman text, the spans that must stay out of the analysis, without
 * changing the length, so that offsets in the block stay valid. The settings are read into a
 * ReglagesMasquage, then five passes run in a fixed order over the same buffer. Since a pass sees
 * the bytes written by those before it, a tag or quoting mark inside an ignored string is no
 * longer found. The small helpers take the remaining length and do not rely on a final NUL.
 */
#include "engine/words/MasquageTexte.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/UniChaine.h"
#include "settings/Prefs.h"

namespace {

constexpr char kMasque = 7;
constexpr char kEmoticone = 6;

unsigned char Octet(char c)
{
    return static_cast<unsigned char>(c);
}

int Classe(char c)
{
    return kTableCarsMacRoman[Octet(c)].classe;
}

bool EstSautLigne(char c)
{
    const unsigned char o = Octet(c);
    return (o >= 10 && o <= 14) || o == 17;
}

// Equal bytes, the non-breaking space counting as a space.
bool EgalEspaces(char a, char b)
{
    const auto ramene = [](char c) { return Octet(c) == 202 ? ' ' : c; };
    return ramene(a) == ramene(b);
}

bool CommenceEn(const char* texte, std::int32_t reste, const std::string& motif, bool espacesEgaux)
{
    const auto n = static_cast<std::int32_t>(motif.size());
    if (n > reste) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        if (espacesEgaux ? !EgalEspaces(texte[i], motif[i]) : texte[i] != motif[i]) return false;
    }
    return true;
}

// The position of the first occurrence at or after `depuis`, or -1.
std::int32_t Cherche(const char* texte, std::int32_t longueur, std::int32_t depuis, const std::string& motif)
{
    const auto n = static_cast<std::int32_t>(motif.size());
    for (std::int32_t i = depuis; i + n <= longueur; ++i)
        if (CommenceEn(texte + i, longueur - i, motif, false)) return i;
    return -1;
}

// strchr also finds the terminator of the set, so a NUL byte must be refused first.
bool EstDans(char c, const char* ensemble)
{
    return c != 0 && std::strchr(ensemble, c) != nullptr;
}

// Length of the emoticon that starts at p, without a leading character, or 0.
std::int32_t LongueurEmoticone(const char* p, std::int32_t reste)
{
    // Past the end the reader yields NUL, which matches no pattern, so an emoticon cut by the end
    // of the block is not recognised.
    const auto a = [&](std::int32_t i) { return i < reste ? p[i] : '\0'; };
    const char c0 = a(0);
    const char c1 = a(1);
    const char c2 = a(2);
    if (c0 == ':' || c0 == ';') {
        // Byte 209 is the em dash in Mac Roman, taken here as the nose of the emoticon like the
        // hyphen.
        if ((c1 == '-' || Octet(c1) == 209) && EstDans(c2, "()>DIOP]o")) return 3;
        if (EstDans(c1, "*^o") && c2 == ')') return 3;
        if (EstDans(c1, "()]")) return 2;
        return 0;
    }
    if (EstDans(c0, "%8B|") && c1 == '-' && c2 == ')') return 3;
    if (c0 == '(' && c1 == '-' && c2 == ':') return 3;
    if (c0 == '|' && c1 == '-' && c2 == 'D') return 3;
    if (c0 == '=' && c1 == ')') return 2;
    return 0;
}

}  // namespace

ReglagesMasquage DonneReglagesMasquage()
{
    ReglagesMasquage r;
    const Prefs* prefs = Prefs::DonneInstance();
    if (prefs == nullptr) return r;
    for (unsigned long i = 0; i < prefs->motsExclus.DonneTaille(); ++i) {
        const auto* chaine = dynamic_cast<const UniChaine*>(prefs->motsExclus[i]);
        if (chaine == nullptr || chaine->EstVide()) continue;
        // The zero-filled buffer has two bytes per character and one spare; it is then cut at its
        // first NUL.
        std::string macRoman(static_cast<std::size_t>(chaine->Longueur()) * 2 + 1, '\0');
        chaine->PreteCString(UniChaine::kCodageMacRoman, static_cast<unsigned int>(macRoman.size()), macRoman.data());
        macRoman.resize(std::strlen(macRoman.c_str()));
        if (!macRoman.empty()) r.chaines.push_back(macRoman);
    }
    int nb = 0;
    const char* ouvrantes[3] = {};
    const char* fermantes[3] = {};
    int lo[3] = {};
    int lf[3] = {};
    // The arrays hold three pairs, hence the double bound of the loop that reads them.
    DonnePairesBalises(prefs->mesReglages, nb, ouvrantes, fermantes, lo, lf);
    for (int i = 0; i < nb && i < 3; ++i)
        r.balises.emplace_back(std::string(ouvrantes[i], static_cast<std::size_t>(lo[i])),
                               std::string(fermantes[i], static_cast<std::size_t>(lf[i])));
    r.lignesCiteesEntieres = prefs->mesReglages.balises.exclureTexteReprisCourriel != 0;
    return r;
}

void MasqueTexteNonAnalyse(char* texte, std::int32_t longueur, bool avecChaines)
{
    // The settings are read anew at each call; a caller with many blocks can read them once and
    // use the other overload.
    if (texte == nullptr || longueur <= 0) return;
    MasqueTexteNonAnalyse(texte, longueur, avecChaines, DonneReglagesMasquage());
}

void MasqueTexteNonAnalyse(char* texte, std::int32_t longueur, bool avecChaines, const ReglagesMasquage& reglages)
{
    if (texte == nullptr || longueur <= 0) return;

    // 1. Strings to ignore.
    if (avecChaines) {
        for (const std::string& chaine : reglages.chaines) {
            if (chaine.empty()) continue;
            const auto n = static_cast<std::int32_t>(chaine.size());
            for (std::int32_t i = 0; i + n <= longueur;) {
                if (CommenceEn(texte + i, longueur - i, chaine, true)) {
                    std::memset(texte + i, kMasque, static_cast<std::size_t>(n));
                    // The search resumes after the masked bytes, so occurrences never overlap.
                    i += n;
                } else {
                    ++i;
                }
            }
        }
    }

    // 2. Text between tags, the tags included.
    int paires = 0;
    for (const auto& [ouvrante, fermante] : reglages.balises) {
        // A pair skipped because a tag is empty or too long still counts towards the three.
        if (++paires > 3) break;
        if (ouvrante.empty() || fermante.empty() || ouvrante.size() > 3 || fermante.size() > 3) continue;
        for (std::int32_t i = Cherche(texte, longueur, 0, ouvrante); i >= 0;) {
            const std::int32_t f = Cherche(texte, longueur, i + static_cast<std::int32_t>(ouvrante.size()), fermante);
            // An opening tag without its closing tag masks to the end of the block. With "[[" and
            // "]]", "a[[b]]c" gives i = 1, f = 4 and fin = 6: bytes 1 to 5 are masked.
            const std::int32_t fin = f < 0 ? longueur : f + static_cast<std::int32_t>(fermante.size());
            std::memset(texte + i, kMasque, static_cast<std::size_t>(fin - i));
            i = fin < longueur ? Cherche(texte, longueur, fin, ouvrante) : -1;
        }
    }

    // 3. Quoted mail lines.
    for (std::int32_t i = 0; i < longueur; ++i) {
        // A mark counts only at the start of the block or right after a line-break byte.
        if (i > 0 && !EstSautLigne(texte[i - 1])) continue;
        if (texte[i] != '>' && texte[i] != '|') continue;
        std::int32_t fin = i;
        if (reglages.lignesCiteesEntieres) {
            while (fin < longueur && !EstSautLigne(texte[fin])) ++fin;
        } else {
            std::int32_t j = i;
            while (j < longueur) {
                if (texte[j] == '>' || texte[j] == '|') {
                    // fin moves only past a mark, so blanks after the last one are kept: in "> >
                    // Hi" bytes 0 to 2 are masked and the space before "Hi" stays.
                    fin = ++j;
                } else if (Classe(texte[j]) >= kClasseBlanc && !EstSautLigne(texte[j])) {
                    ++j;
                } else {
                    break;
                }
            }
        }
        std::memset(texte + i, kMasque, static_cast<std::size_t>(fin - i));
        // fin is at least i + 1 here, since the byte at i is a mark; the loop's increment then
        // resumes exactly at fin.
        i = fin - 1;
    }

    // 4. Emoticons, at the start of the text or after a blank or control.
    for (std::int32_t i = 0; i < longueur; ++i) {
        if (i > 0 && Classe(texte[i - 1]) < kClasseBlanc) continue;
        std::int32_t n = LongueurEmoticone(texte + i, longueur - i);
        // One leading character may belong to the emoticon: "<:-)" has no match at "<", but three
        // bytes match after it, so four are masked.
        if (n == 0 && EstDans(texte[i], "<=>[{}")) {
            const std::int32_t suite = i + 1 < longueur ? LongueurEmoticone(texte + i + 1, longueur - i - 1) : 0;
            if (suite > 0) n = suite + 1;
        }
        if (n == 0) continue;
        std::memset(texte + i, kEmoticone, static_cast<std::size_t>(n));
        i += n - 1;
    }

    // 5. Runs of three or more ">".
    for (std::int32_t i = 0; i < longueur;) {
        if (texte[i] != '>') {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j < longueur && texte[j] == '>') ++j;
        // Runs at a line start were masked by the third pass; this one catches those inside a
        // line. ">>" stays, ">>>" goes.
        if (j - i >= 3) std::memset(texte + i, kMasque, static_cast<std::size_t>(j - i));
        i = j;
    }
}
