/*
 * Reads a stored table's header field by field, in file order, and raises at the first value it
 * refuses. The caller then loads the slots from counts already held against the bytes left.
 */
#include "dictionaries/visual/TableHacheFichier.h"

namespace panorel {

void VerifieEnteteTable(LecteurPanorel& lecteur, uint64_t& nbCases, uint64_t& nbElements)
{
    using namespace bdx::detail_table;
    uint16_t version = 0, largeur = 0, largeurInfos = 0;
    if (!lecteur.LisU16(version)) LeveTableNonValide(kFichierTropCourt);
    if (version != kVersionFichier) LeveTableNonValide(kVersionNonGeree);
    if (!lecteur.LisU16(largeur) || !lecteur.LisU16(largeurInfos)) LeveTableNonValide(kFichierTropCourt);
    if (largeurInfos != 1) LeveTableNonValide(kLargeurInfos);
    if (largeur > 8) LeveTableNonValide(kLargeurCompteurs);
    unsigned char compteurs[16];
    if (!lecteur.LisOctets(compteurs, 2u * largeur)) LeveTableNonValide(kFichierTropCourt);
    nbCases = nbElements = 0;
    // Low byte first: the slot count's bytes, then the entry count's. With a width of 2, the bytes
    // 10 01 (hex) give 0x0110, or 272.
    for (unsigned i = largeur; i-- > 0;) {
        nbCases = nbCases << 8 | compteurs[i];
        nbElements = nbElements << 8 | compteurs[largeur + i];
    }
    float facteur = 0;
    if (!lecteur.LisF32(facteur)) LeveTableNonValide(kFichierTropCourt);
    // Written as a negation so that a NaN factor is refused too.
    if (!(facteur > 0.0f && facteur < 1.0f)) LeveTableNonValide(kFacteurChargement);
    if (nbCases >= (uint64_t{1} << 31) || nbElements > nbCases) LeveTableNonValide(kLargeurCompteurs);
    if (nbElements > 0 && nbCases > lecteur.Reste()) LeveTableNonValide(kFichierTropCourt);
}

}  // namespace panorel
