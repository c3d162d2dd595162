#include "engine/rules/predicates/MemoLectures.h"

#include <cstdint>

MemoLectures::MemoLectures()
{
    mesCases = mesCasesLocales.data();
    maCapacite = mesCasesLocales.size();
}

std::size_t MemoLectures::Indice(const Mot* mot) const
{
    // Readings live in a pool: the low bits of their addresses say little.
    auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(mot));
    h = (h >> 4) * 0x9E3779B97F4A7C15ull;
    std::size_t i = static_cast<std::size_t>(h >> 32) & (maCapacite - 1);
    while (mesCases[i].mot != nullptr && mesCases[i].mot != mot) i = (i + 1) & (maCapacite - 1);
    return i;
}

MemoLectures::Etat MemoLectures::Lit(const Mot* mot) const
{
    if (mot == nullptr) return Etat::Inconnu;
    const Case& c = mesCases[Indice(mot)];
    return c.mot == mot ? c.etat : Etat::Inconnu;
}

void MemoLectures::Ecris(const Mot* mot, Etat etat)
{
    if (mot == nullptr) return;
    std::size_t i = Indice(mot);
    if (mesCases[i].mot == nullptr) {
        // At most half full, so that a search ends on an empty case soon.
        if (2 * (monNbRemplies + 1) > maCapacite) {
            Agrandit();
            i = Indice(mot);
        }
        mesCases[i].mot = mot;
        ++monNbRemplies;
    }
    mesCases[i].etat = etat;
}

void MemoLectures::Agrandit()
{
    std::vector<Case> nouvelles(2 * maCapacite, Case{nullptr, Etat::Inconnu});
    const Case* anciennes = mesCases;
    const std::size_t ancienneCapacite = maCapacite;
    std::vector<Case> gardees;
    gardees.swap(mesCasesTas);
    mesCasesTas.swap(nouvelles);
    mesCases = mesCasesTas.data();
    maCapacite = mesCasesTas.size();
    for (std::size_t j = 0; j < ancienneCapacite; ++j)
        if (anciennes[j].mot != nullptr) mesCases[Indice(anciennes[j].mot)] = anciennes[j];
}
