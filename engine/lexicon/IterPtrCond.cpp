/*
 * Walks a list of packed words, each followed by up to two extension words. The constructors
 * choose a table, Reinitialise places the cursor, and Suivant wraps SuivantComplet, dropping the
 * second extension. A list that cannot be placed leaves estFini true, so reading it returns false
 * at once.
 */
#include "engine/lexicon/IterPtrCond.h"

namespace {

constexpr uint32_t kMasqueValeur = 0x1FFFFFFF;
constexpr uint32_t kDernier = 1u << 29;
constexpr uint32_t kExtensionB = 1u << 30;
constexpr uint32_t kExtensionA = 1u << 31;

}  // namespace

IterPtrCond::IterPtrCond(uint32_t valeur, int sorte)
{
    // Offsets 0 and 1 designate no list.
    if (valeur <= 1) return;
    if (sorte == 2)
        Reinitialise(DonneTablesCooc(), TablesCooc::kLexiesCooc, valeur);
    else if (sorte == 66)
        Reinitialise(DonneTablesCooc(), TablesCooc::kConditionsSorte66, valeur);
}

IterPtrCond::IterPtrCond(uint32_t valeur, bool lexiesCooc)
{
    if (valeur <= 1) return;
    Reinitialise(DonneTablesCooc(), lexiesCooc ? TablesCooc::kLexiesCooc : TablesCooc::kLexiesCond, valeur);
}

void IterPtrCond::Reinitialise(const TablesCooc& tables, TablesCooc::NoTable table, uint32_t valeur)
{
    Reinitialise(tables.DonneTable(table), tables.DonneTaille(table), valeur);
}

void IterPtrCond::Reinitialise(const uint8_t* base, uint32_t taille, uint32_t valeur)
{
    maPosition.Termine();
    estFini = true;
    if (base == nullptr || valeur <= 1 || valeur >= taille) return;
    maPosition = CurseurCooc(base + valeur, base + taille);
    estFini = false;
}

bool IterPtrCond::SuivantComplet(uint32_t& valeur, uint32_t& extensionB, uint32_t& extensionA)
{
    uint32_t mot = 0;
    uint32_t a = 0;
    uint32_t b = 0;
    // The extensions are read in stored order, bit 31's before bit 30's. 0xA0000005 has bits 31
    // and 29 set: value 5, one extension, last word of the list.
    if (estFini || !maPosition.Lis32(mot) || ((mot & kExtensionA) && !maPosition.Lis32(a)) ||
        ((mot & kExtensionB) && !maPosition.Lis32(b))) {
        // A word cut by the end of the data ends the list unread.
        maPosition.Termine();
        estFini = true;
        return false;
    }
    valeur = mot & kMasqueValeur;
    extensionA = a;
    extensionB = b;
    // The last word is still delivered: EstFini turns true along with it, and the next call
    // returns false.
    if (mot & kDernier) {
        maPosition.Termine();
        estFini = true;
    }
    return true;
}

bool IterPtrCond::Suivant(uint32_t& valeur, uint32_t& extension)
{
    uint32_t seconde = 0;
    return SuivantComplet(valeur, seconde, extension);
}
