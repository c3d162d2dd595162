#pragma once
// Category classes: the codes 576 to 671 stand for sets of categories (576 to
// 655 may have a member list; a member is a category below 576 or another
// class, standing for all of its members). A category's classes are a 96-bit
// set (bit class - 576) in a table of the categories 0 to 573. The table is
// computed at compile time from the member lists, so it needs no lock and no
// start-up order: every reader sees it whole.

#include <array>
#include <cstdint>

inline constexpr int kPremiereClasseCategories = 576;
inline constexpr int kDerniereClasseCategories = 655;
// Ends a member list; the codes 656 to 671 are classes without members.
inline constexpr uint16_t kFinListeClasse = 656;
inline constexpr int kNbClassesCategories = 96;
inline constexpr int kNbCategoriesClassees = 574;

struct EnsembleClasses {
    uint32_t mots[3];
};

// The member list of a class of 576 to 655 (ended by 656), or null for a
// class without a list (584) and for any other code.
const uint16_t* DonneMembresClasse(int classe);

// The 96-bit class set of a category; null for a code outside 0 to 573.
const EnsembleClasses* DonneClassesDeCategorie(int categorie);

// Sets `masque` in word `mot` (0 to 2) of the set of every category that the
// class contains, member classes expanded. Builds a table of `nbCategories`
// sets (the process-wide one is built the same way at compile time).
void MarqueClasse(EnsembleClasses* table, int nbCategories, int classe, int mot, uint32_t masque);

// Kept for the analyser's start-up sequence: the table is already complete.
void InitialiseClassesCategories();

// Whether the code names a class with a possible member list (576 to 655).
bool EstClasseDeCategories(int code);

// One of the relative-pronoun categories 126, 128, 130, 136, 138, 140, 142,
// 143, 145.
bool EstCategoriePronomRelatif(uint16_t categorie);

namespace detail_classes_categories {
// The class sets of the categories 0 to 573, computed at compile time.
extern const std::array<EnsembleClasses, kNbCategoriesClassees> gTableClassesParCategorie;
}  // namespace detail_classes_categories

// Whether the category belongs to the class; false for a category of 574 or
// more and for a class code outside 576 to 671. A bit test, inline: the
// rule conditions call it in their inner loops.
inline bool EstCategorieDeClasse(int categorie, int classe)
{
    const int d = classe - kPremiereClasseCategories;
    if (static_cast<unsigned>(categorie) >= static_cast<unsigned>(kNbCategoriesClassees) ||
        static_cast<unsigned>(d) >= static_cast<unsigned>(kNbClassesCategories))
        return false;
    const EnsembleClasses& e = detail_classes_categories::gTableClassesParCategorie[static_cast<unsigned>(categorie)];
    return (e.mots[d >> 5] >> (d & 31) & 1u) != 0;
}
