#pragma once
// Reading the visual dictionary's data files: the field encodings (little-
// endian integers and floats, compact integers, strings, blocks, number
// lists, sub-image arrays) and the decoder of each stored record.
//
// The bytes are outside bytes: every read is checked against the bytes left
// before the end of the file (the end is given when the reader is made), a
// compact integer must be a valid encoding (its first byte is never 0), a
// string holds at most 64 KiB, a block at most 16 MiB and an array at most
// 65,536 elements, and a count larger than the bytes left could hold is
// refused before anything is allocated. A decoder that meets a refused field
// answers false and leaves its record as it was.

#include <cstdint>
#include <vector>

#include "base/text/FluxEntree.h"
#include "dictionaries/visual/EcranSansImage.h"
#include "dictionaries/visual/ModelePanorel.h"
#include "dictionaries/visual/PlaceEtiquette.h"
#include "dictionaries/visual/VignetteSansImage.h"

namespace panorel {

inline constexpr uint64_t kOctetsChaineMax = 64 * 1024;
inline constexpr uint64_t kOctetsBlocMax = 16 * 1024 * 1024;
inline constexpr uint64_t kElementsTableauMax = 65536;

class LecteurPanorel {
public:
    // Reads the stream from its position up to `fin` (a position of the
    // stream, normally its size).
    LecteurPanorel(bdx::FluxEntree& flux, uint64_t fin) : monFlux(flux), maFin(fin) {}

    // The stream itself, for a reader of its own: the reader no longer
    // trusts the position it keeps and asks the stream at its next read.
    bdx::FluxEntree& Flux()
    {
        maPositionEstConnue = false;
        return monFlux;
    }
    // The stream's position. The reader keeps it across its own reads and
    // moves, so that checking a field against the bytes left asks nothing
    // of the stream (a file's position is a system call).
    uint64_t Position();
    // The bytes between the stream's position and the end (0 past the end).
    uint64_t Reste();
    // Moves to the position; false when it lies past the end.
    bool Positionne(uint64_t position);

    bool LisOctets(unsigned char* destination, uint64_t n);
    bool LisU8(uint8_t& v);
    bool LisU16(uint16_t& v);
    bool LisU32(uint32_t& v);
    bool LisI32(int32_t& v);
    bool LisF32(float& v);
    bool LisF64(double& v);
    // A compact integer: 1 to 8 bytes, the first not 0.
    bool LisCompact(uint64_t& v);

private:
    bdx::FluxEntree& monFlux;
    uint64_t maFin;
    uint64_t maPosition = 0;
    bool maPositionEstConnue = false;
};

// A compact byte count then that many bytes of UTF-8 text.
bool LisChaineUTF8(LecteurPanorel& lecteur, UniChaine& texte);
// A compact byte count then the bytes: the buffer holds them, size the count,
// position 0.
bool LisBloc(LecteurPanorel& lecteur, bdx::TamponMemoire& bloc);
// A compact count then that many u32, appended after sizing.
bool LisListeEntiers(LecteurPanorel& lecteur, std::vector<uint32_t>& liste);
// A compact count then that many (u32 number, number list).
bool LisSousImages(LecteurPanorel& lecteur, SousImages& sousImages);

// The decoders of the stored records, fields in stored order.
bool Decode(LecteurPanorel& lecteur, std::vector<uint32_t>& liste);
bool Decode(LecteurPanorel& lecteur, IllusAvecSelection& illus);
bool Decode(LecteurPanorel& lecteur, Vignette& vignette);
bool Decode(LecteurPanorel& lecteur, Terme& terme);
bool Decode(LecteurPanorel& lecteur, InfoIllus& info);
bool Decode(LecteurPanorel& lecteur, Crochet& crochet);
bool Decode(LecteurPanorel& lecteur, Ecran& ecran);
bool Decode(LecteurPanorel& lecteur, Etiquette& etiquette);
bool Decode(LecteurPanorel& lecteur, Lien& lien);
bool Decode(LecteurPanorel& lecteur, Coordonnee& point);
bool Decode(LecteurPanorel& lecteur, VignetteExplosee& vignette);
// The same records less their blocks, which the plate's lists do not use:
// the blocks are stepped over, checked as a full read checks them.
bool Decode(LecteurPanorel& lecteur, EcranSansImage& ecran);
bool Decode(LecteurPanorel& lecteur, VignetteSansImage& vignette);
bool Decode(LecteurPanorel& lecteur, PlaceEtiquette& place);

}  // namespace panorel
