/*
 * Sets the panel's look once at construction, then carries out its hiding, closing, menu
 * validation and resizing.
 */
#include "app/corrector/window/TexoTooltipPanel.h"

#include "app/corrector/window/TexoTooltip.h"

TexoTooltipPanel::TexoTooltipPanel(plat::ui::Rect cadre, int) : Fenetre(cadre, TexoTooltip::kRole)
{
    MetsAlpha(kAlpha);
    MetsNiveau(plat::ui::kNiveauFlottant);
    MetsPropriete("sansBordure", "1");
    MetsPropriete("opaque", "0");
    MetsPropriete("fond", "transparent");
    MetsPropriete("jamaisCle", "1");
}

void TexoTooltipPanel::orderOut()
{
    if (Fenetre* parent = Parent(); parent != nullptr) parent->RetireEnfant(*this);
    Cache();
}

void TexoTooltipPanel::performClose()
{
    Ferme();
    // The first visible main window other than this panel gets the request, and the loop stops
    // there, so one window at most is asked.
    for (plat::ui::Fenetre* f : FenetresVisibles())
        if (f != this && f->EstPrincipale()) {
            f->DemandeFermeture();
            break;
        }
}

bool TexoTooltipPanel::validateMenuItem(const std::string& action) const
{
    if (action == "performClose:") return true;
    // An empty link of the chain is skipped. A link that answers no ends the search just as one
    // that answers yes.
    for (const Validateur& v : maChaine)
        if (v)
            if (const std::optional<bool> r = v(action)) return *r;
    return false;
}

void TexoTooltipPanel::setFrameForContentSizeMaintainingOrigin(plat::ui::Taille taille, bool)
{
    // The model's frames go down from their top: the top-left corner stays.
    const plat::ui::Rect& c = Cadre();
    MetsCadre(plat::ui::Rect{c.x, c.y, taille.largeur, taille.hauteur});
}
