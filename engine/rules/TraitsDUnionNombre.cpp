/*
 * Raises one detection on a spelled-out number, choosing its text from the spelling setting and
 * its message number from the form expected.
 */
#include "engine/rules/TraitsDUnionNombre.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

void SignaleTraitsDUnionNombre(SArbre* nombre, bool joint)
{
    if (nombre == nullptr || nombre->DonneNoyau() == nullptr) return;
    typContexte c;
    // Any setting other than 1 gets the inconsistency text.
    if (DonneReglagesPredicats().rectification.choixRectificationOrthographe == 1) {
        c.AjouteTexte(
            "Les rectifications de l’orthographe recommandent le trait d’union entre toutes les composantes d’un nombre."_mr);
    } else {
        c.AjouteTexte(
            "Les traits d’union sur ce nombre sont incohérents; choisissez entre graphie rectifiée (traits d’union partout) ou traditionnelle (traits d’union entre éléments inférieurs à cent)."_mr);
    }
    // `joint` does not influence the text: with setting 1 and `joint` false, the recommendation
    // goes out as 308.
    nombre->SignaleDetection(77, 2, joint ? 307 : 308, &c, 851, 1, 0);
}
