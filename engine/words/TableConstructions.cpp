#include "engine/words/TableConstructions.h"

namespace {

constexpr uint32_t kMasqueLexie = 0x1FFFFFFF;
constexpr uint32_t kDerniere = 0x20000000;
constexpr uint32_t kAvecConditions = 0x40000000;

uint32_t Mot32(const uint8_t* table, std::size_t i)
{
    const uint8_t* p = table + 4 * i;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool ChercheConstruction(const uint8_t* table, std::size_t nbMots, uint32_t debut, uint32_t noLexie,
                         EntreeConstruction* entree)
{
    if (table == nullptr || debut >= nbMots) return false;
    std::size_t i = debut;
    while (i + 1 < nbMots) {
        const uint32_t tete = Mot32(table, i);
        const bool avecConditions = (tete & kAvecConditions) != 0;
        const std::size_t taille = avecConditions ? 3 : 2;
        if (i + taille > nbMots) return false;
        const uint32_t lexie = tete & kMasqueLexie;
        if (lexie > noLexie) return false;
        if (lexie == noLexie) {
            if (entree != nullptr) {
                entree->codeCooccurrence = Mot32(table, i + 1);
                entree->conditions = avecConditions ? int64_t{Mot32(table, i + 2)} : -1;
            }
            return true;
        }
        if ((tete & kDerniere) != 0) return false;
        i += taille;
    }
    return false;
}
