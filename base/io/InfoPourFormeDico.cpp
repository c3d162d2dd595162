/*
 * Stores a dictionary entry as a sequence of compact integers, reads it back, and prints it as
 * text. Lis and Ecris must keep the same field order, since nothing in the record names its
 * fields. The flags in booleens come before the two optional lengths because they tell which of
 * them follow. DonneTexte reuses Ecris, so its last line shows the same bytes as a stored record.
 */
#include "base/io/InfoPourFormeDico.h"

#include <ostream>
#include <string>

#include "base/text/ConversionsNombres.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"

namespace bdx {

// Stands in for a frequency stored as 0: category 129 gives 30, category 68 gives 25, and an
// unlisted one such as 3 gives 60.
uint32_t InfoPourFormeDico::FrequenceParDefaut(uint32_t categorie)
{
    switch (categorie) {
        case 1:
        case 2:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
        case 129: return 30;
        case 35:
        case 45:
        case 51:
        case 68:
        case 151: return 25;
        default: return 60;
    }
}

bool InfoPourFormeDico::Lis(FluxEntree& flux)
{
    // A value beyond 32 bits is refused instead of being truncated, and the field then keeps its
    // old content.
    auto lis32 = [&](uint32_t& champ) {
        uint64_t v = 0;
        if (!LisEntierCompact(flux, v) || v > 0xFFFFFFFFu) return false;
        champ = static_cast<uint32_t>(v);
        return true;
    };
    // Reading stops at the first failure, but fields already read stay changed: after false, the
    // object may mix two records.
    if (!lis32(monNoMot) || !lis32(monNoMotRepresentant) || !lis32(maFreq)) return false;
    uint64_t n = 0;
    // The count is checked before the loop, so a damaged record cannot make the list grow without
    // limit.
    if (!LisEntierCompact(flux, n) || n > kNbFlexionsMax) return false;
    mesNosFlexions.Vide();
    for (uint64_t i = 0; i < n; ++i) {
        uint64_t code = 0;
        if (!LisEntierCompact(flux, code)) return false;
        // Only the low 8 bits are kept: 300 becomes 44.
        mesNosFlexions.AjouteFin(static_cast<uint8_t>(code & 0xFF));
    }
    if (!lis32(maCateg) || !lis32(booleens)) return false;
    // Reset first, so that a reused object does not keep the lengths of its previous record.
    maLgPrefixe = 0;
    maLgSuffixe = 0;
    if ((booleens & kAvecLgPrefixe) && !lis32(maLgPrefixe)) return false;
    if ((booleens & kAvecLgSuffixe) && !lis32(maLgSuffixe)) return false;
    if (monNoMotRepresentant == 0) monNoMotRepresentant = monNoMot;
    if (maFreq == 0) maFreq = FrequenceParDefaut(maCateg);
    return true;
}

void InfoPourFormeDico::Ecris(FluxSortie& flux) const
{
    EcrisEntierCompact(flux, monNoMot);
    // An entry that represents itself is stored as 0: number 12 with representative 12 writes 0,
    // and Lis restores 12.
    EcrisEntierCompact(flux, monNoMotRepresentant == monNoMot ? 0 : monNoMotRepresentant);
    EcrisEntierCompact(flux, maFreq);
    EcrisEntierCompact(flux, mesNosFlexions.DonneTaille());
    for (unsigned long i = 0; i < mesNosFlexions.DonneTaille(); ++i) EcrisEntierCompact(flux, mesNosFlexions[i]);
    EcrisEntierCompact(flux, maCateg);
    EcrisEntierCompact(flux, booleens);
    // A length whose flag is clear is not stored, and reads back as 0.
    if (booleens & kAvecLgPrefixe) EcrisEntierCompact(flux, maLgPrefixe);
    if (booleens & kAvecLgSuffixe) EcrisEntierCompact(flux, maLgSuffixe);
}

void InfoPourFormeDico::DonneTexte(FluxSortie& flux) const
{
    std::string codes = "[";
    for (unsigned long i = 0; i < mesNosFlexions.DonneTaille(); ++i) {
        if (i > 0) codes += ",";
        // to_string turns the 8-bit code into digits, where a stream would print a character;
        // codes 3 and 7 give "[3,7]".
        codes += std::to_string(mesNosFlexions[i]);
    }
    codes += "]";
    TamponMemoire enregistrement(256);
    Ecris(enregistrement);
    TamponMemoire base64(512);
    EncodeBase64(enregistrement, base64);
    const std::string texte =
        "monNoMot : " + std::to_string(monNoMot) + "\nmonNoMotRepresentant : " + std::to_string(monNoMotRepresentant) +
        "\nmaFreq : " + std::to_string(maFreq) + "\nmesNosFlexions : " + codes +
        "\nmaCateg : " + std::to_string(maCateg) + "\nbooleens : " + std::to_string(booleens) +
        "\nmaLgPrefixe : " + std::to_string(maLgPrefixe) + "\nmaLgSuffixe : " + std::to_string(maLgSuffixe) +
        "\ndonnees : " +
        std::string(reinterpret_cast<const char*>(base64.DonneDonnees()), static_cast<size_t>(base64.DonneTaille())) +
        "\n";
    flux.Mets(reinterpret_cast<const unsigned char*>(texte.data()), texte.size());
}

std::ostream& operator<<(std::ostream& flux, const InfoPourFormeDico& info)
{
    return flux << info.maForme << "(" << info.maTerminaison << ") : " << info.maFreq;
}

}  // namespace bdx
