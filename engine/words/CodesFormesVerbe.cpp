#include "engine/words/CodesFormesVerbe.h"

#include <initializer_list>

#include "engine/lexicon/FormesVerbales.h"

namespace {

// The first bit of a mask in the order given; 0 when none is set.
uint8_t PremierBit(uint16_t masque, std::initializer_list<uint8_t> ordre)
{
    for (uint8_t bit : ordre)
        if ((masque & bit) != 0) return bit;
    return 0;
}

}  // namespace

int DonneNoFormeConjuguee(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t genre, uint16_t nombre)
{
    // A reading whose morphology still holds several moods or tenses is
    // taken in the first of them (finite moods first).
    const uint8_t mode = PremierBit(modes, {kModeIndicatif, kModeSubjonctif, kModeConditionnel, kModeParticipePasse,
                                            kModeInfinitif, kModeParticipePresent, kModeImperatif});
    const uint8_t temp = PremierBit(temps, {kTempsPresent, kTempsImparfait, kTempsFutur, kTempsPasseSimple});
    const uint8_t nombrePremier = (nombre & kNombrePluriel) != 0 && nombre != 3 ? kNombrePluriel : kNombreSingulier;
    const uint8_t genrePremier = genre == kGenreFeminin ? kGenreFeminin : kGenreMasculin;
    if (mode == 0) return 0;
    return CodeFormeVerbale(mode, temp, static_cast<uint8_t>(personnes & 7), genrePremier, nombrePremier).code;
}

MorphoVerbe DecomposeNoFormeConjuguee(int code)
{
    uint8_t modes = 0, temps = 0, personnes = 0, genre = 0, nombre = 0;
    TraitsDeForme(code, modes, temps, personnes, genre, nombre);
    return MorphoVerbe{modes, temps, personnes, genre, nombre};
}
