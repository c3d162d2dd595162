/*
 * Draws a table of styled text rows that sizes itself to its content, with an optional counter
 * after the text of a lone row and an optional triangle on the rows. Row colours and fonts feed
 * the measuring as well as the drawing, and the measuring stores the horizontal positions that
 * drawing and hit testing of the counter read later. So sizeToFit has to run again after the
 * texts, the styles, the count or the triangle change. A press goes to the counter first and
 * otherwise to the rows, whose clicks end in the single or double action.
 */
#include "app/corrector/window/TexoMatrix.h"

#include <algorithm>
#include <cmath>

#include "controls/Couleurs.h"
#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Couleur;
using plat::ui::Point;

using plat::ui::Rect;
using plat::ui::Taille;

namespace {

// The room a text cell keeps around its text.
constexpr double kMargeCellule = 4;

plat::ui::Police PoliceParDefaut()
{
    return plat::ui::Police{"system", 11, false, false};
}

}  // namespace

TexoMatrix::TexoMatrix(Rect cadre) : VueTable(cadre)
{
    MetsQuandClic([this](long ligne, int nbClics, unsigned modificateurs) { Clic(ligne, nbClics, modificateurs); });
}

// The counter cell is built on the first call, whatever the number, and later calls only change
// its count. Whether it shows is decided apart, so a count of 0 or 1 leaves a cell that exists but
// is neither drawn nor clickable.
void TexoMatrix::setNbCas(std::uint32_t n)
{
    monNbCas = n;
    if (monOvale == nullptr) {
        monOvale = std::make_unique<CelluleNbCas>();
        monOvale->metsCouleur(fonceCouleur(Couleur{0.96, 0.953, 0.62, 1}, 0.7, 0.3));
        monOvale->metsCible([this](plat::ui::Vue*) {
            if (maCibleNbCas) maCibleNbCas(*this);
        });
    }
    monOvale->metsNbCas(n);
}

// True only when the cell exists, which is why callers use monOvale without a null check after it.
// With a count of 3, one row shows the counter and two rows hide it.
bool TexoMatrix::montreOvale() const
{
    return monOvale != nullptr && monNbCas > 1 && NombreLignes() == 1;
}

// The x comes from the last sizeToFit that showed the counter; the y follows the first row. The
// result is in the table's coordinates, so Dessine adds its own origin.
Rect TexoMatrix::donneRectOvale() const
{
    const Taille t = monOvale != nullptr ? monOvale->cellSize() : Taille{};
    const double y = NombreLignes() > 0 ? RectDeLigne(0).y : 0;
    return Rect{positionOvale, y + 1.8, t.largeur, t.hauteur};
}

// Rows may be styled in any order: styling row 3 of an empty list makes four entries, the first
// three without a value, and those read back as black and the default font.
void TexoMatrix::setStyleLigne(long ligne, Couleur couleur, plat::ui::Police police)
{
    if (ligne < 0) return;
    if (static_cast<std::size_t>(ligne) >= mesStyles.size()) mesStyles.resize(static_cast<std::size_t>(ligne) + 1);
    mesStyles[static_cast<std::size_t>(ligne)] = StyleLigne{couleur, police};
}

Couleur TexoMatrix::couleurLigne(long ligne) const
{
    if (ligne >= 0 && static_cast<std::size_t>(ligne) < mesStyles.size() && mesStyles[static_cast<std::size_t>(ligne)])
        return mesStyles[static_cast<std::size_t>(ligne)]->couleur;
    return Couleur::Noir();
}

plat::ui::Police TexoMatrix::policeLigne(long ligne) const
{
    if (ligne >= 0 && static_cast<std::size_t>(ligne) < mesStyles.size() && mesStyles[static_cast<std::size_t>(ligne)])
        return mesStyles[static_cast<std::size_t>(ligne)]->police;
    return PoliceParDefaut();
}

