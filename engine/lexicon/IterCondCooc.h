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
    IterCondCooc(uint32_t valeur, uint8_t sorte) { Initialise(valeur, sorte); }

    // Starts over on a list of the given kind and value (mode kept).
    // Inline with the readers of kinds 3 and 4: the cooccurrence tests read
    // a relation or condition list for every attachment they try.
    void Initialise(uint32_t valeur, uint8_t sorte)
    {
        maSorte = sorte;
        maPosition.Termine();
        aValeurDirecte = false;
        monFormat = Format::k5;
        if (valeur == 0) return;
        switch (sorte) {
            case 2: Place(TablesCooc::kCooccurrences, valeur, Format::k2); break;
            case 3: Place(TablesCooc::kRelations, valeur, Format::k3); break;
            case 4: Place(TablesCooc::kConditionsRelation, valeur, Format::k4); break;
            case 5: Place(TablesCooc::kConditions, valeur, Format::k5); break;
            case 64:
            case 65:
                maValeurDirecte = valeur;
                aValeurDirecte = true;
                monFormat = sorte == 64 ? Format::k64 : Format::k65;
                break;
            case 66: Place(TablesCooc::kConditionsSorte66, valeur, Format::k4); break;
            default: break;
        }
    }

    // The next record into `condition` (kind and mode of the list); false at
    // the end of the list, and on every later call.
    bool Suivant(typCondCooc& condition)
    {
        switch (monFormat) {
            case Format::k3: return LisSorte3(condition);
            case Format::k4: return LisSorte4(condition);
            case Format::k2: return LisSorte2(condition);
            case Format::k5: return LisSorte5(condition);
            case Format::k64: return LisSorte64(condition);
            case Format::k65: return LisSorte65(condition);
        }
        return false;
    }

    bool LisSorte2(typCondCooc& condition);
    bool LisSorte3(typCondCooc& condition)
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
    bool LisSorte4(typCondCooc& condition)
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
    bool LisSorte5(typCondCooc& condition);
    bool LisSorte64(typCondCooc& condition);
    bool LisSorte65(typCondCooc& condition);

    uint8_t DonneSorte() const { return maSorte; }
    uint8_t DonneMode() const { return monMode; }

private:
    // The end code of kind-4 (and 66) lists.
    static constexpr uint16_t kFinSorte4 = 2009;
    // The record format the list is read with.
    enum class Format : uint8_t { k2, k3, k4, k5, k64, k65 };

    void Place(TablesCooc::NoTable table, uint32_t valeur, Format format)
    {
        maPosition = CurseurCooc::Sur(DonneTablesCooc(), table, valeur);
        monFormat = format;
    }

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
    Format monFormat = Format::k5;
};
