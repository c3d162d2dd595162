#pragma once
// The recording graphics context: every drawing of the model goes into its
// display list (paths, fills, strokes, axial gradients, shadows, clips,
// transforms, text runs, images by name), which a screen or print back end
// replays and which writes deterministic SVG.

#include <string>
#include <vector>

#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {

// One segment of a path.
struct SegmentChemin {
    enum Genre { Deplace, Ligne, Arc, Ferme, Quadratique, Cubique };
    SegmentChemin(Genre g, double px = 0, double py = 0, double r = 0, double a0 = 0, double a1 = 0)
        : genre(g), x(px), y(py), rayon(r), angleDebut(a0), angleFin(a1)
    {}
    Genre genre;
    double x = 0, y = 0;                  // end point (Deplace, Ligne, the curves) or centre (Arc)
    double rayon = 0;                     // Arc
    double angleDebut = 0, angleFin = 0;  // Arc, in degrees
    double cx = 0, cy = 0;                // the curves: the (first) control point
    double cx2 = 0, cy2 = 0;              // Cubique: the second control point
};

class Chemin {
public:
    Chemin& DeplaceVers(Point p);
    Chemin& LigneVers(Point p);
    // An arc of centre c from angle a0 to a1 (degrees): counter-clockwise
    // when a1 > a0, clockwise when a1 < a0.
    Chemin& Arc(Point c, double rayon, double a0, double a1);
    // A quadratic Bézier curve from the current point to `fin`.
    Chemin& CourbeVers(Point controle, Point fin);
    // A cubic Bézier curve from the current point to `fin`.
    Chemin& CourbeCubiqueVers(Point controle1, Point controle2, Point fin);
    // A clockwise arc from a0 to a1 (a1 is taken down by whole turns until
    // it is at most a0: 0 to 270 clockwise is recorded as 0 to -90).
    Chemin& ArcHoraire(Point c, double rayon, double a0, double a1);
    Chemin& Ferme();
    static Chemin Rectangle(const Rect& r);
    static Chemin RectangleArrondi(const Rect& r, double rayon);
    static Chemin Ovale(const Rect& r);

    const std::vector<SegmentChemin>& Segments() const { return segments_; }
    bool EstVide() const { return segments_.empty(); }

private:
    std::vector<SegmentChemin> segments_;
};

struct Ombre {
    double dx = 0, dy = 0, flou = 0;
    Couleur couleur = Couleur::Noir();
    bool operator==(const Ombre&) const = default;
};

// The font of a text run.
struct Police {
    std::string nom = "system";
    double taille = 13;
    bool gras = false;
    bool italique = false;
    bool operator==(const Police&) const = default;
};

// How an image is composited: over what is drawn, in its place, keeping
// what is drawn only where the image is opaque (destination-in), darkening
// it (plus-darker), and the Porter–Duff source-out (the source where the
// destination is transparent) and source-atop (the source over the
// destination, only where it is opaque).
enum class OperationComposition { SourceDessus, Copie, DestinationDedans, PlusFonce, SourceHors, SourceSurDestination };

// One entry of the display list.
struct ElementAffichage {
    enum Genre {
        Sauve,
        Restaure,
        Translation,
        Echelle,
        Decoupe,       // clip to `chemin`
        Remplis,       // fill `chemin` with `couleur`
        Trace,         // stroke `chemin` with `couleur` and `epaisseur`
        DegradeAxial,  // fill `chemin` (empty: the whole clip) with the axial gradient p0→p1 of couleur→couleur2
        MetsOmbre,     // the shadow of what follows (until Restaure)
        Texte,         // `texte` at `rect` with `police` and `couleur`
        Image,         // the image `texte` (its name) in `rect`
    };
    explicit ElementAffichage(Genre g) : genre(g) {}
    Genre genre;
    Chemin chemin{};
    Couleur couleur{};
    Couleur couleur2{};
    double epaisseur = 1;
    Point p0{}, p1{};
    Ombre ombre{};
    Rect rect{};
    std::string texte{};
    Police police{};
    OperationComposition operation = OperationComposition::SourceDessus;
    double fraction = 1;
};

class ContexteDessin {
public:
    void Sauve() { liste_.emplace_back(ElementAffichage::Sauve); }
    void Restaure() { liste_.emplace_back(ElementAffichage::Restaure); }
    void Translate(double dx, double dy);
    void Echelle(double sx, double sy);
    void Decoupe(const Chemin& c);
    void Remplis(const Chemin& c, Couleur couleur);
    void Trace(const Chemin& c, Couleur couleur, double epaisseur = 1);
    void DegradeAxial(const Chemin& c, Point p0, Couleur c0, Point p1, Couleur c1);
    void MetsOmbre(const Ombre& o);
    void DessineTexte(const std::string& texteUtf8, const Rect& r, const Police& police, Couleur couleur);
    // An image by name; a name of no known image draws nothing (and is
    // named once in the log).
    void DessineImage(const std::string& nom, const Rect& r,
                      OperationComposition op = OperationComposition::SourceDessus, double fraction = 1);

    // Appends another context's display list (a drawing kept and replayed).
    void Rejoue(const ContexteDessin& autre) { liste_.insert(liste_.end(), autre.liste_.begin(), autre.liste_.end()); }

    const std::vector<ElementAffichage>& Liste() const { return liste_; }
    void Vide() { liste_.clear(); }

    // The display list as an SVG document of the given size (same list, same
    // bytes).
    std::string EcrisSVG(Taille taille) const;

private:
    std::vector<ElementAffichage> liste_;
};

}  // namespace plat::ui
