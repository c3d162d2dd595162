#pragma once
// The texts and codes with which the explanations of words describe why a
// form is marked: sensitive or offensive terms, spelling variants, regional
// and register usages, headings of remarks and of homophones. Process-wide,
// filled once and read-only afterwards. A row that is not filled holds null
// texts and zero codes.

#include <cstdint>

struct TableMarquesSensibles {
    static constexpr int kNbLignes = 32;       // texts and category
    static constexpr int kNbLignesCodes = 64;  // kind and the two numbers
    const char* libelle[kNbLignes];
    const char* predicat[kNbLignes];
    uint16_t type[kNbLignesCodes];
    uint16_t noGravite1[kNbLignesCodes];
    uint16_t noGravite0[kNbLignesCodes];
    uint16_t categorie[kNbLignes];
};

// Row r serves the value 473 + r of trait 2678.
struct TableVariantesGraphiques {
    static constexpr int kNbLignes = 55;
    static constexpr int kPremiereValeur = 473;
    uint16_t categorie[kNbLignes];
    const char* description[kNbLignes];
};

struct TableMarquesUsage {
    static constexpr int kNbLignes = 54;
    const char* libelle[kNbLignes];
    const char* adjectif[kNbLignes];
    uint16_t type[kNbLignes];
    uint16_t noGravite1[kNbLignes];
    uint16_t noGravite0[kNbLignes];
    uint16_t categorieGravite1[kNbLignes];
    uint16_t categorieGravite0[kNbLignes];
};

struct TablesMarques {
    static constexpr int kNbTitresRemarques = 32;
    static constexpr int kNbTitresHomophones = 24;
    TableMarquesSensibles sensibles;
    TableVariantesGraphiques variantes;
    TableMarquesUsage usages;
    const char* titresRemarques[kNbTitresRemarques];
    const char* titresHomophones[kNbTitresHomophones];
};

// Fills the tables on the first call (concurrent first callers wait for that
// fill); later calls change nothing and take no lock. Answers whether this
// call filled them.
bool InitialiseTablesMarques();

// The filled tables (filled first when needed).
const TablesMarques& DonneTablesMarques();
