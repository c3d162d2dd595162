#pragma once
// The construction lists of verbs: a table of big-endian 32-bit words in
// which a verb's trait value gives the start (a word index) of the list of
// lexemes it constructs with. Each entry: a first word holding the lexeme
// number in its low 29 bits, bit 0x20000000 on the list's last entry and bit
// 0x40000000 when a third word (a condition list number) follows; a second
// word holding the cooccurrence code. Entries are sorted by lexeme number.

#include <cstddef>
#include <cstdint>

struct EntreeConstruction {
    uint32_t codeCooccurrence = 0;
    // The condition list number; -1 when the entry has none.
    int64_t conditions = -1;
};

// Looks a lexeme up in the list that starts at word `debut` of a table of
// `nbMots` words. False when the start lies outside the table, when the
// lexeme is not listed (the walk stops at the first larger number) and when
// an entry runs past the end of the table; the walk never reads past it.
bool ChercheConstruction(const uint8_t* table, std::size_t nbMots, uint32_t debut, uint32_t noLexie,
                         EntreeConstruction* entree);

// The process's construction table, installed with the lexicon (the
// compiled lexicon has none): a copy of `taille` bytes, a whole number of
// 32-bit words. False, and the table kept, for another size. An installed
// table is never freed, so a reader may keep using one that a later install
// replaced.
bool InstalleTableConstructions(const uint8_t* octets, std::size_t taille);
// Back to no table.
void OublieTableConstructions();
// ChercheConstruction in the installed table; false without one.
bool ChercheConstructionInstallee(uint32_t debut, uint32_t noLexie, EntreeConstruction* entree);
