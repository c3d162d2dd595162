/*
 * Lays out, draws and hit-tests the explanation text of the tooltip. The text, its style and its
 * icon cells are read from the current TooltipCocoa at each use, and without one the view is empty
 * and ignores clicks. Dispose breaks the text into lines and positioned pieces, in coordinates
 * that leave out the container inset. Drawing, clicks and cursor zones each lay the text out again
 * at the bounds' width less both insets, so they agree only while they use that same width and the
 * same icon widths. Cursor zones are stored, and stay as they were until resetCursorRects runs
 * again.
 */
#include "app/corrector/window/TexoTooltipBulle.h"

#include <algorithm>
#include <cmath>

#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TexoTooltipLayoutManager.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"

using plat::ui::Point;

using plat::ui::Rect;

namespace {

// The font for runs that set none; at the text's size it also fixes the height of every line.
plat::ui::Police PoliceDeTaille(double taille)
{
    return plat::ui::Police{"system", taille, false, false};
}

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Each terminator ends a paragraph by itself, so "\r\n" gives an empty paragraph between its two
// bytes.
bool FinParagraphe(char c)
{
    return c == '\n' || c == '\r';
}

// A byte that continues a UTF-8 character.
bool Suite(char c)
{
    // In "é" (0xC3 0xA9) the second byte gives 0x80 and is a continuation, while the first gives
    // 0xC0 and starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first tab stop past a place of the line: the style's, then stops at
// regular intervals past its last.
double ProchainArret(const StyleParagrapheTT& style, double x)
{
    // The stops must be in ascending order, as the first one past x wins. The tolerance makes a
    // pen standing on a stop move to the next one rather than advance by nothing.
    for (double t : style.tabulations)
        if (t > x + 1e-6) return t;
    const double dernier = style.tabulations.empty() ? 0 : style.tabulations.back();
    const double k = TexoTooltipBulle::kIntervalleTabulations;
    // With a last stop at 40 and an interval k, a pen at 40 + 2.5k goes to 40 + 3k, and a pen
    // exactly at 40 goes to 40 + k.
    return dernier + k * (std::floor((x - dernier) / k + 1e-9) + 1);
}

}  // namespace

// Only a reference to the tooltip is kept, so the tooltip must outlive this view.
TexoTooltipBulle::TexoTooltipBulle(TexoTooltip& tooltip, Rect cadre) : Vue(cadre, "bulle"), monTooltip(tooltip) {}

// Breaks lines greedily: pieces go on the line until the next word or icon would pass the limit.
// Offsets are bytes of the UTF-8 text, y grows downwards, and the result depends only on the
// arguments and the installed text geometry. An empty text gives no line at all.
TexoTooltipBulle::MiseEnPage TexoTooltipBulle::Dispose(const plat::ui::TexteAttribue& texte,
                                                       const StyleParagrapheTT& style, double taille, double largeur,
                                                       const LargeurIcone& icones)
{
    MiseEnPage m;
    const long n = texte.Longueur();
    if (n == 0) return m;
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const plat::ui::Police base = PoliceDeTaille(taille);
    // The height comes from the base font alone, so a run in a larger font does not make its line
    // higher.
    const double hauteur = g.HauteurLigne(base) * style.interligne;
    // A zero or negative width still leaves a limit of 1, and the text is then cut to one
    // character or so a line.
    const double limite = std::max(1.0, largeur);
    const std::string& s = texte.Texte();
    auto c = [&s](long i) { return s[static_cast<std::size_t>(i)]; };
    auto largeurDe = [&](long debut, long fin, const plat::ui::Police& police) {
        return fin > debut
                   ? g.TailleTexte(s.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)),
                                   police)
                         .largeur
                   : 0.0;
    };
    double y = 0;
    long i = 0;
    for (bool premierParagraphe = true;; premierParagraphe = false) {
        long finParagraphe = i;
        while (finParagraphe < n && !FinParagraphe(c(finParagraphe))) ++finParagraphe;
        if (!premierParagraphe) y += style.espaceAvant;
        // The pen, the right edge of the line's last mark, whether the line
        // holds a piece yet.
        double x = style.retraitPremiereLigne, droite = x;
        bool vide = true;
        // The line is opened before any piece is known, so an empty paragraph, including the one
        // after a final terminator, still takes a full line height.
        m.lignes.push_back(plat::ui::FragmentLigne{i, 0, Rect{x, y, 0, hauteur}});
        // Closes the current line at `fin`: its length leaves out the paragraph terminator, its
        // width stops at the last mark, and y moves on to the next line.
        auto finit = [&](long fin) {
            plat::ui::FragmentLigne& l = m.lignes.back();
            l.longueur = fin - l.debut;
            l.rect.largeur = droite - l.rect.x;
            m.plusLarge = std::max(m.plusLarge, droite);
            y += hauteur;
        };
        // Wraps inside a paragraph. The current line must be closed first, because that moves y,
        // which the new line takes; the new line starts at the head indent, not the first-line
        // one.
        auto suivante = [&](long debut) {
            finit(debut);
            x = droite = style.retrait;
            vide = true;
            m.lignes.push_back(plat::ui::FragmentLigne{debut, 0, Rect{x, y, 0, hauteur}});
        };
        // `l` is how far the pen moves and `marque` how far the visible mark reaches. A 30-wide
        // word with 4 of spaces after it, placed at 0, leaves the pen at 34 and the right edge at
        // 30, so trailing spaces never widen a line.
        auto ajoute = [&](Morceau::Genre genre, long debut, long fin, double l, double marque,
                          const plat::ui::Police& police) {
            m.morceaux.push_back(Morceau{genre, debut, fin - debut, x, l, m.lignes.size() - 1, police});
            droite = x + marque;
            x += l;
            vide = false;
        };
        long j = i;
        while (j < finParagraphe) {
            const plat::ui::PlageAttributs& p = texte.AttributsA(j);
            // The piece stops at the end of the run, where the font may change; the minimum of j +
            // 1 guarantees progress even on an empty run.
            const long bout = std::min(finParagraphe, std::max(j + 1, p.debut + p.longueur));
            const plat::ui::AttributsTexte a = TexoTooltipLayoutManager::attributsDeDessin(p.Attributs());
            const plat::ui::Police police = a.police.value_or(base);
            if (c(j) == '\t') {
                // A tab is not checked against the limit; the word or icon after it is what wraps.
                const double l = ProchainArret(style, x) - x;
                ajoute(Morceau::Tabulation, j, j + 1, l, l, police);
                ++j;
                continue;
            }
            if (a.pieceJointe.has_value() && icones) {
                long k = j + 1;
                while (k < bout && Suite(c(k))) ++k;
                // An attachment with no known width falls through and is laid out as ordinary
                // text.
                if (const std::optional<double> l = icones(j, police)) {
                    // An icon that is first on its line stays there even when too wide, since a
                    // new line would not help it.
                    if (!vide && x + *l > limite) suivante(j);
                    ajoute(Morceau::Icone, j, k, *l, *l, police);
                    j = k;
                    continue;
                }
            }
            // A word of the run and the spaces after it.
            long k = j;
            while (k < bout && c(k) != ' ' && c(k) != '\t') ++k;
            long e = k;
            while (e < bout && c(e) == ' ') ++e;
            double lm = largeurDe(j, k, police);
            if (!vide && k > j && x + lm > limite) suivante(j);
            // A word wider than a whole line is cut between characters.
            while (vide && k > j && x + lm > limite) {
                // The longest run of its first characters that fits (at
                // least one), found by halving.
                std::vector<long> fins;
                for (long r = j + 1; r <= k; ++r)
                    if (r == k || !Suite(c(r))) fins.push_back(r);
                // With a limit of 100 and five characters of 30 from x = 0, the middle is first
                // the third (90, fits), then the fourth (120, does not), so three stay. Starting
                // `bas` at 0 keeps one character even when none fits.
                std::size_t bas = 0, haut = fins.size() - 1;
                while (bas < haut) {
                    const std::size_t milieu = (bas + haut + 1) / 2;
                    if (x + largeurDe(j, fins[milieu], police) <= limite)
                        bas = milieu;
                    else
                        haut = milieu - 1;
                }
                const long q = fins[bas];
                const double lq = largeurDe(j, q, police);
                // What is left goes whole on this line, even too wide when it is a single
                // character; without this exit the loop would cut off an empty remainder.
                if (q >= k) break;
                ajoute(Morceau::Texte, j, q, lq, lq, police);
                suivante(q);
                j = q;
                lm = largeurDe(j, k, police);
            }
            // Word and spaces are measured together as one string, as they are drawn as one piece.
            const double le = e > k ? largeurDe(j, e, police) : lm;
            // For a piece of spaces alone this is zero or negative and puts the right edge back
            // where it was: pen at 34, edge at 30, so -4 and the edge stays at 30.
            const double avant = droite - x;
            ajoute(Morceau::Texte, j, e, le, k > j ? lm : avant, police);
            j = e;
        }
        finit(finParagraphe);
        if (finParagraphe >= n) break;
        i = finParagraphe + 1;
    }
    // Rounded up to a whole unit, so that no line's last mark passes it.
    m.plusLarge = std::ceil(m.plusLarge);
    m.largeurUtilisee = m.plusLarge;
    m.hauteurUtilisee = y;
    return m;
}

