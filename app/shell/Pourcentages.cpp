/*
 * Converts between a slider's value and a percentage of its range, both ways, with no state kept.
 */
#include "app/shell/Pourcentages.h"

#include <climits>
#include <cmath>

int ConvertisEnPourcentage(double minimum, double maximum, double valeur, double* pourcentage)
{
    const double etendue = maximum - minimum;
    // From 50 to 250, the value 100 gives 50 * (100 / 200) = 25.
    const double p = etendue == 0 || std::isnan(etendue) ? 0 : (valeur - minimum) * (100 / etendue);
    if (pourcentage != nullptr) *pourcentage = p;
    if (std::isnan(p)) return 0;
    // Halves to even: the default rounding mode.
    const double arrondi = std::nearbyint(p);
    // Capped before the cast, since converting an out-of-range double to int is undefined.
    if (arrondi >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (arrondi <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(arrondi);
}

float ConvertisDePourcentage(float minimum, float maximum, float pourcentage)
{
    return minimum + (maximum - minimum) / 100.0f * pourcentage;
}

float InterpolePourcentage(float a, float b, float p)
{
    return a + (b - a) * p / 100.0f;
}
