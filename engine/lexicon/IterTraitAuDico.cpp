/*
 * Reads zero-ended trait words into condition records.
 */
#include "engine/lexicon/IterTraitAuDico.h"

IterTraitAuDico::IterTraitAuDico(const typCondCooc& condition)
{
    // Offsets 0 and 1 designate no list.
    if (condition.maValeur > 1)
        maPosition = CurseurCooc::Sur(DonneTablesCooc(), TablesCooc::kConditions, condition.maValeur);
}

bool IterTraitAuDico::Suivant(typCondCooc& condition)
{
    uint16_t mot = 0;
    if (!maPosition.Lis16(mot) || mot == 0) {
        maPosition.Termine();
        return false;
    }
    condition.maSorte = maSorte;
    condition.monCode = mot & 0x3FFF;
    // The word 0x4005 gives code 5 with value 12, and 0x0005 gives code 5 with value 0; bit 15 is
    // ignored.
    condition.maValeur = (mot & 0x4000) ? 12 : 0;
    return true;
}
