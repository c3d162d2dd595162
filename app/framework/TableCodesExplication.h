#pragma once
// The table of explanation codes that the framework's detection records
// read (entries of 20 bytes: the code's value, the index of its label among
// the label strings, its kind), and the mapping of a detection category to
// the category of an explanation record.
//
// No content for either is in this build: the table has no rows (every
// lookup answers none, so no explanation is of kind 10, 6 or 9) and every
// category maps to 0. The detection records then take the detection's own
// number as the code and its class name as the label. A table with rows is
// installed here (the tests install a fixture one).

#include <cstddef>
#include <cstdint>
#include <span>

struct EntreeCodeExplication {
    std::int32_t valeur = 0;
    std::int32_t indexLibelle = 0;
    std::int32_t sorte = 0;
    std::int32_t reserve[2] = {0, 0};
};

static_assert(sizeof(EntreeCodeExplication) == 20);

class TableCodesExplication {
public:
    // The kinds of codes that the records tell apart.
    static constexpr std::int32_t kSorte1 = 10;
    static constexpr std::int32_t kSorte2 = 6;
    static constexpr std::int32_t kSorte3 = 9;

    // The entry of a detection number (its row), or null.
    static const EntreeCodeExplication* DonneEntree(std::uint16_t numero);
    // The label of an entry (Mac Roman), or null when its index is out of
    // the label strings.
    static const char* DonneLibelle(const EntreeCodeExplication& entree);
    // The kind an explanation record stores: 10 → 1, 6 → 2, 9 → 3, else 0.
    static std::int32_t DonneSorteExplication(const EntreeCodeExplication* entree);
    // The category an explanation record stores for a detection category.
    static std::int16_t ConvertisCategorieExplication(std::uint16_t categorie);

    // Installs rows (row n for detection number n), label strings and a
    // category mapping (pairs detection category, record category); empty
    // spans: none. The spans must outlive their use.
    static void Installe(std::span<const EntreeCodeExplication> lignes, std::span<const char* const> libelles,
                         std::span<const std::int16_t> categories);
};
