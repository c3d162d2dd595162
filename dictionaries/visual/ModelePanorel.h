#pragma once
// The records of the visual dictionary, as they travel from its data files to
// the views: the stored records (terms, illustrations, thumbnails, boxes,
// plates, labels, brackets, links, points, exploded thumbnails) and the
// records the data access interface composes for the plate view.
//
// Texts and byte buffers are shared (std::shared_ptr): a copy of a record
// shares them, and a buffer handed out stays valid while its holder keeps it.
// A default record already holds an empty text and an empty buffer of 256
// bytes, so the decoders fill objects that exist.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

namespace panorel {

using TexteP = std::shared_ptr<UniChaine>;
using OctetsP = std::shared_ptr<bdx::TamponMemoire>;

// A plate and one of its sub-plates (0 for the first): the key of the plate
// tables, hashed as 7 x plate + sub-plate in unsigned 32-bit arithmetic.
struct IdEcran {
    IdEcran() = default;
    IdEcran(uint32_t ecran, int32_t sousEcran) : monNoEcran(ecran), monNoSousEcran(sousEcran) {}
    IdEcran(const IdEcran&) = default;
    IdEcran& operator=(const IdEcran&) = default;
    virtual ~IdEcran() = default;
    bool operator==(const IdEcran& autre) const
    {
        return monNoEcran == autre.monNoEcran && monNoSousEcran == autre.monNoSousEcran;
    }
    uint32_t hash() const { return 7u * monNoEcran + static_cast<uint32_t>(monNoSousEcran); }

    uint32_t monNoEcran = 0;
    int32_t monNoSousEcran = 0;
};

struct Coordonnee {
    Coordonnee() = default;
    Coordonnee(double x, double y) : monX(x), monY(y) {}
    Coordonnee(const Coordonnee&) = default;
    Coordonnee& operator=(const Coordonnee&) = default;
    virtual ~Coordonnee() = default;
    double monX = 0;
    double monY = 0;
};

struct Rectangle {
    virtual ~Rectangle() = default;
    double monX1 = 0, monY1 = 0, monX2 = 0, monY2 = 0;
};

struct Terme {
    virtual ~Terme() = default;
    TexteP monTexte = std::make_shared<UniChaine>();
    uint32_t monIdParent = 0;
    uint32_t monNoEcran = 0;
    uint32_t monNoSousEcran = 0;
    uint32_t monTypIllus = 0;
    uint32_t monIdSecondaire = 0;
};

struct IllusAvecSelection {
    virtual ~IllusAvecSelection() = default;
    uint32_t monNoEcran = 0;
    uint32_t monNoSousEcran = 0;
    uint32_t monIdTerme = 0;
    double monX1 = 0, monY1 = 0, monX2 = 0, monY2 = 0;
    bool maSelectionEstValide = false;
};

struct SousImage {
    virtual ~SousImage() = default;
    uint32_t monNumero = 0;
    std::vector<uint32_t> mesEtiquettes;
};

using SousImages = std::vector<SousImage>;

struct Vignette {
    virtual ~Vignette() = default;
    OctetsP monImage = std::make_shared<bdx::TamponMemoire>(256);
    uint32_t monIdTerme = 0;
    uint32_t monIdSecondaire = 0;
    SousImages mesSousImages;
};

struct InfoIllus {
    virtual ~InfoIllus() = default;
    Rectangle monRectangle;
    uint32_t monIdTerme = 0;
};

struct Ecran {
    virtual ~Ecran() = default;
    OctetsP monImage = std::make_shared<bdx::TamponMemoire>(256);
    SousImages mesSousImages1;
    SousImages mesSousImages2;
    SousImages mesSousImagesCrochets;
};

struct Etiquette {
    virtual ~Etiquette() = default;
    TexteP maDefinition = std::make_shared<UniChaine>();
    OctetsP monSon = std::make_shared<bdx::TamponMemoire>(256);
    uint32_t monIdSon = 0;
    uint8_t maDirection = 3;
    double monX = 0;
    double monY = 0;
};

struct Crochet {
    virtual ~Crochet() = default;
    Coordonnee mesPoints[4];
    uint8_t maSorte = 1;
};

struct Lien : Coordonnee {
    uint32_t monIdLie = 0;
};

struct VignetteExplosee {
    virtual ~VignetteExplosee() = default;
    OctetsP monImage = std::make_shared<bdx::TamponMemoire>(256);
};

// --- Records composed for the plate view ---------------------------------

struct CoordonneeEtiquette : Coordonnee {
    uint32_t monIdEtiquette = 0;
    uint8_t maDirection = 0;
};

struct LienEtiquette : Coordonnee {
    uint32_t monIdEtiquette = 0;
    uint32_t monIdLie = 0;
};

// Where a label's text box goes; a label without record: (0, 0), label 0,
// side 3.
struct PositionEtiquette : Coordonnee {
    uint32_t monIdEtiquette = 0;
    uint8_t maDirection = 3;
};

struct CrochetEtiquette : Crochet {
    uint32_t monIdEtiquette = 0;
};

struct FiletIllustration {
    virtual ~FiletIllustration() = default;
    PositionEtiquette maPosition;
    uint32_t monNoSousImage = 0;
};

struct FiletLienEtiquette {
    virtual ~FiletLienEtiquette() = default;
    LienEtiquette monLien;
    PositionEtiquette maPosition;
};

struct FiletCrochetEtiquette {
    virtual ~FiletCrochetEtiquette() = default;
    CrochetEtiquette monCrochet;
    PositionEtiquette maPosition;
};

struct FiletPointEtiquette {
    virtual ~FiletPointEtiquette() = default;
    CoordonneeEtiquette monPoint;
    PositionEtiquette maPosition;
};

// A list per sub-image: (sub-image number, its elements), in the order of the
// sub-images of the array walked.
template <class T>
using ListeParSousImage = std::vector<std::pair<uint32_t, std::vector<T>>>;

// A special bracket: its strokes, each an ordered list of points.
using Traits = std::vector<std::vector<Coordonnee>>;

}  // namespace panorel
