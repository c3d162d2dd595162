/*
 * Shows one plate of the visual dictionary with its labels, and turns clicks on them into a
 * selection, a bubble and a spoken word. Choosing a plate, a mode or a label stores state and asks
 * for a redraw; drawing then does the layout, since it fills mesToolTips with the areas that
 * answer the mouse and maBulleSelection with the bubble's frame. The mouse and cursor methods read
 * those two, so they work on what was last drawn. Positions in the data are fractions of a
 * sub-image's box, converted at each draw.
 */
#include "dictionaries/visual/window/EcranPanorel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>

#include "controls/CelluleMetriques.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/AccesDonneesPanorel.h"
#include "dictionaries/visual/LecteurOgg.h"
#include "dictionaries/visual/window/CelluleSelectionMot.h"
#include "dictionaries/visual/window/ConteneurPublicitePanorel.h"
#include "dictionaries/visual/window/IncitatifPanorel.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "platform/ui/OperationImpression.h"

namespace {

using plat::ui::Chemin;
using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Police;
using plat::ui::Rect;

constexpr Couleur kRouge{1, 0, 0, 1};
constexpr Couleur kGrisClair{2.0 / 3, 2.0 / 3, 2.0 / 3, 1};
constexpr Couleur kFondBulle{253.0 / 255, 251.0 / 255, 212.0 / 255, 1};
constexpr Couleur kBordBulle{233.0 / 255, 208.0 / 255, 132.0 / 255, 1};
// The label of the plate shown beside the promotion panel when the module
// is not there.
constexpr std::uint32_t kEtiquettePlancheIncitative = 635;
// Our notice under the plate; it names no publisher.
constexpr const char* kTexteCopyright = "Illustrations : tous droits réservés";

// A null text and an empty one both give "", so callers need a single empty() test.
std::string EnUTF8(const panorel::TexteP& t)
{
    return t && !t->EstVide() ? std::string(t->PreteCString(UniChaine::kCodageUTF8)) : std::string();
}

Police PoliceEtiquette(bool gras)
{
    Police p;
    p.nom = "Lucida Grande";
    p.taille = 10;
    p.gras = gras;
    return p;
}

double LargeurTexte(const std::string& texte, const Police& police)
{
    return plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police).largeur;
}

// A fraction of a box in points, rounded.
Point DansBoite(const panorel::Coordonnee& f, const Rect& boite)
{
    return {std::round(boite.largeur * f.monX + boite.x), std::round(boite.hauteur * f.monY + boite.y)};
}

// A path drawn with relative moves and lines, as the leader lines are.
struct Trace {
    Chemin chemin;
    // The end of the last move or line, from which the relative steps are counted; it must change
    // with the path.
    Point courant{};
    void Deplace(Point p)
    {
        chemin.DeplaceVers(p);
        courant = p;
    }
    void DeplaceDe(double dx, double dy) { Deplace({courant.x + dx, courant.y + dy}); }
    void LigneDe(double dx, double dy)
    {
        courant = {courant.x + dx, courant.y + dy};
        chemin.LigneVers(courant);
    }
};

// Times given to prononcerEtiquette are compared with this clock's, so both must come from it.
double MaintenantEnSecondes()
{
    return std::chrono::duration<double>(plat::Horloge::now().time_since_epoch()).count();
}

}  // namespace

EcranPanorel::EcranPanorel(Rect cadre) : plat::ui::Vue(cadre, "ecranPanorel")
{
    // The speaker button's artwork.
    static std::once_flag artwork;
    // The artwork folder is added once for the process, however many plate views are made.
    std::call_once(artwork, [] { plat::ui::Images::AjouteDossier(ELVORIN_RESSOURCES_PANOREL); });
    auto& bouton = AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton, Rect{0, 0, 16, 16});
    bouton.MetsNomImage("HautParleur");
    bouton.MetsAction([this](plat::ui::Controle&) { prononcerEtiquette(MaintenantEnSecondes()); });
    // The view owns the three controls as subviews; these pointers just give access to them. The
    // two text fields start with empty frames, which drawFilet sets when it lays out the bubble.
    monBoutonHautParleur = &bouton;
    auto& nom = AjouteNouvelle<CelluleSelectionMot>(Rect{});
    nom.MetsTaillePolice(10);
    monNomEtiquette = &nom;
    auto& definition = AjouteNouvelle<CelluleSelectionMot>(Rect{});
    definition.MetsTaillePolice(10);
    definition.MetsRetourALaLigne(true);
    maDefinition = &definition;
    MontreChampsBulle(false);
}

panorel::AccesDonneesPanorel* EcranPanorel::Donnees() const
{
    return DonneDonneesPanorel();
}

// The button and the two fields form one bubble, so they are shown and hidden together.
void EcranPanorel::MontreChampsBulle(bool oui)
{
    monBoutonHautParleur->MetsCachee(!oui);
    monNomEtiquette->MetsCachee(!oui);
    maDefinition->MetsCachee(!oui);
}

// Replaces the plate, its image and the selection, in that order: the selection's notice to the
// delegate goes out once the new plate and image are in place.
void EcranPanorel::afficherEcran(const panorel::IdEcran& ecran, std::uint32_t selection)
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return;
    panorel::IdEcran e = ecran;
    // Without the module, the plate asked for is replaced by the one holding a fixed label, and
    // the promotion panel goes up beside it. The selection asked for is still applied.
    if (!d->ModuleEstDisponible()) {
        e = panorel::IdEcran(d->DonneNoEcran(kEtiquettePlancheIncitative),
                             static_cast<std::int32_t>(d->DonneNoSousEcran(kEtiquettePlancheIncitative)));
        afficherPublicite();
    } else {
        cacherPublicite();
    }
    monIdEcran = e;
    monIdEtiquette = d->DonneIdVignette(e);
    // Forgets the last click, which belongs to the plate before; in points mode it decides which
    // placed labels are shown.
    monDernierClic = {-1, -1};
    const panorel::OctetsP octets = d->DonneImageEcran(e);
    if (!octets || octets->DonneTaille() <= 0) return;
    // The dash between the two numbers keeps the names of plates (1, 12) and (11, 2) apart.
    const std::string nom = "panorel-ecran-" + std::to_string(e.monNoEcran) + "-" + std::to_string(e.monNoSousEcran);
    if (!plat::ui::Images::EnregistreOctets(nom, std::string(reinterpret_cast<const char*>(octets->DonneDonnees()),
                                                             static_cast<size_t>(octets->DonneTaille()))))
        return;
    setImage(nom);
    setEtiquetteSelectionnee(selection);
}

