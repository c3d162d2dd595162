/*
 * Decides whether a word may join the personal dictionary: ChercheEtat looks the form up with the
 * analyser and DecideEtat turns the result and the list position into a state.
 */
#include "dictionaries/personal/EtatMotDicoPerso.h"

#include <cstring>

#include "base/containers/Tas.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

constexpr int kCritereMotConnu = 7;
constexpr int kClientRequete = 6;
constexpr std::uint16_t kCategoriesAdmises[] = {1, 2, 3, 35, 45, 51, 68, 132, 151, 205};

}  // namespace

bool EstCategorieAdmise(std::uint16_t categorie)
{
    for (const std::uint16_t c : kCategoriesAdmises)
        if (c == categorie) return true;
    return false;
}

std::uint8_t DecideEtat(const Mot* trouve, int position)
{
    // Tested before the position, so a word already in the list is still refused when its category
    // is not admitted.
    if (trouve != nullptr && !EstCategorieAdmise(trouve->DonneCategorie())) return MotDicoUsager::kEtatInterdit;
    if (position != -1) return MotDicoUsager::kEtatDejaPerso;
    if (trouve == nullptr) return MotDicoUsager::kEtatRien;
    return trouve->DonneNoLexie() < 0 ? MotDicoUsager::kEtatDejaPerso : MotDicoUsager::kEtatDejaPrincipal;
}

std::uint8_t ChercheEtat(Analex& analex, const char* forme, int position, std::int32_t noLexieExclu)
{
    // A null or empty form skips the lookup and counts as not found.
    const int longueur = forme != nullptr ? static_cast<int>(strnlen(forme, MotDicoUsager::kTailleForme)) : 0;
    Analex::ArgumentDonneMot argument;
    argument.noLexie = noLexieExclu;
    argument.aNoLexie = noLexieExclu != 0;
    const Mot* trouve =
        longueur > 0 ? analex.DonneMot(forme, longueur, kCritereMotConnu, &argument, kClientRequete, nullptr) : nullptr;
    const std::uint8_t etat = DecideEtat(trouve, position);
    // Emptied only after DecideEtat has read `trouve`, which may lie in this pool.
    if (Tas* tas = analex.DonneTasRequetes()) tas->Vide();
    return etat;
}
