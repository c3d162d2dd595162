/*
 * Reads condition lists whose record layout depends on the list's kind. Initialise picks a table
 * and a format, Suivant dispatches on the format, and each reader fills the caller's record only
 * after its reads have succeeded. Fin closes both the cursor and the direct value, so an ended
 * list stays ended.
 */
#include "engine/lexicon/IterCondCooc.h"

namespace {

constexpr uint16_t kFinSorte5 = 1443;

// Codes of sorte-5 lists that carry no value word.
bool SansValeur(uint16_t code)
{
    return (code >= 2241 && code <= 2310) || code == 431;
}

}  // namespace

IterCondCooc::IterCondCooc(const LstCondCooc& liste) : monMode(liste.DonneMode())
{
    Initialise(liste.DonneValeur(), liste.DonneSorte());
}

IterCondCooc::IterCondCooc(const typCondCooc& condition) : monMode(condition.monMode)
{
    Initialise(condition.maValeur, SorteDeCondition(condition.maSorte, condition.monCode));
}

bool IterCondCooc::LisSorte2(typCondCooc& condition)
{
    uint16_t code = 0;
    if (!maPosition.Lis16(code) || code == 0) return Fin();
    if (code & 0x8000) {
        // The last record: its code only; kind and value stay as they were.
        condition.monCode = code;
        condition.monMode = monMode;
        maPosition.Termine();
        return true;
    }
    uint8_t valeur = 0;
    if (!maPosition.Lis8(valeur)) return Fin();
    condition.maSorte = maSorte;
    condition.monCode = code;
    condition.maValeur = valeur;
    condition.monMode = monMode;
    return true;
}

bool IterCondCooc::LisSorte5(typCondCooc& condition)
{
    uint16_t code = 0;
    uint32_t valeur = 0;
    if (!maPosition.Lis16(code) || code == kFinSorte5) return Fin();
    // Testing the code first matters: reading a value after code 431 would swallow the next
    // record's code and put the rest of the list out of step.
    if (!SansValeur(code) && !maPosition.Lis32(valeur)) return Fin();
    condition.maSorte = maSorte;
    condition.monCode = code;
    condition.maValeur = valeur;
    condition.monMode = monMode;
    return true;
}

bool IterCondCooc::LisValeurDirecte(typCondCooc& condition, uint16_t code)
{
    if (!aValeurDirecte) return Fin();
    condition.maSorte = 5;
    condition.monCode = code;
    condition.maValeur = maValeurDirecte;
    condition.monMode = monMode;
    // Clears aValeurDirecte, which makes the next call return false; the false given here is
    // dropped.
    Fin();
    return true;
}

bool IterCondCooc::LisSorte64(typCondCooc& condition)
{
    return LisValeurDirecte(condition, 2609);
}

bool IterCondCooc::LisSorte65(typCondCooc& condition)
{
    return LisValeurDirecte(condition, 2610);
}
