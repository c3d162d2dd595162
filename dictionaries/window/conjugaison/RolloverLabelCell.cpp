/*
 * Draws a clickable title whose underline and border follow the pointer. The attributed title is
 * what gets drawn, while the control's plain title is kept equal to its text. `dedans_`, set by
 * the mouse methods, decides in `Dessine` whether the border and the underline appear.
 */
#include "dictionaries/window/conjugaison/RolloverLabelCell.h"

#include "platform/ui/DessinTexteAttribue.h"

RolloverLabelCell::RolloverLabelCell(plat::ui::Rect cadre, std::string titre, long tag)
    : Controle(plat::ui::GenreControle::Bouton, cadre)
{
    MetsTag(tag);
    setTitle(titre);
}

void RolloverLabelCell::setAttributedTitle(plat::ui::TexteAttribue t)
{
    titreAttribue_ = std::move(t);
    MetsTitre(titreAttribue_.Texte());
    MetsBesoinAffichage();
}

void RolloverLabelCell::setTitle(const std::string& titre)
{
    plat::ui::AttributsTexte a;
    a.police = police_;
    setAttributedTitle(plat::ui::TexteAttribue(titre, a));
}

void RolloverLabelCell::setFont(const plat::ui::Police& p)
{
    // Text already set keeps its own font; the new one is used by the next `setTitle`.
    police_ = p;
    MetsTaillePolice(p.taille);
}

void RolloverLabelCell::mouseEntered()
{
    dedans_ = true;
    plat::ui::AttributsTexte a;
    a.soulignement = plat::ui::StyleSoulignement::Simple;
    // The last argument limits the change to the underline, so the font held in the same
    // attributes survives.
    titreAttribue_.AjouteAttributs(0, titreAttribue_.Longueur(), a, plat::ui::AttributSoulignement);
    MetsBesoinAffichage();
}

void RolloverLabelCell::mouseExited()
{
    dedans_ = false;
    plat::ui::AttributsTexte a;
    // Default attributes applied under the same mask take the underline off and leave the rest.
    titreAttribue_.AjouteAttributs(0, titreAttribue_.Longueur(), a, plat::ui::AttributSoulignement);
    MetsBesoinAffichage();
}

std::string RolloverLabelCell::Curseur(plat::ui::Point) const
{
    return kCurseurMain;
}

void RolloverLabelCell::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    if (dedans_) c.Trace(plat::ui::Chemin::RectangleArrondi(rect, 3), plat::ui::Couleur{0.6, 0.6, 0.6, 1});
    // The text is inset by 2 on each side and 1 at the top, and the underline below starts from
    // the same offsets.
    plat::ui::DessineTexteAttribue(c, titreAttribue_,
                                   plat::ui::Rect{rect.x + 2, rect.y + 1, rect.largeur - 4, rect.hauteur});
    // The underline of a title the pointer is over (the attributed drawing
    // draws the characters only).
    if (dedans_) {
        const plat::ui::Taille t = plat::ui::TailleTexteAttribue(titreAttribue_);
        plat::ui::Chemin ligne;
        ligne.DeplaceVers(plat::ui::Point{rect.x + 2, rect.y + 1 + t.hauteur});
        ligne.LigneVers(plat::ui::Point{rect.x + 2 + t.largeur, rect.y + 1 + t.hauteur});
        c.Trace(ligne, plat::ui::Couleur::Noir());
    }
}
