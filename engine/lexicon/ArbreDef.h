#pragma once
// The tree of a definitions text: the usage labels of the whole entry
// (indices of the usage-label table), its blocks, a flag (always false) and
// the headword-presentation codes (none when null).
//
// The tree is built, filtered and rendered by the definitions reader
// (HacheDef::DecodeDefinitions) and lives in its pool: it stays valid until
// the reader's next decoding.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/lexicon/ObjetSysto.h"

class BlocDef;

class ArbreDef : public ObjetSysto {
public:
    explicit ArbreDef(Tas* tas) : mesBlocs(new (tas) Liste(tas)) {}

    uint8_t* mesMarques = nullptr;
    int32_t monNbMarques = 0;
    Liste* mesBlocs;  // of BlocDef
    bool monDrapeau = false;
    char* mesCodesPresentation = nullptr;
    int32_t maLongueurCodes = 0;
};
