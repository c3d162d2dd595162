/*
 * Lays UTF-8 text out in lines with fixed character widths, and hands out the installed geometry
 * or, when there is none, these fixed metrics. Sizes, glyph rectangles and the index at a point
 * are all derived from the lines FragmentsLignes returns, so they agree only when asked with the
 * same text, font, width and break function. Offsets are in bytes while widths count characters,
 * so the loops step over UTF-8 continuation bytes.
 */
#include "platform/ui/GeometrieTexte.h"

#include <algorithm>

#include "platform/sys/Installable.h"

namespace plat::ui {

namespace {

Installable<const GeometrieTexte> gGeometrie;

bool EstSuite(unsigned char c)
{
    // Continuation bytes are 10xxxxxx: in "é" (C3 A9) only C3 starts a character, so it counts
    // once.
    return (c & 0xC0) == 0x80;
}

// The number of characters of a byte range.
long Caracteres(const std::string& s, long debut, long fin)
{
    long n = 0;
    for (long i = debut; i < fin; ++i) {
        if (!EstSuite(static_cast<unsigned char>(s[static_cast<size_t>(i)]))) ++n;
    }
    return n;
}

// The length in bytes of the line break at a byte: "\n", "\r", "\r\n",
// the line and paragraph separators U+2028 and U+2029; 0 for none.
long LongueurSaut(const std::string& s, long i)
{
    const auto n = static_cast<long>(s.size());
    if (i >= n) return 0;
    const char c = s[static_cast<size_t>(i)];
    if (c == '\n') return 1;
    // Taken as one break of two bytes; counted apart, the pair would add an empty line.
    if (c == '\r') return i + 1 < n && s[static_cast<size_t>(i + 1)] == '\n' ? 2 : 1;
    // Compared as unsigned char: where plain char is signed, the byte would be negative and never
    // equal 0xE2.
    if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < n &&
        static_cast<unsigned char>(s[static_cast<size_t>(i + 1)]) == 0x80) {
        const auto d = static_cast<unsigned char>(s[static_cast<size_t>(i + 2)]);
        if (d == 0xA8 || d == 0xA9) return 3;
    }
    return 0;
}

}  // namespace

GeometrieTexte::~GeometrieTexte() = default;

Taille GeometrieTexte::TailleTexte(const std::string& utf8, const Police& police, double largeur) const
{
    auto lignes = FragmentsLignes(utf8, police, largeur);
    Taille t;
    for (const auto& l : lignes) {
        t.largeur = std::max(t.largeur, l.rect.largeur);
        // Lines go down, so the last one's bottom is the height; with no lines the size stays 0 by
        // 0.
        t.hauteur = l.rect.y + l.rect.hauteur;
    }
    return t;
}

const GeometrieTexte& GeometrieTexte::Installee()
{
    static const MetriquesFixes fixes;
    // As for the timers: a geometry stays installed while text is laid out.
    auto installee = gGeometrie.Courant();
    return installee ? *installee : fixes;
}

std::shared_ptr<const GeometrieTexte> GeometrieTexte::Installe(std::shared_ptr<const GeometrieTexte> g)
{
    return gGeometrie.Installe(std::move(g));
}

std::vector<FragmentLigne> MetriquesFixes::FragmentsLignes(const std::string& s, const Police& police,
                                                           double largeur) const
{
    return FragmentsLignes(s, police, largeur, CoupureLigne{});
}

std::vector<FragmentLigne> MetriquesFixes::FragmentsLignes(const std::string& s, const Police& police, double largeur,
                                                           const CoupureLigne& peutCouperAvant) const
{
    std::vector<FragmentLigne> lignes;
    const double c = LargeurCaractere(police), h = HauteurLigne(police);
    const long n = static_cast<long>(s.size());
    long debut = 0;
    auto ajoute = [&](long d, long f) {
        // The count before the push places the line: the third one is at 2 * h.
        lignes.push_back({d, f - d, Rect{0, static_cast<double>(lignes.size()) * h, Caracteres(s, d, f) * c, h}});
    };
    // Runs at debut == n too, so an empty text has one empty line and "a\n" a second, empty one.
    while (debut <= n) {
        long fin = debut;
        long dernierEspace = -1;
        while (fin < n && LongueurSaut(s, fin) == 0) {
            // Noted before the width test, so the space that overflows can itself be the break. At
            // size 10 (5 a character) and width 20, "ab cd" overflows at the d, goes back to the
            // space at 2 and gives [0, 2) and [3, 5).
            if (s[static_cast<size_t>(fin)] == ' ' && (!peutCouperAvant || peutCouperAvant(fin + 1)))
                dernierEspace = fin;
            long suivant = fin + 1;
            while (suivant < n && EstSuite(static_cast<unsigned char>(s[static_cast<size_t>(suivant)]))) ++suivant;
            if (largeur > 0 && Caracteres(s, debut, suivant) * c > largeur && fin > debut) {
                if (dernierEspace > debut) fin = dernierEspace;
                break;
            }
            fin = suivant;
        }
        ajoute(debut, fin);
        if (fin >= n) break;
        const long saut = LongueurSaut(s, fin);
        debut = fin + (saut > 0 ? saut : 1);  // the line break or the space
        // A text ending in the space it was just broken at gets no empty last line.
        if (debut == n && saut == 0) break;
    }
    return lignes;
}

std::vector<Rect> MetriquesFixes::RectanglesGlyphes(const std::string& s, const Police& police, double largeur,
                                                    long debut, long longueur) const
{
    return RectanglesGlyphes(s, police, largeur, debut, longueur, CoupureLigne{});
}

std::vector<Rect> MetriquesFixes::RectanglesGlyphes(const std::string& s, const Police& police, double largeur,
                                                    long debut, long longueur,
                                                    const CoupureLigne& peutCouperAvant) const
{
    std::vector<Rect> r;
    const double c = LargeurCaractere(police);
    for (const auto& l : FragmentsLignes(s, police, largeur, peutCouperAvant)) {
        for (long i = l.debut; i < l.debut + l.longueur; ++i) {
            if (EstSuite(static_cast<unsigned char>(s[static_cast<size_t>(i)]))) continue;
            // A character is in the range when its first byte is; line breaks lie outside the
            // fragments and get no rectangle.
            if (i >= debut && i < debut + longueur) {
                r.push_back(Rect{Caracteres(s, l.debut, i) * c, l.rect.y, c, l.rect.hauteur});
            }
        }
    }
    return r;
}

long MetriquesFixes::IndexEnPoint(const std::string& s, const Police& police, double largeur, Point p) const
{
    const double c = LargeurCaractere(police);
    for (const auto& l : FragmentsLignes(s, police, largeur)) {
        if (p.y < l.rect.y || p.y >= l.rect.y + l.rect.hauteur) continue;
        // A negative x counts as 0. At 5 a character, x = 12 gives 2, the line's third character.
        long voulu = static_cast<long>(std::max(0.0, p.x) / c), vus = 0;
        for (long i = l.debut; i < l.debut + l.longueur; ++i) {
            if (EstSuite(static_cast<unsigned char>(s[static_cast<size_t>(i)]))) continue;
            if (vus++ == voulu) return i;
        }
        // Right of the last character, the answer is the line's end, before its break.
        return l.debut + l.longueur;
    }
    return static_cast<long>(s.size());
}

}  // namespace plat::ui