// Returns an empty function when there is no tooltip, which Dispose tests before calling. The
// function holds the tooltip's bare pointer, so it must be used at once and not kept.
TexoTooltipBulle::LargeurIcone TexoTooltipBulle::LargeursIcones(const TexoTooltip& tooltip)
{
    const TooltipCocoa* tt = tooltip.tooltipCocoa();
    if (tt == nullptr) return {};
    return [tt](long debut, const plat::ui::Police& police) -> std::optional<double> {
        const TexoTextAttachmentCell* cellule = tt->IconeA(debut);
        if (cellule == nullptr) return std::nullopt;
        return cellule->cellFrameForTextContainer(true, &police).largeur;
    };
}

TexoTooltipBulle::MiseEnPage TexoTooltipBulle::disposeTexte(double largeur) const
{
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr) return {};
    return Dispose(texte(), tt->DonneStyleBulle(), Taille(), largeur, LargeursIcones(monTooltip));
}

plat::ui::Taille TexoTooltipBulle::textContainerInset() const
{
    return plat::ui::Taille{TexoTooltip::kMargeTexteX, TexoTooltip::kMargeTexteY};
}

const plat::ui::TexteAttribue& TexoTooltipBulle::texte() const
{
    static const plat::ui::TexteAttribue vide;
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    return tt != nullptr ? tt->DonneBulle() : vide;
}

