/*
 * Scales a weight through truncated 128ths: 200 at 60 percent becomes 200 × 76 / 128 = 118.
 */
#include "engine/rules/ConditionsRegles.h"

uint8_t PoidsPondere(uint8_t poids, int pourcentage)
{
    if (pourcentage <= 0) return 0;
    const uint32_t facteur = static_cast<uint32_t>(pourcentage) * 128u / 100u;
    const uint32_t p = poids * facteur / 128u;
    return static_cast<uint8_t>(p > 255 ? 255 : p);
}
