#pragma once
// Category classes: the codes 576 to 655 stand for sets of categories. A
// category's classes are a bit set (bit class - 576) in a process-wide table
// of the categories 0 to 573, filled once and only read afterwards.

#include <cstdint>

inline constexpr int kPremiereClasseCategories = 576;
inline constexpr int kDerniereClasseCategories = 655;
inline constexpr int kNbCategoriesClassees = 574;

struct EnsembleClasses {
    uint64_t mots[2];
};

// Whether the code names a class of categories (576 to 655).
bool EstClasseDeCategories(int code);

// Whether the category belongs to the class; false for a category of 574 or
// more, for a code that is not a class and before the table is filled.
bool EstCategorieDeClasse(int categorie, int classe);

// Fills the table once for the process: the first call runs `remplis` on the
// table; later calls (and concurrent ones, which wait) leave it. Answers
// whether this call filled it.
bool RemplisTableClassesParCategorie(void (*remplis)(EnsembleClasses* table, int nbCategories));
