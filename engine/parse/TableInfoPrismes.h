#pragma once
// The prism table: one read-only entry per prism number (0 to 331), the
// single source of the prisms' identifiers, labels, levels, unique
// identifiers and flags. Entries 0 to 68 are no prisms of the window: 0 is
// no prism, 1 the missing-attachment check, 2 to 68 detection and review
// classes shown under the prism of `prismeAffiche`. Entries 69 to 331 are
// the prisms, in the order of the tree and of the settings rows.
//
// The review spans of an analysis read it (grouping entry, broader code,
// no-overlap flag), hence its place in the parse layer. Labels are UTF-8
// text here; the window converts them for display.

#include <cstddef>
#include <cstdint>

struct InfoPrisme {
    const char* identifiant;
    const char* libelle;
    const char* titre;  // long title; empty for entries 0 and 2 to 68
    uint16_t estSousPrisme;
    int16_t niveau;
    uint16_t noAide;  // index of its text in DescriptionsPrismes, 0 for none
    uint16_t idUnique;
    uint16_t noRegleGuide;  // guide article (136 to 934), else none (116)
    uint16_t drapeaux;
    uint16_t prismeAffiche;
    uint16_t prismeTemps;
    uint16_t groupeReglages;
    uint16_t reserve[3];
};

// Flags of `drapeaux`.
constexpr uint16_t kPrismeSansChoixTous = 0x01;
constexpr uint16_t kPrismeSansChevauchement = 0x04;  // read on the grouping entry
constexpr uint16_t kPrismeChoixMultiple = 0x10;
constexpr uint16_t kPrismeToutesFeminin = 0x40;

constexpr int kNbPrismes = 332;

// Guide articles name 136 to 934; any other value names none.
constexpr uint16_t kPremierArticleGuidePrisme = 136;
constexpr uint16_t kDernierArticleGuidePrisme = 934;
// The guide article of a prism, 0 when it has none or outside 0-331.
uint16_t DonneArticleGuidePrisme(int numero);

extern const InfoPrisme TableInfoPrismes[kNbPrismes];

// The entry of a prism number; null outside 0-331.
const InfoPrisme* DonneInfoPrisme(int numero);
// The type of a prism number: 0 correction (69-163), 1 revision (164-205),
// 2 statistics (206-215), 3 review (216-330), 4 favourites (331), -1 other.
int DonneTypePrisme(int numero);
// The sub-prisms of the entry are chosen as a set of check boxes instead of
// one radio choice (bit 4 of its flags).
inline bool choixMultiple(const InfoPrisme& info)
{
    return (info.drapeaux & kPrismeChoixMultiple) != 0;
}
// The icon of a prism type, its 18-point image when `grand`, else its
// 12-point one; null for the favourites folder and any other type.
const char* DonneNomIconeTypePrisme(int type, bool grand);
// The icon of a prism number (through its type).
inline const char* DonneNomIconePrisme(int numero, bool grand)
{
    return DonneNomIconeTypePrisme(DonneTypePrisme(numero), grand);
}