// Finds the plate from a label instead of taking it; label 0 or absent data leaves the view as it
// is. The label shown as selected is a separate argument and may differ.
void EcranPanorel::afficherEcranPourRequete(std::uint32_t etiquette, std::uint32_t selection)
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (etiquette == 0 || d == nullptr) return;
    afficherEcran(
        panorel::IdEcran(d->DonneNoEcran(etiquette), static_cast<std::int32_t>(d->DonneNoSousEcran(etiquette))),
        selection);
}

// Every change of selection passes here, 0 meaning none. It sets the speaker button's sound, shows
// or hides the bubble's controls, asks for a redraw and tells the delegate, even when the label is
// the same as before.
void EcranPanorel::setEtiquetteSelectionnee(std::uint32_t etiquette)
{
    monEtiquetteSelectionnee = etiquette;
    if (etiquette == 0) maBulleSelection = {};
    panorel::AccesDonneesPanorel* d = Donnees();
    // The tag carries the label's sound number to prononcerEtiquette; 0 makes that method return
    // without playing.
    monBoutonHautParleur->MetsTag(etiquette != 0 && d != nullptr ? static_cast<long>(d->DonneIdSon(etiquette)) : 0);
    MontreChampsBulle(etiquette != 0 && monModeAffichage != kModeImage);
    MetsBesoinAffichage();
    if (monDelegate != nullptr) monDelegate->ecranPanorelDidChangeSelection(*this);
}

void EcranPanorel::setModeAffichage(std::uint8_t mode)
{
    // Stored before the deselection below, so that the delegate it notifies already finds the new
    // mode.
    monModeAffichage = mode;
    if (mode != kModeEtiquettes) setEtiquetteSelectionnee(0);
    monDernierClic = {-1, -1};
    MetsBesoinAffichage();
}

void EcranPanorel::setCopyrightEstAffichay(bool oui)
{
    monCopyrightEstAffichay = oui;
    MetsBesoinAffichage();
}

void EcranPanorel::setImage(const std::string& nomImage)
{
    monImage = nomImage;
    MetsBesoinAffichage();
}

void EcranPanorel::Dessine(ContexteDessin& c, const Rect& rect)
{
    drawRect(c, rect);
}

// Fits the image into the bounds with its proportions kept, one point in from the left and from y
// = 0. In bounds of 801 by 500, an image twice as wide as high would need 1000 points, so it
// becomes 800 by 400; in bounds of 1201 by 500 it takes 1000 by 500. An image without a size gives
// an empty rectangle.
Rect EcranPanorel::donneImageRect() const
{
    const plat::ui::Taille t = plat::ui::Images::Taille(monImage);
    const Rect& b = Limites();
    if (t.largeur <= 0 || t.hauteur <= 0) return {};
    const double r = t.largeur / t.hauteur;
    if (b.hauteur * r > b.largeur - 1) return {b.x + 1, 1, b.largeur - 1, (b.largeur - 1) / r};
    return {b.x + 1, 1, b.hauteur * r, b.hauteur};
}

void EcranPanorel::drawRect(ContexteDessin& c, const Rect& sale)
{
    const plat::ui::Taille taille = plat::ui::Images::Taille(monImage);
    // With no plate or no image nothing is painted, and the bubble's controls are hidden so that
    // they do not float on an empty view.
    if (monIdEtiquette == 0 || taille.largeur <= 0 || taille.hauteur <= 0) {
        MontreChampsBulle(false);
        return;
    }
    // The drawing methods below append to this list, so areas from the draw before must go first
    // or they would still answer the mouse.
    mesToolTips.clear();
    // The bubble and its fields are placed again by the selected label's
    // leader line; a selected label the plate does not draw shows none.
    maBulleSelection = {};
    MontreChampsBulle(false);
    c.Sauve();
    c.Decoupe(Chemin::Rectangle(Limites()));
    c.Remplis(Chemin::Rectangle(sale), Couleur::Blanc());
    const Rect image = donneImageRect();
    c.DessineImage(monImage, image);
    // Whitens the image's left edge over one image unit as scaled, plus two points: an image 1000
    // wide drawn over 500 points gets a strip of 2.5.
    c.Remplis(
        Chemin::Rectangle(Rect{image.x - 0.5, image.y - 1, image.largeur / taille.largeur + 2, image.hauteur + 2}),
        Couleur::Blanc());
    drawCopyright(c, sale);
    // In the remaining mode the plate is shown bare, with no labels and hence no areas for the
    // mouse.
    if (monModeAffichage == kModePoints)
        drawPointsInRect(c, image);
    else if (monModeAffichage == kModeEtiquettes)
        drawFiletsInRect(c, image);
    c.Restaure();
}

