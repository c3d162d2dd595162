#pragma once
// The properties of one UTF-16 unit in the character tables of UniCaractere.
// A unit without data reads as a record of zeros.

#include <cstdint>

struct InfoCaractere {
    uint16_t minuscule = 0;   // simple lower-case mapping
    uint16_t majuscule = 0;   // simple upper-case mapping
    uint16_t sansAccent = 0;  // unaccented form (first unit of the decomposition)
    uint8_t categorie = 0;    // general category number, 0 for no record
};

// General category numbers of InfoCaractere::categorie.
enum CategorieUnicode : uint8_t {
    kCategorieAucune = 0,
    kCategorieLu = 1,
    kCategorieLl,
    kCategorieLt,
    kCategorieLm,
    kCategorieLo,
    kCategorieMn,
    kCategorieMc,
    kCategorieMe,
    kCategorieNd,
    kCategorieNl,
    kCategorieNo,
    kCategoriePc,
    kCategoriePd,
    kCategoriePs,
    kCategoriePe,
    kCategoriePi,
    kCategoriePf,
    kCategoriePo,
    kCategorieSm,
    kCategorieSc,
    kCategorieSk,
    kCategorieSo,
    kCategorieZs,
    kCategorieZl,
    kCategorieZp,
    kCategorieCc,
    kCategorieCf,
    kCategorieCs,
    kCategorieCo
};
