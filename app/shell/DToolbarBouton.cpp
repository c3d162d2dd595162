/*
 * Scales a toolbar button's icons with its control size and keeps the toolbar item's limits equal
 * to the button's frame. SetControlSize changes the stored image sizes, SizeToFit copies the main
 * one into the frame, and that frame then goes to the item. Dessine uses the same stored size.
 */
#include "app/shell/DToolbarBouton.h"

#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Images.h"

std::optional<double> TailleIconePour(TailleControle taille)
{
    switch (taille) {
        case TailleControle::Normale: return 32;
        case TailleControle::Petite: return 24;
        case TailleControle::Mini: return 16;
        default: return std::nullopt;
    }
}

double TaillePoliceSystemePour(TailleControle taille)
{
    switch (taille) {
        case TailleControle::Petite: return 11;
        case TailleControle::Mini: return 9;
        default: return 13;
    }
}

DToolbarBouton::DToolbarBouton(plat::ui::Rect cadre) : plat::ui::Controle(plat::ui::GenreControle::Bouton, cadre) {}

void DToolbarBouton::MetsImage(const std::string& nom)
{
    MetsImage(ImageBouton{nom, nom.empty() ? plat::ui::Taille{} : plat::ui::Images::Taille(nom)});
}

void DToolbarBouton::MetsImage(const ImageBouton& image)
{
    monImage = image;
    MetsNomImage(image.nom);
    MetsBesoinAffichage();
}

void DToolbarBouton::SizeToFit()
{
    if (monImage.EstVide()) return;
    plat::ui::Rect cadre = Cadre();
    cadre.largeur = monImage.taille.largeur;
    cadre.hauteur = monImage.taille.hauteur;
    MetsCadre(cadre);
}

void DToolbarBouton::SetControlSize(TailleControle taille)
{
    // The old size must be read before maTailleControle changes, since the factor is new over old:
    // from Normale to Mini, k is 16 / 32 = 0.5. Grande has no icon size, so moving to or from it
    // scales nothing.
    const std::optional<double> ancienne = TailleIconePour(maTailleControle);
    const std::optional<double> nouvelle = TailleIconePour(taille);
    if (nouvelle && ancienne && *nouvelle != *ancienne) {
        const double h = Cadre().hauteur;
        const double k = *nouvelle / *ancienne;
        // The height h predates SizeToFit; an image of another height keeps its size.
        auto echelonne = [k, h](ImageBouton& image) {
            if (image.EstVide() || image.taille.hauteur != h) return;
            image.taille = {image.taille.largeur * k, image.taille.hauteur * k};
        };
        const bool memeImage = monImageAlternative == monImage;
        echelonne(monImage);
        if (!memeImage) echelonne(monImageAlternative);
        SizeToFit();
    }
    maTailleControle = taille;
    MetsTaillePolice(TaillePoliceSystemePour(taille));
    if (mToolbarItem != nullptr) {
        // Equal minimum and maximum pin the item to the frame as SizeToFit left it.
        const plat::ui::Taille t{Cadre().largeur, Cadre().hauteur};
        mToolbarItem->MetsTailleMin(t);
        mToolbarItem->MetsTailleMax(t);
    }
    MetsBesoinAffichage();
}

void DToolbarBouton::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    if (monImage.EstVide()) return;
    // A 24-point image in a 32-point button starts at 4; a larger one gets a negative origin and
    // overflows both sides equally.
    const plat::ui::Rect cadre = Cadre();
    // Centred in the button.
    c.DessineImage(monImage.nom, plat::ui::Rect{(cadre.largeur - monImage.taille.largeur) / 2,
                                                (cadre.hauteur - monImage.taille.hauteur) / 2, monImage.taille.largeur,
                                                monImage.taille.hauteur});
}