double TexoTooltipBulle::Taille() const
{
    return kTaillePetitePoliceSysteme * monTooltip.textSizeMultiplier();
}

// Turns a byte range into rectangles of the view, one for each piece it touches, so a link over
// two lines gives at least two. The insets are added here. An icon or a tab counts whole even if
// partly covered.
std::vector<Rect> TexoTooltipBulle::Rectangles(long debut, long longueur, const MiseEnPage& m) const
{
    // The pieces the range covers, each cut to it, as they are drawn.
    std::vector<Rect> r;
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const std::string& s = texte().Texte();
    const long fin = debut + longueur;
    for (const Morceau& x : m.morceaux) {
        const long d = std::max(debut, x.debut), f = std::min(fin, x.debut + x.longueur);
        if (d >= f) continue;
        double x0 = x.x, x1 = x.x + x.largeur;
        if (x.genre == Morceau::Texte) {
            auto largeur = [&](long a, long b) {
                return b > a ? g.TailleTexte(s.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)),
                                             x.police)
                                   .largeur
                             : 0.0;
            };
            // Both edges are measured from the start of the piece, not from the cut, so they
            // follow the widths of the text as it is drawn.
            x0 = x.x + largeur(x.debut, d);
            x1 = x.x + largeur(x.debut, f);
        }
        const plat::ui::FragmentLigne& l = m.lignes[x.ligne];
        r.push_back(
            Rect{x0 + textContainerInset().largeur, l.rect.y + textContainerInset().hauteur, x1 - x0, l.rect.hauteur});
    }
    return r;
}

