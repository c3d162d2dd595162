/*
 * Builds a constant table indexed by row number and answers bounds-checked queries on it. Two
 * short lists hold the rows with a type number or a special kind; a compile-time pass expands them
 * into one full record per row, which the query functions then read. Nothing is written at run
 * time, so the queries need no lock and no set-up call.
 */
#include "settings/TableInfoDetections.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

struct LigneConnue {
    int ligne;
    std::uint16_t noType;
};

// Rows of the alert families with their type numbers.
constexpr LigneConnue kLignesConnues[] = {
    {25, 212},  {26, 197},  {90, 1},    {91, 277},  {92, 278},  {93, 279},  {94, 280},  {102, 16},  {103, 196},
    {105, 270}, {106, 149}, {107, 269}, {109, 71},  {110, 274}, {112, 15},  {113, 276}, {165, 90},  {166, 438},
    {167, 124}, {168, 50},  {169, 129}, {170, 238}, {171, 223}, {172, 439}, {173, 178}, {174, 266}, {175, 131},
    {176, 217}, {177, 111}, {178, 38},  {179, 86},  {180, 75},  {181, 91},  {183, 367}, {184, 368}, {185, 282},
    {186, 283}, {187, 320}, {188, 321}, {189, 284}, {190, 285}, {191, 322}, {192, 323}, {193, 286}, {194, 287},
    {195, 324}, {196, 325}, {197, 326}, {198, 327}, {199, 312}, {200, 313}, {201, 318}, {202, 319}, {203, 310},
    {204, 311}, {205, 316}, {206, 317}, {207, 328}, {208, 329}, {209, 330}, {210, 331}, {211, 296}, {212, 297},
    {213, 332}, {214, 333}, {215, 338}, {216, 339}, {217, 220}, {218, 248}, {219, 292}, {220, 293}, {221, 294},
    {222, 295}, {223, 336}, {224, 337}, {225, 334}, {226, 335}, {227, 340}, {228, 341}, {229, 298}, {230, 299},
    {231, 302}, {232, 303}, {233, 370}, {234, 371}, {235, 300}, {236, 301}, {237, 308}, {238, 309}, {239, 288},
    {240, 289}, {241, 314}, {242, 315}, {243, 306}, {244, 307}, {245, 304}, {246, 305}, {250, 97},  {251, 43},
    {252, 219}, {253, 125}, {254, 116}, {255, 56},  {256, 166}, {257, 193}, {258, 206}, {259, 132}, {262, 7},
    {263, 275}, {264, 397}, {265, 243}, {266, 201}, {267, 42},  {268, 252}, {269, 247}, {270, 37},  {271, 237},
    {272, 207}, {273, 260}, {274, 19},  {275, 267}, {276, 205}, {277, 23},  {278, 110}, {279, 227}, {280, 229},
    {281, 268}, {282, 151}, {283, 14},  {284, 133}, {285, 261}, {286, 235}, {287, 218}, {288, 8},   {289, 221},
    {290, 33},  {291, 109}, {496, 105}, {497, 271}, {498, 272}, {499, 273},
};

// Rows of kind 2.
constexpr int kLignesSorte2[] = {340, 341, 342, 343, 344, 346, 362, 363};

constexpr std::uint8_t SorteDeLaLigne(int ligne)
{
    // A linear search is enough here, because it runs while the table is being compiled and not at
    // each query.
    for (int l : kLignesSorte2)
        if (l == ligne) return 2;
    return 0;
}

constexpr InfoTypeDetection TypeDeLaLigne(int ligne)
{
    std::uint16_t noType = 0;
    // The loop does not stop at a match, so the last entry would win if a row were listed twice;
    // keep each row unique.
    for (const LigneConnue& l : kLignesConnues)
        if (l.ligne == ligne) noType = l.noType;
    InfoTypeDetection info{noType, SorteDeLaLigne(ligne)};
    // The message variants share their numbers with the first rows.
    if (ligne >= 1 && ligne <= 13) info.maClasse = static_cast<std::uint16_t>(ligne);
    // Row 25 gives type 212 and class 0, row 5 gives type 0 and class 5, and row 340 gives type 0
    // and kind 2.
    return info;
}

template <std::size_t... I>
constexpr std::array<InfoTypeDetection, sizeof...(I)> ConstruisTable(std::index_sequence<I...>)
{
    return {TypeDeLaLigne(static_cast<int>(I))...};
}

// The information records; their filter numbers are not filled yet.
constexpr InfoDetection kInfos[kNbTypesDetection] = {};

bool DansLaTable(int ligne)
{
    // The test for negative rows must come before the casts to size_t below, which would turn -1
    // into a huge index. Valid rows are 0 to 505.
    return ligne >= 0 && ligne < kNbTypesDetection;
}

}  // namespace

// Built while compiling: constant data from the start of the program.
constinit const std::array<InfoTypeDetection, kNbTypesDetection> TableInfoDetections =
    ConstruisTable(std::make_index_sequence<kNbTypesDetection>{});

std::uint16_t DonneNoTypeDetection(int ligne)
{
    return DansLaTable(ligne) ? TableInfoDetections[static_cast<std::size_t>(ligne)].monNoType : 0;
}

std::uint8_t DonneSorteDetection(int ligne)
{
    return DansLaTable(ligne) ? TableInfoDetections[static_cast<std::size_t>(ligne)].maSorte : 0;
}

std::uint16_t DonneClasseDetection(int ligne)
{
    return DansLaTable(ligne) ? TableInfoDetections[static_cast<std::size_t>(ligne)].maClasse : 0;
}

std::uint16_t DonneNoFiltreDetection(int ligne)
{
    return DansLaTable(ligne) ? kInfos[static_cast<std::size_t>(ligne)].monNoFiltre : 0;
}