void EcranPanorel::drawCopyright(ContexteDessin& c, const Rect& sale) const
{
    if (!monCopyrightEstAffichay) return;
    const Rect& b = Limites();
    const Rect bande{b.x + 10, b.y + b.hauteur - 15, b.largeur - 20, 15};
    // The overlap of the notice's band with the area to redraw; when it is empty, the text is
    // neither measured nor drawn.
    const double x0 = std::max(bande.x, sale.x), y0 = std::max(bande.y, sale.y);
    const double x1 = std::min(bande.x + bande.largeur, sale.x + sale.largeur);
    const double y1 = std::min(bande.y + bande.hauteur, sale.y + sale.hauteur);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    Police police;
    police.nom = "Lucida Grande";
    police.taille = 9;
    const double l = LargeurTexte(kTexteCopyright, police);
    const bool ecran = plat::ui::OperationImpression::Courante() == nullptr;
    // Flush right: the text starts its own width before the band's right edge. It is light grey on
    // screen and black while a print operation runs.
    c.DessineTexte(kTexteCopyright, Rect{bande.x + bande.largeur - l, bande.y, l, bande.hauteur}, police,
                   ecran ? kGrisClair : Couleur::Noir());
}

// The data gives two corners, which are converted in place to the image's rectangle on the view
// and then turned into an origin and a size. The items' fractions are taken relative to this box.
Rect EcranPanorel::BoiteSousImage(std::uint32_t sousImage, const Rect& image) const
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return {};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    d->DonneRectangleIllustration(sousImage, x1, y1, x2, y2);
    d->ConvertisRectangle(x1, y1, x2, y2, image.x, image.y, image.largeur, image.hauteur);
    return {x1, y1, x2 - x1, y2 - y1};
}

Couleur EcranPanorel::CouleurTrait(std::uint32_t etiquette) const
{
    // The selected label's strokes are black. Other labels are full red while nothing is selected
    // and half-transparent red as soon as something is, so that the selection stands out.
    if (monEtiquetteSelectionnee != 0 && etiquette == monEtiquetteSelectionnee) return Couleur::Noir();
    return monEtiquetteSelectionnee != 0 ? Couleur{1, 0, 0, 0.5} : kRouge;
}

namespace {

// A red disc of 5 points on an item's point; answers its rectangle.
Rect DessineMarque(ContexteDessin& c, const panorel::Coordonnee& item, const Rect& boite)
{
    const Point centre = DansBoite(item, boite);
    const Rect marque{centre.x - 2.5, centre.y - 2.5, 5, 5};
    const Chemin disque = Chemin::RectangleArrondi(marque, 2.5);
    c.Remplis(disque, kRouge);
    c.Trace(disque, kRouge);
    return marque;
}

}  // namespace

void EcranPanorel::drawPoint(ContexteDessin& c, const panorel::CoordonneeEtiquette& point, const Rect& boite)
{
    // The disc's rectangle becomes the label's area for clicks and hovering, so a label drawn this
    // way can be picked by its mark.
    mesToolTips.push_back({point.monIdEtiquette, DessineMarque(c, point, boite)});
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d != nullptr && d->ACrochetSpecial(point.monIdEtiquette)) drawCrochetSpecial(c, point.monIdEtiquette);
}

void EcranPanorel::drawLien(ContexteDessin& c, const panorel::LienEtiquette& lien, const Rect& boite)
{
    mesToolTips.push_back({lien.monIdEtiquette, DessineMarque(c, lien, boite)});
}

// Draws the bracket and answers the point its leader line starts from. A kind other than 1 or 2
// draws no stroke but still answers that point.
Point EcranPanorel::drawCrochet(ContexteDessin& c, const panorel::CrochetEtiquette& crochet, const Rect& boite)
{
    // The corners are scaled without rounding, because CalculeCrochet squares the legs first and
    // rounds afterwards; rounding here would tilt an oblique back.
    Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = {boite.largeur * crochet.mesPoints[i].monX + boite.x,
                boite.hauteur * crochet.mesPoints[i].monY + boite.y};
    const Point milieu = monCtrlAffichagePanorel.CalculeCrochet(p, crochet.maSorte);
    Chemin chemin;
    std::vector<Point> sommets;
    // Both helpers also record the vertex, so that the bounding box below can be worked out
    // without reading the path back.
    auto deplace = [&](Point q) {
        chemin.DeplaceVers(q);
        sommets.push_back(q);
    };
    auto ligne = [&](Point q) {
        chemin.LigneVers(q);
        sommets.push_back(q);
    };
    if (crochet.maSorte == 1) {
        deplace(p[0]);
        ligne(p[1]);
        ligne(p[2]);
        ligne(p[3]);
    } else if (crochet.maSorte == 2) {
        deplace(p[0]);
        ligne(p[1]);
        deplace(p[2]);
        ligne(p[3]);
        // The bar joins the two parallel strokes at the attachment point. Strokes at x = 10 and x
        // = 40 with a middle at y = 25 get a bar from (10, 25) to (40, 25); horizontal strokes get
        // a vertical bar.
        if (p[0].x == p[1].x) {
            deplace({p[0].x, milieu.y});
            ligne({p[2].x, milieu.y});
        } else {
            deplace({milieu.x, p[0].y});
            ligne({milieu.x, p[2].y});
        }
    }
    if (sommets.empty()) return milieu;
    c.Trace(chemin, CouleurTrait(crochet.monIdEtiquette));
    // In points mode the bracket itself answers the mouse, through the box around its vertices. In
    // labels mode the label's text box does, which drawFilet adds.
    if (monModeAffichage == kModePoints) {
        double x0 = sommets[0].x, y0 = sommets[0].y, x1 = x0, y1 = y0;
        for (const Point& q : sommets) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
        mesToolTips.push_back({crochet.monIdEtiquette, Rect{x0, y0, x1 - x0, y1 - y0}});
    }
    return milieu;
}

