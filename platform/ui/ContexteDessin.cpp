/*
 * Records drawing calls as a display list and writes that list out as SVG text. Chemin builds
 * paths as segments; the methods of ContexteDessin append one element each to liste_, in call
 * order, and nothing is rendered at that point. EcrisSVG replays the list, turning paths into path
 * data and saved states into nested groups. It leaves the list untouched, so writing again gives
 * the same text. Order matters: a transform, clip or shadow acts on what is recorded after it.
 */
#include "platform/ui/ContexteDessin.h"

#include <cmath>

#include "platform/ui/Images.h"
#include "platform/ui/NombreSVG.h"

namespace plat::ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string N(double v)
{
    return NombreSVG(v);
}

std::string CouleurSVG(Couleur c)
{
    // Components outside 0 to 1 are clamped before scaling, then rounded: 0.6 gives 153, and 1.2
    // gives 255. Alpha is left out here and goes into separate opacity attributes.
    auto octet = [](double v) { return std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255))); };
    return "rgb(" + octet(c.rouge) + "," + octet(c.vert) + "," + octet(c.bleu) + ")";
}

std::string OpaciteSVG(const char* attribut, Couleur c)
{
    // Opaque is the SVG default, so nothing is written for it. Otherwise the text starts with a
    // space, ready to be appended to a tag.
    if (c.alpha >= 1) return {};
    return std::string(" ") + attribut + "=\"" + N(c.alpha) + "\"";
}

void Echappe(std::string& sortie, const std::string& texte)
{
    // The escapes go straight to the output and are not read again, so their own ampersands are
    // not escaped twice. The bytes of multi-byte UTF-8 characters match no case and pass
    // unchanged. The quote is covered because the result also serves inside an attribute.
    for (char c : texte) {
        switch (c) {
            case '&': sortie += "&amp;"; break;
            case '<': sortie += "&lt;"; break;
            case '>': sortie += "&gt;"; break;
            case '"': sortie += "&quot;"; break;
            default: sortie += c;
        }
    }
}

std::string CheminSVG(const Chemin& chemin)
{
    // The commands are in capitals, hence absolute coordinates: a segment can be written without
    // knowing where the last one ended.
    std::string d;
    for (const auto& s : chemin.Segments()) {
        if (!d.empty()) d += ' ';
        switch (s.genre) {
            case SegmentChemin::Deplace: d += "M" + N(s.x) + " " + N(s.y); break;
            case SegmentChemin::Ligne: d += "L" + N(s.x) + " " + N(s.y); break;
            case SegmentChemin::Ferme: d += "Z"; break;
            case SegmentChemin::Quadratique: d += "Q" + N(s.cx) + " " + N(s.cy) + " " + N(s.x) + " " + N(s.y); break;
            case SegmentChemin::Cubique:
                d += "C" + N(s.cx) + " " + N(s.cy) + " " + N(s.cx2) + " " + N(s.cy2) + " " + N(s.x) + " " + N(s.y);
                break;
            case SegmentChemin::Arc: {
                // A segment holds the centre and angles in degrees, while an SVG arc wants end
                // points, so both ends are worked out here. With centre (10, 10), radius 5 and
                // angles 0 to 90, the arc runs from (15, 10) to about (10, 15).
                double a0 = s.angleDebut * kPi / 180, a1 = s.angleFin * kPi / 180;
                double x0 = s.x + s.rayon * std::cos(a0), y0 = s.y + s.rayon * std::sin(a0);
                double x1 = s.x + s.rayon * std::cos(a1), y1 = s.y + s.rayon * std::sin(a1);
                double balayage = std::fabs(s.angleFin - s.angleDebut);
                // The sweep flag: 1 follows growing angles, which turn clockwise on screen because
                // y grows downwards in SVG.
                const std::string sens = s.angleFin > s.angleDebut ? "1" : "0";
                const std::string rayons = " A" + N(s.rayon) + " " + N(s.rayon) + " 0 ";
                // A line leads from the current point to the start of the arc, so arcs placed one
                // after another are joined by straight sides.
                d += "L" + N(x0) + " " + N(y0);
                if (balayage >= 360) {
                    // A whole turn ends where it starts, which an SVG arc
                    // draws as nothing: it goes through the opposite point.
                    double xm = s.x - s.rayon * std::cos(a0), ym = s.y - s.rayon * std::sin(a0);
                    // Two half turns, each with the large-arc flag at 0. For centre (10, 10),
                    // radius 5 and start 0, the path goes from (15, 10) to (5, 10) and back. A
                    // sweep above 360 also draws a single turn.
                    d += rayons + "0 " + sens + " " + N(xm) + " " + N(ym) + rayons + "0 " + sens + " " + N(x0) + " " +
                         N(y0);
                    break;
                }
                // Two points and a radius fit both a short and a long arc; the flag picks the long
                // one above 180 degrees. A sweep from 0 to -270 gives 1 here and 0 for the
                // direction.
                d += rayons + (balayage > 180 ? "1" : "0") + " " + sens + " " + N(x1) + " " + N(y1);
                break;
            }
        }
    }
    return d;
}

}  // namespace