// Returns a byte offset at the start of a character, or the text's length for a point below the
// last line, so callers must clamp it before reading. The space above a paragraph belongs to the
// line before it.
long TexoTooltipBulle::indexEnPoint(Point p) const
{
    const std::string& s = texte().Texte();
    const long n = static_cast<long>(s.size());
    if (n == 0) return 0;
    const MiseEnPage m = disposeTexte(Limites().largeur - 2 * textContainerInset().largeur);
    const Point q{p.x - textContainerInset().largeur, p.y - textContainerInset().hauteur};
    if (m.lignes.empty() || q.y >= m.lignes.back().rect.y + m.lignes.back().rect.hauteur) return n;
    std::size_t ligne = 0;
    while (ligne + 1 < m.lignes.size() && q.y >= m.lignes[ligne + 1].rect.y) ++ligne;
    const plat::ui::FragmentLigne& l = m.lignes[ligne];
    // The piece under the point, then the character in it; before the
    // line's first piece its start, past its last piece its end.
    long index = l.debut + l.longueur;
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    for (const Morceau& x : m.morceaux) {
        if (x.ligne != ligne) continue;
        if (q.x < x.x) return x.debut;
        if (q.x >= x.x + x.largeur) continue;
        if (x.genre != Morceau::Texte) return x.debut;
        for (long i = x.debut; i < x.debut + x.longueur;) {
            long j = i + 1;
            while (j < x.debut + x.longueur && Suite(s[static_cast<std::size_t>(j)])) ++j;
            // The whole prefix is measured each time rather than adding up single characters,
            // whose widths need not sum to that of the string.
            const double droite =
                x.x + g.TailleTexte(s.substr(static_cast<std::size_t>(x.debut), static_cast<std::size_t>(j - x.debut)),
                                    x.police)
                          .largeur;
            if (q.x < droite) return i;
            i = j;
        }
        return x.debut + x.longueur;
    }
    return index;
}

void TexoTooltipBulle::mouseDown(Point p, int nbClics)
{
    const plat::ui::TexteAttribue& t = texte();
    TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr || t.Longueur() == 0) return;
    // The index may be one past the end; the last byte is then used, so that there are always
    // attributes to read.
    const long i = std::clamp(indexEnPoint(p), 0L, t.Longueur() - 1);
    if (nbClics == 2) {
        // The word under the point, then the lookup.
        const std::string& s = t.Texte();
        // Only blanks bound a word, so punctuation is taken with it. On the space of "le mot"
        // (index 2), `debut` goes back to 0 and `fin` stays at 2, which selects "le".
        long debut = i, fin = i;
        while (debut > 0 && !EstBlanc(s[static_cast<std::size_t>(debut) - 1])) --debut;
        while (fin < t.Longueur() && !EstBlanc(s[static_cast<std::size_t>(fin)])) ++fin;
        // Stored before the call below, which is given no word itself.
        tt->MetsSelectionBulle(debut, fin - debut);
        monTooltip.texoTooltipBulleDoubleClic();
        return;
    }
    if (nbClics != 1) return;
    // Icons are looked up by the start of their run and come before links: an icon that is not a
    // button takes the click and does nothing.
    if (const TexoTextAttachmentCell* cellule = tt->IconeA(t.AttributsA(i).debut)) {
        if (monTooltip.celluleEstBoutonPlus(cellule)) monTooltip.textViewClickedOnCell(*cellule);
        return;
    }
    const std::string& lien = t.AttributsA(i).Attributs().lien;
    if (!lien.empty()) monTooltip.textViewClickedOnLink(lien);
}

bool TexoTooltipBulle::SourisEnfoncee(Point p)
{
    mouseDown(p, 1);
    return true;
}

std::string TexoTooltipBulle::Curseur(Point p) const
{
    for (const Zone& z : mesZones)
        if (z.rect.Contient(p)) return kCurseurMain;
    return {};
}

void TexoTooltipBulle::detruisTrackingRects()
{
    mesTrackingRectTags.clear();
    mesZones.clear();
}

