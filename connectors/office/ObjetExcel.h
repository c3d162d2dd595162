#pragma once
// One text item of the spreadsheet's sheet as the connector's flat text
// holds it: its kind, where it starts in the flat text, where it lies in
// the sheet and its text (8-bit Mac Roman, one byte a character).
#include <cstdint>
#include <string>

struct ObjetExcel {
    static constexpr std::uint8_t kCellule = 1;
    static constexpr std::uint8_t kTitreAxe = 2;
    static constexpr std::uint8_t kTitreGraphique = 3;
    static constexpr std::uint8_t kCommentaire = 4;
    static constexpr std::uint8_t kForme = 5;

    std::uint8_t maSorte = 0;
    std::int32_t monDebut = 0;
    std::uint32_t maRangee = 0;
    std::int32_t maColonne = 0;
    std::int32_t monIndex = 0;
    std::string monNom;
    std::int8_t monTypeAxe = 0;
    std::uint8_t monGroupeAxe = 0;
    std::string monTexte;
    std::int32_t maLongueur = 0;
    bool estVisible = false;
};
