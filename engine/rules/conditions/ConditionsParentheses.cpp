// The conditions of a repeated number (functions 36 and 50: «12 bis») and
// of a bracketed or quoted group that slips between words (51).
//
// The operations under their names here: Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule, Mot::EstMarque303 is Mot::EstOuvrant,
// SArbre::SansFils is SArbre::SansFilsSignificatif, SArbre::SansFilsGauches
// is SArbre::SansFilsGauche.

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

using outils_noeud::EstCategorie;

// Has the signature that CherchePremierMot expects of its callback; the second argument is not
// used.
bool MotEstCategorie85(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(85, false);
}

// The two nodes span the whole sentence.
bool PhraseEntiere(SArbre* tete, SArbre* dependant)
{
    return tete->EstEnDebutDePhrase() && dependant->EstEnFinDePhrase();
}

}  // namespace

bool Cond50NumeroRepete(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The head may already have right children of function 50 but of no other, so several repeats
    // can follow one number.
    if (!tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 50) || !dependant->SansFilsSignificatif(false))
        return false;
    const Mot* mot = dependant->DonneNoyau();
    if (mot == nullptr) return false;
    switch (dependant->DonneCategorie()) {
        case 35: return mot->ATrait(1019);
        case 45:
            // Without sense 1674, a category 45 word is not refused yet: it leaves the switch and
            // still has the two-character test below. Category 35 is settled by its trait alone.
            if (notation_conditions::AUnSens(dependant, 1674)) {
                PondereCandidat(75, !mot->FormeCommenceParMajuscule());
                return true;
            }
            break;
        default: break;
    }
    if (dependant->DonneLongueurMot() == 2 && dependant->DonneCodeNoyau() == 2) return tete->DonneCategorie() == 230;
    return false;
}

bool Cond51ParentheseEnDebut(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // The group must open the sentence, at position 0, with the head after it. That is why only
    // the head's left side has to be free, where Cond51Parenthese wants a head with no children at
    // all.
    if (dependant->DonneDebut() != 0) return false;
    if (outils_noeud::DeClasse(tete, 629) || !tete->SansFilsGauche(false) || tete->EstCoordination()) return false;
    const Mot* mot = dependant->DonneNoyau();
    return mot != nullptr && mot->CherchePremierMot(&MotEstCategorie85, nullptr) == nullptr;
}

bool Cond51Parenthese(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    const uint16_t ct = tete->DonneCategorie();
    const uint16_t cd = dependant->DonneCategorie();
    const Mot* motTete = tete->DonneNoyau();
    if (EstCategorieDeClasse(ct, 629) && motTete != nullptr && motTete->EstOuvrant()) {
        // Each opening category is refused with one group category only: a 179 head refuses 268
        // but goes on with 265. A head that is not an opening mark skips the table.
        if ((ct == 179 && cd == 268) || (ct == 178 && cd == 265) || (ct == 177 && cd == 267) ||
            (ct == 189 && cd == 266))
            return false;
    }
    if (cd == 268 && EstCategorie(tete, 68) && EstCategorie(dependant, 68)) {
        // The second test is tried only when the first fails, and either one refuses only if the
        // two nodes cover the whole sentence. With a word left outside them, the pair goes on.
        if (EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(tete, dependant, false)) {
            if (PhraseEntiere(tete, dependant)) return false;
        } else if (outils_noeud::ATraitSemantique(tete, 1524) &&
                   notation_conditions::AutreLecture<&MotEstNomPropreTrait1415>(dependant)) {
            if (PhraseEntiere(tete, dependant)) return false;
        }
    }
    if (ct == 184 && cd == 269) return false;
    // Never combines with the weight of 90 below: this one needs group category 269, and a 184
    // head with 269 has just been refused.
    PondereCandidat(50, dependant->EstEnFinDePhrase() && cd == 269 &&
                            dependant->DonneFilsDeFonction(fonction::codePostal) != nullptr);
    PondereCandidat(90, ct == 184);
    // Comes after the weights, so a head with children is refused even when a weight has already
    // been given.
    if (!tete->SansFilsSignificatif(false)) return false;
    return !tete->EstCoordination();
}
