#include "engine/rules/predicates/Appositions.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"

// The operations under their names here: "ends at its head" is
// SArbre::SansFilsDroit and "starts at its head" SArbre::SansFilsGauche,
// both without the comma pauses passed over; "has no children" is
// SArbre::SansFilsSignificatif; a marked entry is SArbre::EstFilsMarque;
// SArbre::SansFilsHorsDeterminantsEtPauses is SArbre::FilsGauchesAdmisSelon.

namespace {

using outils_noeud::ATrait;
using outils_noeud::EstLexie;

}  // namespace

bool AdmetApposition36ApresComplement137(SArbre* a, SArbre* b, bool complet)
{
    if (a == nullptr || b == nullptr) return false;
    const bool accole = b->EstCoordination() && a->DonneFinNoyau() == b->DonneDebut() && a->SansFilsSignificatif(false);
    if ((!a->SansFilsDroit(false) || !b->SansFilsGauche(false)) && !accole) {
        SArbre* complement = nullptr;
        if (!a->FonctionsFilsDroitsParmi(&complement, nullptr, false, 137)) return false;
        if (complement != nullptr && !a->EstFilsMarque(complement)) {
            if (!complement->SansFilsSignificatif(false)) return false;
            PondereCandidat(75, true);
        }
        const Mot* mot = b->DonneNoyau();
        if ((mot != nullptr && mot->EstMarque315()) || NoyauATrait1150_1135_1152Ou1151(b) || ATrait(a, 1109))
            return false;
    }
    if (!complet) return true;
    PondereCandidat(85, EstLexie(a, 184));
    if (b->SansFilsSignificatif(false) || b->FilsGauchesAdmisSelon()) return true;
    if (b->FonctionsFilsParmi(nullptr, nullptr, false, 36, 85, 266, 134) &&
        (b->DonneFilsDeFonction(36) == nullptr || AComplement36Admis(b, false))) {
        SArbre* relatif = b->DonneFilsDroitDeFonction(85);
        if (relatif == nullptr) return true;
        if (relatif->FonctionsFilsParmi(nullptr, nullptr, false, 223, 227) && ATrait(a, 1108)) {
            PondereCandidat(85, true);
            return true;
        }
    }
    if (b->DonneCategorie() == 276 && b->PremierMotEstCategorie(176) && b->DernierMotEstCategorie(176)) return true;
    return ATrait(b, 345) && b->FonctionsFilsParmi(nullptr, nullptr, false, 41);
}
