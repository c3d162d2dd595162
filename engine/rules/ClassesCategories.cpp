/*
 * Keeps one set of class bits per category, filled once through a callback; the membership test
 * answers false until the filled table is published.
 */
#include "engine/rules/ClassesCategories.h"

#include <atomic>
#include <mutex>

namespace {

EnsembleClasses gTable[kNbCategoriesClassees];
std::once_flag gRemplie;
std::atomic<bool> gPrete{false};

}  // namespace

bool EstClasseDeCategories(int code)
{
    return code >= kPremiereClasseCategories && code <= kDerniereClasseCategories;
}

bool EstCategorieDeClasse(int categorie, int classe)
{
    if (categorie < 0 || categorie >= kNbCategoriesClassees || !EstClasseDeCategories(classe)) return false;
    if (!gPrete.load(std::memory_order_acquire)) return false;
    const int bit = classe - kPremiereClasseCategories;
    // An offset of 70 from the first class reads bit 6 of mots[1].
    return (gTable[categorie].mots[bit / 64] >> (bit % 64) & 1) != 0;
}

bool RemplisTableClassesParCategorie(void (*remplis)(EnsembleClasses* table, int nbCategories))
{
    bool faite = false;
    std::call_once(gRemplie, [&] {
        // A null callback still uses up the single fill; later calls return false.
        if (remplis != nullptr) remplis(gTable, kNbCategoriesClassees);
        gPrete.store(true, std::memory_order_release);
        faite = true;
    });
    return faite;
}