// The path itself is returned, as by the other segment methods, so that calls can be chained.
Chemin& Chemin::DeplaceVers(Point p)
{
    segments_.push_back({SegmentChemin::Deplace, p.x, p.y});
    return *this;
}

Chemin& Chemin::LigneVers(Point p)
{
    segments_.push_back({SegmentChemin::Ligne, p.x, p.y});
    return *this;
}

Chemin& Chemin::Arc(Point c, double rayon, double a0, double a1)
{
    // For an arc, x and y are the centre, not the end point as in the other drawn segments.
    segments_.push_back({SegmentChemin::Arc, c.x, c.y, rayon, a0, a1});
    return *this;
}

Chemin& Chemin::ArcHoraire(Point c, double rayon, double a0, double a1)
{
    // Falling angles are what make the arc turn the other way, so whole turns are taken off the
    // end until it is no longer above the start. From 0 to 90 becomes 0 to -270; from 0 to 450
    // takes off two turns and also ends at -270. Angles that already fall are kept.
    if (a1 > a0) a1 -= std::ceil((a1 - a0) / 360) * 360;
    return Arc(c, rayon, a0, a1);
}

Chemin& Chemin::CourbeCubiqueVers(Point controle1, Point controle2, Point fin)
{
    // The end point goes in x and y, as for a line; the control points have fields of their own.
    // CheminSVG writes them in the order SVG wants, controls first.
    SegmentChemin s{SegmentChemin::Cubique, fin.x, fin.y};
    s.cx = controle1.x;
    s.cy = controle1.y;
    s.cx2 = controle2.x;
    s.cy2 = controle2.y;
    segments_.push_back(s);
    return *this;
}

Chemin& Chemin::CourbeVers(Point controle, Point fin)
{
    // A single control point, so cx2 and cy2 are not read for this kind.
    SegmentChemin s{SegmentChemin::Quadratique, fin.x, fin.y};
    s.cx = controle.x;
    s.cy = controle.y;
    segments_.push_back(s);
    return *this;
}

Chemin& Chemin::Ferme()
{
    segments_.push_back({SegmentChemin::Ferme});
    return *this;
}

Chemin Chemin::Rectangle(const Rect& r)
{
    Chemin c;
    c.DeplaceVers({r.x, r.y})
        .LigneVers({r.x + r.largeur, r.y})
        .LigneVers({r.x + r.largeur, r.y + r.hauteur})
        .LigneVers({r.x, r.y + r.hauteur})
        .Ferme();
    return c;
}

