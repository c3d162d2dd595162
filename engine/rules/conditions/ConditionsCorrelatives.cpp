// The conditions of the rules that attach the second conjunct of a
// correlative coordination (570: its first half and its second
// conjunction).

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/conditions/GroupesCoordonnes.h"
#include "engine/rules/predicates/Coordonnables.h"
#include "engine/rules/predicates/EquilibreConjoints.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/NomsCoordonnes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"

using outils_noeud::EstCategorie;
using outils_noeud::Fils;

// The dependant has to pass the coordination test before either path is tried. A coordination that
// has a child matching the category 170 test then goes to the general condition, and any other
// goes to the comparison by category below.
bool Cond2ConjointApresCorrelative(SArbre* coordination, SArbre* dependant)
{
    if (!PeutEtreCoordonne(dependant, false)) return false;
    // A second half of category 170 («plus ... que»): the general test.
    if (coordination->UnFilsSatisfaitCode(&EstFonction3Conjonction170))
        return Cond2ConjointGeneral(coordination, dependant);
    return Cond2NomApresCorrelative(coordination, dependant);
}

// Compares the dependant's category with the one the coordination had earlier. The first branch
// that applies decides, and a pair that fits none is refused.
bool Cond2NomApresCorrelative(SArbre* coordination, SArbre* dependant)
{
    if (dependant->EstCoordination() || (dependant->DonneMarques() & 0x300000) != 0 ||
        !EstNomCompatibleAvecCoordination(coordination, dependant))
        return false;
    const uint16_t s = coordination->DonneCategorieAnterieure();
    const uint16_t c = dependant->DonneCategorie();
    if (s == c) {
        // Equal categories are still refused when all three tests hold. With category 69 and a
        // number value of 2, the pair goes on to the balance weighting.
        if (NoyauEstLexie447DetermineTrait1066(dependant, 0) && EstCategorie(coordination, 69) &&
            coordination->DonneValeurNombre() == 1)
            return false;
        return PondereSelonEquilibreDesConjoints(coordination, dependant);
    }
    // Equal categories have already returned, so the class tests from here on see only pairs that
    // differ.
    if (EstCategorieDeClasse(c, 585)) {
        if (!AccepteCoordinationDAdverbes(coordination, dependant)) return false;
        return PondereSelonEquilibreDesConjoints(coordination, dependant);
    }
    if (EstCategorieDeClasse(c, 634) || EstCategorieDeClasse(c, 636)) {
        ChoisitCategorieCoordination(384);
        // A category belonging to both classes takes the 634 test. Both helpers expect the
        // dependant first, the reverse of the other calls here.
        const bool admis = EstCategorieDeClasse(c, 634) ? AccepteComplementNominal634(dependant, coordination)
                                                        : AccepteComplementNominal636(dependant, coordination);
        if (!admis) return false;
        return PondereSelonEquilibreDesConjoints(coordination, dependant);
    }
    if ((EstCategorieDeClasse(c, 633) || c == 109 || c == 112) &&
        AccepteGroupeNominalCoordonne(coordination, dependant)) {
        ChoisitCategorieCoordination(511);
        return PondereSelonEquilibreDesConjoints(coordination, dependant);
    }
    return false;
}

// Chooses 564, 565 or 566 first, then runs the shared test, whose 384 and 511 branches make a
// later choice of their own. A coordination matching none of the three cases is refused before
// that test.
bool Cond2NomApresCorrelativeRepetee(SArbre* coordination, SArbre* dependant)
{
    // The new node takes again the stage of a conjunction and its element.
    if (coordination->EstCoordinationDeSorte4())
        ChoisitCategorieCoordination(564);
    else if (coordination->EstCoordinationDeSorte8())
        ChoisitCategorieCoordination(565);
    else if (const SArbre* k = Fils(coordination, fonction::coordonnant); k != nullptr && k->DonneCategorie() == 168)
        ChoisitCategorieCoordination(566);
    else
        return false;
    return Cond2NomApresCorrelative(coordination, dependant);
}
