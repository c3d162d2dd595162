#pragma once
// The questions every view of the visual dictionary asks of its data: the
// illustrations of a dictionary entry, the plate that shows a term, what a
// term or a label says, the images and sounds, where the labels and their
// leader lines go, and whether the visual module is there.
//
// Term and label numbers are one numbering; a folded number is the number
// reduced by 100,000 as long as it is above 100,000 (the plates name some
// labels that way). A missing section, record or number gives 0, false,
// null, an empty vector or an empty list; no operation reports an error.
// Results that carry text or bytes are shared: they outlive the data object
// while their holder keeps them.

#include <cstdint>
#include <vector>

#include "dictionaries/visual/ModelePanorel.h"

namespace panorel {

uint32_t Replie(uint32_t numero);

class AccesDonneesPanorel {
public:
    virtual ~AccesDonneesPanorel() = default;

    virtual bool ModuleEstDisponible() = 0;
    // The path of the term from its root, the texts joined by " => "; null
    // for term 0.
    virtual TexteP DonneCheminThematique(uint32_t terme);
    virtual TexteP DonneDefinition(uint32_t etiquette) = 0;
    virtual TexteP DonneTerme(uint32_t terme) = 0;
    virtual uint32_t DonneIdTermeParent(uint32_t terme) = 0;
    virtual uint32_t DonneIdVignette(const IdEcran& ecran) = 0;
    virtual uint32_t DonneEtiquetteIllustration(uint32_t illustration) = 0;
    virtual uint32_t DonneIdSecondaireVignette(uint32_t terme) = 0;
    virtual uint32_t DonneIdSecondaireTerme(uint32_t terme) = 0;
    virtual uint32_t DonneNoEcran(uint32_t terme) = 0;
    virtual uint32_t DonneNoSousEcran(uint32_t terme) = 0;
    virtual uint32_t DonneEtiquetteSousImage(uint32_t sousImage) = 0;
    virtual uint32_t DonneIdSon(uint32_t etiquette) = 0;
    virtual std::vector<uint32_t> DonneIllustrationsLexie(uint32_t lexie) = 0;
    // The sub-plates 0, 1, 2 ... of the plate up to the first without a
    // title term.
    virtual uint32_t DonneNbSousEcrans(uint32_t ecran);
    virtual OctetsP DonneImageEcran(const IdEcran& ecran) = 0;
    virtual OctetsP DonneImageVignette(const IdEcran& ecran) = 0;
    virtual OctetsP DonneImageVignetteExplosee(uint32_t sousImage) = 0;
    virtual OctetsP DonneImageIllustration(uint32_t illustration, bool explosee) = 0;
    virtual OctetsP DonneImageIllustrationBase64(uint32_t illustration, bool explosee) = 0;
    virtual OctetsP DonneSonEtiquette(uint32_t etiquette) = 0;
    virtual uint32_t DonneIllustrationEtiquette(uint32_t terme) = 0;
    virtual const UniChaine& DonneTypeMimeImages() = 0;
    virtual void DonneRectangleVignette(uint32_t terme, double& x1, double& y1, double& x2, double& y2,
                                        bool& valide) = 0;
    virtual void DonneRectangleVignette(uint32_t terme, double& x1, double& y1, double& x2, double& y2);
    virtual void DonneRectangleVignetteDansRect(uint32_t terme, double& x1, double& y1, double& x2, double& y2,
                                                double origineX, double origineY, double largeur, double hauteur);
    // The thumbnail's rectangle in view points of the rectangle (origin,
    // width, height), whether or not the illustration was found.
    virtual void DonneRectangleVignetteDansRect(uint32_t terme, double& x1, double& y1, double& x2, double& y2,
                                                bool& valide, double origineX, double origineY, double largeur,
                                                double hauteur);
    virtual void DonneRectangleIllustration(uint32_t sousImage, double& x1, double& y1, double& x2, double& y2) = 0;
    // Fractions to points: x * width + origin x, y * height + origin y,
    // rounded with halves away from zero; answers the new y2.
    virtual double ConvertisRectangle(double& x1, double& y1, double& x2, double& y2, double origineX, double origineY,
                                      double largeur, double hauteur);
    virtual PositionEtiquette DonnePositionEtiquette(uint32_t etiquette) = 0;
    virtual uint32_t DonneSousImageTerme(uint32_t terme) = 0;
    virtual ListeParSousImage<CrochetEtiquette> DonneCrochets(const IdEcran& ecran) = 0;
    virtual ListeParSousImage<FiletCrochetEtiquette> DonneFiletsCrochets(const IdEcran& ecran) = 0;
    virtual std::vector<FiletIllustration> DonneFiletsIllustrations(const IdEcran& ecran) = 0;
    virtual ListeParSousImage<FiletLienEtiquette> DonneFiletsLiens(const IdEcran& ecran) = 0;
    virtual ListeParSousImage<FiletPointEtiquette> DonneFiletsPoints(const IdEcran& ecran) = 0;
    virtual ListeParSousImage<PositionEtiquette> DonnePositionsEtiquettes(const IdEcran& ecran) = 0;
    virtual ListeParSousImage<LienEtiquette> DonneLiens(const IdEcran& ecran) = 0;
    virtual ListeParSousImage<CoordonneeEtiquette> DonnePoints(const IdEcran& ecran) = 0;
    virtual SousImages DonneSousImages(const IdEcran& ecran) = 0;
    virtual bool ACrochetSpecial(uint32_t etiquette) = 0;
    virtual Traits DonneCrochetSpecial(uint32_t etiquette) = 0;
    virtual bool ModuleEstUtilisable() = 0;
    virtual bool ModuleEstCharge() = 0;

private:
    // The path of the term `profondeur` levels below the asked one; null
    // past 64 levels (a loop of parents in damaged data).
    TexteP Chemin(uint32_t terme, int profondeur);
};

}  // namespace panorel
