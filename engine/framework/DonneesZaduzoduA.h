#pragma once
// The English lexicon of the framework, loaded from the file "ZaduzoduA" of
// its resources folder (every integer big-endian):
//   u32 tree size S, then S bytes: the root node number (u32) and S/4 - 1
//   tree entries (u32: a byte b in the top 8 bits, a value v in the low 24);
//   u32 data size D, then D bytes: the entry records.
//
// A node numbered n is the run of entries from entry n on: its terminals (b
// 0 to 8; b 0 with v >= 1 ends an English word whose record is at offset v
// of the data), its edges (b 9 to 254, increasing; for the text byte b, to
// the node v - 1000), and an entry of b 255 that ends it.
//
// Records (offset 0 is never one; they follow one another from offset 1):
//   type 0: u16 category, 4 bytes kept as they are, then its trait list;
//   type 2: u32 offset of the target record, then its own trait list;
//   any other type: one byte, then a trait list.
// A trait list is a run of u16 codes, each followed by its payload (see
// IterTraitsAnglais), ended by the code 0.
//
// The file comes from outside: a tree size below 4 or not a multiple of 4,
// or a file shorter than its sizes, leaves the data empty; a record or trait
// list that runs past the data ends where it faults, and every accessor
// checks its offset against the data size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct EntreeArbreAnglais {
    uint8_t octet = 0;
    uint32_t valeur = 0;
};

class DonneesZaduzoduA {
public:
    static constexpr const char* kNomFichier = "ZaduzoduA";
    // The first value of an edge: an edge of value v leads to node v -
    // kDecalageNoeud.
    static constexpr uint32_t kDecalageNoeud = 1000;
    static constexpr uint8_t kFinNoeud = 255;
    static constexpr uint8_t kDerniereTerminale = 8;
    static constexpr uint8_t kTypeLexie = 0;
    static constexpr uint8_t kTypeRenvoi = 2;
    static constexpr uint32_t kEnteteLexie = 7;
    static constexpr uint32_t kEnteteRenvoi = 5;

    DonneesZaduzoduA() = default;

    // Reads a file's bytes (or a missing file: empty data). False, and the
    // data empty, when the bytes are not a well-formed file.
    bool ChargeOctets(const uint8_t* octets, std::size_t taille);
    bool ChargeFichier(const std::string& chemin);

    uint32_t DonneRacine() const { return maRacine; }
    const EntreeArbreAnglais* DonneEntrees() const { return mesEntrees.data(); }
    uint32_t DonneNbEntrees() const { return static_cast<uint32_t>(mesEntrees.size()); }
    const uint8_t* DonneDonnees() const { return mesDonnees.data(); }
    uint32_t DonneTailleDonnees() const { return static_cast<uint32_t>(mesDonnees.size()); }
    bool EstVide() const { return mesEntrees.empty() && mesDonnees.empty(); }

    // The address of the byte at an offset of the data; null beyond it.
    const uint8_t* DonneAdresseDonnees(uint32_t decalage) const;
    // The category (u16 at record + 1); 0 when it lies beyond the data.
    uint16_t DonneCategorieEntree(uint32_t decalage) const;
    // True when `drapeau` is false, the offset is at least 1 and inside the
    // data, and the record there is of type 0 (a lexeme) or 2 (an
    // alternative form).
    bool EstEntreeLexie(bool drapeau, uint32_t decalage) const;
    bool EstEntreeRenvoi(bool drapeau, uint32_t decalage) const;
    // The u32 at an offset; false when it runs past the data.
    bool LisU32(uint32_t decalage, uint32_t* valeur) const;

    // Moves `position` past the record at that offset (its header, then its
    // whole trait list); nothing for offset 0. A record that runs past the
    // data leaves `position` at the data's end.
    void PasseEntree(uint32_t& position, uint32_t decalage) const;
    // Moves `position` past the trait list that starts at that offset
    // (nothing for offset 0), the same way.
    void PasseTraits(uint32_t& position, uint32_t decalage) const;
    // Passes record after record from offset 1 to the end of the data (or
    // to the first that faults) and returns the data size.
    uint32_t ParcoursEntrees(uint32_t& position) const;

private:
    void Vide();

    uint32_t maRacine = 0;
    std::vector<EntreeArbreAnglais> mesEntrees;
    std::vector<uint8_t> mesDonnees;
};

// The process's English lexicon, loaded on first use under a process-wide
// mutex from "ZaduzoduA" of the framework's resources folder; empty when the
// file is missing or not well formed.
const DonneesZaduzoduA& DonneDonneesZaduzoduA();
