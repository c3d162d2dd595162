/*
 * Stores one answer per token, in a fixed array for the first 64 and a growing vector beyond, so
 * that Lit returns what Ecris last wrote.
 */
#include "engine/rules/predicates/MemoLectures.h"

MemoLectures::Etat MemoLectures::Lit(int32_t jeton) const
{
    if (jeton < 0) return Etat::Inconnu;
    const auto j = static_cast<std::size_t>(jeton);
    if (j < mesEtatsLocaux.size()) return mesEtatsLocaux[j];
    const std::size_t k = j - mesEtatsLocaux.size();
    return k < mesEtatsTas.size() ? mesEtatsTas[k] : Etat::Inconnu;
}

void MemoLectures::Ecris(int32_t jeton, Etat etat)
{
    if (jeton < 0) return;
    const auto j = static_cast<std::size_t>(jeton);
    if (j < mesEtatsLocaux.size()) {
        mesEtatsLocaux[j] = etat;
        return;
    }
    const std::size_t k = j - mesEtatsLocaux.size();
    // Token 70 has index 6, so an empty vector grows to 7 entries; the skipped ones stay Inconnu.
    if (k >= mesEtatsTas.size()) mesEtatsTas.resize(k + 1, Etat::Inconnu);
    mesEtatsTas[k] = etat;
}
