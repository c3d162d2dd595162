#pragma once
// The homophone table: for a known word that writers confuse with others
// (trait 1425), the readings to add over it (and over the next word), each
// with the detection of the confusion. Rows that concern the same word are
// contiguous; the lexical stage walks them from the first row of the word's
// known lexeme.
//
// The program's rows are the data file engine/words/donnees/homophones.table,
// compiled at build time. The table is kept in a file of 80-byte rows
// (little-endian) followed by a string area; conditions and operations are
// named there and resolved at load against the registry below, so that the
// layers above the words can install them. File layout:
//   header (16 bytes): "HOMO", version (u16, 1), reserved (u16), row count
//     with the end row (u32), size of the string area (u32)
//   rows: the fields of LigneHomophone at their offsets (the row's number at
//     offset 4); each condition, operation and the message is a string
//     reference (offset u32, length u32) into the area; the end row's first
//     field is above 1250
//   string area: the names and messages (Mac Roman, no NUL inside).

#include <cstdint>
#include <string>
#include <vector>

class Mot;

// Conditions and operations that rows may name.
using ConditionHomophoneMot = bool (*)(Mot* mot);
using ConditionHomophoneSeule = bool (*)();
using OperationHomophone = void (*)(Mot* mot);

// One row of the homophone table (named typConfusion elsewhere).
struct LigneHomophone {
    static constexpr int kTaille = 80;
    static constexpr int kNbMaxNumeros = 3;  // 9-bit numbers in 32 bits

    uint16_t lexieConnue = 0;       // 1 to 1250
    uint16_t categorieSuivant = 0;  // 0: no next word
    uint16_t rang = 0;              // the row's number in its source (0: none)
    std::string conditionMot;       // names; empty: none
    std::string conditionCandidat;
    std::string conditionSeule;
    uint32_t premierEnsemble = 0;  // packed fixed-reading numbers (1 to 511)
    uint32_t secondEnsemble = 0;   // 0: none
    std::string operationPremier;
    std::string operationSecond;
    uint8_t octetNiveau = 0;  // 0: level 3; 1: level left
    uint8_t drapeauxCopie = 0;
    uint8_t pourcentPoids = 100;
    uint16_t noDetection = 0;
    std::string message;
    int32_t categorieDetection = 0;
    uint16_t indicateur = 1;

    // Resolved at load (null: none).
    ConditionHomophoneMot testMot = nullptr;
    ConditionHomophoneMot testCandidat = nullptr;
    ConditionHomophoneSeule testSeul = nullptr;
    OperationHomophone actionPremier = nullptr;
    OperationHomophone actionSecond = nullptr;
};

// The fixed-reading numbers of a packed set: the first always, further ones
// while the remaining bits are not 0.
std::vector<int> DepaqueteNumeros(uint32_t ensemble);
// Packs up to three numbers of 1 to 511 (0 for an empty list).
uint32_t PaqueteNumeros(const std::vector<int>& numeros);

// Registry of the named conditions and operations (thread-safe; a name is
// given once, a second registration replaces it).
void EnregistreConditionHomophoneMot(const std::string& nom, ConditionHomophoneMot f);
// The same, kept only when the name has no condition yet: the stand-ins of
// this layer give way to the predicate library's tests, whichever comes
// first.
void EnregistreConditionHomophoneMotParDefaut(const std::string& nom, ConditionHomophoneMot f);
void EnregistreConditionHomophoneSeule(const std::string& nom, ConditionHomophoneSeule f);
void EnregistreOperationHomophone(const std::string& nom, OperationHomophone f);

// The homophone table (named TableConfusions elsewhere).
class TableHomophones {
public:
    // The bytes of a table file of the rows (the end row added).
    static std::vector<uint8_t> Ecris(const std::vector<LigneHomophone>& lignes);
    // Reads and checks a table file's bytes: every row's known lexeme (1 to
    // 1250), its fixed-reading numbers (1 to 511), its detection fields, its
    // message, and the end row: false with an error naming the bad row;
    // nothing is read past the data. A well-formed row whose condition or
    // operation the registry does not know is refused alone: it is left out
    // and named in DonneRefus (never applied without its test).
    bool Lis(const uint8_t* octets, std::size_t taille, std::string* erreur);
    bool LisFichier(const std::string& chemin, std::string* erreur);
    bool EcrisFichier(const std::string& chemin, std::string* erreur) const;

    const std::vector<LigneHomophone>& DonneLignes() const { return mesLignes; }
    // The rows left out at load, one line each: "ligne N : reason name".
    const std::vector<std::string>& DonneRefus() const { return mesRefus; }
    // Index of the first row of a known lexeme (1 to 1250); -1 when none.
    int PremiereLigne(int lexieConnue) const;

    // The rows of the program's data file, their readings resolved to
    // fixed-reading numbers; a row whose reading names no fixed reading is
    // left out and named in `refus` (when given).
    static std::vector<LigneHomophone> LignesDonnees(std::vector<std::string>* refus = nullptr);

private:
    friend const TableHomophones& DonneTableHomophones();

    std::vector<LigneHomophone> mesLignes;
    std::vector<std::string> mesRefus;
    std::vector<int16_t> mesPremieres;
    // The registry's version the process-wide table resolved its names at.
    uint64_t maVersionRegistre = 0;
};

// The process-wide table of the program's own rows, read through the same
// checks as a file (its refusals, with those of LignesDonnees, in
// DonneRefus), its names resolved against the registry as it stands: read
// again when a registration has changed the registry since (the earlier
// tables stay valid, read-only).
const TableHomophones& DonneTableHomophones();
