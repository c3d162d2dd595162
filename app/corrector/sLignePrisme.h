#pragma once
// One row of the prism tree of the corrector window, as the controller walks
// the prism table for it (CtrlCorrecteur::PrismeSuivantArbre).

#include <cstdint>

struct sLignePrisme {
    // The walk starts from this prism number.
    static constexpr std::uint16_t kDebut = 65535;

    std::uint16_t prisme = kDebut;
    // 0 correction (69-163), 1 revision (164-205), 2 statistics (206-215),
    // 3 inspection (216-330), 4 favourites (331).
    std::uint8_t section = 0;
    std::int16_t niveau = 0;
    bool aDesEnfants = false;
    bool estTitreGroupe = false;
    std::uint16_t idUnique = 0;
    const char* libelle = "";
    bool estCorrection = false;
    bool peutEtreChoisi = false;
    bool peutEtreFavori = false;
};