void EcranPanorel::drawCrochetSpecial(ContexteDessin& c, std::uint32_t etiquette)
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return;
    const Rect image = donneImageRect();
    const Couleur couleur = CouleurTrait(etiquette);
    for (const std::vector<panorel::Coordonnee>& trait : d->DonneCrochetSpecial(etiquette)) {
        // A stroke of fewer than two points has no line to draw.
        if (trait.size() < 2) continue;
        std::vector<Point> p;
        p.reserve(trait.size());
        for (const panorel::Coordonnee& q : trait) p.push_back({q.monX * image.largeur, q.monY * image.hauteur});
        const size_t n = p.size();
        Chemin chemin;
        chemin.DeplaceVers(p[0]).LigneVers(p[1]);
        // The list reads as two points for a first line, then groups of three for the curves, then
        // a last point. Six points give one curve, made from points 3, 4 and 2 in that order, and
        // a line to point 5; three points give two lines.
        const size_t courbes = n > 3 ? (n - 3) / 3 : 0;
        for (size_t j = 0; j < courbes; ++j) chemin.CourbeCubiqueVers(p[3 + 3 * j], p[4 + 3 * j], p[2 + 3 * j]);
        if (n > 2) chemin.LigneVers(p[n - 1]);
        c.Trace(chemin, couleur);
    }
}

// Places the selected label's bubble near its label, inside margins of 5 points, and tries to keep
// it off the anchor, which it would otherwise hide.
Rect EcranPanorel::calculerRectBulleSelectionnee(Point ancre, Point point, std::uint8_t direction, double largeur,
                                                 double hauteur) const
{
    const Rect& b = Limites();
    double x = direction == 3 ? point.x - 240 : direction == 2 ? point.x - 120 : point.x;
    double y = point.y - 10;
    // The right margin is tested after the left one, so it wins when the bubble is too wide for
    // both. The answer tells whether x was moved.
    auto borne = [&] {
        bool bornee = false;
        if (x < 5) {
            x = 5;
            bornee = true;
        }
        if (x + largeur > b.largeur - 5) {
            x = b.largeur - 5 - largeur;
            bornee = true;
        }
        return bornee;
    };
    // A bubble pushed back inside may now cover the anchor; it is then mirrored to the other side.
    // For side 3, an anchor at x = 100 and a label at 60, x starts at -180 and is held at 5; if
    // that covers the anchor, x becomes 100 + 40 = 140, and the margins are applied once more.
    if (borne()) {
        const Rect agrandi{x - 5, y - 5, largeur + 10, hauteur + 10};
        if (agrandi.Contient(ancre)) {
            const double e = point.x - ancre.x;
            if (direction == 3)
                x = ancre.x - e;
            else if (direction == 1)
                x = ancre.x - e - kLargeurBulle;
            borne();
        }
    }
    if (y < 5) y = 5;
    // Tested last, so a bubble too tall for the view keeps its far margin: 120 points in a view of
    // 100 give y = -25.
    if (y + hauteur > b.hauteur - 5) y = b.hauteur - 5 - hauteur;
    return {x, y, largeur, hauteur};
}

// Draws one label: its leader line, then its text on a pale ground or, for the selected label, the
// bubble. The selected case also lays out the view's own controls, so it must run during a draw
// that has just hidden them. Label heights are counted from `point`, whose y is the top of the
// text box.
void EcranPanorel::drawFilet(ContexteDessin& c, std::uint32_t etiquette, Point ancre, Point point,
                             std::uint8_t direction)
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return;
    const std::string terme = EnUTF8(d->DonneTerme(etiquette));
    // A label without a term is skipped entirely; if it is the selected one, no bubble appears.
    if (terme.empty()) return;
    const bool choisie = monEtiquetteSelectionnee != 0 && etiquette == monEtiquetteSelectionnee;
    const bool autreChoisie = monEtiquetteSelectionnee != 0 && !choisie;
    const Police police = PoliceEtiquette(choisie);
    const double w = LargeurTexte(terme, police);
    // An anchor equal to the label's point, as drawFiletIllustration passes, means a label without
    // a leader line.
    const bool avecLigne = !(ancre.x == point.x && ancre.y == point.y);
    Trace filet;
    if (avecLigne) filet.Deplace({std::round(ancre.x) + 0.5, ancre.y});
    Couleur couleurLigne = kRouge;
    Chemin boite;
    Couleur fond = Couleur::Blanc(0.75);
    Point t{};
    double xe = 0;
    if (choisie) {
        couleurLigne = Couleur::Noir();
        fond = kFondBulle;
        const std::string definition = EnUTF8(d->DonneDefinition(etiquette));
        monNomEtiquette->MetsTitre(terme);
        maDefinition->MetsTitre(definition);
        const double k = monBoutonHautParleur->Cadre().largeur;
        const double h1 = cellHeightWithWidth(terme, police, kLargeurMesureNom);
        const double h2 =
            definition.empty() ? 0 : cellHeightWithWidth(definition, PoliceEtiquette(false), kLargeurDefinition);
        // With a name 14 points high the bubble is 25 high; a definition of 40 adds its height and
        // a gap of 4, which gives 69.
        double h = h1 + 11;
        if (!definition.empty()) h += h2 + 4;
        Rect bulle = calculerRectBulleSelectionnee(ancre, point, direction, kLargeurBulle, h);
        // Drawn in by half a point on every side, so that the 1-point border falls on whole pixels
        // and stays inside the computed rectangle.
        bulle = {bulle.x + 0.5, bulle.y + 0.5, bulle.largeur - 1, bulle.hauteur - 1};
        boite = Chemin::RectangleArrondi(bulle, 5);
        monNomEtiquette->MetsCadre(Rect{bulle.x + 4, bulle.y + 5, kLargeurBulle - k - 8, h1});
        maDefinition->MetsCadre(
            Rect{bulle.x + 4, bulle.y + 5 + h1 + 4, kLargeurDefinition, definition.empty() ? 0 : h2});
        const Rect bouton = monBoutonHautParleur->Cadre();
        // Only the button's origin changes: it sits at the bubble's right end, and its width is
        // what the name field was shortened by.
        monBoutonHautParleur->MetsCadre(
            Rect{bulle.x + bulle.largeur - k - 5 + 0.5, bulle.y + 5.5, bouton.largeur, bouton.hauteur});
        // From here on, mouseDown ignores clicks inside the bubble and the cursor areas are cut
        // around it.
        maBulleSelection = bulle;
        if (monModeAffichage != kModeImage) MontreChampsBulle(true);
        // The line ends on the bubble's edge that faces the anchor: the left one if the bubble
        // begins to the right of it, otherwise the right one.
        xe = bulle.x > ancre.x ? bulle.x : bulle.x + bulle.largeur;
    } else {
        if (autreChoisie) {
            couleurLigne = Couleur{1, 0, 0, 0.5};
            fond = Couleur::Blanc(0.5);
        }
        if (direction == 1)
            t = {point.x + 4, point.y};
        else if (direction == 2)
            t = {point.x - w / 2, point.y};
        else if (direction == 3)
            t = {point.x - w - 7, point.y};
        boite = Chemin::Rectangle(Rect{t.x - 3, t.y, w + 6, kHauteurBoite});
        // The text box answers the mouse, two points further along y than it is drawn. The
        // selected label adds none here, as its bubble takes that place.
        mesToolTips.push_back({etiquette, Rect{t.x - 3, t.y + 2, w + 6, kHauteurBoite}});
    }
    if (avecLigne) {
        const double dy = point.y - ancre.y + kHauteurBoite;
        // The vertical part leads from the anchor to the underline of the text box. At three
        // points or less it is left out, and the pen just moves to the underline's height.
        if (std::fabs(dy) <= 3)
            filet.Deplace({ancre.x, point.y + kHauteurBoite});
        else
            filet.LigneDe(0, dy);
        filet.DeplaceDe(0, 0.5);
        double dx;
        // The horizontal part runs on under the whole text, so it depends on its width: for side
        // 1, a text 50 wide whose label lies 30 to the right of the anchor gives 30 + 58 = 88.
        if (choisie)
            dx = xe - ancre.x;
        else if (direction == 3)
            dx = (point.x - ancre.x) - (w + 12);
        else
            dx = (point.x - ancre.x) + (w + 8);
        filet.LigneDe(dx, 0);
        c.Trace(filet.chemin, couleurLigne);
    }
    // Filled after the line, so that the ground covers what passes beneath it. The bubble's words
    // are not drawn here: its two fields show them.
    c.Remplis(boite, fond);
    if (choisie) {
        c.Trace(boite, kBordBulle);
    } else {
        c.DessineTexte(terme, Rect{t.x, t.y, w, kHauteurBoite}, police, Couleur::Noir(autreChoisie ? 0.5 : 1));
    }
}

