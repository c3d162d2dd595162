#pragma once
// The binary rule table as a file: a 16-byte header ("ELVRGLB1", the rule
// count and the record size, little-endian u32 each) and one 32-byte
// little-endian record per rule: category word, function, head side, weight
// factor, required marks, added marks, and the condition as a number in the
// caller's condition table (0: none; k: entry k - 1). The ending record is
// not stored; the reader adds it.
//
// The reader trusts nothing of the file: sizes, counts, fields and
// condition numbers are checked before use, and a damaged file gives an
// error and no rule.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/parse/RegleBinaire.h"

class FichierReglesBinaires {
public:
    enum Resultat : uint8_t {
        kLu = 0,
        kErreurOuverture,       // the file could not be opened, read or written
        kErreurEntete,          // not a rule file, or another record size
        kErreurTaille,          // the size disagrees with the count, or too many rules
        kErreurEnregistrement,  // a field out of its range (bit 31, function, head side)
        kErreurCondition,       // a condition number outside the table
    };
    static constexpr std::size_t kTailleEntete = 16;
    static constexpr std::size_t kTailleEnregistrement = 32;

    // Rules from bytes; on success `regles` holds them and the ending record.
    static Resultat Lis(const uint8_t* octets, std::size_t taille, const ConditionRegle* conditions,
                        std::size_t nbConditions, std::vector<RegleBinaire>& regles);
    // Bytes of the rules up to the ending record; kErreurCondition when a
    // rule's condition is not in the table.
    static Resultat Ecris(const RegleBinaire* regles, const ConditionRegle* conditions, std::size_t nbConditions,
                          std::vector<uint8_t>& octets);

    static Resultat LisFichier(const std::string& chemin, const ConditionRegle* conditions, std::size_t nbConditions,
                               std::vector<RegleBinaire>& regles);
    static Resultat EcrisFichier(const std::string& chemin, const RegleBinaire* regles,
                                 const ConditionRegle* conditions, std::size_t nbConditions);
};
