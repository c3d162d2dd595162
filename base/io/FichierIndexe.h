#pragma once
// A table of variable-length records addressed by number, stored in a file
// after a word automaton (the record of a word number is that word's), and
// its writer.
//
// Layout from the table's offset D (little-endian):
//   0  4 bytes   identification (kept, not checked)
//   4  1 byte    W, the width of an index entry (1 to 4)
//   5  4 bytes   N, the number of records
//   9  4 bytes   S, the size of the record area
//   13 N x W     the index: entry i is the offset of record i in the area
//   13 + N x W   the S bytes of the records
// Each record starts with a compact integer (bdx::LisEntierCompact), its
// number of elements; the elements follow in a form each user defines.
//
// The table is a byte stream (FluxEntree) bounded by its end: a read past
// D + 13 + N x W + S gives nothing, so a damaged record never makes its
// reader leave the table. The file is read through its process-wide
// read-only mapping (ProjectionFichier): tables opened on the same file by
// several threads share the bytes, each keeps its own position. One table is
// used by one thread at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/text/FluxEntree.h"
#include "base/text/UniChemin.h"

namespace bdx {

class ProjectionFichier;

class FichierIndexe : public FluxEntree {
public:
    static constexpr uint32_t kTailleEntete = 13;
    // A record holds at most this many elements.
    static constexpr uint64_t kNbElementsMax = 255;

    FichierIndexe() = default;
    ~FichierIndexe() override;
    FichierIndexe(const FichierIndexe&) = delete;
    FichierIndexe& operator=(const FichierIndexe&) = delete;

    // Opens the file, reads the header at offset D and answers the start of
    // the records relative to D (13 + N x W). Throws
    // bdx::exceptions::OuvertureEchouee when the file cannot be opened, and
    // bdx::exceptions::TableNonValide naming the file for a width outside 1
    // to 4 or an index or record area the file does not hold (the file is
    // then closed).
    uint32_t Ouvre(const UniChemin& chemin, uint32_t decalage);
    // Closes the file (nothing more is read).
    void Ferme();
    bool EstOuvert() const { return maProjection != nullptr; }

    uint32_t DonneNbEnregistrements() const { return monNbEnregistrements; }
    // 13 + N x W + S: the end of the table relative to D.
    uint32_t DonneFinTable() const { return monDebutEnregistrements + maTailleEnregistrements; }
    uint8_t DonneLargeurIndex() const { return maLargeurIndex; }
    const unsigned char* DonneIdentification() const { return monIdentification; }

    void PositionneSurDebutEnregistrements();
    // Reads a compact integer at the position; false when it runs past the
    // table (the value is then not meaningful).
    bool LisEntierCompact(uint64_t& valeur);
    // Places the stream on record i's first element and gives its element
    // count; false (nothing meaningful read) when i is at or above N, its
    // offset lies beyond the record area, its count runs past the table or
    // passes kNbElementsMax.
    bool PositionneSurEnregistrement(uint32_t i, uint64_t& nombre);

    // Stream within the table (positions relative to D).
    bool EstALaFin() override;
    long DonnePosition() override;
    unsigned char Donne() override;
    unsigned long Donne(unsigned long n, unsigned char* destination) override;
    void PositionneAuDebut() override;
    void Positionne(unsigned long n) override;
    void PositionneALaFin() override;

private:
    std::shared_ptr<ProjectionFichier> maProjection;
    const uint8_t* maTable = nullptr;  // the mapping's bytes at D
    unsigned char monIdentification[4] = {0, 0, 0, 0};
    uint8_t maLargeurIndex = 0;
    uint32_t monNbEnregistrements = 0;
    uint32_t maTailleEntete = kTailleEntete;
    uint32_t monDebutEnregistrements = 0;
    uint32_t maTailleEnregistrements = 0;
    uint32_t monDecalage = 0;
    uint64_t maPosition = 0;  // relative to D
    bool jeSuisALaFin = false;
};

// Builds the bytes of a table: the records in number order, then the index
// of the narrowest width that holds their offsets.
class EcrivainFichierIndexe {
public:
    // Appends the next record: its element count then the elements' bytes.
    void AjouteEnregistrement(uint64_t nombre, const std::vector<uint8_t>& elements);
    // The whole table. Throws std::length_error when the record area would
    // pass 2^32 - 1 bytes or the count 2^32 - 1 records.
    std::vector<uint8_t> Termine(const char identification[4] = "FIX1") const;
    uint32_t DonneNbEnregistrements() const { return static_cast<uint32_t>(mesDebuts.size()); }

private:
    std::vector<uint8_t> mesOctets;
    std::vector<uint64_t> mesDebuts;
};

}  // namespace bdx
