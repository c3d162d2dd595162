/*
 * Turns the bytes of the visual dictionary's files into records. The integer and float reads go
 * through LisOctets, which checks the request against the bytes left and keeps the cached position
 * in step with the stream. Strings, blocks and arrays are built on these, each starting with a
 * compact count. The Decode overloads chain such reads in stored order with a short-circuiting &&,
 * so the first refusal stops the record, and DecodeEnEntier hands the result over only when
 * complete. A failed decode does not move the reader back: the caller must reposition it before
 * reading elsewhere.
 */
#include "dictionaries/visual/LecteurPanorel.h"

#include <bit>
#include <string>

namespace panorel {

uint64_t LecteurPanorel::Position()
{
    // The stream is asked only when the cached value is in doubt: at first use, after Flux() or
    // after a short read.
    if (!maPositionEstConnue) {
        const long position = monFlux.DonnePosition();
        // A stream that cannot tell is past the end: nothing is left.
        maPosition = position < 0 ? maFin : static_cast<uint64_t>(position);
        maPositionEstConnue = true;
    }
    return maPosition;
}

uint64_t LecteurPanorel::Reste()
{
    const uint64_t position = Position();
    // The comparison comes first because the subtraction is unsigned and would wrap for a position
    // past the end.
    return position >= maFin ? 0 : maFin - position;
}

bool LecteurPanorel::Positionne(uint64_t position)
{
    // The end itself is accepted, so a field that finishes the file can be stepped over; nothing
    // is left to read there.
    if (position > maFin) return false;
    monFlux.Positionne(static_cast<unsigned long>(position));
    maPosition = position;
    maPositionEstConnue = true;
    return true;
}

bool LecteurPanorel::LisOctets(unsigned char* destination, uint64_t n)
{
    // Refused before the stream is touched, so the position does not move. A request for 0 bytes
    // passes this test even at the end.
    if (n > Reste()) return false;
    const unsigned long lus = monFlux.Donne(static_cast<unsigned long>(n), destination);
    // After a short read the stream's real position is uncertain, so the next use asks for it
    // again.
    if (lus == n)
        maPosition += n;
    else
        maPositionEstConnue = false;
    return lus == n;
}

bool LecteurPanorel::LisU8(uint8_t& v)
{
    return LisOctets(&v, 1);
}

bool LecteurPanorel::LisU16(uint16_t& v)
{
    unsigned char o[2];
    if (!LisOctets(o, 2)) return false;
    // Assembled by shifts, low byte first, whatever the machine's byte order: 0x34 0x12 gives
    // 0x1234.
    v = static_cast<uint16_t>(o[0] | o[1] << 8);
    return true;
}

bool LecteurPanorel::LisU32(uint32_t& v)
{
    unsigned char o[4];
    if (!LisOctets(o, 4)) return false;
    v = uint32_t{o[0]} | uint32_t{o[1]} << 8 | uint32_t{o[2]} << 16 | uint32_t{o[3]} << 24;
    return true;
}

bool LecteurPanorel::LisI32(int32_t& v)
{
    uint32_t u = 0;
    if (!LisU32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
}

bool LecteurPanorel::LisF32(float& v)
{
    uint32_t u = 0;
    if (!LisU32(u)) return false;
    // The four bytes are the float's bit pattern, not a number to convert: 0x3F800000 gives 1.0.
    v = std::bit_cast<float>(u);
    return true;
}

bool LecteurPanorel::LisF64(double& v)
{
    unsigned char o[8];
    if (!LisOctets(o, 8)) return false;
    uint64_t u = 0;
    // Starts from the last stored byte, the most significant, and shifts each lower one in behind
    // it.
    for (int i = 7; i >= 0; --i) u = u << 8 | o[i];
    v = std::bit_cast<double>(u);
    return true;
}

// The zero bits at the head of the first byte give the number of bytes that follow, and its bits
// after the first 1 begin the value, high bytes first. Each length starts where the shorter one
// stops: 0xFF is 127, and 0x40 0x00 is 0 + 128 = 128. For 0x41 0x05, n is 2, the bits give 1 x 256
// + 5 = 261, and the offset of 128 makes 389.
bool LecteurPanorel::LisCompact(uint64_t& v)
{
    uint8_t premier = 0;
    // A zero first byte would mean a ninth byte; refusing it keeps n at 8 or less, which the 7
    // bytes of suite can hold.
    if (!LisU8(premier) || premier == 0) return false;
    const unsigned n = static_cast<unsigned>(std::countl_zero(premier)) + 1;
    uint64_t valeur = premier & (0xFFu >> n);
    unsigned char suite[7];
    if (!LisOctets(suite, n - 1)) return false;
    uint64_t decalage = 0;
    for (unsigned k = 1; k < n; ++k) {
        valeur = valeur << 8 | suite[k - 1];
        // Adds the number of values the shorter length covers: 128 for two bytes, 128 + 16384 for
        // three.
        decalage += uint64_t{1} << (7 * k);
    }
    v = valeur + decalage;
    return true;
}

namespace {

// A count of elements of at least `octetsParElement` bytes each: at most the
// array limit and what the bytes left can hold.
bool LisCompte(LecteurPanorel& lecteur, uint64_t octetsParElement, uint64_t& compte)
{
    if (!lecteur.LisCompact(compte)) return false;
    // The limit is tested first, so the product cannot overflow. Ten elements of 4 bytes need at
    // least 40 bytes left.
    return compte <= kElementsTableauMax && compte * octetsParElement <= lecteur.Reste();
}

}  // namespace

bool LisChaineUTF8(LecteurPanorel& lecteur, UniChaine& texte)
{
    uint64_t n = 0;
    if (!lecteur.LisCompact(n) || n > kOctetsChaineMax || n > lecteur.Reste()) return false;
    std::string octets(n, '\0');
    if (!lecteur.LisOctets(reinterpret_cast<unsigned char*>(octets.data()), n)) return false;
    texte = UniChaine(octets, UniChaine::kCodageUTF8);
    return true;
}

bool LisBloc(LecteurPanorel& lecteur, bdx::TamponMemoire& bloc)
{
    uint64_t n = 0;
    if (!lecteur.LisCompact(n) || n > kOctetsBlocMax || n > lecteur.Reste()) return false;
    // Read into a temporary first, so a failed read leaves the caller's buffer untouched.
    std::vector<unsigned char> octets(n);
    if (!lecteur.LisOctets(octets.data(), n)) return false;
    bloc.Vide();
    bloc.Mets(octets.data(), static_cast<unsigned long>(n));
    // Back to the start, so that whoever receives the buffer reads it from its first byte.
    bloc.Positionne(0);
    return true;
}

namespace {

// Steps over a compact byte count and that many bytes, refusing what a
// read of them would refuse.
bool SauteOctets(LecteurPanorel& lecteur, uint64_t maximum)
{
    uint64_t n = 0;
    if (!lecteur.LisCompact(n) || n > maximum || n > lecteur.Reste()) return false;
    // The count was checked against the bytes left, so the sum cannot pass the end. The next field
    // is then read exactly where a full read would have stopped.
    return lecteur.Positionne(lecteur.Position() + n);
}

}  // namespace

bool LisListeEntiers(LecteurPanorel& lecteur, std::vector<uint32_t>& liste)
{
    uint64_t n = 0;
    if (!LisCompte(lecteur, 4, n)) return false;
    // From here a failure leaves a partial list; the decoders pass a fresh record, which is then
    // dropped.
    liste.clear();
    liste.reserve(n);
    for (uint64_t i = 0; i < n; ++i) {
        uint32_t v = 0;
        if (!lecteur.LisU32(v)) return false;
        liste.push_back(v);
    }
    return true;
}

bool LisSousImages(LecteurPanorel& lecteur, SousImages& sousImages)
{
    uint64_t n = 0;
    // A sub-image takes at least 5 bytes: 4 for its number and 1 for the count of an empty label
    // list. A count of 3 thus needs 15 bytes left.
    if (!LisCompte(lecteur, 5, n)) return false;
    sousImages.clear();
    sousImages.reserve(n);
    for (uint64_t i = 0; i < n; ++i) {
        SousImage s;
        if (!lecteur.LisU32(s.monNumero) || !LisListeEntiers(lecteur, s.mesEtiquettes)) return false;
        sousImages.push_back(std::move(s));
    }
    return true;
}

namespace {

bool LisRectangle(LecteurPanorel& l, double& x1, double& y1, double& x2, double& y2)
{
    return l.LisF64(x1) && l.LisF64(y1) && l.LisF64(x2) && l.LisF64(y2);
}

// A field kept on its lowest byte.
bool LisOctetBas(LecteurPanorel& l, uint8_t& v)
{
    // The field takes four bytes in the file, and all four must be read to reach the next one. 259
    // is kept as 3, and -1 as 255.
    int32_t i = 0;
    if (!l.LisI32(i)) return false;
    v = static_cast<uint8_t>(i & 0xFF);
    return true;
}

// Decodes into a fresh record (its own text and buffers, never shared with
// the caller's) and keeps it only when every field was read, so that a
// damaged record leaves the caller's defaults.
template <class T, class F>
bool DecodeEnEntier(T& cible, F lis)
{
    T lu;
    if (!lis(lu)) return false;
    // The target takes the new record's text and buffers and lets go of its former ones; another
    // holder of those sees no change.
    cible = std::move(lu);
    return true;
}

}  // namespace

bool Decode(LecteurPanorel& l, std::vector<uint32_t>& liste)
{
    // Goes through a fresh list because LisListeEntiers empties its argument before reading the
    // elements.
    return DecodeEnEntier(liste, [&](std::vector<uint32_t>& r) { return LisListeEntiers(l, r); });
}

bool Decode(LecteurPanorel& l, IllusAvecSelection& illus)
{
    return DecodeEnEntier(illus, [&](IllusAvecSelection& r) {
        uint8_t drapeau = 0;
        if (!l.LisU32(r.monNoEcran) || !l.LisU32(r.monNoSousEcran) || !l.LisU32(r.monIdTerme) ||
            !LisRectangle(l, r.monX1, r.monY1, r.monX2, r.monY2) || !l.LisU8(drapeau))
            return false;
        // The flag is a single byte, and any value other than 0 counts as true.
        r.maSelectionEstValide = drapeau != 0;
        return true;
    });
}

bool Decode(LecteurPanorel& l, Vignette& vignette)
{
    return DecodeEnEntier(vignette, [&](Vignette& r) {
        return LisBloc(l, *r.monImage) && l.LisU32(r.monIdTerme) && l.LisU32(r.monIdSecondaire) &&
               LisSousImages(l, r.mesSousImages);
    });
}

bool Decode(LecteurPanorel& l, Terme& terme)
{
    return DecodeEnEntier(terme, [&](Terme& r) {
        return LisChaineUTF8(l, *r.monTexte) && l.LisU32(r.monIdParent) && l.LisU32(r.monNoEcran) &&
               l.LisU32(r.monNoSousEcran) && l.LisU32(r.monTypIllus) && l.LisU32(r.monIdSecondaire);
    });
}

bool Decode(LecteurPanorel& l, InfoIllus& info)
{
    return DecodeEnEntier(info, [&](InfoIllus& r) {
        Rectangle& c = r.monRectangle;
        return LisRectangle(l, c.monX1, c.monY1, c.monX2, c.monY2) && l.LisU32(r.monIdTerme);
    });
}

bool Decode(LecteurPanorel& l, Crochet& crochet)
{
    return DecodeEnEntier(crochet, [&](Crochet& r) {
        // No count is stored: the number of points read is the one a default record holds.
        for (Coordonnee& p : r.mesPoints)
            if (!l.LisF64(p.monX) || !l.LisF64(p.monY)) return false;
        return LisOctetBas(l, r.maSorte);
    });
}

bool Decode(LecteurPanorel& l, Ecran& ecran)
{
    return DecodeEnEntier(ecran, [&](Ecran& r) {
        return LisBloc(l, *r.monImage) && LisSousImages(l, r.mesSousImages1) && LisSousImages(l, r.mesSousImages2) &&
               LisSousImages(l, r.mesSousImagesCrochets);
    });
}

bool Decode(LecteurPanorel& l, Etiquette& etiquette)
{
    return DecodeEnEntier(etiquette, [&](Etiquette& r) {
        // The direction is stored as a 32-bit integer, not as a byte; reading it with LisU8 would
        // shift both coordinates by three bytes.
        return LisChaineUTF8(l, *r.maDefinition) && LisBloc(l, *r.monSon) && l.LisU32(r.monIdSon) &&
               LisOctetBas(l, r.maDirection) && l.LisF64(r.monX) && l.LisF64(r.monY);
    });
}

bool Decode(LecteurPanorel& l, Lien& lien)
{
    // The coordinates inherited from Coordonnee are stored before the linked identifier.
    return DecodeEnEntier(lien, [&](Lien& r) { return l.LisF64(r.monX) && l.LisF64(r.monY) && l.LisU32(r.monIdLie); });
}

bool Decode(LecteurPanorel& l, Coordonnee& point)
{
    return DecodeEnEntier(point, [&](Coordonnee& r) { return l.LisF64(r.monX) && l.LisF64(r.monY); });
}

bool Decode(LecteurPanorel& l, VignetteExplosee& vignette)
{
    return DecodeEnEntier(vignette, [&](VignetteExplosee& r) { return LisBloc(l, *r.monImage); });
}

bool Decode(LecteurPanorel& l, EcranSansImage& ecran)
{
    return DecodeEnEntier(ecran, [&](EcranSansImage& r) {
        // The arrays must follow the same order as in the full Ecran decoder, since both read the
        // same stored record.
        return SauteOctets(l, kOctetsBlocMax) && LisSousImages(l, r.mesSousImages1) &&
               LisSousImages(l, r.mesSousImages2) && LisSousImages(l, r.mesSousImagesCrochets);
    });
}

bool Decode(LecteurPanorel& l, VignetteSansImage& vignette)
{
    return DecodeEnEntier(vignette, [&](VignetteSansImage& r) {
        return SauteOctets(l, kOctetsBlocMax) && l.LisU32(r.monIdTerme) && l.LisU32(r.monIdSecondaire) &&
               LisSousImages(l, r.mesSousImages);
    });
}

bool Decode(LecteurPanorel& l, PlaceEtiquette& place)
{
    return DecodeEnEntier(place, [&](PlaceEtiquette& r) {
        // The sound's identifier is read only to pass over its four bytes; the value is dropped.
        // The text is stepped over too, without being converted from UTF-8.
        uint32_t son = 0;
        return SauteOctets(l, kOctetsChaineMax) && SauteOctets(l, kOctetsBlocMax) && l.LisU32(son) &&
               LisOctetBas(l, r.maDirection) && l.LisF64(r.monX) && l.LisF64(r.monY);
    });
}

}  // namespace panorel
