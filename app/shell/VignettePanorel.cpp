#include "app/shell/VignettePanorel.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "controls/CheminArrondi.h"
#include "platform/ui/Images.h"

namespace {

using plat::ui::Rect;
using plat::ui::Taille;

std::uint32_t GrosBout(const std::string& s, size_t i)
{
    return (std::uint32_t{static_cast<unsigned char>(s[i])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(s[i + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(s[i + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(s[i + 3])};
}

Rect Intersection(const Rect& a, const Rect& b)
{
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.largeur, b.x + b.largeur), y1 = std::min(a.y + a.hauteur, b.y + b.hauteur);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

VoileVignette FaisVoile(Taille taille, double rayon)
{
    VoileVignette v;
    v.taille = taille;
    v.rayon = rayon;
    v.alpha = 0.25;
    v.chemin = bezierPathWithRoundedRect(Rect{0, 0, taille.largeur, taille.hauteur}, rayon);
    return v;
}

}  // namespace

VignettePanorel::VignettePanorel(Rect cadre) : plat::ui::Controle(plat::ui::GenreControle::Bouton, cadre) {}

VignettePanorel::~VignettePanorel()
{
    AnnulePas();
}

ImageVignette VignettePanorel::ImageDeDonnees(const std::string& d)
{
    ImageVignette image;
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (d.size() < 24 || d.compare(0, 8, kSignature) != 0 || d.compare(12, 4, "IHDR") != 0) return image;
    image.taille = {static_cast<double>(GrosBout(d, 16)), static_cast<double>(GrosBout(d, 20))};
    if (image.taille.largeur <= 0 || image.taille.hauteur <= 0) return {};
    image.nom = "vignette-" + std::to_string(std::hash<std::string>{}(d));
    plat::ui::Images::Enregistre(image.nom, image.taille);
    return image;
}

Rect VignettePanorel::RectDeFractions(const Rect& f, Taille t)
{
    return {f.x * t.largeur, 2 + f.y * t.hauteur, f.largeur * t.largeur, f.hauteur * t.hauteur};
}

Rect VignettePanorel::Agrandis(const Rect& r, Taille t)
{
    const Rect grand{r.x - 4, r.y - 4, r.largeur + 8, r.hauteur + 8};
    return Intersection(grand, Rect{2, 2, t.largeur - 4, t.hauteur - 4});
}

ImageVignette VignettePanorel::Eclaire(const ImageVignette& image, const VoileVignette& voile, const Rect& region,
                                       double alphaMasque)
{
    ImageVignette e = image;
    e.eclairee = true;
    e.region = region;
    e.alphaMasque = alphaMasque;
    e.cheminMasque = bezierPathWithRoundedRect(region, e.rayonMasque);
    e.voile = voile;
    return e;
}

void VignettePanorel::AnnulePas()
{
    if (monPas != 0) plat::ui::Minuteur::Installe().Annule(monPas);
    monPas = 0;
}

void VignettePanorel::SetImageAvecDonnees(const std::string& donnees)
{
    AnnulePas();
    monImage = ImageDeDonnees(donnees);
    monImageAffichee = monImage;
    MetsNomImage(monImage.nom);
    MetsBesoinAffichage();
}

void VignettePanorel::SetRectInteret(const Rect& fractions)
{
    const Rect r = RectDeFractions(fractions, monImage.taille);
    if (r.EstVide() || monImage.nom.empty()) return;
    AnnulePas();
    monRectInteret = r;
    if (!monVoileFait) {
        monVoile = FaisVoile(monImage.taille, 8);
        monVoileFait = true;
    }
    monAlpha = 0.05;
    AfficheRectangleInteret();
    monRectInteret = Agrandis(monRectInteret, monImage.taille);
}

void VignettePanorel::AfficheRectangleInteret()
{
    monPas = 0;
    // 0.05 added 19 times: allow for the rounding of the sums.
    if (monAlpha >= 1 - 1e-9) return;
    monAlpha += 0.05;
    monImageAffichee = Eclaire(monImage, monVoile, monRectInteret, std::min(monAlpha, 1.0));
    MetsBesoinAffichage();
    monPas = plat::ui::Minuteur::Installe().Programme(kIntervalle, [this] { AfficheRectangleInteret(); });
}

ImageVignette VignettePanorel::DonneImageAvecDonnees(const std::string& donnees, const Rect& fractions)
{
    ImageVignette image = ImageDeDonnees(donnees);
    const Rect r = RectDeFractions(fractions, image.taille);
    if (r.EstVide() || image.nom.empty()) return image;
    return Eclaire(image, FaisVoile(image.taille, 0), Agrandis(r, image.taille), 1);
}

void VignettePanorel::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    if (monImageAffichee.nom.empty()) return;
    c.DessineImage(monImageAffichee.nom, Rect{0, 0, Cadre().largeur, Cadre().hauteur});
}