Chemin Chemin::RectangleArrondi(const Rect& r, double rayon)
{
    // The radius is held to half the shorter side, or the corners would overlap: a 40 by 20
    // rectangle asked for 15 gets 10. A negative radius or size gives 0, hence the plain
    // rectangle.
    rayon = std::max(0.0, std::min({rayon, r.largeur / 2, r.hauteur / 2}));
    if (rayon == 0) return Rectangle(r);
    Chemin c;
    double x0 = r.x, y0 = r.y, x1 = r.x + r.largeur, y1 = r.y + r.hauteur;
    // Only the corners are listed: the line CheminSVG draws to the start of each arc makes the
    // sides, and Ferme makes the last. With y downwards, 270 degrees is the top and 0 the right,
    // so the first arc is the top right corner.
    c.DeplaceVers({x0 + rayon, y0})
        .Arc({x1 - rayon, y0 + rayon}, rayon, 270, 360)
        .Arc({x1 - rayon, y1 - rayon}, rayon, 0, 90)
        .Arc({x0 + rayon, y1 - rayon}, rayon, 90, 180)
        .Arc({x0 + rayon, y0 + rayon}, rayon, 180, 270)
        .Ferme();
    return c;
}

Chemin Chemin::Ovale(const Rect& r)
{
    Chemin c;
    double rayon = std::min(r.largeur, r.hauteur) / 2;
    c.Arc({r.x + r.largeur / 2, r.y + r.hauteur / 2}, rayon, 0, 180)
        .Arc({r.x + r.largeur / 2, r.y + r.hauteur / 2}, rayon, 180, 360)
        .Ferme();
    return c;
}

void ContexteDessin::Translate(double dx, double dy)
{
    ElementAffichage e{ElementAffichage::Translation};
    // The point p0 serves as a pair of numbers here: the offsets, and in Echelle the two factors.
    e.p0 = {dx, dy};
    liste_.push_back(std::move(e));
}

void ContexteDessin::Echelle(double sx, double sy)
{
    ElementAffichage e{ElementAffichage::Echelle};
    e.p0 = {sx, sy};
    liste_.push_back(std::move(e));
}

void ContexteDessin::Decoupe(const Chemin& c)
{
    ElementAffichage e{ElementAffichage::Decoupe};
    e.chemin = c;
    liste_.push_back(std::move(e));
}

void ContexteDessin::Remplis(const Chemin& c, Couleur couleur)
{
    ElementAffichage e{ElementAffichage::Remplis};
    e.chemin = c;
    e.couleur = couleur;
    liste_.push_back(std::move(e));
}

void ContexteDessin::Trace(const Chemin& c, Couleur couleur, double epaisseur)
{
    ElementAffichage e{ElementAffichage::Trace};
    e.chemin = c;
    e.couleur = couleur;
    e.epaisseur = epaisseur;
    liste_.push_back(std::move(e));
}

// An empty path is accepted and means the whole drawing, as EcrisSVG reads it.
void ContexteDessin::DegradeAxial(const Chemin& c, Point p0, Couleur c0, Point p1, Couleur c1)
{
    ElementAffichage e{ElementAffichage::DegradeAxial};
    e.chemin = c;
    e.p0 = p0;
    e.p1 = p1;
    e.couleur = c0;
    e.couleur2 = c1;
    liste_.push_back(std::move(e));
}

void ContexteDessin::MetsOmbre(const Ombre& o)
{
    // The shadow paints nothing by itself; it is a state for the elements that follow.
    ElementAffichage e{ElementAffichage::MetsOmbre};
    e.ombre = o;
    liste_.push_back(std::move(e));
}

void ContexteDessin::DessineTexte(const std::string& texteUtf8, const Rect& r, const Police& police, Couleur couleur)
{
    ElementAffichage e{ElementAffichage::Texte};
    e.texte = texteUtf8;
    e.rect = r;
    e.police = police;
    e.couleur = couleur;
    liste_.push_back(std::move(e));
}

void ContexteDessin::DessineImage(const std::string& nom, const Rect& r, OperationComposition op, double fraction)
{
    // The check is made when the call is recorded. An image with no width is reported and leaves
    // no element, so EcrisSVG writes no reference to it.
    if (Images::Taille(nom).largeur <= 0) {
        Images::SignaleAbsente(nom);
        return;
    }
    ElementAffichage e{ElementAffichage::Image};
    e.texte = nom;
    e.rect = r;
    e.operation = op;
    e.fraction = fraction;
    liste_.push_back(std::move(e));
}

