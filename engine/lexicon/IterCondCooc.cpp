#include "engine/lexicon/IterCondCooc.h"

namespace {

constexpr uint16_t kFinSorte4 = 2009;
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

IterCondCooc::IterCondCooc(uint32_t valeur, uint8_t sorte)
{
    Initialise(valeur, sorte);
}

void IterCondCooc::Initialise(uint32_t valeur, uint8_t sorte)
{
    maSorte = sorte;
    maPosition.Termine();
    aValeurDirecte = false;
    monLecteur = &IterCondCooc::LisSorte5;
    if (valeur == 0) return;
    const TablesCooc& tables = DonneTablesCooc();
    switch (sorte) {
        case 2:
            maPosition = CurseurCooc::Sur(tables, TablesCooc::kCooccurrences, valeur);
            monLecteur = &IterCondCooc::LisSorte2;
            break;
        case 3:
            maPosition = CurseurCooc::Sur(tables, TablesCooc::kRelations, valeur);
            monLecteur = &IterCondCooc::LisSorte3;
            break;
        case 4:
            maPosition = CurseurCooc::Sur(tables, TablesCooc::kConditionsRelation, valeur);
            monLecteur = &IterCondCooc::LisSorte4;
            break;
        case 5: maPosition = CurseurCooc::Sur(tables, TablesCooc::kConditions, valeur); break;
        case 64:
            maValeurDirecte = valeur;
            aValeurDirecte = true;
            monLecteur = &IterCondCooc::LisSorte64;
            break;
        case 65:
            maValeurDirecte = valeur;
            aValeurDirecte = true;
            monLecteur = &IterCondCooc::LisSorte65;
            break;
        case 66:
            maPosition = CurseurCooc::Sur(tables, TablesCooc::kConditionsSorte66, valeur);
            monLecteur = &IterCondCooc::LisSorte4;
            break;
        default: break;
    }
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

bool IterCondCooc::LisSorte3(typCondCooc& condition)
{
    uint8_t cle = 0;
    uint32_t valeur = 0;
    if (!maPosition.Lis8(cle) || cle == 0 || !maPosition.Lis32(valeur)) return Fin();
    condition.maSorte = maSorte;
    condition.monCode = static_cast<uint16_t>(cle - 1);
    condition.maValeur = valeur;
    condition.monMode = monMode;
    return true;
}

bool IterCondCooc::LisSorte4(typCondCooc& condition)
{
    uint16_t code = 0;
    uint32_t valeur = 0;
    if (!maPosition.Lis16(code) || code == kFinSorte4 || !maPosition.Lis32(valeur)) return Fin();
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