// Draws the leader line of a point or a link, given as bare coordinates with the label number
// apart, so that points mode can pass either kind.
void EcranPanorel::drawFiletPoint(ContexteDessin& c, const panorel::Coordonnee& point, std::uint32_t etiquette,
                                  const panorel::PositionEtiquette& position, const Rect& boite)
{
    const Point p = DansBoite(point, boite);
    const Point q = DansBoite(position, boite);
    const Point ancre{p.x + 0.5, p.y};
    Point label{q.x + 1.5, q.y};
    panorel::AccesDonneesPanorel* d = Donnees();
    // For such a label a nearly level line is made level. In a box 1000 high, an underline 20
    // points off the anchor (0.02) is moved to it, drawFilet finds a vertical step of 0 and draws
    // just the horizontal part; one 40 points off stays where it is.
    if (d != nullptr && d->ACrochetSpecial(etiquette)) {
        drawCrochetSpecial(c, etiquette);
        // The label's underline then lies level with the point.
        if (boite.hauteur > 0 && std::fabs(label.y - ancre.y + kHauteurBoite) / boite.hauteur < 0.03)
            label.y = ancre.y - kHauteurBoite;
    }
    drawFilet(c, etiquette, ancre, label, position.maDirection);
}

void EcranPanorel::drawFiletLienEtiquette(ContexteDessin& c, const panorel::FiletLienEtiquette& filet,
                                          const Rect& boite)
{
    const Point p = DansBoite(filet.monLien, boite);
    const Point q = DansBoite(filet.maPosition, boite);
    drawFilet(c, filet.monLien.monIdEtiquette, Point{p.x + 0.5, p.y + 1.5}, Point{q.x + 1.5, q.y},
              filet.maPosition.maDirection);
}

void EcranPanorel::drawFiletCrochet(ContexteDessin& c, const panorel::CrochetEtiquette& crochet,
                                    const panorel::PositionEtiquette& position, const Rect& boite)
{
    const Point milieu = drawCrochet(c, crochet, boite);
    const Point p1 = DansBoite(crochet.mesPoints[1], boite);
    const Point p2 = DansBoite(crochet.mesPoints[2], boite);
    const Point q = DansBoite(position, boite);
    Point depart = milieu;
    // The underline's height is compared with the back's two ends. For a back from y = 100 to 160
    // and an underline at 130, 30 is less than 60, so the line starts at 130 and needs no vertical
    // part; an underline at 170 keeps the attachment point.
    const double haut = std::min(p1.y, p2.y);
    // A vertical back beside the label: the line runs straight to it.
    if (p1.x == p2.x && q.y + kHauteurBoite > haut && q.y + kHauteurBoite - haut < std::fabs(p1.y - p2.y))
        depart = {milieu.x, q.y + kHauteurBoite};
    drawFilet(c, crochet.monIdEtiquette, depart, Point{q.x + 2, q.y}, position.maDirection);
}

// A label placed on the illustration has no item to point at. The same point is passed as anchor
// and label, which makes drawFilet leave the line out.
void EcranPanorel::drawFiletIllustration(ContexteDessin& c, const panorel::FiletIllustration& filet)
{
    const Rect boite = BoiteSousImage(filet.monNoSousImage, donneImageRect());
    const Point p{std::round(boite.x + boite.largeur * filet.maPosition.monX),
                  std::round(boite.y + boite.hauteur * filet.maPosition.monY)};
    drawFilet(c, filet.maPosition.monIdEtiquette, p, p, filet.maPosition.maDirection);
}

