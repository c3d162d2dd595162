/*
 * Decodes alert records one at a time from the condition table, starting at the offset a list
 * gives. Suivant reads the common header word, lets LisSuite of the kind at hand read the middle
 * fields, then reads the text word. A failed read at any stage closes the cursor, so later calls
 * return false.
 */
#include "engine/lexicon/IterAlertes.h"

#include "engine/lexicon/LstAlertes.h"
#include "engine/lexicon/typAlerte.h"

IterAlertes::IterAlertes(const LstAlertes& liste)
    : maPosition(CurseurCooc::Sur(DonneTablesCooc(), TablesCooc::kConditions, liste.DonneValeur())),
      maSorte(liste.DonneSorte()),
      monProprietaire(liste.DonneProprietaire()),
      monDebut(DonneTablesCooc().DonneTable(TablesCooc::kConditions))
{}

bool IterAlertes::Suivant(typAlerte& alerte)
{
    alerte.monProprietaire = monProprietaire;
    uint16_t h = 0;
    if (!maPosition.Lis16(h) || (h & 0x1FFF) == 0) {
        maPosition.Termine();
        alerte.mesDrapeaux = static_cast<uint8_t>(alerte.mesDrapeaux & ~3);
        return false;
    }
    const int classe = (h >> 13) & 3;
    const int n = h & 0x1FFF;
    alerte.mesDrapeaux = static_cast<uint8_t>((alerte.mesDrapeaux & ~3) | classe);
    // H = 0xA005 has class 1, n = 5 and bit 15 set, giving number 2393; in another class the same
    // n gives 109.
    alerte.monNumero = static_cast<uint16_t>(classe == 1 ? n + 2388 : n + 104);
    alerte.maSorte = maSorte;
    alerte.monMode = 3;
    if (!LisSuite(alerte, (h & 0x8000) != 0)) {
        maPosition.Termine();
        return false;
    }
    // The offset is noted before the read, so it points at the text word itself.
    alerte.maPositionTexte = static_cast<uint32_t>(maPosition.p - monDebut);
    if (!maPosition.Lis32(alerte.monTexte)) {
        maPosition.Termine();
        return false;
    }
    return true;
}

bool IterAlertesCooc::LisSuite(typAlerte& alerte, bool conditions)
{
    alerte.monCode = 0;
    alerte.maValeur = 0;
    return !conditions || maPosition.Lis32(alerte.maValeur);
}

bool IterAlertesRegime::LisSuite(typAlerte& alerte, bool conditions)
{
    if (!conditions) {
        alerte.monCode = 0xFFFF;
        return true;
    }
    uint16_t relation = 0;
    if (!maPosition.Lis16(relation) || !maPosition.Lis32(alerte.maValeur)) return false;
    alerte.monCode = static_cast<uint16_t>(relation - 1);
    return true;
}

bool IterAlertesAdj::LisSuite(typAlerte& alerte, bool /*conditions*/)
{
    return maPosition.Lis16(alerte.monCode) && maPosition.Lis32(alerte.maValeur);
}
