#pragma once
// Reads a packed word list: u32 words, big-endian, whose bits 0 to 28 hold
// a value, bit 29 marks the last word of the list, bit 31 announces one
// extension word and bit 30 a second one (after the first). The lists live
// in the dependant-lexeme tables of the cooccurrences, in the sorte-66 table
// or in a lexeme's own data; a list that runs off the end of its data is
// ended there.

#include <cstdint>

#include "engine/lexicon/TablesCooc.h"

class IterPtrCond {
public:
    // Kind 2: the dependant lists (TableLexiesCooc); kind 66: the sorte-66
    // table; any other kind: nothing.
    IterPtrCond(uint32_t valeur, int sorte);
    // The dependant lists when `lexiesCooc` is set, else the lexeme lists of
    // the conditions (TableLexiesCond).
    IterPtrCond(uint32_t valeur, bool lexiesCooc);
    // A list at offset `valeur` of data of `taille` bytes at `base`.
    IterPtrCond(const uint8_t* base, uint32_t taille, uint32_t valeur) { Reinitialise(base, taille, valeur); }

    // Every form: the offsets 0 and 1 designate no list.
    void Reinitialise(const uint8_t* base, uint32_t taille, uint32_t valeur);

    // The next word's value (bits 0 to 28) and its first extension (0 when
    // it has none). A second extension is skipped. False at the end.
    bool Suivant(uint32_t& valeur, uint32_t& extension);
    // The same with both extensions: A the first, B the second (0 when
    // absent).
    bool SuivantComplet(uint32_t& valeur, uint32_t& extensionB, uint32_t& extensionA);

    bool EstFini() const { return estFini; }

private:
    void Reinitialise(const TablesCooc& tables, TablesCooc::NoTable table, uint32_t valeur);

    CurseurCooc maPosition;
    bool estFini = true;
};
