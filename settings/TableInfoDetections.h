#pragma once
// The table of detection kinds: one row per kind, row 0 unused (type 0).
// Field 0 of a row is the kind's type number, the number that a detection
// carries; each row also has an information record whose filter number is
// the corrector filter family the kind belongs to.
//
// Only the rows whose settings govern them are filled here (type numbers of
// the alert families); the others hold type 0 and filter 0 until the
// diagnostics fill the rest of the table.

#include <array>
#include <cstdint>

// Number of rows, row 0 included.
inline constexpr int kNbTypesDetection = 506;

// One row of the table of detection kinds.
struct InfoTypeDetection {
    std::uint16_t monNoType;
    // The kind of the row: 2 for the rows whose grave detections mark the
    // word (340 to 344, 346, 362, 363), else 0.
    std::uint8_t maSorte = 0;
    // The class of the row: the index of its title among the labels of
    // remark kinds and detection classes (0: no title). Rows 1 to 13 are
    // the message variants (masculine ... 1st person), classes 1 to 13.
    std::uint16_t maClasse = 0;
    // The byte after the class: the sort of detection the display groups by
    // (0: none).
    std::uint8_t monOctetApresClasse = 0;
    // The byte after the kind.
    std::uint8_t monOctetApresSorte = 0;
    // A typographic detection (governed by the quick setting, counted as a
    // minor error).
    bool monDrapeauTypo = false;
    // An error that stays sure in a partial analysis.
    bool monSurEnAnalysePartielle = false;
    // How the display groups the detections of the row: 0x01 by message
    // number, 0x02 by lexeme, 0x04 by original text, 0x08 by corrected
    // text, 0x10 by pairing sign, 0x100 numbers 314 and 316 left out;
    // 0x20, 0x40, 0x80 by mode only; 0 no group.
    std::uint16_t monModeGroupement = 0;
};

// The information record of a row.
struct InfoDetection {
    std::uint16_t monNoFiltre;
};

// The table, read-only, shared by every thread.
extern const std::array<InfoTypeDetection, kNbTypesDetection> TableInfoDetections;

// The type number of a row; 0 for a row outside the table.
std::uint16_t DonneNoTypeDetection(int ligne);

// The kind of a row; 0 for a row outside the table.
std::uint8_t DonneSorteDetection(int ligne);

// The class of a row; 0 for a row outside the table.
std::uint16_t DonneClasseDetection(int ligne);

// The filter number of a row; 0 for a row outside the table.
std::uint16_t DonneNoFiltreDetection(int ligne);
