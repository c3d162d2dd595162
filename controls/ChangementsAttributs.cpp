/*
 * Restyles a styled text run by run. Each change is a small lambda handed to one shared walker,
 * which copies a run's attributes, lets the lambda edit the copy and writes it back only when the
 * lambda returns true. The shorter overloads forward to the fullest one, so the rules for sizes
 * and colours are kept in a single place.
 */
#include "controls/ChangementsAttributs.h"

#include <vector>

namespace {

using plat::ui::AttributsTexte;

// Gives each run the attributes `change` makes of its own, over the runs the
// text had at the start.
template <class F>
void ChangeChaquePlage(plat::ui::TexteAttribue& texte, F change)
{
    if (texte.Longueur() == 0) return;
    // An owned copy of the runs, so the writes in the loop do not disturb the iteration.
    const std::vector<plat::ui::PlageAttributs> plages = texte.Plages();
    for (const auto& p : plages) {
        AttributsTexte a = p.Attributs();
        if (change(a)) texte.MetsAttributs(p.debut, p.longueur, a);
    }
}

}  // namespace

void changeFontFace(plat::ui::TexteAttribue& texte, const std::string& nom, bool /*enModifiantOriginalFont*/,
                    double taille)
{
    // A size of 12 gives raised or lowered runs 12 × 5 / 6 = 10; with −1 the result goes unused.
    const double tailleExposant = taille * 5 / 6;
    ChangeChaquePlage(texte, [&](AttributsTexte& a) {
        plat::ui::Police f = a.police ? *a.police : plat::ui::Police{kNomPoliceSysteme, kTaillePoliceSysteme};
        plat::ui::Police g = f;  // the traits of f are kept
        g.nom = nom;
        if (taille != -1) g.taille = a.exposant != 0 ? tailleExposant : taille;
        a.police = g;
        return true;
    });
}

void changeFontFace(plat::ui::TexteAttribue& texte, const std::string& nom, double taille)
{
    changeFontFace(texte, nom, false, taille);
}

void changeFontFace(plat::ui::TexteAttribue& texte, const std::string& nom)
{
    changeFontFace(texte, nom, false, -1);
}

void multiplyFontSize(plat::ui::TexteAttribue& texte, double k)
{
    ChangeChaquePlage(texte, [k](AttributsTexte& a) {
        // Returning false leaves the run unwritten, so no font is forced on it.
        if (!a.police) return false;
        a.police->taille *= k;
        return true;
    });
}

void changeColor(plat::ui::TexteAttribue& texte, const std::optional<plat::ui::Couleur>& couleur, bool multiplieCouleur)
{
    ChangeChaquePlage(texte, [&](AttributsTexte& a) {
        // With a colour missing on either side there is nothing to multiply: a run without colour
        // takes `couleur` as it is, and an empty `couleur` clears the run's colour even when
        // multiplying.
        if (multiplieCouleur && a.premierPlan && couleur) {
            const plat::ui::Couleur& c = *a.premierPlan;
            a.premierPlan = plat::ui::Couleur{c.rouge * couleur->rouge, c.vert * couleur->vert, c.bleu * couleur->bleu,
                                              c.alpha * couleur->alpha};
        } else {
            a.premierPlan = couleur;
        }
        return true;
    });
}

void changeColor(plat::ui::TexteAttribue& texte, const std::optional<plat::ui::Couleur>& couleur)
{
    changeColor(texte, couleur, false);
}

void invertColor(plat::ui::TexteAttribue& texte)
{
    ChangeChaquePlage(texte, [](AttributsTexte& a) {
        if (a.premierPlan) {
            const plat::ui::Couleur& c = *a.premierPlan;
            // (0.2, 0.5, 1) becomes (0.8, 0.5, 0).
            a.premierPlan = plat::ui::Couleur{1 - c.rouge, 1 - c.vert, 1 - c.bleu, c.alpha};
        } else {
            a.premierPlan = plat::ui::Couleur::Blanc();
        }
        return true;
    });
}

void nettoieVenantCopieWebView(plat::ui::TexteAttribue& texte)
{
    ChangeChaquePlage(texte, [](AttributsTexte& a) {
        a.lien.clear();
        a.arrierePlan.reset();
        // The line-break mode is only tested here; it keeps its value.
        if (a.alignement != plat::ui::AlignementParagraphe::Naturel || a.coupure != plat::ui::ModeCoupure::MotsEntiers)
            a.alignement = plat::ui::AlignementParagraphe::Gauche;
        return true;
    });
}
