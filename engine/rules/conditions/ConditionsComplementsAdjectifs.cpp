// The conditions of the complements of adjectives (function 84) and of the
// complements of nouns of category 299 and of pronouns (function 86).
//
// "Neutral" is SansMarques18F00000 (none of the first-word marks
// 0x18F00000); "ends with its head" is SArbre::SansFilsDroit(false); the
// determiner is the left child of function 110.

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/conditions/PredicatsComplementsNoms.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

// ---- Function 84. ----

bool Cond84Lexie1112(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    // The head must still end with itself, so a lexeme 1112 that already has a right child is
    // refused.
    if (!EstLexie(tete, 1112) || !tete->SansFilsDroit(false)) return false;
    const uint16_t categorieDependant = dependant->DonneCategorie();
    if (categorieDependant == 493 && EstLexie(dependant, lexie::faire)) return false;
    // 367 is the default result category. Only a dependant of category 469 with none of traits
    // 1290 and 1277 and not the lexeme parler changes it to 368.
    uint16_t categorie = 367;
    if (categorieDependant == 469) {
        if (ATrait(dependant, 2658)) return false;
        // The order of the branches counts: a dependant with both traits 1290 and 1277 stops here,
        // so it needs a child 78 of category 146 and doesn't get the weight of 85.
        if (ATrait(dependant, 1290) || EstLexie(dependant, lexie::parler)) {
            SArbre* fils78 = Fils(dependant, 78);
            if (!AccordSujetLexie200Admis(dependant) || fils78 == nullptr || fils78->DonneCategorie() != 146)
                return false;
        } else if (ATrait(dependant, 1277)) {
            if (!AccordSujetLexie200Trait1277(dependant)) return false;
            PondereCandidat(85, true);
        } else {
            categorie = 368;
        }
    } else if (categorieDependant != 492 && categorieDependant != 553) {
        // Categories 492 and 553 need no further test. Any other one, including a 493 that is not
        // faire, passes only through its left child of category 126.
        if (!EstCategorie(FilsGauche(dependant, fonction::attributDuSujet), 126)) return false;
    }
    // Whatever the rule's result category (34 under one of them).
    MetsCategorieCandidat(categorie);
    return true;
}

// The refusals all come before the weights and the result category, so the direct changes to the
// candidate below are made only for an accepted pair.
bool Cond84AdjectifProposition(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstLexie185SubjonctifSujetLexie118(dependant, true) || !AccepteSelonTrait2481(tete, dependant)) return false;
    // A head without a right child 82 skips this block. With one, the new dependant is accepted
    // only if that child has a suitable introducer and both are neutral.
    if (SArbre* proposition = FilsDroit(tete, 82)) {
        SArbre* introducteur = proposition->DonneIntroducteur();
        if (introducteur == nullptr || !(EstCategorie(introducteur, 154) || EstLexie(introducteur, 458)) ||
            !SansMarques18F00000(proposition) || !SansMarques18F00000(dependant))
            return false;
    }
    // The two weights that depend on this value are independent: a dependant of category 343 that
    // also meets the modifier and mode test is weighted twice.
    const bool valeur2339 = tete->DonneNoyau()->DonneValeurTrait(2481) == 2339;
    if (valeur2339 && dependant->DonneCategorie() == 343) PondereCandidat(75, true);
    if (valeur2339) {
        SArbre* modifieur = FilsGauche(tete, 18);
        // The mask tests one mode bit, so a dependant that has other modes as well still passes.
        if ((EstLexie(modifieur, 1110) || EstLexie(modifieur, lexie::siAdverbe)) && (dependant->DonneModes() & 1) != 0)
            PondereCandidat(75, true);
    }
    // A head of category 241 gives 242; any other head passes its own category on to the
    // candidate.
    MetsCategorieCandidat(tete->DonneCategorie() == 241 ? 242 : tete->DonneCategorie());
    return true;
}

bool Cond84AdjectifSubordonnee154(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    SArbre* subordonnant = FilsGauche(dependant, 95);
    // The null test must stay first, since a dependant may have no left child 95.
    return subordonnant != nullptr && subordonnant->DonneCategorie() == 154 &&
           EstVerbeLexie185SansAttribut45(dependant);
}

// ---- Function 86. ----

bool Cond86NomPropositionIntroduite(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (FilsDroit(tete, 38) != nullptr) return false;
    SArbre* introducteur = dependant->DonneIntroducteur();
    // This also refuses a dependant without an introducer, whose word is read further down.
    if (!AvecNoyau(introducteur)) return false;
    SArbre* complement87 = FilsDroit(tete, 87);
    // A child 87 of another category doesn't refuse here, and can later satisfy the test on trait
    // 421.
    if (complement87 != nullptr && complement87->DonneCategorie() == 406) return false;
    if (!tete->DonneNoyau()->ATraitSemantiqueQualifie(1645, 0)) return false;
    if (AComplement137AccepteAutre(tete, dependant) || NoyauATrait1128Ou2016OuFilsGauche197(tete) ||
        FilsGauche(tete, 290) != nullptr)
        return false;
    const Mot* mot = introducteur->DonneNoyau();
    if (mot->ATrait(421)) {
        // With a byte other than 0x80, say 0x40, a head of category 45 without a right child 85 or
        // 87 is refused, while one of category 299 goes on. With 0x80 only the introducers apres
        // and avant go on.
        if (OctetTraitMot(mot, 421) != 0x80) {
            if (FilsDroit(tete, 85) == nullptr && FilsDroit(tete, 87) == nullptr && tete->DonneCategorie() != 299)
                return false;
        } else if (!mot->EstLexie(lexie::apres) && !mot->EstLexie(lexie::avant)) {
            return false;
        }
    }
    // Neutrality is asked of the dependant, but the position of the head.
    return SansMarques18F00000(dependant) && EstEnDebutOuPrecedeDeVirgule(tete);
}

// The pronoun complements, and the complements of function 138 of rules
// #1697 and #1698.
bool Cond86NomPronom(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    return EstTrait372Admis(tete, dependant) && ComplementsDroitsParmi85_137_36(tete) && SansMarques18F00000(dependant);
}
