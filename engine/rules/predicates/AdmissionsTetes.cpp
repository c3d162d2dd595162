#include "engine/rules/predicates/AdmissionsTetes.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"

// The operations under their names here: "another reading of category c"
// is Mot::ExisteAutreLectureDeCategorie, "ends at its head" is
// SArbre::SansFilsDroit without the comma pauses passed over, the
// coordination kinds are SArbre::EstCoordinationDeSorte4 and 8.

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

bool MotEstDeterminantDeQuantiteDuModifieur(const Mot* mot)
{
    return MotEstDeterminant1066Pluriel(mot) || MotEstDeterminant1066SingulierApresPreposition5(mot);
}

}  // namespace

bool AccepteComplementAntepose(SArbre* a, SArbre* b, bool restreint)
{
    if (a == nullptr || b == nullptr) return false;
    SArbre* modifieur =
        restreint || !(EstLexie(b, 407) || EstLexie(b, 237)) ? nullptr : a->DonneFilsGaucheDeFonction(232);
    if (modifieur != nullptr && EstNoeud331Lexie234Ou277(modifieur) &&
        lectures_noeud::Avant<&MotEstDeterminantDeQuantiteDuModifieur>(modifieur)) {
        AjouteMarquesNonHeritees(0x20000);
    } else if (a->DonneFilsGaucheDeFonction(259) != nullptr || a->DonneFilsGaucheDeFonction(179) != nullptr) {
        return true;
    }
    if (AComplementDroitParmi44_106_248_39(a, restreint)) return true;
    const Mot* m = a->DonneNoyau();
    if (m != nullptr && m->ExisteAutreLectureDeCategorie(34)) return true;
    if (EstLexie(a, 1137) && (!ATrait(b, 1120) || !b->SansFilsDroit(false))) return true;
    return a->EstCoordination() && !a->EstCoordinationDeSorte4() && !a->EstCoordinationDeSorte8();
}
