#pragma once
// Fixed readings for the tests' tables of fixed words: a reading of a form
// on a lexeme that has only a category and a number, made in the table's
// pool, with or without a gender and a number.

#include <cstdint>
#include <cstring>

#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/TableMotsEternels.h"

namespace essai_mots {

class LexieFixe : public Lexie {
public:
    LexieFixe(Tas* tas, uint16_t categorie, int32_t noLexie)
    {
        monTas = tas;
        maCategorie = categorie;
        monNoLexie = noLexie;
    }
};

inline Mot* Prototype(TableMotsEternels& table, const char* forme, uint16_t categorie, int32_t noLexie)
{
    Tas* tas = table.DonneTas();
    Lexie* lexie = new (tas) LexieFixe(tas, categorie, noLexie);
    Mot* mot = new (tas) Mot();
    mot->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0, lexie);
    return mot;
}

// The same with a gender and a number (a reading with morphology).
inline Mot* PrototypeAvecMorpho(TableMotsEternels& table, const char* forme, uint16_t categorie, int32_t noLexie,
                                uint8_t genre, uint8_t nombre)
{
    Tas* tas = table.DonneTas();
    auto* mot = new (tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0,
                              new (tas) LexieFixe(tas, categorie, noLexie), genre, nombre);
    return mot;
}

}  // namespace essai_mots
