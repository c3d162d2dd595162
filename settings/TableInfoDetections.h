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

// The filter number of a row; 0 for a row outside the table.
std::uint16_t DonneNoFiltreDetection(int ligne);
