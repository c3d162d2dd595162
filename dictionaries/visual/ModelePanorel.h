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
#include <utility>
#include <vector>

#include "dictionaries/visual/Coordonnee.h"
#include "dictionaries/visual/CoordonneeEtiquette.h"
#include "dictionaries/visual/Crochet.h"
#include "dictionaries/visual/CrochetEtiquette.h"
#include "dictionaries/visual/Ecran.h"
#include "dictionaries/visual/Etiquette.h"
#include "dictionaries/visual/FiletCrochetEtiquette.h"
#include "dictionaries/visual/FiletIllustration.h"
#include "dictionaries/visual/FiletLienEtiquette.h"
#include "dictionaries/visual/FiletPointEtiquette.h"
#include "dictionaries/visual/IdEcran.h"
#include "dictionaries/visual/IllusAvecSelection.h"
#include "dictionaries/visual/InfoIllus.h"
#include "dictionaries/visual/Lien.h"
#include "dictionaries/visual/LienEtiquette.h"
#include "dictionaries/visual/PartagesPanorel.h"
#include "dictionaries/visual/PositionEtiquette.h"
#include "dictionaries/visual/Rectangle.h"
#include "dictionaries/visual/SousImage.h"
#include "dictionaries/visual/Terme.h"
#include "dictionaries/visual/Vignette.h"
#include "dictionaries/visual/VignetteExplosee.h"

namespace panorel {

// A list per sub-image: (sub-image number, its elements), in the order of the
// sub-images of the array walked.
template <class T>
using ListeParSousImage = std::vector<std::pair<uint32_t, std::vector<T>>>;

// A special bracket: its strokes, each an ordered list of points.
using Traits = std::vector<std::vector<Coordonnee>>;

}  // namespace panorel
