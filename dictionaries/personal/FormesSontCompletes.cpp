/*
 * Decides whether a word record can keep the forms it was read with; on false, ImporteDico
 * computes them again.
 */
#include "dictionaries/personal/FormesSontCompletes.h"

#include <cstring>
#include <string_view>

#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"

namespace {

bool VerbeEstComplet(const MotDicoUsager& mot)
{
    const std::int16_t regle = DonneNoRegleModele(mot.monModeleVerbe);
    // Without a stem entry there is nothing to compare, so the verb is accepted; the test also
    // keeps the table index in range.
    if (regle < 0 || regle >= kNbRadicauxVerbes) return true;
    const std::size_t coupe = TableRadicauxVerbes[regle].coupe;
    std::string_view nom = DonneNomModele(mot.monModeleVerbe);
    nom = nom.substr(0, nom.find(' '));
    const std::string_view graphie(mot.maGraphie, strnlen(mot.maGraphie, MotDicoUsager::kTailleForme));
    // Tested first because the subtractions below would wrap around on a shorter text. With a cut
    // of 2, «finer» against «finir» compares er with ir and fails.
    if (coupe > nom.size() || coupe > graphie.size()) return false;
    return graphie.substr(graphie.size() - coupe) == nom.substr(nom.size() - coupe);
}

}  // namespace

bool FormesSontCompletes(const MotDicoUsager& mot, bool msVide, bool mpVide, bool fsVide, bool fpVide)
{
    if (mot.maCategorie >= MotDicoUsager::kCategorieFlechieMin &&
        mot.maCategorie <= MotDicoUsager::kCategorieFlechieMax) {
        if (!msVide) return !mpVide && fsVide == fpVide;
        return mpVide && !fsVide && !fpVide;
    }
    if (mot.maSorte == MotDicoUsager::kVerbe) return VerbeEstComplet(mot);
    return true;
}