plat::ui::TexteAttribue TexoMatrix::TexteLigne(long ligne) const
{
    plat::ui::AttributsTexte base;
    base.police = policeLigne(ligne);
    base.premierPlan = couleurLigne(ligne);
    const plat::ui::TexteAttribue* style = maSourceAttribuee ? maSourceAttribuee(ligne) : nullptr;
    // The styled text's ranges are offsets into its own characters, so it serves only while its
    // text equals the cell's; otherwise the plain cell text takes the row's style.
    if (style == nullptr || style->Texte() != TexteCellule(ligne, 0))
        return plat::ui::TexteAttribue(TexteCellule(ligne, 0), base);
    plat::ui::TexteAttribue t(style->Texte(), base);
    for (const plat::ui::PlageAttributs& p : style->Plages()) {
        plat::ui::AttributsTexte a = base;
        const plat::ui::AttributsTexte& s = p.Attributs();
        if (s.police) {
            // Bold and italic add to the row's font and never remove from it; the run's family and
            // size are ignored, so the row's size holds throughout.
            a.police->gras = a.police->gras || s.police->gras;
            a.police->italique = a.police->italique || s.police->italique;
        }
        // A colour of the run other than the stream's black wins.
        if (s.premierPlan && !(*s.premierPlan == Couleur::Noir())) a.premierPlan = s.premierPlan;
        t.AjouteAttributs(p.debut, p.longueur, a, plat::ui::AttributPolice | plat::ui::AttributPremierPlan);
    }
    return t;
}

void TexoMatrix::setCellSize(Taille t)
{
    maTailleCellule = t;
    MetsHauteurLigne(t.hauteur);
}

// Lays out text, counter and triangle from left to right. With a widest text of 50 the width
// starts at 50 + 4 + 3 = 57; a counter 20 wide sits at 57 and brings it to 80, where the triangle
// then starts.
void TexoMatrix::sizeToFit()
{
    // The cells' own size first: the widest text and the tallest line.
    const plat::ui::GeometrieTexte& g = plat::ui::GeometrieTexte::Installee();
    double w = 0, h = 0;
    for (long l = 0; l < NombreLignes(); ++l) {
        const plat::ui::Police police = policeLigne(l);
        w = std::max(w, plat::ui::TailleTexteAttribue(TexteLigne(l)).largeur + kMargeCellule);
        h = std::max(h, g.HauteurLigne(police));
    }
    // Without rows the height still comes from the default font, so the cell keeps a usable line
    // height.
    if (NombreLignes() == 0) h = g.HauteurLigne(PoliceParDefaut());
    double largeur = 0;
    // An empty first row gives a width of zero, even when later rows have text.
    if (NombreLignes() > 0 && !TexteCellule(0, 0).empty()) {
        largeur = w + 3;
        if (montreOvale()) {
            positionOvale = largeur;
            largeur += monOvale->cellSize().largeur + 3;
        }
        if (aTriangle) {
            trianglePosition = largeur;
            largeur += kCoteTriangle;
        }
    }
    setCellSize(Taille{largeur, h + 3});
    sizeToCells();
}

// Frame and bounds change together to keep their ratio: a frame 150 wide over bounds of 100 is a
// zoom of 1.5, so cells 200 wide give a frame of 300 over bounds of 200. The ratios are taken
// before the frame is changed. Empty bounds would divide by zero, hence the plain resize.
void TexoMatrix::sizeToCells()
{
    const Taille a{maTailleCellule.largeur, maTailleCellule.hauteur * static_cast<double>(NombreLignes())};
    const Rect& cadre = Cadre();
    const Rect& limites = Limites();
    if (limites.largeur <= 0 || limites.hauteur <= 0) {
        MetsCadre(Rect{cadre.x, cadre.y, a.largeur, a.hauteur});
        return;
    }
    // The zoom set on the unit square stays.
    const double rx = cadre.largeur / limites.largeur;
    const double ry = cadre.hauteur / limites.hauteur;
    MetsCadre(Rect{cadre.x, cadre.y, a.largeur * rx, a.hauteur * ry});
    MetsLimites(Rect{limites.x, limites.y, a.largeur, a.hauteur});
}

// Outside texoModeSouris_, a double click without a double action falls back to the single action,
// as do three clicks or more. In that mode a row must be chosen, clicks beyond the maximum are
// dropped, and a double click without a double action does nothing.
void TexoMatrix::Clic(long ligne, int nbClics, unsigned modificateurs)
{
    if (!texoModeSouris_) {
        if (nbClics == 2 && maDoubleAction)
            maDoubleAction(*this, ligne, nbClics, modificateurs);
        else if (monAction)
            monAction(*this, ligne, nbClics, modificateurs);
        return;
    }
    if (LigneChoisie() < 0) return;
    const int maximum = ignoreClicsMultiples ? 1 : 2;
    if (nbClics > maximum) return;
    if (nbClics == 2) {
        if (maDoubleAction) maDoubleAction(*this, ligne, nbClics, modificateurs);
    } else if (monAction) {
        monAction(*this, ligne, nbClics, modificateurs);
    }
}

