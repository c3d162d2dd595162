/*
 * Decides whether a verb node may stand with the subject it has, and weighs the current candidate
 * on the way. VerbeAdmisEntreVirgules makes its own refusals first and calls
 * VerbePondereSelonSujet after them, so a node refused by its commas or its neighbour is left
 * unweighed.
 */
#include "engine/predicates/accord/VerbesSelonSujet.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsVerbales.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/NeManquant.h"
#include "engine/predicates/mots/MembresMots.h"

// The queries under their names here: SArbre::SansFils is
// SArbre::SansFilsSignificatif, SArbre::UnNoeudDuBordDroitSatisfait
// SArbre::BordDroitSatisfait.

using outils_noeud::Fils;
using outils_noeud::FilsGauche;

bool VerbePondereSelonSujet(SArbre* n, bool applique)
{
    if (n == nullptr || n->DonneNoyau() == nullptr) return false;
    if (AvecSujet514OuNomPropreOuFils134_342(n) || (n->DonneMarques() & 0x10000) != 0 || FilsGauche(n, 66) != nullptr)
        return false;
    if (!VerbeAdmisSelonLexieEtCooc(n, applique, nullptr, false)) {
        // The modes are compared as a whole: a value of exactly 16 refuses the verb, and any other
        // value lets it go on, weighed at 50.
        if (n->DonneModes() == 16) return false;
        PondereCandidat(50, applique);
    }
    // Independent of the admission test above, so a verb that meets both conditions is weighed at
    // 50 twice.
    if (lectures_noeud::AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(n) && n->SansFilsSignificatif(true))
        PondereCandidat(50, applique);
    return PondereSelonBordDroit(n, false, applique);
}

bool VerbeAdmisEntreVirgules(SArbre* n, SArbre* autre, bool applique)
{
    if (n == nullptr || n->DonneNoyau() == nullptr) return false;
    if ((n->CommenceParVirgule() || n->FinitParVirgule()) && !VerbeAvecSujetLexie202OuImperatif(n, nullptr, true))
        return false;
    if (autre != nullptr && (autre->BordDroitSatisfait(&EstCategorieArbre342) || Fils(autre, 139) != nullptr))
        return false;
    if (NoyauEstLexie117AvecFilsDroit248(n) || NoyauEstLexie863SansComplementDroit(n, false)) return true;
    // VerbePondereSelonSujet may weigh the candidate as a side effect, so it is asked last and
    // only of a verb.
    if (ParticipeApresAuxiliaireAdjacentSansVirgule(n, autre) || !n->EstVerbe() || !VerbePondereSelonSujet(n, applique))
        return false;
    if (VerbeAvecSujetLexie202OuImperatif(n, nullptr, true) || VerbeLexie741SansComplementDroit(n)) return true;
    // Only an applying call reaches this last chance; the same node asked without `applique` is
    // refused.
    if (applique && VerbeAdmisSelonLexieEtCooc(n, applique, nullptr, false)) {
        PondereCandidat(85, true);
        return true;
    }
    return false;
}
