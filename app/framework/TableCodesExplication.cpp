/*
 * Answers lookups on explanation codes from three spans kept in one function-local static, which
 * the lookup methods read through LeContenu. Installe replaces all three at once and copies no
 * elements, so entries and labels handed out earlier still point into the caller's arrays. Nothing
 * here takes a lock.
 */
#include "app/framework/TableCodesExplication.h"

namespace {

struct Contenu {
    std::span<const EntreeCodeExplication> lignes;
    std::span<const char* const> libelles;
    std::span<const std::int16_t> categories;
};

Contenu& LeContenu()
{
    static Contenu contenu;
    return contenu;
}

}  // namespace

const EntreeCodeExplication* TableCodesExplication::DonneEntree(std::uint16_t numero)
{
    const Contenu& c = LeContenu();
    return numero < c.lignes.size() ? &c.lignes[numero] : nullptr;
}

const char* TableCodesExplication::DonneLibelle(const EntreeCodeExplication& entree)
{
    const Contenu& c = LeContenu();
    // The sign is tested before the cast to an unsigned size; an index equal to the number of
    // labels is already out.
    if (entree.indexLibelle < 0 || static_cast<std::size_t>(entree.indexLibelle) >= c.libelles.size()) return nullptr;
    return c.libelles[static_cast<std::size_t>(entree.indexLibelle)];
}

std::int32_t TableCodesExplication::DonneSorteExplication(const EntreeCodeExplication* entree)
{
    if (entree == nullptr) return 0;
    switch (entree->sorte) {
        case kSorte1: return 1;
        case kSorte2: return 2;
        case kSorte3: return 3;
        default: return 0;
    }
}

std::int16_t TableCodesExplication::ConvertisCategorieExplication(std::uint16_t categorie)
{
    const std::span<const std::int16_t> paires = LeContenu().categories;
    // Stopping at i + 1 ignores an unpaired last value, and the first matching pair wins. Keys are
    // stored signed, so the cast lets a stored -1 match category 65535.
    for (std::size_t i = 0; i + 1 < paires.size(); i += 2)
        if (static_cast<std::uint16_t>(paires[i]) == categorie) return paires[i + 1];
    return 0;
}

void TableCodesExplication::Installe(std::span<const EntreeCodeExplication> lignes,
                                     std::span<const char* const> libelles, std::span<const std::int16_t> categories)
{
    LeContenu() = {lignes, libelles, categories};
}
