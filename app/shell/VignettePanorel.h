#pragma once
// The thumbnail button of the visual dictionary: a plate picture whose
// rectangle of interest can be highlighted, the rest darkened under a veil
// and the region showing through with a soft white edge. The button animates
// the highlight in 19 steps 0.02 s apart; the class function makes the same
// picture at full strength in one step.
//
// The highlighted picture is composed of drawn images: the veil, the mask
// (the veil composited onto it source-out) and a copy of the picture (the
// mask composited onto it source-atop), each known by name.

#include <chrono>
#include <memory>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ImageDessinee.h"
#include "platform/ui/Minuteur.h"

// The veil: black at an alpha over the whole picture, in a rounded
// rectangle of a radius (0: square corners).
struct VoileVignette {
    plat::ui::Taille taille;
    double rayon = 0;
    double alpha = 0.25;
    plat::ui::Chemin chemin;
    std::shared_ptr<plat::ui::ImageDessinee> image;
};

// A picture as the button shows it.
struct ImageVignette {
    // The name of the picture shown (the plate's, or its highlighted copy's);
    // empty when there is none.
    std::string nom;
    // The plate picture's name.
    std::string nomPlanche;
    plat::ui::Taille taille;
    // With a highlight: the mask is a rounded rectangle of radius 4 over
    // `region` (picture points, origin at the top left) filled with black at
    // `alphaMasque` and a white shadow of blur 4; the veil is composited
    // onto it source-out, the mask onto a copy of the picture source-atop.
    bool eclairee = false;
    plat::ui::Rect region;
    double alphaMasque = 0;
    double rayonMasque = 4;
    double flouMasque = 4;
    // In the picture's coordinates (origin at the bottom left).
    plat::ui::Chemin cheminMasque;
    VoileVignette voile;
    std::shared_ptr<plat::ui::ImageDessinee> masque;
    std::shared_ptr<plat::ui::ImageDessinee> copie;
};

class VignettePanorel : public plat::ui::Controle {
public:
    static constexpr int kPasAnimation = 19;
    static constexpr std::chrono::milliseconds kIntervalle{20};

    VignettePanorel(plat::ui::Rect cadre = {});
    ~VignettePanorel() override;

    // Cancels a pending highlight step and shows the picture of the data (a
    // PNG or JPEG file's bytes) without highlight; data that is no picture
    // leaves the button without one.
    void SetImageAvecDonnees(const std::string& donnees);
    // Starts the animated highlight of a rectangle given in fractions of the
    // picture (x, y from the top, width, height); an empty one changes
    // nothing.
    void SetRectInteret(const plat::ui::Rect& fractions);
    // One step of the highlight.
    void AfficheRectangleInteret();
    // The picture of the data with the rectangle highlighted at full
    // strength under a square-cornered veil; the plain picture for an empty
    // rectangle.
    static ImageVignette DonneImageAvecDonnees(const std::string& donnees, const plat::ui::Rect& fractions);

    // The plate picture and the one shown.
    const ImageVignette& Image() const { return monImage; }
    const ImageVignette& ImageAffichee() const { return monImageAffichee; }
    const plat::ui::Rect& RectInteret() const { return monRectInteret; }
    double Alpha() const { return monAlpha; }
    bool AUnVoile() const { return monVoileFait; }
    bool EstAnime() const { return monPas != 0; }

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

    // The picture of PNG or JPEG data (registered by a name of its bytes);
    // none for other data.
    static ImageVignette ImageDeDonnees(const std::string& donnees);
    // The rectangle in points of fractions of a picture of that size.
    static plat::ui::Rect RectDeFractions(const plat::ui::Rect& fractions, plat::ui::Taille taille);
    // Grown by 4 points on every side and clipped to the picture inset by 2.
    static plat::ui::Rect Agrandis(const plat::ui::Rect& r, plat::ui::Taille taille);
    // The veil of a picture's size, named.
    static VoileVignette FaisVoile(plat::ui::Taille taille, double rayon, const std::string& nom);
    // The picture highlighted over a region at a mask strength; its drawn
    // images are named from `prefixe`.
    static ImageVignette Eclaire(const ImageVignette& image, const VoileVignette& voile, const plat::ui::Rect& region,
                                 double alphaMasque, const std::string& prefixe);

private:
    void AnnulePas();

    ImageVignette monImage;
    ImageVignette monImageAffichee;
    plat::ui::Rect monRectInteret;
    VoileVignette monVoile;
    bool monVoileFait = false;
    double monAlpha = 0;
    plat::ui::Minuteur::Id monPas = 0;
    // The prefix of this button's drawn images.
    std::string monPrefixe;
};
