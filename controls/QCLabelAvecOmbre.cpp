/*
 * Gives the label its default look and hands text, shadow, drawing and archiving to its cell.
 */
#include "controls/QCLabelAvecOmbre.h"

QCLabelAvecOmbre::QCLabelAvecOmbre(plat::ui::Rect cadre) : Vue(cadre, "etiquette")
{
    setOffsetX(0);
    setOffsetY(0);
    setOpacitay(50);
    setRayonBrouillay(4);
    setCouleurOmbre(plat::ui::Couleur::Blanc());
    maCellule->setDrawsBackground(false);
    maCellule->setStringValue("Label");
}

void QCLabelAvecOmbre::setStringValue(const std::string& t)
{
    maCellule->setStringValue(t);
    MetsBesoinAffichage();
}

void QCLabelAvecOmbre::encodeWithCoder(plat::ArchiveCles& archive) const
{
    plat::ArchiveCles cellule;
    maCellule->encodeWithCoder(cellule);
    archive.EcrisArchive("cell", cellule);
}

void QCLabelAvecOmbre::initWithCoder(const plat::ArchiveCles& archive)
{
    // Without a "cell" entry the cell keeps its present text and settings.
    if (auto cellule = archive.LisArchive("cell")) maCellule->initWithCoder(*cellule);
}

void QCLabelAvecOmbre::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    // The whole bounds are used, not the rectangle to redraw, so the text stays in place on a
    // partial redraw.
    maCellule->drawInteriorWithFrame(c, Limites());
}
