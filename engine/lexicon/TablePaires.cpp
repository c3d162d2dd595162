/*
 * Finds and stores pairs by double hashing: Cherche does the probing, Ajoute writes into the cell
 * it returns, and both fail until Initialise has allocated the cells.
 */
#include "engine/lexicon/TablePaires.h"

namespace {

// Tries odd divisors only, so n must be odd, which Initialise ensures; 8 would pass. For 20
// expected pairs 27 is rejected (3 divides it) and 29 is taken.
bool EstPremierOuTrois(int32_t n)
{
    if (n == 3) return true;
    if (n < 3) return false;
    for (int32_t d = 3; static_cast<int64_t>(d) * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

void TablePaires::Initialise(int attendus)
{
    if (attendus < 1) attendus = 1;
    int32_t taille = static_cast<int32_t>(static_cast<int64_t>(attendus) * 13 / 10);
    taille |= 1;
    while (!EstPremierOuTrois(taille)) taille += 2;
    maTaille = taille;
    mesCellules = std::make_unique<Cellule[]>(static_cast<std::size_t>(taille));
    for (int32_t i = 0; i < taille; ++i) mesCellules[i] = Cellule{0, 0, 0};
}

bool TablePaires::Cherche(uint16_t a, uint16_t b, Cellule*& cellule)
{
    cellule = nullptr;
    if (!mesCellules || maTaille <= 0) return false;
    static constexpr uint32_t kPas[8] = {17, 29, 47, 61, 83, 113, 149, 191};
    const uint32_t taille = static_cast<uint32_t>(maTaille);
    const uint32_t pas = kPas[a % 8] % taille;
    uint32_t i = ((static_cast<uint32_t>(a) << 10) ^ b) % taille;
    // A full table without the pair would loop for ever: stop after one
    // visit of every cell.
    for (uint32_t essais = 0; essais < taille; ++essais) {
        Cellule& c = mesCellules[i];
        // Cells are never emptied one by one, so the first empty cell on the path proves the pair
        // absent.
        if (c.a == 0) {
            cellule = &c;
            return false;
        }
        if (c.a == a && c.b == b) {
            cellule = &c;
            return true;
        }
        // The size is prime, so any nonzero step reaches every cell; a step of 0, as with a % 8 =
        // 0 and 17 cells, becomes 1.
        i = (i + (pas ? pas : 1)) % taille;
    }
    return false;
}

bool TablePaires::Ajoute(uint16_t a, uint16_t b, uint16_t valeur)
{
    if (a == 0) return false;
    Cellule* c = nullptr;
    Cherche(a, b, c);
    if (!c) return false;
    *c = Cellule{a, b, valeur};
    return true;
}

void TablePaires::Libere()
{
    mesCellules.reset();
    maTaille = 0;
}
