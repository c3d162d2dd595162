#pragma once
// Reads one cooccurrence condition list, record by record, into condition
// records (typCondCooc). Every read stays inside the list's table: a list
// that starts outside it or runs off its end is ended there.
//
// Record formats, every number big-endian, by kind:
//   2  {u16 code, u8 value}, ended by code 0; a code with bit 15 set is the
//      last record (code only, bit kept);
//   3  {u8 key, u32 value}, code = key - 1, ended by key 0;
//   4  {u16 code, u32 value}, ended by code 2009 (kind 66: same, own table);
//   5  {u16 code, u32 value}, ended by code 1443; codes 2241 to 2310 and 431
//      have no value word (value 0);
//   64, 65 one record {sorte 5, code 2609 or 2610, value = the list's value}.

#include <cstdint>

#include "engine/lexicon/LstCondCooc.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/typCondCooc.h"

class IterCondCooc {
public:
    // The list's kind, value and mode.
    explicit IterCondCooc(const LstCondCooc& liste);
    // The sub-list of a condition (kind by SorteDeCondition), in its mode.
    explicit IterCondCooc(const typCondCooc& condition);
    // A list of the given kind at the given value, mode 0.
    IterCondCooc(uint32_t valeur, uint8_t sorte);

    // Starts over on a list of the given kind and value (mode kept).
    void Initialise(uint32_t valeur, uint8_t sorte);

    // The next record into `condition` (kind and mode of the list); false at
    // the end of the list, and on every later call.
    bool Suivant(typCondCooc& condition) { return (this->*monLecteur)(condition); }

    bool LisSorte2(typCondCooc& condition);
    bool LisSorte3(typCondCooc& condition);
    bool LisSorte4(typCondCooc& condition);
    bool LisSorte5(typCondCooc& condition);
    bool LisSorte64(typCondCooc& condition);
    bool LisSorte65(typCondCooc& condition);

    uint8_t DonneSorte() const { return maSorte; }
    uint8_t DonneMode() const { return monMode; }

private:
    using Lecteur = bool (IterCondCooc::*)(typCondCooc&);

    // The single condition of a kind-64 or kind-65 list: code `code` with the
    // list's own value.
    bool LisValeurDirecte(typCondCooc& condition, uint16_t code);

    bool Fin()
    {
        maPosition.Termine();
        aValeurDirecte = false;
        return false;
    }

    CurseurCooc maPosition;        // kinds 2 to 5 and 66
    uint32_t maValeurDirecte = 0;  // kinds 64 and 65
    bool aValeurDirecte = false;
    uint8_t maSorte = 0;
    uint8_t monMode = 0;
    Lecteur monLecteur = &IterCondCooc::LisSorte5;
};