// Rebuilds the zones from the current text and bounds, so it must run again when either changes.
// The old zones go first, so none remain when there is no tooltip.
void TexoTooltipBulle::resetCursorRects()
{
    detruisTrackingRects();
    const plat::ui::TexteAttribue& t = texte();
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr) return;
    const Rect visible = Limites();
    // Laid out once for every run.
    const MiseEnPage m = disposeTexte(Limites().largeur - 2 * textContainerInset().largeur);
    for (const plat::ui::PlageAttributs& p : t.Plages()) {
        std::optional<std::uint16_t> numero;
        bool suivie = false;
        if (p.Attributs().pieceJointe.has_value()) {
            const TexoTextAttachmentCell* cellule = tt->IconeA(p.debut);
            if (cellule == nullptr || !monTooltip.celluleEstBoutonPlus(cellule)) continue;
            numero = cellule->representedObject();
            suivie = true;
        } else if (!p.Attributs().lien.empty()) {
            // Only the low 16 bits of the number are kept: "70000" gives 4464. A link that is not
            // a number still gets a zone, without a number.
            if (TexoTooltipLayoutManager::estLienNumerique(p.Attributs().lien))
                numero = static_cast<std::uint16_t>(std::stoul(p.Attributs().lien) & 0xFFFF);
            suivie = true;
        }
        if (!suivie) continue;
        for (const Rect& r : Rectangles(p.debut, p.longueur, m)) {
            // The rectangle is moved one unit left and up with its size kept, then clipped to the
            // view: a run at x = 1, 50 wide, covers 0 to 50. Zones with nothing left are dropped.
            const double x0 = std::max(r.x - 1, visible.x), y0 = std::max(r.y - 1, visible.y);
            const double x1 = std::min(r.x - 1 + r.largeur, visible.x + visible.largeur);
            const double y1 = std::min(r.y - 1 + r.hauteur, visible.y + visible.hauteur);
            if (x1 <= x0 || y1 <= y0) continue;
            mesZones.push_back(Zone{Rect{x0, y0, x1 - x0, y1 - y0}, numero, p.debut});
            ajouteTrackingRectTag(monProchainTag++);
        }
    }
}

void TexoTooltipBulle::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    const plat::ui::TexteAttribue& t = texte();
    const TooltipCocoa* tt = monTooltip.tooltipCocoa();
    if (tt == nullptr || t.Longueur() == 0) return;
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    const MiseEnPage m = disposeTexte(Limites().largeur - 2 * textContainerInset().largeur);
    const std::string& s = t.Texte();
    for (const Morceau& x : m.morceaux) {
        if (x.genre == Morceau::Tabulation) continue;
        const plat::ui::FragmentLigne& l = m.lignes[x.ligne];
        const double gauche = rect.x + textContainerInset().largeur + x.x;
        const double y = rect.y + textContainerInset().hauteur + l.rect.y;
        if (x.genre == Morceau::Icone) {
            if (const TexoTextAttachmentCell* cellule = tt->IconeA(x.debut)) {
                // The same call, with the same font, gave the icon its width in the layout, so the
                // drawn icon fills the place kept for it.
                const Rect cadre = cellule->cellFrameForTextContainer(true, &x.police);
                const double base = g.LigneDeBase(x.police);
                // The frame's y is measured upwards from the baseline. With the line at 20, a
                // baseline 10 below and a frame 16 high at y = -3, the top is 17 and the bottom
                // 33, 3 below the baseline at 30.
                cellule->dessine(c, Rect{gauche, y + base - cadre.hauteur - cadre.y, cadre.largeur, cadre.hauteur});
            }
            continue;
        }
        const plat::ui::AttributsTexte a =
            TexoTooltipLayoutManager::attributsDeDessin(t.AttributsA(x.debut).Attributs());
        std::string morceau = s.substr(static_cast<std::size_t>(x.debut), static_cast<std::size_t>(x.longueur));
        c.DessineTexte(morceau, Rect{gauche, y, x.largeur + 1, l.rect.hauteur}, x.police,
                       a.premierPlan.value_or(plat::ui::Couleur::Noir()));
        if (a.soulignement != plat::ui::StyleSoulignement::Aucun) {
            plat::ui::Chemin trait;
            // One unit below the baseline; the stroke runs the full width of the piece, spaces
            // after the word included.
            const double yb = y + g.LigneDeBase(x.police) + 1;
            trait.DeplaceVers(Point{gauche, yb});
            trait.LigneVers(Point{gauche + x.largeur, yb});
            c.Trace(trait, a.premierPlan.value_or(plat::ui::Couleur::Noir()), 1);
        }
    }
}

std::string TexoTooltipBulle::ValeurArbre() const
{
    // The length is in bytes, not characters: "été" gives "5 octets".
    return std::to_string(texte().Longueur()) + " octets";
}