void TexoMatrix::mouseDown(Point p, int nbClics, unsigned modificateurs)
{
    // The counter is tried first because it lies inside the row's rectangle, where the press would
    // otherwise count as a row click.
    if (montreOvale() && monOvale->startTrackingAt(p, donneRectOvale())) {
        suitOvale = true;
        return;
    }
    const long ligne = LigneEnPoint(p);
    if (ligne < 0) return;
    CliqueLigne(ligne, nbClics, modificateurs);
}

void TexoMatrix::mouseUp(Point p)
{
    if (!suitOvale) return;
    // Cleared before the tracking ends, since the counter's target may run from there and should
    // find no press in progress.
    suitOvale = false;
    monOvale->stopTracking(p, donneRectOvale(), true, this);
}

bool TexoMatrix::CliqueEnPoint(Point p, int nbClics, unsigned modificateurs)
{
    // The counter tracks the press until its release.
    if (montreOvale() && monOvale->contient(p, donneRectOvale())) return false;
    return VueTable::CliqueEnPoint(p, nbClics, modificateurs);
}

// The same priority as in mouseDown; suitOvale makes the matching release go to the counter, even
// when the pointer has left it by then.
bool TexoMatrix::SourisEnfoncee(Point p)
{
    if (montreOvale() && monOvale->startTrackingAt(p, donneRectOvale())) {
        suitOvale = true;
        return true;
    }
    return VueTable::SourisEnfoncee(p);
}

bool TexoMatrix::SourisRelachee(Point p)
{
    if (!suitOvale) return VueTable::SourisRelachee(p);
    mouseUp(p);
    return true;
}

// The hand is offered only when there is no double action. Curseur reads the stored answer, so a
// double action set or removed later shows in the cursor only after another call.
bool TexoMatrix::resetCursorRects()
{
    mainPointante = !maDoubleAction;
    return mainPointante;
}

std::string TexoMatrix::Curseur(Point p) const
{
    if (!mainPointante) return {};
    for (long l = 0; l < NombreLignes(); ++l)
        if (RectDeLigne(l).Contient(p)) return kCurseurMain;
    return {};
}

void TexoMatrix::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    for (long l = 0; l < NombreLignes(); ++l) {
        const Rect rl = RectDeLigne(l);
        plat::ui::DessineTexteAttribue(c, TexteLigne(l),
                                       Rect{rect.x + 2, rect.y + rl.y + 1.5, rect.largeur, rl.hauteur});
    }
    if (montreOvale()) {
        const Rect o = donneRectOvale();
        monOvale->drawInteriorWithFrame(c, Rect{rect.x + o.x, rect.y + o.y, o.largeur, o.hauteur}, this);
    }
    // The triangle is drawn on each row at the one x stored by sizeToFit, its direction read row
    // by row.
    if (!aTriangle) return;
    for (long l = 0; l < NombreLignes(); ++l) {
        const Rect rl = RectDeLigne(l);
        const double x = rect.x + trianglePosition, y = rect.y + rl.y + 1;
        // Closed: pointing right; open: pointing down.
        plat::ui::Chemin t;
        if (etatTriangle(l) != 0) {
            t.DeplaceVers(Point{x + 2, y + 4});
            t.LigneVers(Point{x + kCoteTriangle - 2, y + 4});
            t.LigneVers(Point{x + kCoteTriangle / 2, y + kCoteTriangle - 3});
        } else {
            t.DeplaceVers(Point{x + 4, y + 2});
            t.LigneVers(Point{x + kCoteTriangle - 3, y + kCoteTriangle / 2});
            t.LigneVers(Point{x + 4, y + kCoteTriangle - 2});
        }
        t.Ferme();
        c.Remplis(t, Couleur{0.4, 0.4, 0.4, 1});
    }
}

// Adds the visible state to the base text, for example " cas 3 triangle 0 ouvert" for a count of 3
// and an open triangle on row 0.
std::string TexoMatrix::ValeurArbre() const
{
    std::string s = VueTable::ValeurArbre();
    if (montreOvale()) s += " cas " + std::to_string(monNbCas);
    if (aTriangle && indexTriangleOuvrable >= 0)
        s += " triangle " + std::to_string(indexTriangleOuvrable) + (triangleState != 0 ? " ouvert" : " ferme");
    return s;
}
