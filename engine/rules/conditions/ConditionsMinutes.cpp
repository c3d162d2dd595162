// The condition of the minutes attached to an hour (function 161: «dix
// heures vingt»), with its two private tests. Other decisions call it as a
// plain test of (head, dependant).
//
// The operations under their names here: the numeric value is
// SArbre::DonneValeurNombre, whose kSansValeur (a number too large to hold)
// is no count of minutes; "the node ends with its head word" compares
// SArbre::DonneFin with SArbre::DonneFinNoyau.

#include "engine/rules/conditions/ConditionsMinutes.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

using outils_noeud::EstLexie;

// A count between `min` and `max`; a value too large to hold is none.
bool ValeurEntre(SArbre* noeud, int64_t min, int64_t max)
{
    const int64_t v = noeud->DonneValeurNombre();
    return v != SArbre::kSansValeur && v >= min && v <= max;
}

// NoyauEstLexie833Ou231, or lexeme 1053 or 1045.
bool EstLexie833Ou231Ou1053Ou1045(SArbre* noeud)
{
    return NoyauEstLexie833Ou231(noeud) || EstLexie(noeud, 1053) || EstLexie(noeud, 1045);
}

// A determiner whose word has trait 1064, or that is a number of class 583
// between 1 and 60.
bool DeterminantEstMinuteValide(SArbre* noeud)
{
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (d == nullptr) return false;
    if (outils_noeud::ATrait(d, 1064)) return true;
    return EstCategorieDeClasse(d->DonneCategorie(), 583) && ValeurEntre(d, 1, 60);
}

}  // namespace

bool PeutEtreHeureDeMinutes(SArbre* tete)
{
    // The first steps of Cond161Minutes, the trait asked last.
    if (tete->EstCoordination() || tete->DonneFin() != tete->DonneFinNoyau()) return false;
    return NoyauEstLexie825Ou832(tete) || NoyauEstLexie833Ou231(tete) || tete->DonneCategorie() == 90 ||
           NoyauEstLexie726OuATrait1416(tete);
}

bool Cond161Minutes(SArbre* tete, SArbre* dependant)
{
    if (tete->EstCoordination() || tete->DonneFin() != tete->DonneFinNoyau()) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    if (NoyauEstLexie825Ou832(tete)) {
        if (!tete->SansFilsSignificatif(false)) return false;
    } else if (NoyauEstLexie726OuATrait1416(tete) || NoyauEstLexie833Ou231(tete)) {
        if (!DeterminantEstMinuteValide(tete)) return false;
        if (NoyauEstLexie833Ou231(tete) && (categorie == 296 || categorie == 547)) return false;
    } else {
        if (tete->DonneCategorie() != 90) return false;
        const bool nombre = outils_noeud::Parmi(categorie, {51, 69, 277, 296, 546, 547});
        if (!nombre && !((categorie == 511 || categorie == 514) && EstLexie833Ou231Ou1053Ou1045(dependant)))
            return false;
        PondereCandidat(85, true);
    }
    if (categorie == 277 || categorie == 296) return true;
    if (outils_noeud::EstCategorie(dependant, 51)) return EstLexie(dependant, 660) && tete->DonneCategorie() == 90;
    if (!EstCategorieDeClasse(categorie, 583)) {
        if (categorie == 511 || categorie == 514)
            return EstLexie833Ou231Ou1053Ou1045(dependant) && DeterminantEstMinuteValide(dependant);
        if (categorie != 534 && categorie != 546 && categorie != 547) return false;
    }
    if (EstEnsemble583AvecMotSuivant195(dependant)) return false;
    return ValeurEntre(dependant, 1, categorie == 547 ? 29 : 59);
}
