#pragma once
// One form of one word of the dictionaries' searches, and its stored form in
// the records of the main word list (after the word automaton, in a
// FichierIndexe). A value type, copied into lists and heaps.
//
// Stored form, every number a compact integer (bdx::EcrisEntierCompact):
//   monNoMot; monNoMotRepresentant, 0 when it equals monNoMot; maFreq, 0 for
//   the category's default; n then the n inflection codes (each kept as its
//   low 8 bits); maCateg; booleens; maLgPrefixe when booleens has 0x200;
//   maLgSuffixe when booleens has 0x400.
// The two texts are not stored: maForme is the automaton's word of the
// record's number, maTerminaison starts empty.

#include <cstdint>
#include <iosfwd>

#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"
#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"

namespace bdx {

struct InfoPourFormeDico {
    // booleens.
    static constexpr uint32_t kTraditionnelle = 0x001;
    static constexpr uint32_t kRectifiee = 0x002;
    static constexpr uint32_t kCachee = 0x004;
    static constexpr uint32_t kCourante = 0x008;
    static constexpr uint32_t kCachee2 = 0x010;
    static constexpr uint32_t kApres = 0x020;
    static constexpr uint32_t kCachee3 = 0x040;
    static constexpr uint32_t kIntroduit = 0x080;
    static constexpr uint32_t kNomCommercial = 0x100;
    static constexpr uint32_t kAvecLgPrefixe = 0x200;
    static constexpr uint32_t kAvecLgSuffixe = 0x400;
    static constexpr uint32_t kDicoPerso = 0x800;
    // A stored record holds at most this many inflection codes.
    static constexpr uint64_t kNbFlexionsMax = 255;

    UniChaine maForme;
    UniChaine maTerminaison;
    uint32_t monNoMot = 0;
    uint32_t monNoMotRepresentant = 0;
    uint32_t maFreq = 0;
    ListeT<uint8_t, 2, 1, unsigned long> mesNosFlexions{16};
    uint32_t maCateg = 0;
    uint32_t booleens = 0;
    uint32_t maLgPrefixe = 0;
    uint32_t maLgSuffixe = 0;

    // The frequency rank a category's records take when they store 0: 30
    // for 1, 2, 54 to 59 and 129; 25 for 35, 45, 51, 68 and 151; 60 else.
    static uint32_t FrequenceParDefaut(uint32_t categorie);

    // Reads one stored record (the texts are left as they are). False when
    // the stream runs out, a number passes 32 bits or the record gives more
    // than kNbFlexionsMax codes; the record is then not meaningful.
    bool Lis(FluxEntree& flux);
    // Writes the stored form.
    void Ecris(FluxSortie& flux) const;
    // For diagnostics: the fields, one "name : value" line each, the codes
    // as "[42,3]", and last "donnees : " with the Base64 text of the stored
    // form.
    void DonneTexte(FluxSortie& flux) const;
};

// For diagnostics: the form, "(", the ending, ") : " and the frequency.
std::ostream& operator<<(std::ostream& flux, const InfoPourFormeDico& info);

}  // namespace bdx
