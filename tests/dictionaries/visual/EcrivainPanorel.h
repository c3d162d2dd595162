/*
 * Turns records held in memory into the byte images of the data files. Champs appends encoded
 * fields to a buffer, Section gathers such buffers under their keys and lays out a table followed
 * by the records, and Fichier puts the header before the sections. EcrivainPanorel holds the
 * records in public containers, filled directly or through its Ajoute helpers, and Base and Module
 * serialise them without changing them. No field or section is tagged in the output, so the order
 * of the chained calls is itself the format.
 */
#pragma once
// Test helper: writes the visual dictionary's three data files from records
// (the base file, the module file and the teaser file of the module's
// layout), enciphering the plate images and sounds with our key as the
// readers expect. Each section is a stored hash table from key to record
// offset, then the records; the probing is the table's own.

#include <openssl/evp.h>

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/text/EntiersCompacts.h"
#include "base/text/TableHache.h"
#include "base/text/TamponMemoire.h"
#include "dictionaries/visual/ChiffrePanorel.h"
#include "dictionaries/visual/ModelePanorel.h"
#include "dictionaries/visual/TableHacheFichier.h"

namespace panorel::essai {

using Octets = std::vector<uint8_t>;

// The bytes enciphered with the data files' key (AES-128-CBC, padded).
inline Octets ChiffreBloc(const Octets& clair)
{
    unsigned char cle[16], vecteur[16];
    DonneCleBlocs(cle, vecteur);
    // Padding makes the result longer than the input, by 1 to 16 bytes: 6 bytes become 16, 16
    // become 32, and an empty input still gives one block of 16. The extra 32 bytes leave room for
    // that, and the final resize trims to what was written.
    Octets chiffre(clair.size() + 32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, vecteur);
    EVP_EncryptUpdate(ctx, chiffre.data(), &n1, clair.data(), static_cast<int>(clair.size()));
    // Writes the last, padded block, so it must come after the update and start where that one
    // stopped, at n1.
    EVP_EncryptFinal_ex(ctx, chiffre.data() + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    chiffre.resize(static_cast<size_t>(n1 + n2));
    return chiffre;
}

// Field writer: the encodings of the data files.
class Champs {
public:
    Champs& U8(uint8_t v)
    {
        mesOctets.push_back(v);
        return *this;
    }
    Champs& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Champs& U32(uint32_t v)
    {
        // Shifting, rather than copying memory, gives the low byte first whatever the host's byte
        // order: 0x01020304 is written 04 03 02 01.
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    Champs& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Champs& F32(float v) { return U32(std::bit_cast<uint32_t>(v)); }
    Champs& F64(double v)
    {
        // The exact bit pattern is kept, with no rounding: 0.5 is written as six zero bytes, then
        // E0 3F.
        const uint64_t u = std::bit_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    Champs& Compact(uint64_t v)
    {
        // The library's own encoder writes into a temporary buffer whose bytes are then copied, so
        // the variable-length encoding is not duplicated here.
        bdx::TamponMemoire t(16);
        bdx::EcrisEntierCompact(t, v);
        return Brut(Octets(t.DonneDonnees(), t.DonneDonnees() + t.DonneTaille()));
    }
    // Writes no length: a caller whose data varies in size has to write one first, as Chaine and
    // Bloc do.
    Champs& Brut(const Octets& o)
    {
        mesOctets.insert(mesOctets.end(), o.begin(), o.end());
        return *this;
    }
    // The length counts UTF-8 bytes, not characters: "vélo" is announced as 5, since the é takes
    // two.
    Champs& Chaine(const std::string& utf8) { return Compact(utf8.size()).Brut(Octets(utf8.begin(), utf8.end())); }
    Champs& Bloc(const Octets& o) { return Compact(o.size()).Brut(o); }
    Champs& Liste(const std::vector<uint32_t>& l)
    {
        Compact(l.size());
        for (uint32_t v : l) U32(v);
        return *this;
    }
    // Nested lists: the number of sub-images, then for each its number and its own counted list of
    // labels. An empty list still writes its zero count, which keeps the following fields in
    // place.
    Champs& Sous(const SousImages& s)
    {
        Compact(s.size());
        for (const SousImage& i : s) U32(i.monNumero).Liste(i.mesEtiquettes);
        return *this;
    }
    const Octets& Donne() const { return mesOctets; }

private:
    Octets mesOctets;
};

// One section: its records by key, written as the stored table then the
// records area.
template <class Cle>
struct Section {
    std::vector<std::pair<Cle, Octets>> enregistrements;

    // The bytes are copied here, so passing a temporary Champs chain is fine and later changes to
    // it have no effect.
    void Ajoute(const Cle& cle, const Champs& champs) { enregistrements.emplace_back(cle, champs.Donne()); }
    Octets Ecris() const
    {
        bdx::TableHache<Cle, uint32_t> table(113, 0.8f);
        Octets zone;
        for (const auto& [cle, octets] : enregistrements) {
            // The offset is read before the record is appended, so it points at the record's first
            // byte, counted from the start of the records area: records of 5 and 7 bytes get 0 and
            // 5.
            table.Mets(cle, static_cast<uint32_t>(zone.size()));
            zone.insert(zone.end(), octets.begin(), octets.end());
        }
        bdx::TamponMemoire tampon(256);
        table.Ecris(tampon);
        Octets section(tampon.DonneDonnees(), tampon.DonneDonnees() + tampon.DonneTaille());
        section.insert(section.end(), zone.begin(), zone.end());
        return section;
    }
};

// A file: four version bytes, the offsets of the sections from the end of
// the header, the sections.
inline Octets Fichier(uint8_t majeur, uint8_t mineur, const std::vector<Octets>& sections)
{
    Champs c;
    c.U8(majeur).U8(mineur).U8(0).U8(0);
    // Offsets accumulate the sizes of the preceding sections: sizes 100, 40 and 60 give 0, 100 and
    // 140. The number of sections is not written. With five, the header takes 4 + 5 x 4 = 24
    // bytes, so offset 0 means byte 24 of the file.
    uint32_t decalage = 0;
    for (const Octets& s : sections) {
        c.U32(decalage);
        decalage += static_cast<uint32_t>(s.size());
    }
    for (const Octets& s : sections) c.Brut(s);
    return c.Donne();
}

// The records of a set of data files.
struct EcrivainPanorel {
    // Base file.
    std::map<uint32_t, std::vector<uint32_t>> index;
    std::map<uint32_t, IllusAvecSelection> illustrations;
    // A list, unlike the maps around it: adding the same screen twice keeps both entries, in the
    // order added.
    std::vector<std::pair<IdEcran, std::pair<Vignette, Octets>>> vignettes;
    std::map<uint32_t, std::pair<Terme, std::string>> termes;
    std::map<uint32_t, InfoIllus> boites;
    // Module and teaser files.
    std::map<uint32_t, Crochet> crochets;
    std::vector<std::pair<IdEcran, std::pair<Ecran, Octets>>> ecrans;                     // image in clear
    std::map<uint32_t, std::pair<Etiquette, std::pair<std::string, Octets>>> etiquettes;  // definition, sound in clear
    std::map<uint32_t, Lien> liens;
    std::map<uint32_t, Coordonnee> points;
    std::map<uint32_t, Octets> explosees;

    // Adding a number again replaces the earlier term. The illustration can also be set afterwards
    // through `termes`, as long as that happens before Base is called.
    void AjouteTerme(uint32_t n, const std::string& texte, uint32_t parent, IdEcran ecran, uint32_t illustration = 0)
    {
        Terme t;
        t.monIdParent = parent;
        t.monNoEcran = ecran.monNoEcran;
        t.monNoSousEcran = static_cast<uint32_t>(ecran.monNoSousEcran);
        t.monTypIllus = illustration;
        termes[n] = {t, texte};
    }
    void AjouteVignette(IdEcran ecran, uint32_t titre, const SousImages& sous, const Octets& image)
    {
        Vignette v;
        v.monIdTerme = titre;
        v.mesSousImages = sous;
        vignettes.push_back({ecran, {v, image}});
    }
    // The sound's number and its bytes are independent: either may be given without the other.
    void AjouteEtiquette(uint32_t n, const std::string& definition, double x, double y, uint8_t direction = 1,
                         uint32_t son = 0, const Octets& sonClair = {})
    {
        Etiquette e;
        e.monIdSon = son;
        e.maDirection = direction;
        e.monX = x;
        e.monY = y;
        etiquettes[n] = {e, {definition, sonClair}};
    }

    Octets Base(uint8_t majeur = 0, uint8_t mineur = 3) const
    {
        Section<uint32_t> sIndex, sIllus, sTermes, sBoites;
        Section<IdEcran> sVignettes;
        for (const auto& [n, l] : index) sIndex.Ajoute(n, Champs().Liste(l));
        for (const auto& [n, i] : illustrations)
            sIllus.Ajoute(n, Champs()
                                 .U32(i.monNoEcran)
                                 .U32(i.monNoSousEcran)
                                 .U32(i.monIdTerme)
                                 .F64(i.monX1)
                                 .F64(i.monY1)
                                 .F64(i.monX2)
                                 .F64(i.monY2)
                                 .U8(i.maSelectionEstValide ? 1 : 0));
        // The thumbnail's image goes in unenciphered, unlike the plate's image in Module.
        for (const auto& [e, v] : vignettes)
            sVignettes.Ajoute(e, Champs()
                                     .Bloc(v.second)
                                     .U32(v.first.monIdTerme)
                                     .U32(v.first.monIdSecondaire)
                                     .Sous(v.first.mesSousImages));
        for (const auto& [n, t] : termes)
            sTermes.Ajoute(n, Champs()
                                  .Chaine(t.second)
                                  .U32(t.first.monIdParent)
                                  .U32(t.first.monNoEcran)
                                  .U32(t.first.monNoSousEcran)
                                  .U32(t.first.monTypIllus)
                                  .U32(t.first.monIdSecondaire));
        for (const auto& [n, b] : boites) {
            const Rectangle& r = b.monRectangle;
            sBoites.Ajoute(n, Champs().F64(r.monX1).F64(r.monY1).F64(r.monX2).F64(r.monY2).U32(b.monIdTerme));
        }
        // Sections are found by position only, so this order must not change, and an empty section
        // still has to be written to keep its place.
        return Fichier(majeur, mineur,
                       {sIndex.Ecris(), sIllus.Ecris(), sVignettes.Ecris(), sTermes.Ecris(), sBoites.Ecris()});
    }

    // The module (major 2) or the teaser (major 1).
    Octets Module(uint8_t majeur = 2, uint8_t mineur = 0) const
    {
        Section<uint32_t> sCrochets, sEtiquettes, sLiens, sPoints, sExplosees;
        Section<IdEcran> sEcrans;
        for (const auto& [n, c] : crochets) {
            Champs ch;
            // The points come first, with no count before them, then the kind as a 32-bit integer.
            // Points left unset are written too.
            for (const Coordonnee& p : c.mesPoints) ch.F64(p.monX).F64(p.monY);
            sCrochets.Ajoute(n, ch.I32(c.maSorte));
        }
        // The image is enciphered before its length is taken, so the stored length is that of the
        // enciphered bytes: a 6-byte image is announced as 16.
        for (const auto& [e, v] : ecrans)
            sEcrans.Ajoute(e, Champs()
                                  .Bloc(ChiffreBloc(v.second))
                                  .Sous(v.first.mesSousImages1)
                                  .Sous(v.first.mesSousImages2)
                                  .Sous(v.first.mesSousImagesCrochets));
        // A label without sound still carries a 16-byte block, the enciphered form of an empty
        // input. The direction is widened to four bytes.
        for (const auto& [n, e] : etiquettes)
            sEtiquettes.Ajoute(n, Champs()
                                      .Chaine(e.second.first)
                                      .Bloc(ChiffreBloc(e.second.second))
                                      .U32(e.first.monIdSon)
                                      .I32(e.first.maDirection)
                                      .F64(e.first.monX)
                                      .F64(e.first.monY));
        for (const auto& [n, l] : liens) sLiens.Ajoute(n, Champs().F64(l.monX).F64(l.monY).U32(l.monIdLie));
        for (const auto& [n, p] : points) sPoints.Ajoute(n, Champs().F64(p.monX).F64(p.monY));
        // Exploded thumbnails are stored in clear, with only their length before them.
        for (const auto& [n, o] : explosees) sExplosees.Ajoute(n, Champs().Bloc(o));
        return Fichier(majeur, mineur,
                       {sCrochets.Ecris(), sEcrans.Ecris(), sEtiquettes.Ecris(), sLiens.Ecris(), sPoints.Ecris(),
                        sExplosees.Ecris()});
    }
};

}  // namespace panorel::essai
