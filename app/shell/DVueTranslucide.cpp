/*
 * Draws an alert panel: the rounded background, the title and explanation with a shadow, then the
 * icon. The setters only store a value and ask for a redraw, so the frame follows a changed icon
 * or explanation once SizeToFit is called. Dessine measures the strings at each draw and adapts
 * their type size, leaving the stored text as it was.
 */
#include "app/shell/DVueTranslucide.h"

#include <cmath>

#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"

namespace {

constexpr const char* kPolice = "system";

// The title cut at its end with an ellipsis so that it fits the width.
std::string CoupeAvecPoints(const std::string& titre, const plat::ui::Police& police, double largeur)
{
    const auto& g = plat::ui::GeometrieTexte::Installee();
    std::string coupe = titre;
    // One character goes before the first measure, so even a title that would fit is cut; if
    // nothing fits, the ellipsis remains alone.
    while (!coupe.empty()) {
        // Drop one character (with its continuation bytes).
        size_t fin = coupe.size() - 1;
        while (fin > 0 && (static_cast<unsigned char>(coupe[fin]) & 0xC0) == 0x80) --fin;
        coupe.erase(fin);
        if (g.TailleTexte(coupe + "…", police).largeur <= largeur) break;
    }
    return coupe + "…";
}

}  // namespace

DVueTranslucide::DVueTranslucide(plat::ui::Rect cadre) : Vue(cadre, "vue-translucide"), origHeight(cadre.hauteur) {}

void DVueTranslucide::SetIcon(std::string nomImage)
{
    icon = std::move(nomImage);
    MetsBesoinAffichage();
}

void DVueTranslucide::SetTitle(std::string titre)
{
    title = std::move(titre);
    MetsBesoinAffichage();
}

void DVueTranslucide::SetText(std::string texte)
{
    text = std::move(texte);
    MetsBesoinAffichage();
}

void DVueTranslucide::SizeToFit()
{
    // Starting from origHeight rather than the current frame keeps repeated calls from shrinking
    // the view further: built 150 high, it stays at 56 without icon and explanation.
    double h = origHeight;
    if (icon.empty()) h -= 76;
    if (text.empty()) h -= 18;
    plat::ui::Rect c = Cadre();
    MetsCadre(plat::ui::Rect{c.x, c.y, c.largeur, h});
}

double DVueTranslucide::DescriptionHeight(const std::string& texte, const plat::ui::Police& police, double largeur)
{
    double h = plat::ui::GeometrieTexte::Installee().TailleTexte(texte, police, largeur).hauteur;
    return std::max(20.0, h);
}

void DVueTranslucide::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    const auto& g = plat::ui::GeometrieTexte::Installee();
    plat::ui::Fenetre* f = FenetreDeVue();
    const double W = f != nullptr ? f->VueContenu().Cadre().largeur : Cadre().largeur;
    const double T = W - 24;
    c.Remplis(plat::ui::Chemin::RectangleArrondi(Limites(), 20), backgroundColor.AvecAlpha(0.15));

    const bool avecTexte = !text.empty();
    // An explanation shifts title and icon by 18, the height SizeToFit removes without one.
    const double baseTitre = avecTexte ? 36 : 18;
    const double yIcone = avecTexte ? 66 : 48;

    c.Sauve();
    c.MetsOmbre(plat::ui::Ombre{0, -2, 3, plat::ui::Couleur::Noir()});
    plat::ui::Police police{kPolice, 20, true, false};
    plat::ui::Taille t = g.TailleTexte(title, police);
    double hausse = 0;
    std::string titreDessine = title;
    // The sizes tried are 20, 18.1, 16.2, 14.3 and 12.4; a title still too wide at 12.4 is cut
    // instead. Each step adds 0.5 to hausse, so four steps shift the title by 2.
    while (t.largeur > T - t.hauteur / 2) {
        if (police.taille < 12.9) {
            titreDessine = CoupeAvecPoints(title, police, T);
            break;
        }
        police.taille = std::round((police.taille - 1.9) * 10) / 10;
        hausse += 0.5;
        t = g.TailleTexte(title, police);
    }
    c.DessineTexte(titreDessine, plat::ui::Rect{12, baseTitre + std::ceil(hausse), T, t.hauteur}, police, textColor);

    if (avecTexte) {
        plat::ui::Police explication{kPolice, 14, false, false};
        double h = DescriptionHeight(text, explication, T);
        // Five full lines at 14 points switch the type to 12; four do not.
        if (static_cast<int>(h / g.HauteurLigne(explication)) > 4) explication.taille = 12;
        c.DessineTexte(text, plat::ui::Rect{12, 4, T, 26}, explication, textColor);
    }
    // Ends the shadow, so the icon is drawn without it.
    c.Restaure();

    if (!icon.empty()) {
        c.DessineImage(icon, plat::ui::Rect{std::round((W - 72) / 2), yIcone, 72, 72},
                       plat::ui::OperationComposition::SourceDessus, 1);
    }
}
