#include "engine/rules/predicates/EquilibreConjoints.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

// The operations under their names here: the number of head words of a
// node is SArbre::NonAnalyseDansSousArbreBis, the number a reading keeps
// of its dictionary entry Mot::DonneNoLexieMemorise, the right edge walk
// with another node SArbre::BordDroitSatisfaitAvecNoeud.

using outils_noeud::FilsDroit;

namespace {

// The candidate's weight so far (unchanged off the analysis workers).
int PoidsCandidat()
{
    return DonneAnalyseurCourant() != nullptr ? DonneCandidatCourant()->facteurPoids : 128;
}

// Only determiners among the children (comma pauses passed over).
bool SeulementDeterminants(SArbre* noeud)
{
    return noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant);
}

}  // namespace

bool PondereSelonEquilibreDesConjoints(SArbre* coordination, SArbre* dependant)
{
    if (coordination == nullptr || dependant == nullptr) return true;
    // 1-2.
    if (coordination->EstVerbe() && dependant->EstVerbe()) return true;
    if (coordination->DonneCategorieAnterieure() == 511 && dependant->DonneCategorie() == 68) return true;
    const Mot* a = coordination->DonneNoyau();
    const Mot* b = dependant->DonneNoyau();
    if (a != nullptr && b != nullptr && a->DonneNoLexieMemorise() == b->DonneNoLexieMemorise() &&
        !SeulementDeterminants(coordination) && !SeulementDeterminants(dependant))
        return true;
    // 3. The last conjunct's head words, less a trailing complement's, less
    // the dependant's.
    const Coordonnant* c = outils_noeud::CommeCoordination(coordination);
    SArbre* dernier = c != nullptr ? c->DonneDernierCoordonne() : coordination;
    if (dernier == nullptr) return true;
    int n = dernier->NonAnalyseDansSousArbreBis();
    SArbre* fin = FilsDroit(coordination, fonction::elementIncident);
    if (fin == nullptr) fin = FilsDroit(coordination, 166);
    if (fin == nullptr) {
        fin = FilsDroit(coordination, 248);
        if (fin != nullptr && (fin->DonneMarques() & 0x300000) != 0x300000) fin = nullptr;
    }
    if (fin != nullptr) n -= fin->NonAnalyseDansSousArbreBis();
    n -= dependant->NonAnalyseDansSousArbreBis();
    // 4-5. A longer new conjunct counts only far beyond the last one; no
    // percentage is ever taken from a negative difference.
    if (n < 0) n = PoidsCandidat() == 128 ? -n - 12 : -n - 4;
    if (n < 1) return true;
    if (n == 1) {
        PondereCandidat(94, true);
        return true;
    }
    int pourcentage = n <= 8 ? 100 - 6 * n : 52;
    // 6-7.
    if (coordination->BordDroitSatisfaitAvecNoeud(&EstMemeCategorie, dependant, false)) pourcentage /= 2;
    PondereCandidat(pourcentage, true);
    return true;
}