// Draws the marks of a plate, and leader lines just for the label under the mouse and the selected
// one. The selected item is held back while the others are drawn and comes last, so that its
// bubble lies above them.
void EcranPanorel::drawPointsInRect(ContexteDessin& c, const Rect& image)
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return;
    const std::uint32_t choisie = monEtiquetteSelectionnee;
    // The selected label's items, the last of each kind met.
    bool aPoint = false, aCrochet = false, aPlacee = false;
    panorel::Coordonnee point;
    Rect boitePoint, boiteCrochet;
    panorel::CrochetEtiquette crochetChoisi;
    panorel::FiletIllustration placeeChoisie;
    // Points, then links, the same way; a selected one of either is
    // remembered in the same place.
    auto marques = [&](const auto& liste, auto dessine) {
        for (const auto& [sousImage, items] : liste) {
            const Rect boite = BoiteSousImage(sousImage, image);
            for (const auto& item : items) {
                if (choisie != 0 && item.monIdEtiquette == choisie) {
                    aPoint = true;
                    // Only the coordinates are kept; the number is already known as the selected
                    // label's. A later match replaces an earlier one, and a link replaces a point.
                    point = item;
                    boitePoint = boite;
                    continue;
                }
                // The hovered label's line goes first and its mark is then drawn over the line's
                // start.
                if (maSourisSurPoint != 0 && item.monIdEtiquette == maSourisSurPoint)
                    drawFiletPoint(c, item, item.monIdEtiquette, d->DonnePositionEtiquette(item.monIdEtiquette), boite);
                dessine(item, boite);
            }
        }
    };
    marques(d->DonnePoints(monIdEcran),
            [&](const panorel::CoordonneeEtiquette& p, const Rect& boite) { drawPoint(c, p, boite); });
    marques(d->DonneLiens(monIdEcran),
            [&](const panorel::LienEtiquette& l, const Rect& boite) { drawLien(c, l, boite); });
    for (const auto& [sousImage, crochets] : d->DonneCrochets(monIdEcran)) {
        const Rect boite = BoiteSousImage(sousImage, image);
        for (const panorel::CrochetEtiquette& k : crochets) {
            if (choisie != 0 && k.monIdEtiquette == choisie) {
                aCrochet = true;
                crochetChoisi = k;
                boiteCrochet = boite;
                continue;
            }
            if (maSourisSurPoint != 0 && k.monIdEtiquette == maSourisSurPoint)
                drawFiletCrochet(c, k, d->DonnePositionEtiquette(k.monIdEtiquette), boite);
            drawCrochet(c, k, boite);
        }
    }
    for (const panorel::FiletIllustration& f : d->DonneFiletsIllustrations(monIdEcran)) {
        if (choisie != 0 && f.maPosition.monIdEtiquette == choisie) {
            aPlacee = true;
            placeeChoisie = f;
            continue;
        }
        // Labels without a mark have nothing to hover over, so they appear when the last click
        // fell inside their sub-image.
        if (BoiteSousImage(f.monNoSousImage, image).Contient(monDernierClic)) drawFiletIllustration(c, f);
    }
    // One bubble at most: a point or link comes before a bracket, and a bracket before a placed
    // label.
    if (aPoint)
        drawFiletPoint(c, point, choisie, d->DonnePositionEtiquette(choisie), boitePoint);
    else if (aCrochet)
        drawFiletCrochet(c, crochetChoisi, d->DonnePositionEtiquette(choisie), boiteCrochet);
    else if (aPlacee)
        drawFiletIllustration(c, placeeChoisie);
}

// Draws every label of the plate with its line, whatever the mouse does. As in points mode the
// selected one is held back and drawn last, but here links are remembered apart from points, since
// their line starts from a slightly different place.
void EcranPanorel::drawFiletsInRect(ContexteDessin& c, const Rect& image)
{
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return;
    const std::uint32_t choisie = monEtiquetteSelectionnee;
    // The selection is matched on the number in the label's position record, and a selection of 0
    // matches nothing, not even a record numbered 0.
    auto estChoisie = [&](const panorel::PositionEtiquette& q) { return choisie != 0 && q.monIdEtiquette == choisie; };
    bool aPoint = false, aLien = false, aCrochet = false, aPlacee = false;
    panorel::FiletPointEtiquette pointChoisi;
    panorel::FiletLienEtiquette lienChoisi;
    panorel::FiletCrochetEtiquette crochetChoisi;
    panorel::FiletIllustration placeeChoisie;
    Rect boitePoint, boiteLien, boiteCrochet;
    for (const auto& [sousImage, filets] : d->DonneFiletsPoints(monIdEcran)) {
        const Rect boite = BoiteSousImage(sousImage, image);
        for (const panorel::FiletPointEtiquette& f : filets) {
            if (estChoisie(f.maPosition)) {
                aPoint = true;
                pointChoisi = f;
                boitePoint = boite;
            } else {
                drawFiletPoint(c, f.monPoint, f.monPoint.monIdEtiquette, f.maPosition, boite);
            }
        }
    }
    for (const auto& [sousImage, filets] : d->DonneFiletsLiens(monIdEcran)) {
        const Rect boite = BoiteSousImage(sousImage, image);
        for (const panorel::FiletLienEtiquette& f : filets) {
            if (estChoisie(f.maPosition)) {
                aLien = true;
                lienChoisi = f;
                boiteLien = boite;
            } else {
                drawFiletLienEtiquette(c, f, boite);
            }
        }
    }
    for (const auto& [sousImage, filets] : d->DonneFiletsCrochets(monIdEcran)) {
        const Rect boite = BoiteSousImage(sousImage, image);
        for (const panorel::FiletCrochetEtiquette& f : filets) {
            if (estChoisie(f.maPosition)) {
                aCrochet = true;
                crochetChoisi = f;
                boiteCrochet = boite;
            } else {
                drawFiletCrochet(c, f.monCrochet, f.maPosition, boite);
            }
        }
    }
    for (const panorel::FiletIllustration& f : d->DonneFiletsIllustrations(monIdEcran)) {
        if (estChoisie(f.maPosition)) {
            aPlacee = true;
            placeeChoisie = f;
        } else {
            drawFiletIllustration(c, f);
        }
    }
    // The first kind found wins, in the order point, link, bracket, placed label, so a label
    // present under two kinds gets a single bubble.
    if (aPoint)
        drawFiletPoint(c, pointChoisi.monPoint, pointChoisi.monPoint.monIdEtiquette, pointChoisi.maPosition,
                       boitePoint);
    else if (aLien)
        drawFiletLienEtiquette(c, lienChoisi, boiteLien);
    else if (aCrochet)
        drawFiletCrochet(c, crochetChoisi.monCrochet, crochetChoisi.maPosition, boiteCrochet);
    else if (aPlacee)
        drawFiletIllustration(c, placeeChoisie);
}