std::string ContexteDessin::EcrisSVG(Taille taille) const
{
    std::string s;
    // A rough guess at the final length, to spare reallocations; a longer text still grows as
    // needed.
    s.reserve(128 + liste_.size() * 96);
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(taille.largeur) + "\" height=\"" + N(taille.hauteur) +
         "\">\n";
    // Each Sauve opens a group that its Restaure closes; a clip, a transform
    // or a shadow opens a group closed by the next Restaure too.
    std::vector<int> groupes{0};
    // Clips, shadows and gradients share this counter, so no number is used twice in one text, and
    // their letters tell the kinds apart.
    int prochainId = 1;
    std::string ombre;  // the filter attribute of the shadow in force
    // The innermost count remembers how many groups are to be closed. Sauve, Translate, Decoupe,
    // Restaure takes the counts from {0} to {0,0}, {0,1}, {0,2}, then writes two closing tags and
    // returns to {0}.
    auto ouvre = [&](const std::string& attributs) {
        s += "<g" + attributs + ">\n";
        ++groupes.back();
    };
    for (const auto& e : liste_) {
        switch (e.genre) {
            // Only a new count is pushed; no tag is written until a transform or a clip needs one.
            case ElementAffichage::Sauve: groupes.push_back(0); break;
            case ElementAffichage::Restaure:
                // The first count is never popped here, so a Restaure without its Sauve is ignored
                // and the ouvre function has a count to raise.
                if (groupes.size() > 1) {
                    for (int i = 0; i < groupes.back(); ++i) s += "</g>\n";
                    groupes.pop_back();
                    ombre.clear();
                }
                break;
            case ElementAffichage::Translation:
                // Transforms nest, so the later one is applied to points first: after a
                // translation by 10 and a scale by 2, x 5 lands at 2 * 5 + 10 = 20.
                ouvre(" transform=\"translate(" + N(e.p0.x) + " " + N(e.p0.y) + ")\"");
                break;
            case ElementAffichage::Echelle: ouvre(" transform=\"scale(" + N(e.p0.x) + " " + N(e.p0.y) + ")\""); break;
            case ElementAffichage::Decoupe: {
                std::string id = "d" + std::to_string(prochainId++);
                // The clip must be defined under its id for the group to refer to it. Clips opened
                // one inside another add up: only their common area shows.
                s += "<clipPath id=\"" + id + "\"><path d=\"" + CheminSVG(e.chemin) + "\"/></clipPath>\n";
                ouvre(" clip-path=\"url(#" + id + ")\"");
                break;
            }
            case ElementAffichage::MetsOmbre: {
                std::string id = "o" + std::to_string(prochainId++);
                // SVG takes a standard deviation, written as half of the blur: a blur of 4 gives
                // 2.
                s += "<filter id=\"" + id + "\"><feDropShadow dx=\"" + N(e.ombre.dx) + "\" dy=\"" + N(e.ombre.dy) +
                     "\" stdDeviation=\"" + N(e.ombre.flou / 2) + "\" flood-color=\"" + CouleurSVG(e.ombre.couleur) +
                     "\" flood-opacity=\"" + N(e.ombre.couleur.alpha) + "\"/></filter>\n";
                // A new shadow replaces the previous one instead of adding to it. The attribute is
                // put on each fill, stroke, gradient and text that follows, so no group has to be
                // closed for it.
                ombre = " filter=\"url(#" + id + ")\"";
                break;
            }
            case ElementAffichage::Remplis:
                s += "<path d=\"" + CheminSVG(e.chemin) + "\" fill=\"" + CouleurSVG(e.couleur) + "\"" +
                     OpaciteSVG("fill-opacity", e.couleur) + ombre + "/>\n";
                break;
            case ElementAffichage::Trace:
                s += "<path d=\"" + CheminSVG(e.chemin) + "\" fill=\"none\" stroke=\"" + CouleurSVG(e.couleur) +
                     "\" stroke-width=\"" + N(e.epaisseur) + "\"" + OpaciteSVG("stroke-opacity", e.couleur) + ombre +
                     "/>\n";
                break;
            case ElementAffichage::DegradeAxial: {
                std::string id = "g" + std::to_string(prochainId++);
                // With userSpaceOnUse the two points are in the drawing's coordinates; by default
                // SVG would read them as fractions of the painted shape's box.
                s += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + N(e.p0.x) +
                     "\" y1=\"" + N(e.p0.y) + "\" x2=\"" + N(e.p1.x) + "\" y2=\"" + N(e.p1.y) +
                     "\"><stop offset=\"0\" stop-color=\"" + CouleurSVG(e.couleur) + "\" stop-opacity=\"" +
                     N(e.couleur.alpha) + "\"/><stop offset=\"1\" stop-color=\"" + CouleurSVG(e.couleur2) +
                     "\" stop-opacity=\"" + N(e.couleur2.alpha) + "\"/></linearGradient>\n";
                // Without a path the gradient fills a rectangle the size of the drawing, still
                // subject to the clips and transforms of the open groups.
                if (e.chemin.EstVide())
                    s += "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"url(#" + id + ")\"" + ombre +
                         "/>\n";
                else
                    s += "<path d=\"" + CheminSVG(e.chemin) + "\" fill=\"url(#" + id + ")\"" + ombre + "/>\n";
                break;
            }
            case ElementAffichage::Texte:
                // SVG places text by its baseline, not its top, so the font size is added to the
                // rectangle's top: y 2 with size 13 gives 15.
                s += "<text x=\"" + N(e.rect.x) + "\" y=\"" + N(e.rect.y + e.police.taille) + "\" font-family=\"" +
                     e.police.nom + "\" font-size=\"" + N(e.police.taille) + "\"";
                if (e.police.gras) s += " font-weight=\"bold\"";
                if (e.police.italique) s += " font-style=\"italic\"";
                s += " fill=\"" + CouleurSVG(e.couleur) + "\"" + OpaciteSVG("fill-opacity", e.couleur) + ombre + ">";
                Echappe(s, e.texte);
                s += "</text>\n";
                break;
            case ElementAffichage::Image:
                s += "<image href=\"";
                // The name is written inside a quoted attribute, where a bare quote or ampersand
                // would break the markup.
                Echappe(s, e.texte);
                s += "\" x=\"" + N(e.rect.x) + "\" y=\"" + N(e.rect.y) + "\" width=\"" + N(e.rect.largeur) +
                     "\" height=\"" + N(e.rect.hauteur) + "\"";
                if (e.fraction < 1) s += " opacity=\"" + N(e.fraction) + "\"";
                if (e.operation == OperationComposition::Copie) s += " style=\"mix-blend-mode:normal\"";
                // The data attributes only note the operation for whoever reads the SVG; they do
                // not change how an image is rendered.
                if (e.operation == OperationComposition::DestinationDedans) s += " data-composition=\"destination-in\"";
                if (e.operation == OperationComposition::PlusFonce) s += " data-composition=\"plus-darker\"";
                if (e.operation == OperationComposition::SourceHors) s += " data-composition=\"source-out\"";
                if (e.operation == OperationComposition::SourceSurDestination) s += " data-composition=\"source-atop\"";
                s += "/>\n";
                break;
        }
    }
    // Closes what is still open, innermost first: levels whose Restaure never came, and the base
    // level, whose groups no Restaure closes. Without this the text would not be well-formed XML.
    while (!groupes.empty()) {
        for (int i = 0; i < groupes.back(); ++i) s += "</g>\n";
        groupes.pop_back();
    }
    s += "</svg>\n";
    return s;
}

}  // namespace plat::ui
