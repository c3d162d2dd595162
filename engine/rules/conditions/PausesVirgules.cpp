// The comma pauses before and after a head (functions 295 and 294).
//
// The operations under their names here: SArbre::EstSansDependant is
// SansFilsSignificatif (its bool: comma pauses allowed);
// Lexie1128AvecDeterminantSingulier is
// EstLexie1128AvecDeterminant1066MasculinSingulier; EstNombreCinqCaracteres
// is MotEstNombreA5Chiffres; the next word is the reading that starts where
// the head node ends (none at the end of the sentence: the tests on it are
// false there).

#include "engine/rules/conditions/PausesVirgules.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

bool VerifiePauseVirgule(SArbre* tete, bool apres)
{
    if (!AvecNoyau(tete)) return false;
    const uint16_t c = tete->DonneCategorie();
    // 1-3. The heads that never take the pause, or not on that side.
    if (c == 169) return false;
    if (apres && (EstCategorie(tete, 168) || DeClasse(tete, 599))) return false;
    if (c == 121 && !EstLexie(tete, lexie::cePronom)) return false;
    if (c == 120 && !NoyauEstLexie119Ou499(tete)) return false;
    if (c == 511 && !EstLexie1128AvecDeterminant1066MasculinSingulier(tete)) return false;
    // 4. A proper noun takes the comma before a postal code or a region
    // name only.
    if (c == 68) {
        if (apres) return false;
        if (ATraitSemantique(tete, 1811) && MotApresSatisfait<&MotEstCodePostal>(tete)) return true;
        if (ATrait(tete, 1415)) return MotApresSatisfait<&MotEstCodePostalOuRegion>(tete);
        return false;
    }
    // 5. A conjunction or adverb of class 591 takes the comma after it
    // alone.
    if (apres && EstEnsemble591SansCategorie168Ni155(tete)) {
        if (!tete->SansFilsSignificatif(false)) return false;
        if (EstCategorie(tete, 157) || EstCategorie(tete, 164) || EstCategorie(tete, 167)) PondereCandidat(90, true);
        return true;
    }
    // 6.
    if (c == 155 && !apres) PondereCandidat(75, true);
    return true;
}

bool ConditionPauseAvant(SArbre* tete, SArbre* /*autre*/)
{
    if (!VerifiePauseVirgule(tete, false)) return false;
    if (tete->DonneCategorie() == 312) {
        if (MotApresSatisfait<&MotEstTiretOuSymboleTiret>(tete)) return true;
        return MotApresSatisfait<&MotEstNombreA5Chiffres>(tete);
    }
    return true;
}

bool ConditionPauseApres(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || !VerifiePauseVirgule(tete, true)) return false;
    const uint16_t c = tete->DonneCategorie();
    if ((c == 209 || DeClasse(tete, 653)) && !autre->EstEnFinDePhrase()) return false;
    if (c == 511) {
        if (!EstLexie(tete, 1128)) return false;
        MetsCategorieCandidat(289);
    }
    return true;
}