void EcranPanorel::mouseDown(Point p)
{
    // Kept even when the click changes no selection, because the next draw in points mode uses it
    // to choose the placed labels.
    monDernierClic = p;
    // A click inside the bubble must not fall through to the labels it covers, nor close it.
    if (monEtiquetteSelectionnee != 0 && maBulleSelection.Contient(p)) return;
    std::uint32_t trouvee = 0;
    for (const ToolTip& t : mesToolTips) {
        // In points mode the selected bracket still has an area of its own. Skipping it lets a
        // click there reach another label beneath or, failing that, clear the selection.
        if (monEtiquetteSelectionnee != 0 && t.idEtiquette == monEtiquetteSelectionnee) continue;
        if (t.rect.Contient(p)) {
            trouvee = t.idEtiquette;
            break;
        }
    }
    // A click that meets no label passes 0, which deselects and closes the bubble.
    setEtiquetteSelectionnee(trouvee);
    if (trouvee == 0 || monDelegate == nullptr) return;
    panorel::AccesDonneesPanorel* d = Donnees();
    const std::string terme = d != nullptr ? EnUTF8(d->DonneTerme(trouvee)) : std::string();
    // A second notice, with the word itself, follows the one sent by setEtiquetteSelectionnee. A
    // deselection or a label without a term sends no word.
    if (!terme.empty()) monDelegate->ecranPanorelDidChangeSelection(terme);
}

void EcranPanorel::mouseMoved(Point p)
{
    // The hovered label affects the drawing in points mode alone, so other modes need no tracking
    // or redraw.
    if (monModeAffichage != kModePoints) return;
    bool trouve = false, change = false;
    for (const ToolTip& t : mesToolTips) {
        if (!t.rect.Contient(p)) continue;
        trouve = true;
        if (t.idEtiquette != maSourisSurPoint) {
            maSourisSurPoint = t.idEtiquette;
            change = true;
        }
    }
    // Leaving the areas clears the hovered label, and the redraw this asks for removes its line.
    if (!trouve && maSourisSurPoint != 0) {
        maSourisSurPoint = 0;
        change = true;
    }
    if (change) MetsBesoinAffichage();
}

// Adds the parts of r that e does not cover, up to four rectangles: full-height pieces left and
// right, then the rest below and above in y. With r = {0, 0, 100, 20} and e = {40, -10, 20, 50},
// the result is {0, 0, 40, 20} and {60, 0, 40, 20}. An r wholly covered adds nothing.
void EcranPanorel::addCursorRect(std::vector<Rect>& rects, const Rect& r, const Rect& e)
{
    const double ix0 = std::max(r.x, e.x), iy0 = std::max(r.y, e.y);
    const double ix1 = std::min(r.x + r.largeur, e.x + e.largeur), iy1 = std::min(r.y + r.hauteur, e.y + e.hauteur);
    if (e.EstVide() || ix1 <= ix0 || iy1 <= iy0) {
        rects.push_back(r);
        return;
    }
    // The last two pieces are limited to the overlap's width, so that they do not repeat the side
    // pieces.
    const double xl = std::max(e.x, r.x), xr = std::min(e.x + e.largeur, r.x + r.largeur);
    if (e.x > r.x) rects.push_back({r.x, r.y, e.x - r.x, r.hauteur});
    if (r.x + r.largeur > e.x + e.largeur)
        rects.push_back({e.x + e.largeur, r.y, r.x + r.largeur - e.x - e.largeur, r.hauteur});
    if (e.y > r.y) rects.push_back({xl, r.y, xr - xl, e.y - r.y});
    if (r.y + r.hauteur > e.y + e.hauteur)
        rects.push_back({xl, e.y + e.hauteur, xr - xl, r.y + r.hauteur - e.y - e.hauteur});
}

std::vector<Rect> EcranPanorel::resetCursorRects() const
{
    std::vector<Rect> rects;
    // The bubble is cut out of the labels' areas because mouseDown ignores clicks there; the
    // speaker button, which lies inside it, is added back whole.
    for (const ToolTip& t : mesToolTips) addCursorRect(rects, t.rect, maBulleSelection);
    if (!monBoutonHautParleur->EstCachee()) rects.push_back(monBoutonHautParleur->Cadre());
    return rects;
}

std::string EcranPanorel::Curseur(Point p) const
{
    // The areas are worked out again at each call, so the answer follows the last draw without a
    // stored copy to keep up to date.
    for (const Rect& r : resetCursorRects())
        if (r.Contient(p)) return kCurseurMain;
    return {};
}

bool EcranPanorel::SourisEnfoncee(Point p)
{
    mouseDown(p);
    return true;
}

void EcranPanorel::SourisDeplacee(Point p)
{
    mouseMoved(p);
}

