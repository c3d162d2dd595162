/*
 * Turns picture bytes into a picture known by name and size, then layers a veil, a mask and a copy
 * of the plate into a highlighted picture under a new name. Each layer is drawn into the next
 * through its name, so it must be named before the next is composed. A button takes its picture
 * first and its rectangle second, since the fractions are scaled by that picture's size; a timer
 * then recomposes the highlight at rising strength. The class function goes through the same
 * composition once and keeps no state in a button.
 */
#include "app/shell/VignettePanorel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>

#include "controls/CheminArrondi.h"
#include "platform/ui/Images.h"

namespace {

using plat::ui::Rect;
using plat::ui::Taille;

std::uint32_t GrosBout(const std::string& s, size_t i)
{
    // The unsigned char casts stop bytes of 0x80 and above from being sign-extended. The caller
    // guarantees four bytes from `i`; 00 00 02 80 gives 640.
    return (std::uint32_t{static_cast<unsigned char>(s[i])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(s[i + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(s[i + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(s[i + 3])};
}

Rect Intersection(const Rect& a, const Rect& b)
{
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.largeur, b.x + b.largeur), y1 = std::min(a.y + a.hauteur, b.y + b.hauteur);
    // Rectangles that are apart or only touch give an empty one, never a negative size.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

VignettePanorel::VignettePanorel(Rect cadre) : plat::ui::Controle(plat::ui::GenreControle::Bouton, cadre)
{
    // The counter is shared by all buttons, so the drawn images of two buttons never take the same
    // name.
    static std::atomic<unsigned long> compteur{0};
    monPrefixe = "vignette-" + std::to_string(++compteur);
}

VoileVignette VignettePanorel::FaisVoile(Taille taille, double rayon, const std::string& nom)
{
    VoileVignette v;
    v.taille = taille;
    v.rayon = rayon;
    v.alpha = 0.25;
    v.chemin = bezierPathWithRoundedRect(Rect{0, 0, taille.largeur, taille.hauteur}, rayon);
    v.image = std::make_shared<plat::ui::ImageDessinee>(taille);
    v.image->Contexte().Remplis(v.chemin, plat::ui::Couleur::Noir(v.alpha));
    v.image->MetsNom(nom);
    return v;
}

VignettePanorel::~VignettePanorel()
{
    // The pending step captures `this` and must not run once the button is gone.
    AnnulePas();
}

ImageVignette VignettePanorel::ImageDeDonnees(const std::string& d)
{
    ImageVignette image;
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature, the chunk's length and type, and the two sizes read below at
    // offsets 16 and 20.
    if (d.size() < 24 || d.compare(0, 8, kSignature) != 0 || d.compare(12, 4, "IHDR") != 0) {
        // A JPEG picture is registered with its bytes (the frame header
        // gives its size; a stream that is no picture registers nothing).
        const std::string nom = "planche-" + std::to_string(std::hash<std::string>{}(d));
        if (d.size() < 4 || static_cast<unsigned char>(d[0]) != 0xFF || static_cast<unsigned char>(d[1]) != 0xD8 ||
            !plat::ui::Images::EnregistreOctets(nom, d))
            return image;
        image.nom = nom;
        image.nomPlanche = nom;
        image.taille = plat::ui::Images::Taille(nom);
        return image;
    }
    image.taille = {static_cast<double>(GrosBout(d, 16)), static_cast<double>(GrosBout(d, 20))};
    if (image.taille.largeur <= 0 || image.taille.hauteur <= 0) return {};
    image.nom = "planche-" + std::to_string(std::hash<std::string>{}(d));
    image.nomPlanche = image.nom;
    plat::ui::Images::Enregistre(image.nom, image.taille);
    return image;
}

Rect VignettePanorel::RectDeFractions(const Rect& f, Taille t)
{
    // On a 400 by 300 picture, {0.25, 0.5, 0.5, 0.25} gives {100, 152, 200, 75}, the 2 points
    // being added to y only.
    return {f.x * t.largeur, 2 + f.y * t.hauteur, f.largeur * t.largeur, f.hauteur * t.hauteur};
}

Rect VignettePanorel::Agrandis(const Rect& r, Taille t)
{
    const Rect grand{r.x - 4, r.y - 4, r.largeur + 8, r.hauteur + 8};
    // At a corner, {0, 2, 100, 50} grows to {-4, -2, 108, 58} and is clipped to {2, 2, 102, 54}.
    return Intersection(grand, Rect{2, 2, t.largeur - 4, t.hauteur - 4});
}

ImageVignette VignettePanorel::Eclaire(const ImageVignette& image, const VoileVignette& voile, const Rect& region,
                                       double alphaMasque, const std::string& prefixe)
{
    ImageVignette e = image;
    e.eclairee = true;
    e.region = region;
    e.alphaMasque = alphaMasque;
    e.voile = voile;
    const Taille t = image.taille;
    const Rect tout{0, 0, t.largeur, t.hauteur};
    // The region is measured from the top: the mask, drawn flipped, is
    // unflipped into the picture's coordinates.
    e.cheminMasque = bezierPathWithRoundedRect(
        Rect{region.x, t.hauteur - region.y - region.hauteur, region.largeur, region.hauteur}, e.rayonMasque);
    e.masque = std::make_shared<plat::ui::ImageDessinee>(t);
    auto& m = e.masque->Contexte();
    // The saved state confines the shadow to the mask's fill; the veil drawn afterwards must not
    // cast one.
    m.Sauve();
    m.MetsOmbre(plat::ui::Ombre{0, 0, e.flouMasque, plat::ui::Couleur::Blanc()});
    m.Remplis(e.cheminMasque, plat::ui::Couleur::Noir(alphaMasque));
    m.Restaure();
    // Source-out keeps the veil in proportion to the mask's transparency: inside the region its
    // alpha is 0.25 × (1 - 0.1) = 0.225 at mask strength 0.1, and 0 at strength 1.
    m.DessineImage(voile.image->Nom(), tout, plat::ui::OperationComposition::SourceHors);
    e.masque->MetsNom(prefixe + "-masque");
    e.copie = std::make_shared<plat::ui::ImageDessinee>(t);
    // Drawn from the plate, not from the picture last shown, so veils do not pile up from step to
    // step.
    e.copie->Contexte().DessineImage(image.nomPlanche, tout);
    e.copie->Contexte().DessineImage(e.masque->Nom(), tout, plat::ui::OperationComposition::SourceSurDestination);
    e.copie->MetsNom(prefixe + "-copie");
    e.nom = e.copie->Nom();
    return e;
}

void VignettePanorel::AnnulePas()
{
    if (monPas != 0) plat::ui::Minuteur::Installe().Annule(monPas);
    monPas = 0;
}

void VignettePanorel::SetImageAvecDonnees(const std::string& donnees)
{
    // A step left pending would highlight the old rectangle on the new picture.
    AnnulePas();
    monImage = ImageDeDonnees(donnees);
    monImageAffichee = monImage;
    MetsNomImage(monImage.nom);
    MetsBesoinAffichage();
}

void VignettePanorel::SetRectInteret(const Rect& fractions)
{
    const Rect r = RectDeFractions(fractions, monImage.taille);
    // Tested before the cancellation, so a refused rectangle leaves a running highlight
    // undisturbed.
    if (r.EstVide() || monImage.nom.empty()) return;
    AnnulePas();
    monRectInteret = r;
    if (!monVoileFait) {
        monVoile = FaisVoile(monImage.taille, 8, monPrefixe + "-voile");
        monVoileFait = true;
    }
    monAlpha = 0.05;
    // This first step runs at once with the exact rectangle; the timed ones use the enlarged
    // rectangle set just after.
    AfficheRectangleInteret();
    monRectInteret = Agrandis(monRectInteret, monImage.taille);
}

void VignettePanorel::AfficheRectangleInteret()
{
    // Cleared before the test, so that the call which ends the animation leaves `EstAnime` false.
    monPas = 0;
    // 0.05 added 19 times: allow for the rounding of the sums.
    if (monAlpha >= 1 - 1e-9) return;
    monAlpha += 0.05;
    // Strength goes from 0.10 at the first step to 1.00 at the nineteenth; the minimum trims any
    // rounding excess.
    monImageAffichee = Eclaire(monImage, monVoile, monRectInteret, std::min(monAlpha, 1.0), monPrefixe);
    MetsNomImage(monImageAffichee.nom);
    MetsBesoinAffichage();
    // Also programmed after the full-strength step: one more call comes, finds the limit reached
    // and stops.
    monPas = plat::ui::Minuteur::Installe().Programme(kIntervalle, [this] { AfficheRectangleInteret(); });
}

ImageVignette VignettePanorel::DonneImageAvecDonnees(const std::string& donnees, const Rect& fractions)
{
    ImageVignette image = ImageDeDonnees(donnees);
    const Rect r = RectDeFractions(fractions, image.taille);
    if (r.EstVide() || image.nom.empty()) return image;
    // The same picture and rectangle give the same names.
    const std::string prefixe =
        "vignette-classe-" + std::to_string(std::hash<std::string>{}(
                                 donnees + "|" + std::to_string(fractions.x) + "," + std::to_string(fractions.y) + "," +
                                 std::to_string(fractions.largeur) + "," + std::to_string(fractions.hauteur)));
    return Eclaire(image, FaisVoile(image.taille, 0, prefixe + "-voile"), Agrandis(r, image.taille), 1, prefixe);
}

void VignettePanorel::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    if (monImageAffichee.nom.empty()) return;
    // The picture is stretched to the whole frame, whatever its own proportions.
    c.DessineImage(monImageAffichee.nom, Rect{0, 0, Cadre().largeur, Cadre().hauteur});
}
