/*
 * Draws a text run by run with a shadow built from the cell's settings. Each drawing first writes
 * the shadow and the cell's look into the stored text, so a changed setting shows at the next
 * drawing. Archiving covers only the plain text and the shadow settings, not the font, text
 * colours or alignment.
 */
#include "controls/QCLabelAvecOmbreCell.h"

#include "controls/ArchivageCouleur.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::AttributsTexte;

// An opacity of 50 gives an alpha of 0.5, replacing the alpha of the chosen colour.
plat::ui::Ombre QCLabelAvecOmbreCell::attributOmbre() const
{
    const plat::ui::Couleur base = maCouleurOmbre.value_or(plat::ui::Couleur::Noir());
    return plat::ui::Ombre{monOffsetX, monOffsetY, monRayonBrouillay, base.AvecAlpha(monOpacitay / 100)};
}

void QCLabelAvecOmbreCell::setStringValue(const std::string& texte)
{
    monTexte = plat::ui::TexteAttribue(texte);
}

void QCLabelAvecOmbreCell::rafraichirAttributs()
{
    plat::ui::TexteAttribue copie = monTexte;
    const plat::ui::Ombre ombre = attributOmbre();
    long index = 0;
    while (index < copie.Longueur()) {
        const plat::ui::PlageAttributs plage = copie.AttributsA(index);
        AttributsTexte a = plage.Attributs();
        a.ombre = ombre;
        a.alignement = monAlignement;
        a.coupure = maCoupure;
        a.police = maPolice;
        a.premierPlan = maCouleurTexte;
        // With the background off, a run keeps the background it already had.
        if (monDessinFond) a.arrierePlan = maCouleurFond;
        copie.MetsAttributs(plage.debut, plage.longueur, a);
        // Jumps to the end of the run just styled; an empty text never enters the loop.
        index = plage.debut + plage.longueur;
    }
    setAttributedStringValue(std::move(copie));
}

void QCLabelAvecOmbreCell::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre)
{
    rafraichirAttributs();
    const auto& geometrie = plat::ui::GeometrieTexte::Installee();
    double x = cadre.x;
    for (const auto& plage : monTexte.Plages()) {
        const AttributsTexte& a = plage.Attributs();
        const std::string morceau =
            monTexte.Texte().substr(static_cast<size_t>(plage.debut), static_cast<size_t>(plage.longueur));
        const plat::ui::Police police = a.police.value_or(maPolice);
        const plat::ui::Taille t = geometrie.TailleTexte(morceau, police);
        const plat::ui::Rect r{x, cadre.y, t.largeur, std::min(t.hauteur, cadre.hauteur)};
        // Painted before the shadow is set, so the background casts none.
        if (a.arrierePlan) c.Remplis(plat::ui::Chemin::Rectangle(r), *a.arrierePlan);
        c.Sauve();
        if (a.ombre) c.MetsOmbre(*a.ombre);
        c.DessineTexte(morceau, r, police, a.premierPlan.value_or(maCouleurTexte));
        c.Restaure();
        // The runs follow each other on a single line; nothing wraps here.
        x += t.largeur;
    }
}

void QCLabelAvecOmbreCell::encodeWithCoder(plat::ArchiveCles& a) const
{
    a.EcrisChaine("stringValue", monTexte.Texte());
    a.EcrisReel32("offsetX", monOffsetX);
    a.EcrisReel32("offsetY", monOffsetY);
    a.EcrisReel32("opacitay", monOpacitay);
    a.EcrisReel32("rayonBrouillay", monRayonBrouillay);
    ecrisCouleur(a, "couleurOmbre", maCouleurOmbre);
}

void QCLabelAvecOmbreCell::initWithCoder(const plat::ArchiveCles& a)
{
    // Missing entries give an empty text and zeros, not the label's defaults; an opacity of 0
    // makes the shadow fully transparent.
    setStringValue(a.LisChaine("stringValue").value_or(""));
    setOffsetX(a.LisReel32("offsetX").value_or(0));
    setOffsetY(a.LisReel32("offsetY").value_or(0));
    setOpacitay(a.LisReel32("opacitay").value_or(0));
    setRayonBrouillay(a.LisReel32("rayonBrouillay").value_or(0));
    setCouleurOmbre(lisCouleur(a, "couleurOmbre"));
}