void EcranPanorel::prononcerEtiquette(double tempsEvenement)
{
    // Refuses an event dated before the end of the last sound. After a sound started by an event
    // at time 100 that played for 2 seconds the limit is 102, so an event dated 101 is dropped
    // even if it is handled later.
    if (tempsEvenement < maDernierePrononciation) return;
    panorel::AccesDonneesPanorel* d = Donnees();
    if (d == nullptr) return;
    const std::uint32_t son = static_cast<std::uint32_t>(monBoutonHautParleur->Tag());
    const panorel::OctetsP octets = son != 0 ? d->DonneSonEtiquette(son) : nullptr;
    if (!octets || octets->DonneTaille() <= 0) return;
    std::unique_ptr<LecteurOgg> lecteur = CreeLecteurOgg(octets);
    // The sound plays with the run loop turning: a click that comes in
    // meanwhile carries an earlier time than the end set here.
    maDernierePrononciation = std::max(maDernierePrononciation, MaintenantEnSecondes() + 3600);
    const double t0 = MaintenantEnSecondes();
    lecteur->JoueSurSortieParDefaut();
    const double t1 = MaintenantEnSecondes();
    // Replaces the provisional limit of an hour ahead with the real end, counted from the event's
    // time; without this the button would stay silent for that hour.
    maDernierePrononciation = tempsEvenement + (t1 - t0);
}

void EcranPanorel::afficherPublicite()
{
    plat::ui::Vue* sup = SuperVue();
    // The count serves as the state: three subviews mean no panel is up. The two added below make
    // five, so a second call changes nothing, and cacherPublicite looks for exactly five.
    if (sup == nullptr || sup->SousVues().size() != 3) return;
    const Rect f = Cadre();
    std::unique_ptr<plat::ui::Vue> panneau = IncitatifPanorel();
    std::unique_ptr<plat::ui::Vue> bandeau = IncitatifPanorel2();
    if (plat::ui::Controle* bouton = trouveUnBoutonDansLaVue(*bandeau); bouton != nullptr) {
        bouton->MetsAction([this](plat::ui::Controle&) { enSavoirPlusModule(); });
        bouton->MetsActif(!AdresseInfoModule().empty());
    }
    const double sw = panneau->Cadre().largeur, sh = panneau->Cadre().hauteur, bh = bandeau->Cadre().hauteur;
    // Makes room for the side panel and the strip. A view of {0, 0, 800, 600} with a panel 200
    // wide and a strip 50 high becomes {0, 50, 600, 550}; the container takes {600, 50, 200, 550}
    // and the strip {0, 0, 800, 50}.
    MetsCadre(Rect{f.x, f.y + bh, f.largeur - sw, f.hauteur - bh});
    panneau->MetsCadre(Rect{0, (f.hauteur - bh - sh) * 0.5, sw, sh});
    bandeau->MetsCadre(Rect{f.x, f.y, f.largeur, bh});
    auto conteneur =
        std::make_unique<ConteneurPublicitePanorel>(Rect{f.x + f.largeur - sw, f.y + bh, sw, f.hauteur - bh});
    conteneur->setEcranPanorel(this);
    conteneur->AjouteSousVue(std::move(panneau));
    // The order of these two additions matters: cacherPublicite expects the container at index 3
    // and the strip at index 4.
    auto& c = static_cast<ConteneurPublicitePanorel&>(sup->AjouteSousVue(std::move(conteneur)));
    sup->AjouteSousVue(std::move(bandeau));
    // The size passed is the current one, so the container keeps its frame and just places its
    // panel for the plate view's new width.
    c.resizeWithOldSuperviewSize(plat::ui::Taille{sup->Cadre().largeur, sup->Cadre().hauteur});
}

void EcranPanorel::cacherPublicite()
{
    plat::ui::Vue* sup = SuperVue();
    if (sup == nullptr || sup->SousVues().size() != 5) return;
    // Only the panel this view put there goes; other views are left alone.
    auto* c = dynamic_cast<ConteneurPublicitePanorel*>(sup->SousVues()[3].get());
    if (c == nullptr || c->ecranPanorel() != this) return;
    plat::ui::Vue& conteneur = *c;
    plat::ui::Vue& bandeau = *sup->SousVues()[4];
    const Rect f = Cadre();
    // Undoes the change made by afficherPublicite using the two views' present sizes, so it must
    // come before they are removed. {0, 50, 600, 550} goes back to {0, 0, 800, 600}.
    MetsCadre(Rect{f.x, f.y - bandeau.Cadre().hauteur, f.largeur + conteneur.Cadre().largeur,
                   f.hauteur + bandeau.Cadre().hauteur});
    bandeau.RetireDeSuperVue();
    conteneur.RetireDeSuperVue();
}

// Searches depth first in subview order and answers the first button met, or null when there is
// none; the view passed in is not tested itself.
plat::ui::Controle* EcranPanorel::trouveUnBoutonDansLaVue(plat::ui::Vue& vue)
{
    for (const std::unique_ptr<plat::ui::Vue>& sous : vue.SousVues()) {
        auto* controle = dynamic_cast<plat::ui::Controle*>(sous.get());
        if (controle != nullptr && controle->Genre() == plat::ui::GenreControle::Bouton) return controle;
        if (plat::ui::Controle* dedans = trouveUnBoutonDansLaVue(*sous); dedans != nullptr) return dedans;
    }
    return nullptr;
}

namespace {

std::string& AdresseInfo()
{
    // One address for the process, made on first use and empty until it is set. afficherPublicite
    // reads it when it builds the strip, so an address set later does not enable a button already
    // shown.
    static std::string adresse;
    return adresse;
}

}  // namespace

void EcranPanorel::MetsAdresseInfoModule(std::string adresse)
{
    AdresseInfo() = std::move(adresse);
}

const std::string& EcranPanorel::AdresseInfoModule()
{
    return AdresseInfo();
}

void EcranPanorel::enSavoirPlusModule()
{
    // Tested again at the click, since the address can change after the button was set up.
    if (!AdresseInfoModule().empty()) plat::OuvreURL(AdresseInfoModule());
}
